// A calendar document with a main window whose date-order items can be
// checked, and a view that records its updates.
#pragma once

#include <QAction>
#include <array>
#include <ostream>
#include <gtest/gtest.h>

#include "document/TembrikDoc.h"
#include "framework/FrameWnd.h"
#include "resources/Resource.h"
#include "tests/calendar/RuleFixture.h"
#include "tests/framework/TestSupport.h"

class DocFixture : public ::testing::Test {
protected:
    DocFixture()
    {
        for (int id = res::ID_DATEFORMAT_DDMMYYYY; id <= res::ID_DATEFORMAT_YYYYMMDD; ++id)
            m_frame.CommandAction(id)->setCheckable(true);
        m_frame.CheckMenuRadioItem(res::ID_DATEFORMAT_DDMMYYYY, res::ID_DATEFORMAT_YYYYMMDD,
                                   res::ID_DATEFORMAT_MMDDYYYY);
        AfxSetMainWnd(&m_frame);
        m_doc.AddView(&m_view);
    }
    ~DocFixture() override { AfxSetMainWnd(nullptr); }

    // The checked date-order command, or 0 when none is checked.
    int CheckedDateOrderItem() const
    {
        int checked = 0;
        for (int id = res::ID_DATEFORMAT_DDMMYYYY; id <= res::ID_DATEFORMAT_YYYYMMDD; ++id) {
            if (m_frame.FindAction(id)->isChecked())
                checked = checked ? -1 : id;
        }
        return checked;
    }

    CFrameWnd m_frame;
    UpdateRecorder m_view;
    CTembrikDoc m_doc;
};

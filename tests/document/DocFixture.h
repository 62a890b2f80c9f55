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
#include "tests/framework/TestSupport.h"

namespace tembrik {

inline HolidayRule Rule(std::int32_t startDay, std::int32_t startMonth, std::int32_t startYear, std::int32_t endDay,
                        std::int32_t endMonth, std::int32_t endYear, std::array<std::int32_t, kWeekdays> weekdays)
{
    HolidayRule rule = MakeRangeRule(startDay, startMonth, startYear, endDay, endMonth, endYear);
    rule.weekdays = weekdays;
    return rule;
}

constexpr std::array<std::int32_t, kWeekdays> kSundayOnly{1, 0, 0, 0, 0, 0, 0};

inline bool operator==(const HolidayRule& a, const HolidayRule& b)
{
    return a.startDay == b.startDay && a.startMonth == b.startMonth && a.startYear == b.startYear &&
           a.endDay == b.endDay && a.endMonth == b.endMonth && a.endYear == b.endYear && a.weekdays == b.weekdays;
}

inline void PrintTo(const HolidayRule& rule, std::ostream* out)
{
    *out << rule.startDay << '/' << rule.startMonth << '/' << rule.startYear << ".." << rule.endDay << '/'
         << rule.endMonth << '/' << rule.endYear << " flags";
    for (std::int32_t flag : rule.weekdays)
        *out << ' ' << flag;
}

}  // namespace tembrik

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

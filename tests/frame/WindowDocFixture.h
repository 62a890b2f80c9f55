// The document fixture shown in a main window, as start-up shows it: a year
// view of the document in the window's middle, the window the main window.
#pragma once

#include <QAction>

#include "frame/MainWindow.h"
#include "tests/document/DocFixture.h"
#include "tests/support/Named.h"
#include "view/YearView.h"

class WindowDocFixture : public DocFixture {
protected:
    WindowDocFixture()
    {
        m_yearView = new YearView;
        m_yearView->SetDocument(&m_doc);
        m_frame.SetViewWindow(m_yearView);
        m_frame.SetDocument(&m_doc);
        m_frame.SetActiveView(m_yearView);
    }

    // The object name of the checked date-order action; empty when none is
    // checked, "several" when more than one is.
    QString CheckedDateOrderItem() const
    {
        QString checked;
        for (const char* name : {"action_DateFormatDMY", "action_DateFormatMDY", "action_DateFormatYMD"}) {
            if (NamedAction(m_frame, name)->isChecked())
                checked = checked.isEmpty() ? QString::fromLatin1(name) : QStringLiteral("several");
        }
        return checked;
    }

    // Triggers the window's action with this object name, as its menu item or keys would.
    void Trigger(const char* action) { NamedAction(m_frame, action)->trigger(); }

    MainWindow m_frame;
    YearView* m_yearView = nullptr;  // owned by the frame
};

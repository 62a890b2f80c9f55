// A main frame with a real calendar document and year view, wired as start-up
// wires them, with the frame as the main window. Shared by the widget tests of
// the frame and the view, and by the frame's benchmarks.
#pragma once

#include <QApplication>
#include <QTest>

#include <memory>

#include "document/CalendarDocument.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "picture/CalendarPicture.h"
#include "view/YearView.h"

// Where the fixture puts the year view.
enum class ViewPlace {
    InFrame,    // the frame's central widget, as in the program
    OwnWindow,  // a window of its own the size of the picture, shown, so that
                // a test can grab its pixels; still the frame's active view
};

struct FrameFixture {
    explicit FrameFixture(ViewPlace place = ViewPlace::InFrame)
    {
        if (place == ViewPlace::InFrame) {
            view = new YearView(&frame);
            frame.setCentralWidget(view);
        } else {
            ownWindow = std::make_unique<YearView>();
            view = ownWindow.get();
        }
        view->SetDocument(&document);
        frame.SetDocument(&document);
        frame.SetActiveView(view);
        if (ownWindow) {
            ownWindow->resize(PictureSize(ownWindow->GetLayout()));
            ownWindow->show();
        }
    }

    // Shows the frame and makes it the active window, so that it has a focus.
    bool ShowActive()
    {
        frame.show();
        QApplication::setActiveWindow(&frame);
        return QTest::qWaitForWindowActive(&frame);
    }

    // The calendar with these rules instead, as a file would give it, with a
    // new history.
    void UseRules(const tembrik::RuleTable& table)
    {
        tembrik::CalendarFile calendar = document.GetCalendar();
        calendar.table = table;
        document.SetCalendar(calendar);
    }

    CalendarDocument document;
    // The view in its own window; declared before the frame so that, as a
    // central view, it goes after the frame's reports and before the document.
    std::unique_ptr<YearView> ownWindow;
    MainWindow frame;
    YearView* view = nullptr;
};

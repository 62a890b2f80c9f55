// A main frame with a real calendar document and year view, wired as start-up
// wires them, with the application's command routing and the frame as the main
// window. Shared by the widget tests of the frame and the view, and by the
// frame's benchmarks.
#pragma once

#include <QApplication>
#include <QTest>

#include <memory>

#include "document/CalendarDocument.h"
#include "frame/MainWindow.h"
#include "framework/CommandTarget.h"
#include "picture/CalendarPicture.h"
#include "resources/Resource.h"
#include "view/YearView.h"

// The application's part of the command routing: the file commands and
// About, which do nothing here.
class TestApp : public CommandTarget {
public:
    TestApp()
    {
        for (const int id : {res::ID_FILE_NEW, res::ID_FILE_OPEN, res::ID_FILE_SAVE, res::ID_FILE_SAVE_AS,
                             res::ID_APP_EXIT, res::ID_APP_ABOUT})
            AddCommands({{id, [] {}, {}, {}}});
    }
};

// Where the fixture puts the year view.
enum class ViewPlace {
    InFrame,    // the frame's central widget, as in the program
    OwnWindow,  // a window of its own the size of the picture, shown, so that
                // a test can grab its pixels; still the frame's active view
};

struct FrameFixture {
    explicit FrameFixture(ViewPlace place = ViewPlace::InFrame)
    {
        // The actions of the menu's commands that the tests use.
        for (const int id : {res::ID_VIEW_TOOLBAR, res::ID_VIEW_STATUS_BAR, res::ID_DATEFORMAT_DDMMYYYY,
                             res::ID_DATEFORMAT_MMDDYYYY, res::ID_DATEFORMAT_YYYYMMDD})
            frame.CommandAction(id);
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
        frame.SetAppTarget(&app);
        AfxSetMainWnd(&frame);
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

    TestApp app;
    CalendarDocument document;
    // The view in its own window; declared before the frame so that, as a
    // central view, it goes after the frame's reports and before the document.
    std::unique_ptr<YearView> ownWindow;
    MainWindow frame;
    YearView* view = nullptr;
};

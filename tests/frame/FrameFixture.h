// A main frame with a real calendar document and year view, wired as start-up
// wires them, with the application's command routing and the frame as the main
// window. Shared by the frame's tests and benchmarks.
#pragma once

#include <QApplication>
#include <QTest>

#include "document/TembrikDoc.h"
#include "frame/MainFrame.h"
#include "framework/WinApp.h"
#include "resources/Resource.h"
#include "view/TembrikView.h"

// The application's part of the command routing: the framework's commands
// plus About, which the real application handles.
class TestApp : public CWinApp {
public:
    TestApp() { AddCommands({{res::ID_APP_ABOUT, [] {}, {}, {}}}); }

protected:
    std::unique_ptr<CDocument> MakeDocument() const override { return std::make_unique<CTembrikDoc>(); }
    std::unique_ptr<CFrameWnd> MakeFrame() const override { return std::make_unique<CMainFrame>(); }
    CView* MakeView(CFrameWnd& frame) const override { return new CTembrikView(&frame); }
};

struct FrameFixture {
    FrameFixture()
    {
        auto* view = new CTembrikView(&frame);
        view->SetDocument(&document);
        frame.setCentralWidget(view);
        frame.SetActiveView(view);
        frame.SetAppTarget(&app);
        AfxSetMainWnd(&frame);
    }

    // Shows the frame and makes it the active window, so that it has a focus.
    bool ShowActive()
    {
        frame.show();
        QApplication::setActiveWindow(&frame);
        return QTest::qWaitForWindowActive(&frame);
    }

    TestApp app;
    CTembrikDoc document;
    CMainFrame frame;
};

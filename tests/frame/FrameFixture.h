// A main frame with a real calendar document and year view, as start-up wires
// them, plus a view that records the updates the document sends.
#pragma once

#include <QApplication>
#include <QTest>
#include <vector>

#include "document/TembrikDoc.h"
#include "frame/MainFrame.h"
#include "framework/Prompts.h"
#include "framework/WinApp.h"
#include "resources/Resource.h"
#include "view/TembrikView.h"

// The application's part of the command routing: the framework's commands
// plus About, which the real application handles.
class TestApp : public CWinApp {
public:
    bool HandlesCommand(int id) const override { return id == res::ID_APP_ABOUT || CWinApp::HandlesCommand(id); }
};

class SpyView : public CView {
public:
    void OnUpdate(CView*, long hint) override { hints.push_back(hint); }
    std::vector<long> hints;
};

struct FrameFixture {
    FrameFixture()
    {
        auto* view = new CTembrikView(&frame);
        document.AddView(view);
        frame.setCentralWidget(view);
        frame.SetActiveView(view);
        document.AddView(&spy);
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
    SpyView spy;
};

// Records the message boxes shown while it lives and answers OK.
class MessageBoxRecorder {
public:
    MessageBoxRecorder()
        : m_previous(SetMessageBoxHandler([this](const MessageBoxRequest& request) {
              shown.push_back(request);
              return QMessageBox::Ok;
          }))
    {
    }
    ~MessageBoxRecorder() { SetMessageBoxHandler(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<MessageBoxRequest> shown;

private:
    MessageBoxHandler m_previous;
};

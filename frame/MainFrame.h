// The main window: status bar with the date pane, toolbar with the year field,
// and the date bar on the left; the year timer and the period calculation.
#pragma once

#include <QToolBar>
#include <cstdint>

#include "framework/DialogBar.h"
#include "framework/FrameWnd.h"
#include "framework/StatusBar.h"

class QLineEdit;
class QSpinBox;

class CMainFrame : public CFrameWnd {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CDialogBar m_wndDateBar;
    QSpinBox* m_wndYearSpin = nullptr;  // the year field: text with up/down arrows
    std::int32_t m_nMaxTrackWidth = 700;
    std::int32_t m_nMaxTrackHeight = 550;
    CStatusBar m_wndStatusBar;
    QToolBar m_wndToolBar;
};

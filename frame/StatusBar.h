// The main window's status bar: the message pane, showing "Ready" whenever no
// prompt covers it, the date pane and the three keyboard-lock panes.
#pragma once

#include <QStatusBar>

class QLabel;

// Which keyboard locks are on.
struct KeyLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The lock states of the keyboard. On X11 they come from the keyboard's
// indicators; where the platform offers no way to ask, every lock reads as off.
KeyLocks QueryKeyLocks();

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    // The date pane reads "Date"; each lock pane is as wide as its text.
    explicit StatusBar(QWidget* parent = nullptr);

    // Gives the date pane a text area of `width` pixels.
    void SetDateWidth(int width);
    void ShowDate(const QString& text);
    // The message pane names the holiday of the day under the pointer or the
    // outline; an empty text gives it back to "Ready".
    void ShowHoliday(const QString& text);
    // The CAP, NUM and SCRL panes show their text while their lock is on and
    // are blank while it is off.
    void ShowKeyLocks(const KeyLocks& locks);

private:
    QLabel* m_datePane;
    QLabel* m_capsPane;
    QLabel* m_numPane;
    QLabel* m_scrollPane;
    bool m_holidayShown = false;
};

// A status bar of panes: pane 0 is the message pane, the others are fixed-width
// indicator panes identified by their ids.
#pragma once

#include <QStatusBar>
#include <vector>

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
    explicit StatusBar(QWidget* parent = nullptr);

    // One pane per id; id 0 is the stretching message pane, without a border,
    // showing the idle text "Ready" whenever no prompt covers it. Every other pane
    // takes the string of its id as its text and is as wide as that text. False
    // when a string is missing.
    bool SetIndicators(const std::vector<int>& ids);
    // Index of the pane with this id, or -1.
    int CommandToIndex(int id) const;
    // Pane 0: the standing text of the message pane (prompts still cover it).
    void SetPaneText(int index, const QString& text);
    // Pane 0: the prompt shown at the moment, else the standing text.
    QString GetPaneText(int index) const;
    // Gives pane `index` a new id and a text area of `width` pixels.
    void SetPaneInfo(int index, int id, int width);
    QLabel* GetPane(int index) const;

    // The CAP, NUM and SCRL panes show their text while their lock is on and
    // are blank while it is off.
    void ShowKeyLocks(const KeyLocks& locks);

private:
    void ShowLock(int id, bool on);

    std::vector<int> m_ids;
    std::vector<QLabel*> m_panes;  // pane 0 is the message pane's standing text
};

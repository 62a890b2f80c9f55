// A status bar of panes: pane 0 is the message pane, the others are fixed-width
// indicator panes identified by their ids.
#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;

class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // One pane per id; id 0 is the stretching message pane. Every other pane takes
    // the string of its id as its text. False when a string is missing.
    bool SetIndicators(const std::vector<int>& ids);
    // Index of the pane with this id, or -1.
    int CommandToIndex(int id) const;
    void SetPaneText(int index, const QString& text);
    QString GetPaneText(int index) const;
    // Gives pane `index` a new id and a fixed width in pixels.
    void SetPaneInfo(int index, int id, int width);
    QLabel* GetPane(int index) const;

private:
    std::vector<int> m_ids;
    std::vector<QLabel*> m_panes;  // nullptr for the message pane
};

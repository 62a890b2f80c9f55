// An up-down control: two arrow buttons beside a text box, its buddy, that
// holds the position as a decimal number. The arrows never take the keyboard
// focus, so clicking them leaves the focus where it was.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    // The text box that shows the position; it accepts any text typed.
    void SetBuddy(QLineEdit* buddy);
    // The range of positions, both ends included.
    void SetRange(int lower, int upper);
    // Moves to `pos`, kept within the range, and writes it into the buddy in
    // decimal without thousands separators.
    void SetPos(int pos);
    // Takes the buddy's text as the new position when it is a whole decimal
    // number within the range, and answers the position. Any other text leaves
    // the last valid position and sets `error`.
    int GetPos(bool* error = nullptr);
    // Steps from the current position by `steps`, stopping at the ends of the
    // range: there is no wrap-around.
    void StepBy(int steps);

    QToolButton* GetUpArrow() const { return m_pUp; }
    QToolButton* GetDownArrow() const { return m_pDown; }

private:
    QLineEdit* m_pBuddy = nullptr;
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
};

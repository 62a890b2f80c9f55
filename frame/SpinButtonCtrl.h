// An up-down control: two arrow buttons beside a text box, its buddy, that
// holds the position as a decimal number. The arrows never take the keyboard
// focus, so clicking them leaves the focus where it was. The Up and Down keys
// in the buddy step by one, Page Up and Page Down by ten, and the wheel over
// either part by one a notch.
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
    // Steps from the current position (the buddy's text when it holds a valid
    // one) by `steps`, stopping at the ends of the range: there is no
    // wrap-around. Tells of the new position.
    void StepBy(int steps);

    QToolButton* GetUpArrow() const { return m_pUp; }
    QToolButton* GetDownArrow() const { return m_pDown; }

signals:
    // The arrows, the keys or the wheel moved the position to `pos`.
    void stepped(int pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Steps by the whole notches the wheel turned, keeping the rest for later.
    void TurnWheel(QWheelEvent* event);

    QLineEdit* m_pBuddy = nullptr;
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    int m_nWheelAngle = 0;  // eighths of a degree not yet stepped
};

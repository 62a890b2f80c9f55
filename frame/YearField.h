// The year field of the toolbar: a text box with two arrows beside it. It owns
// the year it shows. The arrows never take the keyboard focus, so clicking them
// leaves the focus where it was; the Up and Down keys in the text step by one,
// Page Up and Page Down by ten, and the wheel over the field by one a notch,
// never beyond the first and the last year. The text accepts anything typed; a
// typed year takes effect on Enter or when the focus leaves the text, and a
// text that is no year is put back to the year shown.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class YearField : public QWidget {
    Q_OBJECT
public:
    explicit YearField(QWidget* parent = nullptr);

    int year() const { return m_year; }

public slots:
    // Shows a year chosen elsewhere (a file opened, New). A year typed but not
    // yet taken stays while the shown year does not change.
    void setYear(int year);

signals:
    // The user chose `year`: with the arrows, the keys or the wheel, or typed
    // it and pressed Enter (also for the year shown), or typed another year and
    // left the text.
    void yearEdited(int year);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The typed text's year when it is a whole decimal number of a valid
    // year, else -1.
    int typedYear() const;
    // Steps from the typed year when valid, else from the year shown.
    void stepBy(int steps);
    // Steps by the whole notches the wheel turned, keeping the rest for later.
    void turnWheel(QWheelEvent* event);
    // Enter (`always`) or the focus leaving: takes a valid typed year, or puts
    // the shown year back into a text that holds none.
    void takeTypedYear(bool always);
    void showYear(int year);

    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_year = 2000;
    int m_wheelAngle = 0;  // eighths of a degree not yet stepped
};

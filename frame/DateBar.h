// The date bar on the left of the main window: the First Date and Second Date
// fields, which picked days fill in turn, "Calculate Period", and below it the
// period and the holidays and working days it spans. Laid out in dialog units
// of its font; the period and its counts can be selected and copied.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "calendar/Calendar.h"

class QLabel;
class QLineEdit;
class QPushButton;

class DateBar : public QWidget {
    Q_OBJECT
public:
    enum Field { FirstDate, SecondDate };

    explicit DateBar(QWidget* parent = nullptr);

    QString dateText(Field field) const;
    // Shows a picked day in the field as `text` and keeps the day itself.
    void showPickedDate(Field field, const tembrik::Date& date, const QString& text);
    // The day a pick put into the field, while its text is the one the pick
    // wrote: a change of the text (the user's typing) drops it, and then the
    // text is all the field holds.
    std::optional<tembrik::Date> pickedDate(Field field) const;
    // Shows the period and, on a second line below it, its counts; each label
    // grows as far as the bar reaches so that its text is not cut off.
    void showPeriod(const QString& days, const QString& counts);

signals:
    // "Calculate Period" was pressed.
    void calculateRequested();

private:
    QLineEdit* m_firstDate;
    QLineEdit* m_secondDate;
    std::array<std::optional<tembrik::Date>, 2> m_picked;  // by Field
    QLabel* m_days = nullptr;
    QLabel* m_counts = nullptr;
};

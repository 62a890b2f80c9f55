// The date bar on the left of the main window: the First Date and Second Date
// fields, which picked days fill in turn, "Calculate Period", and below it the
// period and the holidays and working days it spans, with "By Month..." for
// the counts of each month. Below those, "Add working days": a number of
// working days (negative for earlier) added to the first date, the date it
// comes to, and "Use", which takes it as the second date. Laid out in dialog
// units of its font; the period, its counts and the sum's answer can be
// selected and copied.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "calendar/Calendar.h"

class DialogUnits;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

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
    // "By Month..." can be pressed while the bar shows a period counted.
    void enableByMonth(bool enable);

    // The number of working days to add to the first date.
    std::int32_t workingDays() const;
    // Shows the date the working days come to, as `text`; none clears the
    // answer. The answer is cleared too when the first date or the number of
    // working days changes.
    void showWorkingDaysResult(const std::optional<tembrik::Date>& date, const QString& text);

signals:
    // "Calculate Period" was pressed.
    void calculateRequested();
    // "By Month..." was pressed.
    void byMonthRequested();
    // "Add" was pressed.
    void addWorkingDaysRequested();
    // "Use" was pressed; the answer is in the Second Date field.
    void resultTakenAsSecondDate();
    // The answer shown changed: another date, or none.
    void workingDaysResultChanged(const std::optional<tembrik::Date>& date);

private:
    void makeWorkingDaysControls(const DialogUnits& units);

    QLineEdit* m_firstDate;
    QLineEdit* m_secondDate;
    std::array<std::optional<tembrik::Date>, 2> m_picked;  // by Field
    QLabel* m_days = nullptr;
    QLabel* m_counts = nullptr;
    QPushButton* m_byMonth = nullptr;
    QSpinBox* m_workingDays = nullptr;
    QLabel* m_resultLabel = nullptr;
    QPushButton* m_useResult = nullptr;
    std::optional<tembrik::Date> m_result;
    QString m_resultText;
};

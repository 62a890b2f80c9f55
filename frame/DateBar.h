// The date bar on the left of the main window: the First Date and Second Date
// fields, which picked days fill in turn, "Calculate Period", and below it the
// period and the holidays and working days it spans, with "By Month..." for
// the counts of each month. The count follows the dates, the rules and the
// date order as they change; a field that holds no date leaves it empty until
// it does. Below those, "Add working days": a number of working days
// (negative for earlier) added to the first date, the date it comes to, and
// "Use", which takes it as the second date. Laid out in dialog units of its
// font; the period, its counts and the sum's answer can be selected and copied.
#pragma once

#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "calendar/Calendar.h"

class CalendarDocument;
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

    // The calendar whose rules count the days and whose date order the fields
    // are read and written in (or none): a change of its order rewrites the
    // fields' dates in the new order, and New empties the bar.
    void SetDocument(const CalendarDocument* document);

    QString dateText(Field field) const;
    // Shows a picked day in the field in the document's date order and keeps
    // the day itself.
    void showPickedDate(Field field, const tembrik::Date& date);
    // The day a pick put into the field, while its text is the one the pick
    // wrote: a change of the text (the user's typing) drops it, and then the
    // text is all the field holds.
    std::optional<tembrik::Date> pickedDate(Field field) const;
    // Empty fields and no count, as at the start.
    void clear();
    // The date the field holds: the picked day, or the date its text reads
    // as; none, after a message naming the field, when it holds no date.
    std::optional<tembrik::Date> askDate(Field field);
    // The period counted now, earlier date first; none while a field holds no date.
    std::optional<std::pair<tembrik::Date, tembrik::Date>> countedPeriod() const;

    // The number of working days to add to the first date.
    std::int32_t workingDays() const;
    // Shows the date the working days come to; none clears the answer. The
    // answer is cleared too when the first date or the number of working days
    // changes.
    void showWorkingDaysResult(const std::optional<tembrik::Date>& date);

signals:
    // "Calculate Period" was pressed, or Enter in a date field.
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
    QLineEdit* Edit(Field field) const;
    // The date the field holds: the picked day, or the date its text reads as.
    std::optional<tembrik::Date> DateIn(Field field) const;
    // The count of the two fields' dates; the labels of the start while a
    // field holds no date.
    void ShowCount();
    // "Calculate Period": the count, or a message naming the first field that
    // holds no date.
    void Calculate();
    // The document's order or separator changed: each field's date is
    // written in the new ones.
    void RewriteDates();
    // Shows the period and, below it, its counts, each wrapped on as many
    // lines as it takes; what stands below them moves down, and the bar grows
    // to hold it.
    void ShowPeriod(const QString& days, const QString& counts);
    void MakeWorkingDaysControls(const DialogUnits& units);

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
    // What stands below the counts, with its place while they take two lines.
    std::vector<std::pair<QWidget*, int>> m_belowCounts;
    int m_belowCountsTop = 0;
    // The room between the period and its counts, the height of a line of
    // them, and the bar's height before any count.
    int m_countsGap = 0;
    int m_lineHeight = 0;
    int m_firstHeight = 0;
    const CalendarDocument* m_document = nullptr;
    std::vector<QMetaObject::Connection> m_documentReports;
    // The order and separator the fields are written in.
    tembrik::DateTextFormat m_format;
};

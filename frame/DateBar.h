// The date bar on the left of the main window: the First Date and Second Date
// fields, which picked days fill in turn, "Calculate Period", and below it the
// period and the holidays and working days it spans. The count follows the
// dates, the rules and the date order as they change; a field that holds no
// date leaves it empty until it does. Laid out in dialog units of its font;
// the period and its counts can be selected and copied.
#pragma once

#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "calendar/Calendar.h"

class CalendarDocument;
class QLabel;
class QLineEdit;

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

signals:
    // "Calculate Period" was pressed, or Enter in a date field.
    void calculateRequested();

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
    // lines as it takes; the bar grows to hold them.
    void ShowPeriod(const QString& days, const QString& counts);

    QLineEdit* m_firstDate;
    QLineEdit* m_secondDate;
    std::array<std::optional<tembrik::Date>, 2> m_picked;  // by Field
    QLabel* m_days = nullptr;
    QLabel* m_counts = nullptr;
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

/*
 * Builds the side bar of date fields, labels and buttons in dialog units, and counts the days,
 * holidays and working days between two dates by the document's rules and dated holidays. Each
 * date is a day picked by showPickedDate when one is kept, else the field's text read in the
 * document's date format; typing drops the picked day. ShowCount recounts when a field, the
 * document or its calendar changes. ShowPeriod lets the labels wrap, moving the controls below and
 * growing the bar. The working-days sum goes out as a signal, and its answer comes back through
 * showWorkingDaysResult.
 */
#include "frame/DateBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "calendar/WorkingDays.h"
#include "document/CalendarDocument.h"
#include "frame/DateFieldText.h"
#include "frame/DialogUnits.h"
#include "frame/MessageBox.h"

namespace {

// These are the texts shown while no period can be counted; ShowCount puts them back.
const QString kNoDays = QStringLiteral("Days:");
const QString kNoCounts = QStringLiteral("Holidays counter");

QLineEdit* MakeDateField(const char* name, const DialogUnits& units, int y, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    units.place(field, 7, y, 71, 14);
    field->setFocusPolicy(Qt::StrongFocus);
    return field;
}

QPushButton* MakeButton(const char* name, const QString& text, const DialogUnits& units, const QRect& place,
                        QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    units.place(button, place.x(), place.y(), place.width(), place.height());
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* MakeText(const char* name, const QString& text, const DialogUnits& units, int x, int y, int cx,
                 QWidget* parent)
{
    QLabel* label = units.addText(parent, text, x, y, cx, 8);
    label->setObjectName(QLatin1String(name));
    return label;
}

// "1 day", "14 holidays".
QString Counted(qint64 count, const char* one, const char* many)
{
    // A count of 1 takes the singular: 1 gives "1 day", while 0 and 14 give "0 days" and "14
    // days".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// The label shows `text` on a line of `lineHeight`, or wrapped within its
// width on as many lines as it takes.
void ShowWrapped(QLabel* label, int lineHeight, const QString& text)
{
    label->setText(text);
    const int width = label->width();
    // The text is measured on one line first, and heightForWidth is asked only when the text is
    // wider than the label. The height never drops below one line.
    const bool oneLine = label->fontMetrics().horizontalAdvance(text) <= width;
    label->resize(width, oneLine ? lineHeight : std::max(lineHeight, label->heightForWidth(width)));
}

}  // namespace

DateBar::DateBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dateBar"));
    const DialogUnits units(QStringLiteral("MS Sans Serif"), 8);
    units.setUp(this, 85, 191);

    m_firstDate = MakeDateField("firstDateEdit", units, 16, this);
    m_secondDate = MakeDateField("secondDateEdit", units, 49, this);
    QPushButton* calculate =
        MakeButton("calculatePeriodButton", QStringLiteral("&Calculate Period"), units, {12, 77, 60, 14}, this);
    m_days = MakeText("daysLabel", kNoDays, units, 7, 101, 71, this);
    MakeText("secondDateLabel", QStringLiteral("&Second Date"), units, 7, 40, 43, this)->setBuddy(m_secondDate);
    MakeText("firstDateLabel", QStringLiteral("F&irst Date"), units, 7, 7, 31, this)->setBuddy(m_firstDate);
    m_counts = MakeText("holidaysCounterLabel", kNoCounts, units, 7, 113, 71, this);
    m_counts->setEnabled(false);
    // This is the gap between the days and counts labels as first laid out. It is kept so that
    // ShowPeriod can put the counts that far below the days, however many lines the days take.
    m_countsGap = m_counts->y() - m_days->geometry().bottom() - 1;
    m_lineHeight = m_days->height();
    // The bar's height before any growth; ShowPeriod adds its shift to this height.
    m_firstHeight = height();
    m_byMonth = MakeButton("byMonthButton", QStringLiteral("&By Month..."), units, {12, 133, 60, 14}, this);
    m_byMonth->setEnabled(false);
    MakeWorkingDaysControls(units);
    m_belowCountsTop = m_byMonth->y();
    // Every control below the counts is stored with its first top, so that ShowPeriod shifts each
    // of them from where it began, not from where the last shift left it.
    for (QWidget* below : {static_cast<QWidget*>(m_byMonth), findChild<QWidget*>(QStringLiteral("workingDaysLabel")),
                           static_cast<QWidget*>(m_workingDays), findChild<QWidget*>(QStringLiteral("addWorkingDaysButton")),
                           static_cast<QWidget*>(m_resultLabel), static_cast<QWidget*>(m_useResult)})
        m_belowCounts.emplace_back(below, below->y());
    QWidget::setTabOrder(m_firstDate, m_secondDate);
    QWidget::setTabOrder(m_secondDate, calculate);
    QWidget::setTabOrder(calculate, m_byMonth);
    QWidget::setTabOrder(m_byMonth, m_workingDays);

    for (QLabel* label : {m_days, m_counts}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
    }
    m_resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(calculate, &QPushButton::clicked, this, &DateBar::calculateRequested);
    connect(m_byMonth, &QPushButton::clicked, this, &DateBar::byMonthRequested);
    connect(this, &DateBar::calculateRequested, this, &DateBar::Calculate);
    for (const Field field : {FirstDate, SecondDate}) {
        // Typing in a field drops the day picked for it, so the text decides from then on.
        // showPickedDate sets the text before the day for this reason.
        connect(Edit(field), &QLineEdit::textChanged, this, [this, field] {
            m_picked[field].reset();
            ShowCount();
        });
        connect(Edit(field), &QLineEdit::returnPressed, this, &DateBar::calculateRequested);
    }
}

void DateBar::SetDocument(const CalendarDocument* document)
{
    // The connections to the previous document are dropped first, so a replaced document no longer
    // rewrites or clears the bar.
    for (const QMetaObject::Connection& connection : m_documentReports)
        disconnect(connection);
    m_documentReports.clear();
    m_document = document;
    if (document) {
        // The format is taken here and again in RewriteDates, which rewrites the fields when it
        // changes.
        m_format = DateFormatOf(*document);
        m_documentReports = {
            connect(document, &CalendarDocument::calendarChanged, this, &DateBar::RewriteDates),
            connect(document, &CalendarDocument::renewed, this, &DateBar::clear),
        };
    }
    // Recounts at once; with no document the bar shows its empty texts.
    ShowCount();
}

QLineEdit* DateBar::Edit(Field field) const
{
    return field == FirstDate ? m_firstDate : m_secondDate;
}

QString DateBar::dateText(Field field) const
{
    return Edit(field)->text();
}

void DateBar::showPickedDate(Field field, const tembrik::Date& date)
{
    Edit(field)->setText(WriteDateText(date, m_format));
    m_picked[field] = date;  // after the text, whose change drops the day kept before
    ShowCount();
}

std::optional<tembrik::Date> DateBar::pickedDate(Field field) const
{
    return m_picked[field];
}

void DateBar::clear()
{
    for (const Field field : {FirstDate, SecondDate})
        Edit(field)->clear();
}

std::optional<tembrik::Date> DateBar::DateIn(Field field) const
{
    // A picked day wins over the text, so a date keeps counting after the format changes.
    if (m_picked[field])
        return m_picked[field];
    return ReadDateText(dateText(field), m_format);
}

void DateBar::RewriteDates()
{
    // Other rules or another date order: the sum's answer no longer stands.
    showWorkingDaysResult(std::nullopt);
    const tembrik::DateTextFormat format = DateFormatOf(*m_document);
    if (format != m_format) {
        // Both dates are read in the old format before m_format changes, then written back in the
        // new one. A field whose text reads as no date is left as typed.
        const std::array<std::optional<tembrik::Date>, 2> dates{DateIn(FirstDate), DateIn(SecondDate)};
        m_format = format;
        for (const Field field : {FirstDate, SecondDate}) {
            if (dates[field])
                showPickedDate(field, *dates[field]);
        }
    }
    // The rules may have changed too.
    ShowCount();
}

void DateBar::ShowCount()
{
    const std::optional<std::pair<tembrik::Date, tembrik::Date>> period = countedPeriod();
    m_byMonth->setEnabled(period.has_value());
    if (!period) {
        ShowPeriod(kNoDays, kNoCounts);
        m_counts->setEnabled(false);
        return;
    }
    const auto& [from, to] = *period;
    const std::int32_t fromDay = tembrik::GetDayNumber(from);
    const std::int32_t toDay = tembrik::GetDayNumber(to);
    const tembrik::DayCounts counts =
        tembrik::CountDays(m_document->GetRuleTable(), m_document->GetDatedHolidays(), fromDay, toDay);
    // The days between count from one end to the other (toDay - fromDay), while the counts cover
    // both ends (+1). From the 1st to the 3rd, this reads "2 days" and "Of the 3 days".
    ShowPeriod(QStringLiteral("%1 from %2 to %3")
                   .arg(Counted(toDay - fromDay, "day", "days"), WriteDateText(from, m_format),
                        WriteDateText(to, m_format)),
               QStringLiteral("Of the %1: %2, %3")
                   .arg(Counted(toDay - fromDay + 1, "day", "days"), Counted(counts.holidays, "holiday", "holidays"),
                        Counted(counts.workingDays, "working day", "working days")));
}

void DateBar::Calculate()
{
    if (!m_document)
        return;
    // Stops at the first field that holds no date, so only one message is shown.
    if (askDate(FirstDate) && askDate(SecondDate))
        ShowCount();
}

std::optional<tembrik::Date> DateBar::askDate(Field field)
{
    const std::optional<tembrik::Date> date = DateIn(field);
    if (!date) {
        const QLatin1String name(field == FirstDate ? "First Date" : "Second Date");
        ShowMessage(window(), NotADateMessage(name, dateText(field), m_format));
        // Focus and selection let the user retype the rejected date at once.
        Edit(field)->setFocus(Qt::OtherFocusReason);
        Edit(field)->selectAll();
    }
    return date;
}

std::optional<std::pair<tembrik::Date, tembrik::Date>> DateBar::countedPeriod() const
{
    const std::optional<tembrik::Date> first = DateIn(FirstDate);
    const std::optional<tembrik::Date> second = DateIn(SecondDate);
    if (!m_document || !first || !second)
        return std::nullopt;
    // The earlier date always becomes the start, so swapped fields give the same counts.
    return std::pair{std::min(*first, *second), std::max(*first, *second)};
}

void DateBar::ShowPeriod(const QString& days, const QString& counts)
{
    ShowWrapped(m_days, m_lineHeight, days);
    // The counts follow the bottom of the days label, keeping the first gap however many lines the
    // days text takes.
    m_counts->move(m_counts->x(), m_days->geometry().bottom() + 1 + m_countsGap);
    ShowWrapped(m_counts, m_lineHeight, counts);
    m_counts->setEnabled(true);
    // What stands below the counts moves down as far as they grow beyond
    // their two lines, and the bar grows with it, never below its first size.
    const int twoLinesBottom = m_days->y() + 2 * m_lineHeight + m_countsGap;
    // twoLinesBottom is where the counts end when the days and counts take one line each, so
    // nothing moves then. When the counts wrap to two lines, everything below moves down one line
    // height.
    const int shift = std::max(0, m_counts->geometry().bottom() + 1 - twoLinesBottom);
    for (const auto& [widget, top] : m_belowCounts)
        widget->move(widget->x(), top + shift);
    // The height is fixed from the first size, so the bar shrinks back once each text fits on one
    // line.
    setFixedHeight(m_firstHeight + shift);
}

void DateBar::MakeWorkingDaysControls(const DialogUnits& units)
{
    m_workingDays = new QSpinBox(this);
    m_workingDays->setObjectName(QStringLiteral("workingDaysSpinBox"));
    // Every sum that can end within the years 1 to 2999.
    const std::int32_t most = tembrik::LastDayNumber() - tembrik::FirstDayNumber();
    m_workingDays->setRange(-most, most);
    units.place(m_workingDays, 7, 160, 40, 14);
    m_workingDays->setFocusPolicy(Qt::StrongFocus);
    // Named for assistive technology, with the text inside it that takes the keys.
    const QString name = QStringLiteral("Working days to add");
    m_workingDays->setAccessibleName(name);
    // The inner line edit is named only when the spin box has one as a child.
    if (auto* text = m_workingDays->findChild<QLineEdit*>())
        text->setAccessibleName(name);
    MakeText("workingDaysLabel", QStringLiteral("Add &working days"), units, 7, 151, 71, this)->setBuddy(m_workingDays);
    QPushButton* add = MakeButton("addWorkingDaysButton", QStringLiteral("&Add"), units, {51, 160, 27, 14}, this);
    // The answer and the button that takes it share a line, so that the bar
    // stays within the window's height on a small screen.
    m_resultLabel = MakeText("workingDaysResultLabel", QStringLiteral("Result"), units, 7, 179, 44, this);
    m_resultLabel->setEnabled(false);
    m_useResult = MakeButton("useAsSecondDateButton", QStringLiteral("&Use"), units, {52, 176, 26, 14}, this);
    m_useResult->setToolTip(QStringLiteral("Use as Second Date"));
    m_useResult->setAccessibleName(QStringLiteral("Use as Second Date"));
    m_useResult->setEnabled(false);
    QWidget::setTabOrder(m_workingDays, add);
    QWidget::setTabOrder(add, m_useResult);

    connect(add, &QPushButton::clicked, this, &DateBar::addWorkingDaysRequested);
    connect(m_useResult, &QPushButton::clicked, this, [this] {
        // There is nothing to take once the answer was dropped.
        if (!m_result)
            return;
        // The answer is shown as a picked second date, so the count uses that exact day.
        showPickedDate(SecondDate, *m_result);
        emit resultTakenAsSecondDate();
    });
    // An answer stands only for the first date and the number it came from.
    const auto drop = [this] { showWorkingDaysResult(std::nullopt); };
    connect(m_firstDate, &QLineEdit::textChanged, this, drop);
    connect(m_workingDays, &QSpinBox::valueChanged, this, drop);
}

std::int32_t DateBar::workingDays() const
{
    return m_workingDays->value();
}

void DateBar::showWorkingDaysResult(const std::optional<tembrik::Date>& date)
{
    // When no answer is shown, there is nothing to drop, so repeated drops from typing emit no
    // signal.
    if (!date && !m_result)
        return;
    m_result = date;
    // On a drop the label goes back to "Result", and both the label and the Use button are greyed
    // out.
    m_resultLabel->setText(date ? WriteDateText(*date, m_format) : QStringLiteral("Result"));
    m_resultLabel->setEnabled(date.has_value());
    m_useResult->setEnabled(date.has_value());
    emit workingDaysResultChanged(date);
}

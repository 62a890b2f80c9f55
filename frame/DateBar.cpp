#include "frame/DateBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "document/CalendarDocument.h"
#include "frame/DateFieldText.h"
#include "frame/DialogUnits.h"
#include "frame/MessageBox.h"

namespace {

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
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// The label shows `text` on a line of `lineHeight`, or wrapped within its
// width on as many lines as it takes.
void ShowWrapped(QLabel* label, int lineHeight, const QString& text)
{
    label->setText(text);
    const int width = label->width();
    const bool oneLine = label->fontMetrics().horizontalAdvance(text) <= width;
    label->resize(width, oneLine ? lineHeight : std::max(lineHeight, label->heightForWidth(width)));
}

}  // namespace

DateBar::DateBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dateBar"));
    const DialogUnits units(QStringLiteral("MS Sans Serif"), 8);
    units.setUp(this, 85, 136);

    m_firstDate = MakeDateField("firstDateEdit", units, 16, this);
    m_secondDate = MakeDateField("secondDateEdit", units, 49, this);
    auto* calculate = new QPushButton(QStringLiteral("Calculate Period"), this);
    calculate->setObjectName(QStringLiteral("calculatePeriodButton"));
    calculate->setAutoDefault(false);
    units.place(calculate, 12, 77, 60, 14);
    calculate->setFocusPolicy(Qt::StrongFocus);
    m_days = MakeText("daysLabel", kNoDays, units, 7, 101, 71, this);
    MakeText("secondDateLabel", QStringLiteral("Second Date"), units, 7, 40, 43, this)->setBuddy(m_secondDate);
    MakeText("firstDateLabel", QStringLiteral("First Date"), units, 7, 7, 31, this)->setBuddy(m_firstDate);
    m_counts = MakeText("holidaysCounterLabel", kNoCounts, units, 7, 113, 71, this);
    m_counts->setEnabled(false);
    m_countsGap = m_counts->y() - m_days->geometry().bottom() - 1;
    m_lineHeight = m_days->height();
    m_firstHeight = height();
    QWidget::setTabOrder(m_firstDate, m_secondDate);
    QWidget::setTabOrder(m_secondDate, calculate);

    for (QLabel* label : {m_days, m_counts}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
    }
    connect(calculate, &QPushButton::clicked, this, &DateBar::calculateRequested);
    connect(this, &DateBar::calculateRequested, this, &DateBar::Calculate);
    for (const Field field : {FirstDate, SecondDate}) {
        connect(Edit(field), &QLineEdit::textChanged, this, [this, field] {
            m_picked[field].reset();
            ShowCount();
        });
        connect(Edit(field), &QLineEdit::returnPressed, this, &DateBar::calculateRequested);
    }
}

void DateBar::SetDocument(const CalendarDocument* document)
{
    for (const QMetaObject::Connection& connection : m_documentReports)
        disconnect(connection);
    m_documentReports.clear();
    m_document = document;
    if (document) {
        m_format = DateFormatOf(*document);
        m_documentReports = {
            connect(document, &CalendarDocument::calendarChanged, this, &DateBar::RewriteDates),
            connect(document, &CalendarDocument::renewed, this, &DateBar::clear),
        };
    }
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
    if (m_picked[field])
        return m_picked[field];
    return ReadDateText(dateText(field), m_format);
}

void DateBar::RewriteDates()
{
    const tembrik::DateTextFormat format = DateFormatOf(*m_document);
    if (format != m_format) {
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
    const std::optional<tembrik::Date> first = DateIn(FirstDate);
    const std::optional<tembrik::Date> second = DateIn(SecondDate);
    if (!m_document || !first || !second) {
        ShowPeriod(kNoDays, kNoCounts);
        m_counts->setEnabled(false);
        return;
    }
    const tembrik::Date from = std::min(*first, *second);
    const tembrik::Date to = std::max(*first, *second);
    const std::int32_t fromDay = tembrik::GetDayNumber(from);
    const std::int32_t toDay = tembrik::GetDayNumber(to);
    const tembrik::DayCounts counts =
        tembrik::CountDays(m_document->GetRuleTable(), m_document->GetDatedHolidays(), fromDay, toDay);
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
    for (const auto& [field, name] : {std::pair{FirstDate, "First Date"}, std::pair{SecondDate, "Second Date"}}) {
        if (!DateIn(field)) {
            ShowMessage(window(), NotADateMessage(QLatin1String(name), dateText(field), m_format));
            Edit(field)->setFocus(Qt::OtherFocusReason);
            Edit(field)->selectAll();
            return;
        }
    }
    ShowCount();
}

void DateBar::ShowPeriod(const QString& days, const QString& counts)
{
    ShowWrapped(m_days, m_lineHeight, days);
    m_counts->move(m_counts->x(), m_days->geometry().bottom() + 1 + m_countsGap);
    ShowWrapped(m_counts, m_lineHeight, counts);
    m_counts->setEnabled(true);
    // The bar grows to hold the counts, and never shrinks below its first size.
    setFixedHeight(std::max(m_firstHeight, m_counts->geometry().bottom() + 1 + m_countsGap));
}

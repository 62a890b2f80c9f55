#include "frame/DateBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "frame/DialogUnits.h"

namespace {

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

// The label grows to show `text` whole, as far as the bar reaches.
void ShowGrowing(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setEnabled(true);
    FitStaticText(label);
    const int room = label->parentWidget()->height() - label->y();
    label->resize(label->width(), std::min(std::max(label->height(), label->sizeHint().height()), room));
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
    m_days = MakeText("daysLabel", QStringLiteral("Days:"), units, 7, 101, 71, this);
    MakeText("secondDateLabel", QStringLiteral("Second Date"), units, 7, 40, 43, this)->setBuddy(m_secondDate);
    MakeText("firstDateLabel", QStringLiteral("First Date"), units, 7, 7, 31, this)->setBuddy(m_firstDate);
    m_counts = MakeText("holidaysCounterLabel", QStringLiteral("Holidays counter"), units, 7, 113, 71, this);
    m_counts->setEnabled(false);
    QWidget::setTabOrder(m_firstDate, m_secondDate);
    QWidget::setTabOrder(m_secondDate, calculate);

    for (QLabel* label : {m_days, m_counts})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(calculate, &QPushButton::clicked, this, &DateBar::calculateRequested);
    for (const Field field : {FirstDate, SecondDate}) {
        connect(field == FirstDate ? m_firstDate : m_secondDate, &QLineEdit::textChanged, this,
                [this, field] { m_picked[field].reset(); });
    }
}

QString DateBar::dateText(Field field) const
{
    return (field == FirstDate ? m_firstDate : m_secondDate)->text();
}

void DateBar::showPickedDate(Field field, const tembrik::Date& date, const QString& text)
{
    (field == FirstDate ? m_firstDate : m_secondDate)->setText(text);
    m_picked[field] = date;  // after the text, whose change drops the day kept before
}

std::optional<tembrik::Date> DateBar::pickedDate(Field field) const
{
    return m_picked[field];
}

void DateBar::showPeriod(const QString& days, const QString& counts)
{
    ShowGrowing(m_days, days);
    ShowGrowing(m_counts, counts);
}

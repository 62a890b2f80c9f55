#include "frame/DateBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "calendar/WorkingDays.h"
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
    units.setUp(this, 85, 191);

    m_firstDate = MakeDateField("firstDateEdit", units, 16, this);
    m_secondDate = MakeDateField("secondDateEdit", units, 49, this);
    QPushButton* calculate =
        MakeButton("calculatePeriodButton", QStringLiteral("Calculate Period"), units, {12, 77, 60, 14}, this);
    m_days = MakeText("daysLabel", QStringLiteral("Days:"), units, 7, 101, 71, this);
    MakeText("secondDateLabel", QStringLiteral("Second Date"), units, 7, 40, 43, this)->setBuddy(m_secondDate);
    MakeText("firstDateLabel", QStringLiteral("First Date"), units, 7, 7, 31, this)->setBuddy(m_firstDate);
    m_counts = MakeText("holidaysCounterLabel", QStringLiteral("Holidays counter"), units, 7, 113, 71, this);
    m_counts->setEnabled(false);
    m_byMonth = MakeButton("byMonthButton", QStringLiteral("By Month..."), units, {12, 133, 60, 14}, this);
    m_byMonth->setEnabled(false);
    makeWorkingDaysControls(units);
    QWidget::setTabOrder(m_firstDate, m_secondDate);
    QWidget::setTabOrder(m_secondDate, calculate);
    QWidget::setTabOrder(calculate, m_byMonth);
    QWidget::setTabOrder(m_byMonth, m_workingDays);

    for (QLabel* label : {m_days, m_counts, m_resultLabel})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(calculate, &QPushButton::clicked, this, &DateBar::calculateRequested);
    connect(m_byMonth, &QPushButton::clicked, this, &DateBar::byMonthRequested);
    for (const Field field : {FirstDate, SecondDate}) {
        connect(field == FirstDate ? m_firstDate : m_secondDate, &QLineEdit::textChanged, this,
                [this, field] { m_picked[field].reset(); });
    }
}

void DateBar::makeWorkingDaysControls(const DialogUnits& units)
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
    if (auto* text = m_workingDays->findChild<QLineEdit*>())
        text->setAccessibleName(name);
    MakeText("workingDaysLabel", QStringLiteral("Add working days"), units, 7, 151, 71, this)->setBuddy(m_workingDays);
    QPushButton* add = MakeButton("addWorkingDaysButton", QStringLiteral("Add"), units, {51, 160, 27, 14}, this);
    // The answer and the button that takes it share a line, so that the bar
    // stays within the window's height on a small screen.
    m_resultLabel = MakeText("workingDaysResultLabel", QStringLiteral("Result"), units, 7, 179, 44, this);
    m_resultLabel->setEnabled(false);
    m_useResult = MakeButton("useAsSecondDateButton", QStringLiteral("Use"), units, {52, 176, 26, 14}, this);
    m_useResult->setToolTip(QStringLiteral("Use as Second Date"));
    m_useResult->setAccessibleName(QStringLiteral("Use as Second Date"));
    m_useResult->setEnabled(false);
    QWidget::setTabOrder(m_workingDays, add);
    QWidget::setTabOrder(add, m_useResult);

    connect(add, &QPushButton::clicked, this, &DateBar::addWorkingDaysRequested);
    connect(m_useResult, &QPushButton::clicked, this, [this] {
        if (!m_result)
            return;
        showPickedDate(SecondDate, *m_result, m_resultText);
        emit resultTakenAsSecondDate();
    });
    // An answer stands only for the first date and the number it came from.
    const auto drop = [this] { showWorkingDaysResult(std::nullopt, QString()); };
    connect(m_firstDate, &QLineEdit::textChanged, this, drop);
    connect(m_workingDays, &QSpinBox::valueChanged, this, drop);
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

void DateBar::enableByMonth(bool enable)
{
    m_byMonth->setEnabled(enable);
}

std::int32_t DateBar::workingDays() const
{
    return m_workingDays->value();
}

void DateBar::showWorkingDaysResult(const std::optional<tembrik::Date>& date, const QString& text)
{
    if (!date && !m_result)
        return;
    m_result = date;
    m_resultText = date ? text : QString();
    m_resultLabel->setText(date ? m_resultText : QStringLiteral("Result"));
    m_resultLabel->setEnabled(date.has_value());
    m_useResult->setEnabled(date.has_value());
    emit workingDaysResultChanged(date);
}

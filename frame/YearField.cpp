/*
 * Builds a year entry from a line edit and two arrow buttons side by side, and turns arrow clicks,
 * the Up, Down, Page Up and Page Down keys, wheel turns and typed text into the one year held in
 * m_year. Steps and years set from outside go through showYear, which clamps to the first and last
 * year and rewrites the text. Each user step ends in yearEdited. The field watches the line edit
 * through an event filter, so keys, the wheel and the loss of focus reach it before the edit acts
 * on them.
 */
#include "frame/YearField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "calendar/Calendar.h"

namespace {

// Each arrow is this many pixels wide; the two stack in one column beside the text.
constexpr int kArrowWidth = 16;
constexpr int kPageStep = 10;
// One notch of a wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

// The steps a key in the text asks for; 0 for any other key.
int KeySteps(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Down:
        return -1;
    case Qt::Key_PageUp:
        return kPageStep;
    case Qt::Key_PageDown:
        return -kPageStep;
    default:
        return 0;
    }
}

// An arrow never takes focus and repeats while it is held down, so holding it keeps stepping. It
// ignores its own height hint, so the two arrows share the height of the text box.
QToolButton* MakeArrow(Qt::ArrowType direction, const char* name, const QString& accessibleName, QWidget* parent)
{
    auto* arrow = new QToolButton(parent);
    arrow->setObjectName(QLatin1String(name));
    arrow->setAccessibleName(accessibleName);
    arrow->setArrowType(direction);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    arrow->setFixedWidth(kArrowWidth);
    return arrow;
}

// The number a text states when it is nothing but decimal digits (spaces
// around them aside), else -1.
int DecimalValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    // At most nine digits: 999999999 still fits in an int, so toInt below cannot overflow, and a
    // tenth digit gives -1 instead. An empty or blank text gives -1 too.
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return -1;
    // Only ASCII digits pass: a sign, a decimal point or a space between digits makes the text no
    // number.
    for (const QChar ch : trimmed) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return -1;
    }
    return trimmed.toInt();
}

}  // namespace

YearField::YearField(QWidget* parent) : QWidget(parent), m_edit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("yearField"));
    m_edit->setObjectName(QStringLiteral("yearEdit"));
    m_edit->setAccessibleName(QStringLiteral("Year"));
    auto* arrows = new QWidget(this);
    arrows->setObjectName(QStringLiteral("yearSpin"));
    arrows->setFocusPolicy(Qt::NoFocus);
    arrows->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_up = MakeArrow(Qt::UpArrow, "yearUpButton", QStringLiteral("Up"), arrows);
    m_down = MakeArrow(Qt::DownArrow, "yearDownButton", QStringLiteral("Down"), arrows);
    auto* arrowLayout = new QVBoxLayout(arrows);
    arrowLayout->setContentsMargins(0, 0, 0, 0);
    arrowLayout->setSpacing(0);
    arrowLayout->addWidget(m_up);
    arrowLayout->addWidget(m_down);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(arrows);

    // Puts the starting year into the text before any signal is connected.
    showYear(m_year);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    // Enter takes the typed year even when it equals the shown one, so the signal fires again.
    connect(m_edit, &QLineEdit::returnPressed, this, [this] { takeTypedYear(true); });
    m_edit->installEventFilter(this);
}

void YearField::setYear(int year)
{
    if (year != m_year)
        showYear(year);
}

void YearField::showYear(int year)
{
    // Clamping stops steps at either end: with the last year shown, Up shows it again and still
    // signals it.
    m_year = std::clamp(year, tembrik::kFirstYear, tembrik::kLastYear);
    m_edit->setText(QString::number(m_year));
}

int YearField::typedYear() const
{
    const int typed = DecimalValue(m_edit->text());
    // A number outside the years counts as no year, like text that is no number.
    return typed >= tembrik::kFirstYear && typed <= tembrik::kLastYear ? typed : -1;
}

void YearField::stepBy(int steps)
{
    const int typed = typedYear();
    // A valid typed year is the base: with 2000 shown and 2010 typed, Up shows 2011. Otherwise the
    // shown year is the base, and the text that held no year is replaced.
    showYear((typed > 0 ? typed : m_year) + steps);
    emit yearEdited(m_year);
}

void YearField::takeTypedYear(bool always)
{
    const int typed = typedYear();
    if (typed < 0) {
        // Text that holds no valid year is overwritten with the shown year, and nothing is
        // signalled.
        showYear(m_year);
    } else if (always || typed != m_year) {
        m_year = typed;
        emit yearEdited(m_year);
    }
}

bool YearField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only keys without modifiers, or with just the keypad one, step; Shift+Up and the
            // like go on to the line edit. A stepping key is eaten so the edit does not also move
            // its cursor.
            if (const int steps = KeySteps(key->key()); steps != 0 && !(key->modifiers() & ~Qt::KeypadModifier)) {
                stepBy(steps);
                return true;
            }
            break;
        }
        case QEvent::Wheel:
            // Wheel turns over the text always step the year and never reach the line edit.
            turnWheel(static_cast<QWheelEvent*>(event));
            return true;
        case QEvent::FocusOut:
            // No return here: the event falls through to the base filter, so the line edit still
            // handles the focus loss.
            takeTypedYear(false);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void YearField::wheelEvent(QWheelEvent* event)
{
    // Wheel turns that reach the field itself, such as those passed up from the arrows, share the
    // same remainder.
    turnWheel(event);
}

void YearField::turnWheel(QWheelEvent* event)
{
    // Accepted so the wheel does not also scroll a parent.
    event->accept();
    m_wheelAngle += event->angleDelta().y();
    // Division truncates toward zero, so the rest keeps its sign. Two half notches of 60 make 120:
    // one step, rest 0. A turn of -200 steps -1 and keeps -80.
    const int notches = m_wheelAngle / kWheelNotch;
    m_wheelAngle -= notches * kWheelNotch;
    if (notches != 0)
        stepBy(notches);
}

/*
 * Arrow clicks, buddy keys and wheel turns all end in StepBy, which reads the base through GetPos,
 * moves with SetPos and emits stepped. GetPos rereads the buddy each time, so a valid number typed
 * there becomes the base of the next step, while any other text leaves the last valid position.
 * Wheel turns add up in m_nWheelAngle until they reach a whole notch.
 */
#include "frame/SpinButtonCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int kArrowWidth = 16;
constexpr int kPageStep = 10;
// One notch of a wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

// The steps a key in the buddy asks for; 0 for any other key.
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

QToolButton* MakeArrow(Qt::ArrowType direction, QWidget* parent)
{
    // Auto-repeat turns a held arrow into repeated clicks; the ignored vertical policy lets the
    // two arrows share the control's height.
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(direction);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAutoRepeat(true);
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    arrow->setFixedWidth(kArrowWidth);
    return arrow;
}

// The number a text states when it is nothing but decimal digits, else -1.
int DecimalValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    // At most nine digits, so toInt cannot overflow an int; a sign or an inner space gives -1.
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return -1;
    for (const QChar ch : trimmed) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return -1;
    }
    return trimmed.toInt();
}

}  // namespace

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent)
    : QWidget(parent), m_pUp(MakeArrow(Qt::UpArrow, this)), m_pDown(MakeArrow(Qt::DownArrow, this))
{
    m_pUp->setAccessibleName(QStringLiteral("Up"));
    m_pDown->setAccessibleName(QStringLiteral("Down"));
    m_pUp->setObjectName(QStringLiteral("yearUpButton"));
    m_pDown->setObjectName(QStringLiteral("yearDownButton"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pUp);
    layout->addWidget(m_pDown);
    connect(m_pUp, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy)
{
    m_pBuddy = buddy;
    buddy->installEventFilter(this);
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBuddy && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare key or a keypad key steps; Shift+Up, for example, goes on to the text box.
        if (const int steps = KeySteps(key->key()); steps != 0 && !(key->modifiers() & ~Qt::KeypadModifier)) {
            StepBy(steps);
            return true;
        }
    }
    if (watched == m_pBuddy && event->type() == QEvent::Wheel) {
        TurnWheel(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::wheelEvent(QWheelEvent* event)
{
    TurnWheel(event);
}

void CSpinButtonCtrl::TurnWheel(QWheelEvent* event)
{
    // Two turns of 60 step once, on the second event. A turn of -180 steps -1 and keeps -60, since
    // integer division truncates toward zero.
    event->accept();
    m_nWheelAngle += event->angleDelta().y();
    const int notches = m_nWheelAngle / kWheelNotch;
    m_nWheelAngle -= notches * kWheelNotch;
    if (notches != 0)
        StepBy(notches);
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
}

void CSpinButtonCtrl::SetPos(int pos)
{
    // std::clamp needs the lower end not above the upper end.
    m_nPos = std::clamp(pos, m_nLower, m_nUpper);
    if (m_pBuddy)
        m_pBuddy->setText(QString::number(m_nPos));
}

int CSpinButtonCtrl::GetPos(bool* error)
{
    const int typed = m_pBuddy ? DecimalValue(m_pBuddy->text()) : m_nPos;
    const bool valid = typed >= m_nLower && typed <= m_nUpper;
    if (valid)
        m_nPos = typed;
    if (error)
        *error = !valid;
    return m_nPos;
}

void CSpinButtonCtrl::StepBy(int steps)
{
    // At an upper end of 9999, stepping up stays at 9999 and still emits stepped. With "abc" in
    // the buddy, the last valid position is the base.
    SetPos(GetPos() + steps);
    emit stepped(m_nPos);
}

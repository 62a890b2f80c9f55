/*
 * Builds a status bar with a stretching message label and four permanent panes, each fixed to the
 * width of its first text so that later text changes never move them. Holiday names use the bar's
 * temporary message, which covers the "Ready" label until it is cleared. Lock states come from XKB
 * indicators only in an X11 build running on an X11 display; otherwise every lock reads off.
 */
#include "frame/StatusBar.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

#ifdef TEMBRIK_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#endif

namespace {

// Gives the pane a text area of exactly `width` pixels.
void SetTextAreaWidth(QLabel* pane, int width)
{
    // The chrome is frame plus margins: a pane 40 pixels wide with a 34-pixel contents rect has 6,
    // so a width of 30 gives 36.
    const int chrome = pane->width() - pane->contentsRect().width();
    pane->setFixedWidth(width + chrome);
}

QLabel* MakeIndicatorPane(const char* name, const QString& text, QWidget* parent)
{
    auto* pane = new QLabel(text, parent);
    pane->setObjectName(QLatin1String(name));
    pane->setTextFormat(Qt::PlainText);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setIndent(0);
    pane->setContentsMargins(2, 0, 2, 0);
    SetTextAreaWidth(pane, pane->fontMetrics().horizontalAdvance(text));
    return pane;
}

const QString kCapsText = QStringLiteral("CAP");
const QString kNumText = QStringLiteral("NUM");
const QString kScrollText = QStringLiteral("SCRL");

#ifdef TEMBRIK_HAVE_X11
// Bit of the named keyboard indicator in the indicator state, or 0 when the
// keyboard has no such indicator.
unsigned IndicatorBit(Display* display, const char* name)
{
    int index = -1;
    const Atom atom = XInternAtom(display, name, 0);
    // An index outside 0 to 31 would not fit the shift; a bit of 0 makes that lock always read
    // off.
    if (!XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr) || index < 0 || index > 31)
        return 0;
    return 1u << index;
}

KeyLocks QueryX11KeyLocks(Display* display)
{
    // The indicator layout of a keyboard does not change while the program runs.
    static const unsigned capsBit = IndicatorBit(display, "Caps Lock");
    static const unsigned numBit = IndicatorBit(display, "Num Lock");
    static const unsigned scrollBit = IndicatorBit(display, "Scroll Lock");
    unsigned state = 0;
    // Xlib returns Success, which is 0, on success; a failure reports every lock off.
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != 0)
        return {};
    return {(state & capsBit) != 0, (state & numBit) != 0, (state & scrollBit) != 0};
}
#endif

}  // namespace

KeyLocks QueryKeyLocks()
{
#ifdef TEMBRIK_HAVE_X11
    // The native interface is null when the application is not running on X11, for example under
    // Wayland.
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display())
            return QueryX11KeyLocks(display);
    }
#endif
    return {};
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    auto* messagePane = new QLabel(QStringLiteral("Ready"), this);
    messagePane->setObjectName(QStringLiteral("messagePane"));
    messagePane->setTextFormat(Qt::PlainText);
    addWidget(messagePane, 1);
    // Sized to a single space, so the pane stays narrow until SetDateWidth gives it a width.
    m_datePane = MakeIndicatorPane("datePane", QStringLiteral(" "), this);
    m_datePane->setText(QStringLiteral("Date"));
    m_capsPane = MakeIndicatorPane("capsLockPane", kCapsText, this);
    m_numPane = MakeIndicatorPane("numLockPane", kNumText, this);
    m_scrollPane = MakeIndicatorPane("scrollLockPane", kScrollText, this);
    for (QLabel* pane : {m_datePane, m_capsPane, m_numPane, m_scrollPane})
        addPermanentWidget(pane);
}

void StatusBar::SetDateWidth(int width)
{
    SetTextAreaWidth(m_datePane, width);
}

void StatusBar::ShowDate(const QString& text)
{
    m_datePane->setText(text);
}

void StatusBar::ShowHoliday(const QString& text)
{
    // The flag makes an empty text clear only a message this method showed, leaving other messages
    // to the status bar.
    if (!text.isEmpty())
        showMessage(text);
    else if (m_holidayShown)
        clearMessage();
    m_holidayShown = !text.isEmpty();
}

void StatusBar::ShowKeyLocks(const KeyLocks& locks)
{
    m_capsPane->setText(locks.caps ? kCapsText : QString());
    m_numPane->setText(locks.num ? kNumText : QString());
    m_scrollPane->setText(locks.scroll ? kScrollText : QString());
}

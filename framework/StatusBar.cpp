/*
 * Builds the status bar's panes from a list of ids, keeping each id and its label at the same
 * index of two parallel vectors, so that an id maps to an index and an index to a pane. The
 * message pane stretches; every indicator pane is fixed to the width of its own text. On builds
 * with X11, key-lock states come from the XKB keyboard indicators, and ShowKeyLocks shows or
 * blanks the CAP, NUM and SCRL panes to match.
 */
#include "framework/StatusBar.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

#include "resources/Resource.h"
#include "resources/StringTable.h"

#ifdef TEMBRIK_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#endif

namespace {

// Gives the pane a text area of exactly `width` pixels.
void SetTextAreaWidth(QLabel* pane, int width)
{
    // Chrome is the frame plus the margins: a label 40 pixels wide with a 34-pixel contents
    // rectangle has a chrome of 6, so a width of 30 fixes it at 36.
    const int chrome = pane->width() - pane->contentsRect().width();
    pane->setFixedWidth(width + chrome);
}

QLabel* MakeIndicatorPane(const QString& text, QWidget* parent)
{
    auto* pane = new QLabel(text, parent);
    pane->setTextFormat(Qt::PlainText);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setIndent(0);
    pane->setContentsMargins(2, 0, 2, 0);
    // The text sets the width, so blanking the text later while a lock is off leaves the pane's
    // size unchanged.
    SetTextAreaWidth(pane, pane->fontMetrics().horizontalAdvance(text));
    return pane;
}

// The object name of the pane with this id.
QString PaneName(int id)
{
    switch (id) {
    case res::ID_SEPARATOR:
        return QStringLiteral("messagePane");
    case res::ID_INDICATOR_DATE:
        return QStringLiteral("datePane");
    case res::ID_INDICATOR_CAPS:
        return QStringLiteral("capsLockPane");
    case res::ID_INDICATOR_NUM:
        return QStringLiteral("numLockPane");
    case res::ID_INDICATOR_SCRL:
        return QStringLiteral("scrollLockPane");
    default:
        // Any other id gets an empty object name.
        return {};
    }
}

#ifdef TEMBRIK_HAVE_X11
// Bit of the named keyboard indicator in the indicator state, or 0 when the
// keyboard has no such indicator.
unsigned IndicatorBit(Display* display, const char* name)
{
    int index = -1;
    const Atom atom = XInternAtom(display, name, 0);
    // Indexes outside 0..31 give 0, which keeps the shift below within a 32-bit unsigned; a zero
    // bit makes that lock read as off.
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
    // XkbGetIndicatorState returns 0 on success; on failure every lock reads as off.
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != 0)
        return {};
    return {(state & capsBit) != 0, (state & numBit) != 0, (state & scrollBit) != 0};
}
#endif

}  // namespace

KeyLocks QueryKeyLocks()
{
#ifdef TEMBRIK_HAVE_X11
    // qGuiApp is null when no GUI application exists, and the X11 interface is null on other
    // platforms; both fall through to all locks off.
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display())
            return QueryX11KeyLocks(display);
    }
#endif
    return {};
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {}

bool StatusBar::SetIndicators(const std::vector<int>& ids)
{
    // Deleting a label also takes it out of the status bar, so a second call replaces the panes
    // instead of adding to them.
    for (QLabel* pane : m_panes)
        delete pane;
    m_panes.clear();
    m_ids.clear();

    for (const int id : ids) {
        QLabel* pane = nullptr;
        if (id == res::ID_SEPARATOR) {
            pane = new QLabel(res::LoadString(res::AFX_IDS_IDLEMESSAGE), this);
            pane->setTextFormat(Qt::PlainText);
            // Only the separator id makes a stretching pane on the left; every other id becomes a
            // permanent pane on the right.
            addWidget(pane, 1);
        } else {
            const QString text = res::LoadString(id);
            // The panes made so far stay in place, and m_ids and m_panes still match, because both
            // are appended together at the end of each pass.
            if (text.isEmpty())
                return false;
            pane = MakeIndicatorPane(text, this);
            addPermanentWidget(pane);
        }
        pane->setObjectName(PaneName(id));
        m_ids.push_back(id);
        m_panes.push_back(pane);
    }
    return true;
}

int StatusBar::CommandToIndex(int id) const
{
    // A linear search that returns the first pane with this id.
    for (std::size_t index = 0; index < m_ids.size(); ++index) {
        if (m_ids[index] == id)
            return static_cast<int>(index);
    }
    return -1;
}

void StatusBar::SetPaneText(int index, const QString& text)
{
    if (QLabel* pane = GetPane(index))
        pane->setText(text);
}

QString StatusBar::GetPaneText(int index) const
{
    // A temporary message from QStatusBar covers pane 0, so it is returned ahead of the label's
    // own text.
    if (index == 0 && !currentMessage().isEmpty())
        return currentMessage();
    const QLabel* pane = GetPane(index);
    return pane ? pane->text() : QString();
}

void StatusBar::SetPaneInfo(int index, int id, int width)
{
    if (QLabel* pane = GetPane(index)) {
        // GetPane has checked the index against m_panes, and m_ids always has the same length.
        m_ids[static_cast<std::size_t>(index)] = id;
        SetTextAreaWidth(pane, width);
    }
}

QLabel* StatusBar::GetPane(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_panes.size())
        return nullptr;
    return m_panes[static_cast<std::size_t>(index)];
}

void StatusBar::ShowKeyLocks(const KeyLocks& locks)
{
    ShowLock(res::ID_INDICATOR_CAPS, locks.caps);
    ShowLock(res::ID_INDICATOR_NUM, locks.num);
    ShowLock(res::ID_INDICATOR_SCRL, locks.scroll);
}

void StatusBar::ShowLock(int id, bool on)
{
    const int index = CommandToIndex(id);
    // Index 0, the message pane, is never used as a lock pane, and -1 (the id is not in the bar)
    // changes nothing.
    if (index > 0)
        SetPaneText(index, on ? res::LoadString(id) : QString());
}

/*
 * Converts dialog units to pixels from the base units of a dialog font, then uses that to size
 * windows, place widgets and static texts, and put a dialog inside its owner. The constructor
 * fixes the font and its base units once, and every other method reads them.
 */
#include "frame/DialogUnits.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>

#include "picture/FontFamily.h"

namespace {

int MulDiv(int value, int numerator, int denominator)
{
    // Rounds to nearest with halves up for non-negative input: MulDiv(8, 96, 72) = (768 + 36) / 72
    // = 11.
    return (value * numerator + denominator / 2) / denominator;
}

QSize BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The width is the 52 letters' advance divided by 26, then halved with rounding, which gives
    // the average letter width to the nearest pixel: 338 pixels gives (13 + 1) / 2 = 7. Both units
    // are at least 1.
    return {std::max(1, (width / 26 + 1) / 2), std::max(1, metrics.height())};
}

}  // namespace

DialogUnits::DialogUnits(const QString& face, int pointSize)
{
    m_font.setFamily(FirstInstalledFamily({face, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}));
    // Points become pixels at 96 dpi, so 8 points is 11 pixels.
    m_font.setPixelSize(MulDiv(pointSize, 96, 72));
    m_baseUnits = BaseUnitsOf(m_font);
}

QRect DialogUnits::toPixels(int x, int y, int cx, int cy) const
{
    const int across = m_baseUnits.width();
    const int down = m_baseUnits.height();
    // x and cx scale by a quarter of the base width, y and cy by an eighth of the base height;
    // with base units 7 by 13, (4, 8, 50, 14) becomes (7, 13, 88, 23).
    return {MulDiv(x, across, 4), MulDiv(y, down, 8), MulDiv(cx, across, 4), MulDiv(cy, down, 8)};
}

void DialogUnits::setUp(QWidget* window, int cx, int cy) const
{
    window->setFont(m_font);
    // Only the rectangle's size is used; the window's position is left alone.
    window->setFixedSize(toPixels(0, 0, cx, cy).size());
}

void DialogUnits::place(QWidget* widget, int x, int y, int cx, int cy) const
{
    widget->setGeometry(toPixels(x, y, cx, cy));
}

QLabel* DialogUnits::addText(QWidget* parent, const QString& text, int x, int y, int cx, int cy) const
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    place(label, x, y, cx, cy);
    // Fitting runs after placing because it measures the room from the label's x to its parent's
    // right edge.
    FitStaticText(label);
    return label;
}

void DialogUnits::moveIntoOwner(QWidget* window, const QWidget* owner, int x, int y) const
{
    QPoint origin;
    if (owner) {
        int top = 0;
        if (const auto* mainWindow = qobject_cast<const QMainWindow*>(owner)) {
            // A visible menu bar belongs to the main window's own area, so the origin moves below
            // it.
            if (const QWidget* menu = mainWindow->menuWidget(); menu && !menu->isHidden())
                top = menu->height();
        }
        // With no owner, the origin stays at the screen's top left.
        origin = owner->mapToGlobal(QPoint(0, top));
    }
    window->move(origin + toPixels(x, y, 0, 0).topLeft());
}

void FitStaticText(QWidget* label)
{
    const int room = label->parentWidget() ? label->parentWidget()->width() - label->x() : label->width();
    const int wanted = std::min(label->sizeHint().width(), room);
    // The label only ever grows, and never past its parent's right edge. Without a parent the room
    // is its own width, so it keeps its size.
    if (wanted > label->width())
        label->resize(wanted, label->height());
}

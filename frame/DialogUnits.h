// The dialogs and the date bar are laid out in dialog units: a horizontal unit
// is a quarter of the dialog font's average character width, a vertical unit an
// eighth of its height. This helper keeps that conversion, and places the
// widgets of one dialog or bar with it.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

class DialogUnits {
public:
    // The dialog font: `face`, or the nearest face installed, at `pointSize`
    // points on a 96 dpi screen.
    DialogUnits(const QString& face, int pointSize);

    const QFont& font() const { return m_font; }
    // The average width of the 52 letters, rounded to the nearest pixel
    // (halves up), and the font's height.
    QSize baseUnits() const { return m_baseUnits; }
    // A rectangle in dialog units in pixels, each edge rounded to the nearest pixel.
    QRect toPixels(int x, int y, int cx, int cy) const;

    // Gives `window` the dialog font and the fixed size of cx by cy units.
    void setUp(QWidget* window, int cx, int cy) const;
    // Puts `widget` at the rectangle given in dialog units.
    void place(QWidget* widget, int x, int y, int cx, int cy) const;
    // A static text of `parent` at the rectangle, widened where its font needs
    // more room (see FitStaticText).
    QLabel* addText(QWidget* parent, const QString& text, int x, int y, int cx, int cy) const;
    // Moves the dialog `window` to (x, y) units from the top left of the
    // owner's client area (below its menu bar).
    void moveIntoOwner(QWidget* window, const QWidget* owner, int x, int y) const;

private:
    QFont m_font;
    QSize m_baseUnits;
};

// Widens a static text that its font makes longer than its rectangle, up to the
// right edge of its parent, so that no text is cut off.
void FitStaticText(QWidget* label);

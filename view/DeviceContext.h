// A thin device context over a QPainter that keeps the Windows drawing
// conventions the view relies on: rectangles with the right and bottom edges
// just outside, lines that stop one pixel short of their end point, and text
// placed in a rectangle by DT_ alignment flags on an opaque background.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <cstdint>

#include "view/CalendarLayout.h"

class QPainter;

// DrawText flags (the values of the Windows API).
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;

// COLORREF-style colours of the view.
inline const QColor kLightGrey{192, 192, 192};
inline const QColor kBlack{0, 0, 0};
inline const QColor kRed{255, 0, 0};

// A text laid out once in one font: its advance, its ink bounds relative to the
// left end of the baseline, and the glyph run ready to draw again.
struct TextRun {
    int width = 0;
    QRect ink;
    QStaticText glyphs;
};

// Laid-out texts of one font, kept across paints so that drawing a text costs
// a lookup and a glyph blit instead of a new layout.
class TextRunCache {
public:
    const TextRun& Get(const QFont& font, const QString& text);

private:
    QFont m_font;
    QHash<QString, TextRun> m_runs;
};

class CDC {
public:
    // Draws with `painter`; with a cache, text is drawn from laid-out glyph runs,
    // without one by a plain QPainter::drawText per text. Both give the same pixels.
    explicit CDC(QPainter& painter, TextRunCache* cache = nullptr);

    void SelectFont(const QFont& font);
    void SetPenColor(const QColor& color) { m_pen = color; }
    void SetBrushColor(const QColor& color) { m_brush = color; }
    void SetTextColor(const QColor& color);
    // Text is drawn opaque: its extent is first filled with this colour.
    void SetBkColor(const QColor& color) { m_background = color; }

    // Fills pixels left..right-1 x top..bottom-1.
    void FillRect(const CellRect& rect, const QColor& color);
    // Outlines pixels left..right-1 x top..bottom-1 with the pen, fills the inside with the brush.
    void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // Horizontal and vertical lines with the pen, from the current point up to
    // but not including (x, y), which becomes the current point.
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);
    // One line of text in `rect`: DT_CENTER or DT_RIGHT across (left otherwise),
    // DT_BOTTOM down (top otherwise), clipped to `rect` unless DT_NOCLIP.
    void DrawText(const QString& text, const CellRect& rect, unsigned flags);

private:
    TextRun Layout(const QString& text) const;

    QPainter& m_painter;
    TextRunCache* m_cache;
    QFont m_font;
    QFontMetrics m_metrics;
    QColor m_pen = kBlack;
    QColor m_brush = Qt::white;
    QColor m_background = Qt::white;
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
};

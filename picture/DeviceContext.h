// A thin device context over a QPainter that keeps the Windows drawing
// conventions the view relies on: rectangles with the right and bottom edges
// just outside, lines that stop one pixel short of their end point, and text
// placed in a rectangle by DT_ alignment flags on an opaque background.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

#include "picture/CalendarLayout.h"

class QPainter;

// DrawText flags (the values of the Windows API).
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;

// Colours of the view.
inline const QColor kLightGrey{192, 192, 192};
inline const QColor kBlack{0, 0, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlue{0, 0, 255};

// Where a text's pixels go, relative to the left end of its baseline: its
// advance and the bounds of its ink.
struct TextExtent {
    int width = 0;
    QRect ink;
};

// A text laid out once: its glyphs, placed relative to the left end of its
// baseline, and its extent.
struct ShapedText {
    QList<QGlyphRun> glyphs;
    TextExtent extent;
};

// Texts laid out once in one font and kept across paints, so that drawing a
// text again only places its glyphs, without shaping and measuring it anew.
// For pixel targets only: a vector target (SVG, PDF) draws its text as text.
class TextRunCache {
public:
    // Starts drawing in `font`, as a painter resolved it for its device; texts
    // laid out in another font are dropped.
    void Use(const QFont& font);
    const ShapedText& Get(const QString& text);

private:
    ShapedText Shape(const QString& text) const;

    QFont m_font;
    QHash<QString, ShapedText> m_texts;
};

class CDC {
public:
    // Draws with `painter`; with a cache, texts are drawn from their kept glyph
    // runs, without one by a plain QPainter::drawText each. Both give the same
    // pixels.
    explicit CDC(QPainter& painter, TextRunCache* cache = nullptr);

    // The font of the texts that follow; until one is selected, the painter's.
    void SelectFont(const QFont& font);
    // The painter draws only within `area` from now on (it is clipped to it):
    // a text kept in the cache that lies wholly outside is left out.
    void LimitTo(const QRect& area) { m_area = area; }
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
    // Top-left corner of a text `width` wide placed in `rect` by `flags`.
    QPoint PlaceText(int width, const CellRect& rect, unsigned flags) const;
    // Fills the background of a text of `extent` placed in `rect` by `flags`
    // and draws its ink with `drawInk`(start of the baseline), clipped to
    // `rect` unless DT_NOCLIP.
    template <typename DrawInk>
    void DrawOpaque(const TextExtent& extent, const CellRect& rect, unsigned flags, DrawInk drawInk);

    QPainter& m_painter;
    TextRunCache* m_cache;
    std::optional<QRect> m_area;
    std::optional<QFontMetrics> m_metrics;  // of the selected font
    int m_height = 0;
    int m_ascent = 0;
    QColor m_text = kBlack;
    QColor m_pen = kBlack;
    QColor m_brush = Qt::white;
    QColor m_background = Qt::white;
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
};

/*
 * Implements CDC, a QPainter wrapper with half-open rectangles, pen-and-brush rectangles and
 * axis-aligned lines drawn as pixel fills, and text aligned by DT_ flags on an opaque background.
 * It also implements TextRunCache, which shapes each string once per font. DrawText gets a text's
 * extent from the cache or from font metrics, then DrawOpaque places it, fills its background,
 * skips it when it lies outside the LimitTo area, and clips only when its ink leaves the
 * rectangle. SelectFont should come before text; otherwise DrawText selects the painter's current
 * font.
 */
#include "picture/DeviceContext.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <cstdlib>

namespace {

// The pixels left..right-1 x top..bottom-1 as a QRect (empty when inverted).
QRect PixelRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // Width and height are right - left and bottom - top, so equal edges give a zero-sized
    // rectangle.
    return QRect(left, top, right - left, bottom - top);
}

QRect PixelRect(const CellRect& rect)
{
    return PixelRect(rect.left, rect.top, rect.right, rect.bottom);
}

TextExtent Measure(const QFontMetrics& metrics, const QString& text)
{
    // The advance places the text; the tight ink bounds, relative to the baseline, drive the clip
    // and area tests.
    return {metrics.horizontalAdvance(text), metrics.tightBoundingRect(text)};
}

}  // namespace

// ---- Kept text layouts -----------------------------------------------------------

void TextRunCache::Use(const QFont& font)
{
    // Selecting the same font again on each paint keeps the kept layouts; any other font drops
    // them all.
    if (font == m_font)
        return;
    m_texts.clear();
    m_font = font;
}

const ShapedText& TextRunCache::Get(const QString& text)
{
    auto found = m_texts.find(text);
    // Each new text is shaped once and kept; entries are only removed by a font change.
    if (found == m_texts.end())
        found = m_texts.insert(text, Shape(text));
    return *found;
}

ShapedText TextRunCache::Shape(const QString& text) const
{
    // Laid out as QPainter::drawText lays out one line, with the baseline at y = 0.
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Giving the line as many columns as the text has characters keeps the whole text on one line.
    line.setNumColumns(static_cast<int>(text.size()));
    // Setting y to minus the ascent puts the baseline at y = 0, so the glyph runs can be drawn at
    // any baseline point.
    line.setPosition(QPointF(0, -line.ascent()));
    layout.endLayout();
    return {layout.glyphRuns(), {qRound(line.horizontalAdvance()), QFontMetrics(m_font).tightBoundingRect(text)}};
}

// ---- Device context --------------------------------------------------------------

CDC::CDC(QPainter& painter, TextRunCache* cache) : m_painter(painter), m_cache(cache)
{
    // The pen starts as the text colour, which keeps SetTextColor's early return correct.
    m_painter.setPen(m_text);
}

void CDC::SelectFont(const QFont& font)
{
    // Metrics are taken for the painter's device, so height and ascent match the resolution it
    // draws at.
    m_metrics.emplace(font, m_painter.device());
    m_height = m_metrics->height();
    m_ascent = m_metrics->ascent();
    m_painter.setFont(font);
    // The painter's font is `font` as the device resolves it, as plain text
    // drawing uses it.
    if (m_cache)
        m_cache->Use(m_painter.font());
}

void CDC::SetTextColor(const QColor& color)
{
    // A pen change costs the painter a state update; most texts keep the colour.
    if (color == m_text)
        return;
    m_text = color;
    m_painter.setPen(color);
}

void CDC::FillRect(const CellRect& rect, const QColor& color)
{
    m_painter.fillRect(PixelRect(rect), color);
}

void CDC::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // Draws four one-pixel edges with the pen, then the inside with the brush. For (0, 0, 10, 5):
    // rows 0 and 4 span x 0..9, columns 0 and 9 cover y 1..3, and the brush fills x 1..8, y 1..3.
    m_painter.fillRect(PixelRect(left, top, right, top + 1), m_pen);
    m_painter.fillRect(PixelRect(left, bottom - 1, right, bottom), m_pen);
    m_painter.fillRect(PixelRect(left, top + 1, left + 1, bottom - 1), m_pen);
    m_painter.fillRect(PixelRect(right - 1, top + 1, right, bottom - 1), m_pen);
    m_painter.fillRect(PixelRect(left + 1, top + 1, right - 1, bottom - 1), m_brush);
}

void CDC::MoveTo(std::int32_t x, std::int32_t y)
{
    m_x = x;
    m_y = y;
}

void CDC::LineTo(std::int32_t x, std::int32_t y)
{
    // The line covers its start point and stops one pixel before (x, y).
    if (y == m_y && x != m_x) {
        // From (2, 5) to (7, 5) this fills x 2..6; from (7, 5) to (2, 5) it fills x 3..7. A
        // diagonal target draws nothing but still becomes the current point.
        const std::int32_t left = x > m_x ? m_x : x + 1;
        m_painter.fillRect(QRect(left, y, std::abs(x - m_x), 1), m_pen);
    } else if (x == m_x && y != m_y) {
        const std::int32_t top = y > m_y ? m_y : y + 1;
        m_painter.fillRect(QRect(x, top, 1, std::abs(y - m_y)), m_pen);
    }
    MoveTo(x, y);
}

QPoint CDC::PlaceText(int width, const CellRect& rect, unsigned flags) const
{
    std::int32_t x = rect.left;
    if (flags & DT_RIGHT)
        x = rect.right - width;
    else if (flags & DT_CENTER)
        x = rect.left + (rect.right - rect.left - width) / 2;
    // DT_BOTTOM ends the font's line height at the rectangle's bottom; there is no vertical
    // centring.
    const std::int32_t y = (flags & DT_BOTTOM) ? rect.bottom - m_height : rect.top;
    return {x, y};
}

template <typename DrawInk>
void CDC::DrawOpaque(const TextExtent& extent, const CellRect& rect, unsigned flags, DrawInk drawInk)
{
    const QPoint topLeft = PlaceText(extent.width, rect, flags);
    QRect background(topLeft, QSize(extent.width, m_height));
    // Ink bounds are relative to the baseline, which lies one ascent below the text's top.
    const QRect ink = extent.ink.translated(topLeft.x(), topLeft.y() + m_ascent);
    const bool clipped = !(flags & DT_NOCLIP);
    const QRect bounds = PixelRect(rect);
    if (clipped)
        background &= bounds;
    // When neither the background nor the ink touches the limited area, the text is skipped
    // entirely.
    if (m_area && !(background | ink).intersects(*m_area))
        return;
    m_painter.fillRect(background, m_background);
    // A clip costs a painter state change: set it only when the text leaves the rectangle.
    const bool mustClip = clipped && !bounds.contains(ink);
    if (mustClip) {
        m_painter.save();
        m_painter.setClipRect(bounds, Qt::IntersectClip);
    }
    drawInk(QPointF(topLeft.x(), topLeft.y() + m_ascent));
    if (mustClip)
        m_painter.restore();
}

void CDC::DrawText(const QString& text, const CellRect& rect, unsigned flags)
{
    // Lazily selects the painter's font so that the metrics, height and ascent are set.
    if (!m_metrics)
        SelectFont(m_painter.font());
    if (m_cache) {
        const ShapedText& shaped = m_cache->Get(text);
        // The reference into the cache stays valid because nothing is inserted while the text is
        // drawn.
        DrawOpaque(shaped.extent, rect, flags, [this, &shaped](QPointF baseline) {
            for (const QGlyphRun& run : shaped.glyphs)
                m_painter.drawGlyphRun(baseline, run);
        });
    } else {
        DrawOpaque(Measure(*m_metrics, text), rect, flags,
                   [this, &text](QPointF baseline) { m_painter.drawText(baseline, text); });
    }
}

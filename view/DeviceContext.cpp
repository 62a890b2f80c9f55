/*
 * Implements CDC by filling pixel rectangles on the QPainter, so edges keep the
 * right-and-bottom-outside convention exactly. DrawText takes its run from the cache when one was
 * given; otherwise it measures the text anew on each call.
 */
#include "view/DeviceContext.h"

#include <QPainter>
#include <QPaintDevice>
#include <cstdlib>

namespace {

// The pixels left..right-1 x top..bottom-1 as a QRect (empty when inverted).
QRect PixelRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // A width of right - left makes QRect::right() come out as right - 1, the last pixel covered.
    return QRect(left, top, right - left, bottom - top);
}

TextRun LayoutRun(const QFontMetrics& metrics, const QString& text)
{
    return {metrics.horizontalAdvance(text), metrics.tightBoundingRect(text), QStaticText()};
}

}  // namespace

const TextRun& TextRunCache::Get(const QFont& font, const QString& text)
{
    // The cache holds one font at a time: a different font drops every run, so alternating fonts
    // lays texts out again.
    if (!(font == m_font)) {
        m_runs.clear();
        m_font = font;
    }
    auto found = m_runs.find(text);
    if (found == m_runs.end()) {
        TextRun run = LayoutRun(QFontMetrics(font), text);
        run.glyphs.setText(text);
        run.glyphs.setTextFormat(Qt::PlainText);
        run.glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
        run.glyphs.prepare(QTransform(), font);
        found = m_runs.insert(text, run);
    }
    // The reference lasts only until the next Get, which may insert into or clear the hash.
    return *found;
}

CDC::CDC(QPainter& painter, TextRunCache* cache)
    : m_painter(painter), m_cache(cache), m_font(painter.font()), m_metrics(m_font, painter.device())
{
}

void CDC::SelectFont(const QFont& font)
{
    m_font = font;
    m_metrics = QFontMetrics(font, m_painter.device());
    m_painter.setFont(font);
}

void CDC::SetTextColor(const QColor& color)
{
    m_painter.setPen(color);
}

void CDC::FillRect(const CellRect& rect, const QColor& color)
{
    m_painter.fillRect(PixelRect(rect.left, rect.top, rect.right, rect.bottom), color);
}

void CDC::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    // For 0, 0, 10, 5 the pen covers rows 0 and 4, plus columns 0 and 9 of rows 1 to 3; the brush
    // gets columns 1 to 8 of rows 1 to 3.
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
        // From m_x = 10 to x = 4 this gives left 5 and width 6, so pixels 5 to 10 are filled.
        const std::int32_t left = x > m_x ? m_x : x + 1;
        m_painter.fillRect(QRect(left, y, std::abs(x - m_x), 1), m_pen);
    } else if (x == m_x && y != m_y) {
        const std::int32_t top = y > m_y ? m_y : y + 1;
        m_painter.fillRect(QRect(x, top, 1, std::abs(y - m_y)), m_pen);
    }
    // A diagonal or zero-length move draws nothing but still moves the current point.
    MoveTo(x, y);
}

TextRun CDC::Layout(const QString& text) const
{
    return LayoutRun(m_metrics, text);
}

void CDC::DrawText(const QString& text, const CellRect& rect, unsigned flags)
{
    const TextRun plain = m_cache ? TextRun() : Layout(text);
    const TextRun& run = m_cache ? m_cache->Get(m_font, text) : plain;

    const int height = m_metrics.height();
    std::int32_t x = rect.left;
    if (flags & DT_RIGHT)
        x = rect.right - run.width;
    else if (flags & DT_CENTER)
        x = rect.left + (rect.right - rect.left - run.width) / 2;
    const std::int32_t y = (flags & DT_BOTTOM) ? rect.bottom - height : rect.top;
    const int ascent = m_metrics.ascent();

    QRect extent(x, y, run.width, height);
    const QRect bounds = PixelRect(rect.left, rect.top, rect.right, rect.bottom);
    const bool clipped = !(flags & DT_NOCLIP);
    // Clipping costs a painter state change: only set it when the text's logical
    // extent or its ink actually leaves the rectangle.
    const bool mustClip = clipped && !bounds.contains(extent | run.ink.translated(x, y + ascent));
    // The opaque background covers the text's line box, cut to the rectangle when clipping.
    if (clipped)
        extent &= bounds;
    m_painter.fillRect(extent, m_background);

    if (mustClip) {
        m_painter.save();
        m_painter.setClipRect(bounds, Qt::IntersectClip);
    }
    // drawStaticText places the run by its top-left corner and drawText by the baseline, so only
    // the latter adds ascent.
    if (m_cache)
        m_painter.drawStaticText(QPoint(x, y), run.glyphs);
    else
        m_painter.drawText(QPoint(x, y + ascent), text);
    if (mustClip)
        m_painter.restore();
}

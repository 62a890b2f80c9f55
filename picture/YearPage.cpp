#include "picture/YearPage.h"

#include <QPainter>
#include <QRectF>
#include <algorithm>

#include "picture/CalendarPicture.h"

namespace {

// The heading's band above the picture and its text height, in lines of the view.
constexpr int kHeadingLines = 3;
constexpr int kHeadingTextLines = 2;

}  // namespace

QString YearPageTitle(std::int32_t year)
{
    return QStringLiteral("Tembrik %1").arg(year);
}

void DrawYearPage(QPainter& painter, const QRectF& area, const ViewGeometry& view, const tembrik::YearGrid& grid,
                  std::int32_t year)
{
    // Heading and picture are laid out in the picture's own pixels, then scaled together.
    const QSizeF picture = PictureSize(view.layout);
    const qreal band = kHeadingLines * view.layout.lineHeight;
    const QSizeF page(picture.width(), band + picture.height());
    const qreal scale = std::min(area.width() / page.width(), area.height() / page.height());
    painter.save();
    painter.translate(area.left() + (area.width() - page.width() * scale) / 2,
                      area.top() + (area.height() - page.height() * scale) / 2);
    painter.scale(scale, scale);
    QFont heading = view.font;
    heading.setPixelSize(kHeadingTextLines * view.layout.lineHeight);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, page.width(), band), Qt::AlignCenter, QString::number(year));
    painter.translate(0, band);
    DrawYearPicture(painter, view.layout, grid, view.font, nullptr, view.style);
    painter.restore();
}

// The year picture at two device pixels per pixel, and the check of a
// one-pixel outline in it: shared by the picture's test and the view's on a
// screen of that ratio.
#pragma once

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "picture/CalendarPicture.h"
#include "picture/DeviceContext.h"
#include "picture/ViewFont.h"

constexpr int kRatio = 2;

inline QImage RenderAtRatio(const CalendarLayout& layout, const tembrik::YearGrid& grid, qreal ratio,
                            TextRunCache* cache)
{
    QImage image(PictureSize(layout) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawYearPicture(painter, layout, grid, CreateViewFont(), cache);
    return image;
}

// Device pixels of the run from `from`, `count` long, in direction `step`, that
// are not `color`.
inline int CountOther(const QImage& image, QPoint from, QPoint step, int count, QRgb color)
{
    int other = 0;
    for (int i = 0; i < count; ++i)
        other += image.pixel(from + i * step) == color ? 0 : 1;
    return other;
}

// Checks that the one-pixel outline of the pixels left..right x top..bottom
// (all included) covers exactly two device pixels on each side: the two rows
// or columns inside the edge are `color`, the device pixels just inside and
// just outside equal those of `ground`.
inline void VerifyOutline(const QImage& image, const QRect& outline, QRgb color, const QImage& ground)
{
    const QRect device(outline.topLeft() * kRatio, outline.size() * kRatio);
    for (int line = 0; line < kRatio; ++line) {
        QCOMPARE(CountOther(image, {device.left(), device.top() + line}, {1, 0}, device.width(), color), 0);
        QCOMPARE(CountOther(image, {device.left(), device.bottom() - line}, {1, 0}, device.width(), color), 0);
        QCOMPARE(CountOther(image, {device.left() + line, device.top()}, {0, 1}, device.height(), color), 0);
        QCOMPARE(CountOther(image, {device.right() - line, device.top()}, {0, 1}, device.height(), color), 0);
    }
    const QPoint centre = device.center();
    for (const QPoint& point : {QPoint(device.left() - 1, centre.y()), QPoint(device.left() + kRatio, centre.y()),
                                QPoint(centre.x(), device.top() - 1), QPoint(centre.x(), device.top() + kRatio),
                                QPoint(device.right() + 1, centre.y()), QPoint(centre.x(), device.bottom() + 1)})
        QCOMPARE(image.pixel(point), ground.pixel(point));
}

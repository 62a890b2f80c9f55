// The standard 16-colour palette and the pixel drawing shared by the program's
// small pictures (the toolbar images and the window icon).
#pragma once

#include <QList>
#include <QPainter>
#include <QRgb>

namespace res {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kMaroon = 0xFF800000;
constexpr QRgb kGreen = 0xFF008000;
constexpr QRgb kOlive = 0xFF808000;
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kPurple = 0xFF800080;
constexpr QRgb kTeal = 0xFF008080;
constexpr QRgb kLightGrey = 0xFFC0C0C0;
constexpr QRgb kDarkGrey = 0xFF808080;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kLime = 0xFF00FF00;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kFuchsia = 0xFFFF00FF;
constexpr QRgb kAqua = 0xFF00FFFF;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The standard 16-colour palette, in its usual order.
inline const QList<QRgb>& StandardPalette()
{
    static const QList<QRgb> palette = {kBlack,    kMaroon,   kGreen, kOlive, kNavy, kPurple,  kTeal, kLightGrey,
                                        kDarkGrey, kRed,      kLime,  kYellow, kBlue, kFuchsia, kAqua, kWhite};
    return palette;
}

// A filled rectangle from (left, top) to (right, bottom), both corners included.
inline void Fill(QPainter& painter, int left, int top, int right, int bottom, QRgb colour)
{
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), QColor::fromRgb(colour));
}

}  // namespace res

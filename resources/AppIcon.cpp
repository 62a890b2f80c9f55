#include "resources/AppIcon.h"

#include <QPainter>

#include "resources/PixelArt.h"

namespace res {

QImage LoadAppIcon()
{
    QImage icon(kAppIconSize, kAppIconSize, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);

    // The page with its outline and red title band.
    Fill(painter, 2, 4, 29, 30, kBlack);
    Fill(painter, 3, 5, 28, 29, kWhite);
    Fill(painter, 3, 5, 28, 10, kRed);
    // The two rings that bind the page.
    for (const int left : {8, 22}) {
        Fill(painter, left, 1, left + 1, 7, kBlack);
        Fill(painter, left, 2, left, 6, kDarkGrey);
    }
    // Four weeks of seven days, Sundays in red.
    for (int week = 0; week < 4; ++week) {
        for (int day = 0; day < 7; ++day) {
            const int left = 5 + day * 3 + day / 2;
            const int top = 13 + week * 4;
            Fill(painter, left, top, left + 1, top + 1, day == 0 ? kRed : kLightGrey);
        }
    }
    return icon;
}

}  // namespace res

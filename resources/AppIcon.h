// The program's icon IDR_MAINFRAME: a 32 x 32 calendar page in the standard
// 16-colour palette, on a transparent background.
#pragma once

#include <QImage>

namespace res {

constexpr int kAppIconSize = 32;

QImage LoadAppIcon();

}  // namespace res

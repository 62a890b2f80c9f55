// The toolbar bitmap IDR_MAINFRAME: one strip of four 16 x 15 images in the
// standard 16-colour palette on light grey, in the order Open, Save, Print, About.
#pragma once

#include <QImage>

#include "resources/PixelArt.h"

namespace res {

constexpr int kToolbarImageWidth = 16;
constexpr int kToolbarImageHeight = 15;
constexpr int kToolbarImageCount = 4;

// The strip of 64 x 15 pixels, an indexed image over the standard palette.
QImage LoadToolbarBitmap();

}  // namespace res

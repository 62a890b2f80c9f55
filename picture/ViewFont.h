// The one font of the year view and the two units measured from it: w and h,
// the width and height of "000". Every position of the view derives from them.
#pragma once

#include <QFont>
#include <cstdint>

// Bold, character height 11 pixels, "Arial" or the nearest face fontconfig
// offers ("Liberation Sans"), drawn without antialiasing so its pixels are crisp.
QFont CreateViewFont();

struct TextUnits {
    std::int32_t w = 0;
    std::int32_t h = 0;
};

// Used for a unit that measures zero or less, so that the layout and the hit
// tests (which divide by w and h) always work.
constexpr TextUnits kFallbackUnits{18, 13};

// The measured units, each below 1 replaced by its fallback.
TextUnits SaneUnits(TextUnits measured);

// w and h of "000" in `font`, made sane.
TextUnits MeasureTextUnits(const QFont& font);

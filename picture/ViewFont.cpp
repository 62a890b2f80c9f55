/*
 * Builds the view's bold, unantialiased 11-pixel font and measures its two text units, which
 * SaneUnits keeps at 1 or more.
 */
#include "picture/ViewFont.h"

#include <QFontMetrics>
#include <QStringList>

#include "picture/FontFamily.h"

QFont CreateViewFont()
{
    QFont font;
    font.setFamily(FirstInstalledFamily({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
    font.setPixelSize(11);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TextUnits SaneUnits(TextUnits measured)
{
    return {measured.w >= 1 ? measured.w : kFallbackUnits.w, measured.h >= 1 ? measured.h : kFallbackUnits.h};
}

TextUnits MeasureTextUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // A font that reports 0 for either metric gets the fallback unit instead of a zero divisor.
    return SaneUnits({metrics.horizontalAdvance(QStringLiteral("000")), metrics.height()});
}

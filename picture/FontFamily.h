// Picks the face a font is made with from a list of preferred families.
#pragma once

#include <QFontDatabase>
#include <QStringList>

// The first of `families` that is installed, or the first of them when none is
// (then fontconfig offers its nearest face, as it would for the whole list).
// A font asked for by one installed family resolves without the fontconfig
// fallback search that a missing or a second family costs, and draws the same.
inline QString FirstInstalledFamily(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return families.value(0);
}

/*
 * Reads the environment's date locale into a locale object of its own, so the process locale stays
 * untouched.
 */
#include "cli/LocaleDateFormat.h"

#include <langinfo.h>
#include <locale.h>

namespace tembrik {

std::optional<DateTextFormat> LocaleDateFormat()
{
    const locale_t locale = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return std::nullopt;
    // The pattern is turned into a format before freelocale, which may free the string it points
    // to.
    const std::optional<DateTextFormat> format = DateFormatOfStrftime(::nl_langinfo_l(D_FMT, locale));
    ::freelocale(locale);
    return format;
}

}  // namespace tembrik

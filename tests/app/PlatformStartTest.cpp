// The one line for a window platform that could not start, from the toolkit's
// messages as they come (the last one its fatal message).
#include <gtest/gtest.h>

#include "app/PlatformStart.h"

namespace {

// The toolkit's fatal message, which names the plugins it has; every case but the last ends its
// messages with it.
const QString kFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: offscreen, xcb.");

// A plugin that was found but would not load; the cases pair this with a display that does not
// answer, so the expected line names that display and its variable.
QString NotLoaded(const char* platform)
{
    return QStringLiteral(R"(Could not load the Qt platform plugin "%1" in "" even though it was found.)")
        .arg(QLatin1String(platform));
}

// A plugin that is not there at all; the expected line then names a package to install, or
// QT_QPA_PLATFORM when the name is unknown.
QString NotFound(const char* platform)
{
    return QStringLiteral(R"(Could not find the Qt platform plugin "%1" in "")").arg(QLatin1String(platform));
}

}  // namespace

TEST(PlatformStartTest, SaysWhatIsMissingForEachPlatformTried)
{
    const struct {
        const char* what;
        QStringList messages;
        // Given in the cases as DISPLAY, WAYLAND_DISPLAY, then the requested platform, as the
        // expected lines show.
        DisplayEnvironment environment;
        // When both fail, both clauses are joined by "; " with Wayland first; an unrecognised
        // fatal message keeps only its first line.
        const char* line;
    } cases[] = {
        {"no X server",
         {QStringLiteral("could not connect to display :55"), NotLoaded("xcb"), kFatal},
         {":55", "", ""},
         "no X server answers at ':55' (DISPLAY)"},
        {"no compositor, no X display",
         {QStringLiteral("Failed to create wl_display (No such file or directory)"), NotLoaded("wayland"),
          QStringLiteral("could not connect to display "), NotLoaded("xcb"), kFatal},
         {"", "wayland-9", ""},
         "no Wayland compositor answers at 'wayland-9' (WAYLAND_DISPLAY); DISPLAY is not set"},
        {"neither answers",
         {NotLoaded("wayland"), NotLoaded("xcb"), kFatal},
         {":55", "wayland-9", ""},
         "no Wayland compositor answers at 'wayland-9' (WAYLAND_DISPLAY); no X server answers at ':55' (DISPLAY)"},
        {"Wayland plugin missing",
         {NotFound("wayland"), kFatal},
         {"", "wayland-0", "wayland"},
         "the Wayland platform plugin is missing (install qt6-wayland)"},
        {"X11 plugin missing, twice tried",
         {NotFound("xcb"), NotFound("xcb"), kFatal},
         {":0", "", ""},
         "the X11 platform plugin is missing (install qt6-qpa-plugins)"},
        {"unknown platform",
         {NotFound("nosuch"), kFatal},
         {":0", "", "nosuch"},
         "there is no platform plugin 'nosuch' (check QT_QPA_PLATFORM)"},
        {"another fatal error", {QStringLiteral("Something else went wrong\nin two lines")}, {":0", "", ""},
         "Something else went wrong"},
    };
    // Every expected line shares the same prefix, and c.what names the failing case in the test
    // output.
    for (const auto& c : cases) {
        EXPECT_EQ(DescribePlatformFailure(c.messages, c.environment),
                  QStringLiteral("tembrik: cannot open a window: ") + QLatin1String(c.line))
            << c.what;
    }
}

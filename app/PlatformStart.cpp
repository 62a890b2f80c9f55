/*
 * Holds the toolkit's messages while the window platform starts, and turns a fatal start failure
 * into one line on standard error. WatchPlatformStart installs HoldMessage as the message handler
 * and remembers the one it replaces. HoldMessage keeps each non-fatal message in a function-local
 * list. On a fatal message it passes every held text and the fatal one to DescribePlatformFailure,
 * prints the result and exits with EXIT_FAILURE. EndPlatformStart puts the earlier handler back
 * and replays the held messages, so the two calls must be made around the making of the
 * application object.
 */
#include "app/PlatformStart.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A message of the toolkit kept until the platform has started.
struct HeldMessage {
    // The parts of a QMessageLogContext, kept so that EndPlatformStart can rebuild the context
    // when it replays the message.
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// The handler in place before WatchPlatformStart; when it is null, reinstalling it brings back the
// toolkit's default output.
QtMessageHandler g_previousHandler = nullptr;
std::vector<HeldMessage>& HeldMessages()
{
    static std::vector<HeldMessage> messages;
    return messages;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::vector<HeldMessage>& held = HeldMessages();
    // A non-fatal message is held and nothing is printed yet.
    if (type != QtFatalMsg) {
        held.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // The held texts come first and the fatal text last, so DescribePlatformFailure's fallback,
    // the last message, is the fatal one.
    QStringList messages;
    for (const HeldMessage& message : held)
        messages << message.text;
    messages << text;
    const DisplayEnvironment environment{qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                         qEnvironmentVariable("QT_QPA_PLATFORM")};
    std::fputs(qPrintable(DescribePlatformFailure(messages, environment) + QLatin1Char('\n')), stderr);
    // Instead of the toolkit's abort: an ordinary failure, without a core dump.
    std::_Exit(EXIT_FAILURE);
}

// Why platform `name` did not start, for the user: what to set or install.
QString PlatformProblem(const QString& name, bool found, const DisplayEnvironment& environment)
{
    // Any plugin name that begins with "wayland" counts as Wayland; only the exact name "xcb"
    // counts as X11.
    const bool wayland = name.startsWith(QLatin1String("wayland"));
    const bool x11 = name == QLatin1String("xcb");
    // Not found: the advice is a package to install. Found but failed: the advice is the display
    // variable.
    if (!found) {
        if (wayland)
            return QStringLiteral("the Wayland platform plugin is missing (install qt6-wayland)");
        if (x11)
            return QStringLiteral("the X11 platform plugin is missing (install qt6-qpa-plugins)");
        return QStringLiteral("there is no platform plugin '%1' (check QT_QPA_PLATFORM)").arg(name);
    }
    if (wayland) {
        if (environment.waylandDisplay.isEmpty())
            return QStringLiteral("WAYLAND_DISPLAY is not set");
        return QStringLiteral("no Wayland compositor answers at '%1' (WAYLAND_DISPLAY)").arg(environment.waylandDisplay);
    }
    if (x11) {
        if (environment.display.isEmpty())
            return QStringLiteral("DISPLAY is not set");
        return QStringLiteral("no X server answers at '%1' (DISPLAY)").arg(environment.display);
    }
    return QStringLiteral("the platform '%1' could not start").arg(name);
}

}  // namespace

void WatchPlatformStart()
{
    HeldMessages().clear();
    // Any messages left from an earlier watch are dropped first.
    g_previousHandler = qInstallMessageHandler(HoldMessage);
}

void EndPlatformStart()
{
    // The earlier handler goes back before the replay, so the replayed messages reach it and are
    // not held again.
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage& message : HeldMessages()) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        qt_message_output(message.type, context, message.text);
    }
    HeldMessages().clear();
}

QString DescribePlatformFailure(const QStringList& messages, const DisplayEnvironment& environment)
{
    // The toolkit names each platform it tried: not found, or found but failed.
    static const QRegularExpression tried(QStringLiteral(R"re(Could not (find|load) the Qt platform plugin "([^"]*)")re"));
    QStringList problems;
    for (const QString& message : messages) {
        const QRegularExpressionMatch match = tried.match(message);
        // For example, 'Could not load the Qt platform plugin "xcb"' with DISPLAY set to ":0"
        // gives "no X server answers at ':0' (DISPLAY)".
        if (match.hasMatch())
            problems << PlatformProblem(match.captured(2), match.captured(1) == QLatin1String("load"), environment);
    }
    // When no message names a plugin, the reason is the first line of the last message.
    if (problems.isEmpty() && !messages.isEmpty())
        problems << messages.last().section(QLatin1Char('\n'), 0, 0);
    // A plugin that is named more than once gives its reason only once.
    problems.removeDuplicates();
    return QStringLiteral("tembrik: cannot open a window: ") + problems.join(QStringLiteral("; "));
}

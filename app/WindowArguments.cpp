/*
 * Turns the program's arguments into WindowArguments and checks the environment for a display.
 * ParseWindowArguments walks the arguments once: the two options set their flags until "--" ends
 * the options, the first other argument becomes the file, and any later ones are ignored.
 */
#include "app/WindowArguments.h"

#include <QtGlobal>
#include <string_view>

namespace {
constexpr std::string_view kQuitAfterFirstPaint = "--quit-after-first-paint";
constexpr std::string_view kWindowStateCommands = "--window-state-commands";
// Every argument after it is a file name, whatever it looks like.
constexpr std::string_view kEndOfOptions = "--";
}  // namespace

WindowArguments ParseWindowArguments(const std::vector<std::string>& arguments)
{
    WindowArguments info;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // Only the first "--" ends the options; a second one is taken as the file name when none
        // is set yet.
        if (!optionsEnded && argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (!optionsEnded && argument == kQuitAfterFirstPaint) {
            info.m_quitAfterFirstPaint = true;
        } else if (!optionsEnded && argument == kWindowStateCommands) {
            info.m_windowStateCommands = true;
        } else if (!info.m_file) {
            // The first other argument names the file to open.
            info.m_file = tembrik::FilePath(argument);
        }
    }
    return info;
}

std::vector<std::string> ArgumentsAfterProgram(int argc, const char* const argv[])
{
    // With argc 0 the range is empty; otherwise argv[0], the program's name, is skipped.
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

bool HasDisplay()
{
    // Any one of these set to a non-empty value counts as a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

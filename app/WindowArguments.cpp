#include "app/WindowArguments.h"

#include <string_view>

namespace {
const QString kQuitAfterFirstPaint = QStringLiteral("--quit-after-first-paint");
const QString kWindowStateCommands = QStringLiteral("--window-state-commands");
// Every argument after it is a file name, whatever it looks like.
const QString kEndOfOptions = QStringLiteral("--");
}  // namespace

CTembrikCommandLineInfo ParseWindowArguments(const QStringList& arguments)
{
    CTembrikCommandLineInfo info;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (!optionsEnded && argument == kQuitAfterFirstPaint) {
            info.m_bQuitAfterFirstPaint = true;
        } else if (!optionsEnded && argument == kWindowStateCommands) {
            info.m_bWindowStateCommands = true;
        } else if (info.m_nShellCommand == CCommandLineInfo::FileNew) {
            // The first other argument names the file to open.
            info.m_nShellCommand = CCommandLineInfo::FileOpen;
            info.m_strFileName = argument;
        }
    }
    return info;
}

bool HasDisplay(int argc, const char* const argv[])
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform")
            return true;
    }
    return false;
}

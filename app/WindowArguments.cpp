#include "app/WindowArguments.h"

#include "framework/FileName.h"

namespace {
const QString kQuitAfterFirstPaint = QStringLiteral("--quit-after-first-paint");
const QString kWindowStateCommands = QStringLiteral("--window-state-commands");
// Every argument after it is a file name, whatever it looks like.
const QString kEndOfOptions = QStringLiteral("--");
}  // namespace

WindowArguments ParseWindowArguments(const QStringList& arguments)
{
    WindowArguments info;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == kEndOfOptions) {
            optionsEnded = true;
        } else if (!optionsEnded && argument == kQuitAfterFirstPaint) {
            info.m_quitAfterFirstPaint = true;
        } else if (!optionsEnded && argument == kWindowStateCommands) {
            info.m_windowStateCommands = true;
        } else if (info.m_shellCommand == CommandLineInfo::FileNew) {
            // The first other argument names the file to open.
            info.m_shellCommand = CommandLineInfo::FileOpen;
            info.m_fileName = argument;
        }
    }
    return info;
}

QStringList ArgumentsAsFileNames(int argc, const char* const argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << FileNameFromBytes(argv[i]);
    return arguments;
}

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

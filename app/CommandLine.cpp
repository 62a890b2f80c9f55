/*
 * Turns the window program's arguments into a command-line info: the quit-after-first-paint switch
 * sets a flag, and the first other argument becomes the file to open.
 */
#include "app/CommandLine.h"

namespace {
const QString kQuitAfterFirstPaint = QStringLiteral("--quit-after-first-paint");
}  // namespace

CTembrikCommandLineInfo ParseCommandLine(const QStringList& arguments)
{
    CTembrikCommandLineInfo info;
    for (const QString& argument : arguments) {
        if (argument == kQuitAfterFirstPaint) {
            info.m_bQuitAfterFirstPaint = true;
        } else if (info.m_nShellCommand == CCommandLineInfo::FileNew) {
            // The first other argument names the file to open.
            info.m_nShellCommand = CCommandLineInfo::FileOpen;
            info.m_strFileName = argument;
        }
    }
    return info;
}

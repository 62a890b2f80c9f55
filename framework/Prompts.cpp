/*
 * Holds one replaceable handler each for message boxes and for file-name prompts. While a handler
 * is set, the matching prompt gives its request to the handler instead of opening a dialog.
 */
#include "framework/Prompts.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "framework/FrameWnd.h"

namespace {
MessageBoxHandler& MessageHandler()
{
    // Made on first use inside the function, so the handler exists whenever it is first read or
    // set.
    static MessageBoxHandler handler;
    return handler;
}

FileNameHandler& FileHandler()
{
    static FileNameHandler handler;
    return handler;
}
}  // namespace

QMessageBox::StandardButton AfxMessageBox(const QString& text, QMessageBox::Icon icon,
                                          QMessageBox::StandardButtons buttons, const QString& caption)
{
    // Only a null caption is replaced; an empty but non-null one is kept as given.
    const QString title = caption.isNull() ? QCoreApplication::applicationName() : caption;
    if (MessageHandler())
        return MessageHandler()({text, title, icon, buttons});
    QMessageBox box(icon, title, text, buttons, AfxGetMainWnd());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString AfxPromptFileName(bool open, const QString& suggested)
{
    if (FileHandler())
        return FileHandler()(open, suggested);
    const QString filter = QStringLiteral("All Files (*)");
    if (open)
        return QFileDialog::getOpenFileName(AfxGetMainWnd(), QObject::tr("Open"), suggested, filter);
    return QFileDialog::getSaveFileName(AfxGetMainWnd(), QObject::tr("Save As"), suggested, filter);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    // Hands back the old handler so a caller can put it back when done.
    return std::exchange(MessageHandler(), std::move(handler));
}

FileNameHandler SetFileNameHandler(FileNameHandler handler)
{
    return std::exchange(FileHandler(), std::move(handler));
}

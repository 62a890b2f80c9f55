// Message boxes and file-name prompts of the framework. Tests and tools replace
// the handlers so that nothing waits for a person.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// The application's main window, which owns the message boxes and prompts;
// nullptr before it exists.
QWidget* AfxGetMainWnd();
void AfxSetMainWnd(QWidget* window);

// Shows a message box owned by the main window and answers the button pressed.
// The caption is the application title unless one is given.
QMessageBox::StandardButton AfxMessageBox(const QString& text,
                                          QMessageBox::Icon icon = QMessageBox::Warning,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                          const QString& caption = QString());

// Asks for a file name to open (open = true) or to save under; empty when cancelled.
QString AfxPromptFileName(bool open, const QString& suggested = QString());

struct MessageBoxRequest {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};
using MessageBoxHandler = std::function<QMessageBox::StandardButton(const MessageBoxRequest&)>;
using FileNameHandler = std::function<QString(bool open, const QString& suggested)>;

// Replace the interactive dialogs; an empty handler restores them. Answer the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
FileNameHandler SetFileNameHandler(FileNameHandler handler);

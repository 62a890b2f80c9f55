// Message boxes of the window. Tests and tools replace the handler so that
// nothing waits for a person.
#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Shows a message box over `owner` (the main window, or none) and answers
// the button pressed, or asks the handler when one is set. The caption is the
// application title unless one is given.
QMessageBox::StandardButton ShowMessage(QWidget* owner, const QString& text,
                                        QMessageBox::Icon icon = QMessageBox::Warning,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        const QString& caption = QString());

// Shows a message box over `parent`, wide enough for its caption to show
// beside the title bar's buttons, its buttons showing `texts` where given in
// place of their standard words; answers the button pressed. No handler is
// asked.
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons, const QString& caption,
                                           const QMap<QMessageBox::StandardButton, QString>& texts = {});

struct MessageBoxRequest {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};
using MessageBoxHandler = std::function<QMessageBox::StandardButton(const MessageBoxRequest&)>;

// Replaces the interactive message boxes; an empty handler restores them.
// Answers the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

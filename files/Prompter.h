// What the file commands ask the user: a question or a message, and a file's
// name. The window answers with message boxes and file dialogs; a test with
// answers of its own.
#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>

#include "core/FilePath.h"

class Prompter {
public:
    // Words that buttons show in place of their standard texts.
    using ButtonTexts = QMap<QMessageBox::StandardButton, QString>;

    virtual ~Prompter() = default;

    // Shows `text` under the application's title, with `buttons` named by
    // `texts` where it names them, and answers the button pressed.
    virtual QMessageBox::StandardButton AskWith(const QString& text, QMessageBox::Icon icon,
                                                QMessageBox::StandardButtons buttons, const ButtonTexts& texts) = 0;
    QMessageBox::StandardButton Ask(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
    {
        return AskWith(text, icon, buttons, {});
    }
    // Tells `text` with a warning sign; Ok is the only answer.
    void Warn(const QString& text) { Ask(text, QMessageBox::Warning, QMessageBox::Ok); }
    // Asks Yes or No; true for Yes.
    bool Confirm(const QString& text)
    {
        return Ask(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    // The name of a file to open; empty when the user cancelled.
    virtual tembrik::FilePath AskOpenName() = 0;
    // The name to save under, starting from `suggested`; empty when the user cancelled.
    virtual tembrik::FilePath AskSaveName(const tembrik::FilePath& suggested) = 0;
    // The name of an iCalendar file to import holidays from; empty when the
    // user cancelled. As a file to open, unless asked otherwise.
    virtual tembrik::FilePath AskImportName() { return AskOpenName(); }
};

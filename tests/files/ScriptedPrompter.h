// Answers the file commands' questions from a script instead of a person, and
// keeps what was asked.
#pragma once

#include <QFile>
#include <QList>
#include <QStringList>
#include <vector>

#include "files/Prompter.h"

class ScriptedPrompter : public Prompter {
public:
    struct Message {
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        ButtonTexts texts;
    };

    QMessageBox::StandardButton AskWith(const QString& text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const ButtonTexts& texts) override
    {
        messages << text;
        asked.push_back({text, icon, buttons, texts});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
    }
    tembrik::FilePath AskOpenName() override { return NextName(); }
    tembrik::FilePath AskSaveName(const tembrik::FilePath& suggested) override
    {
        suggestions.push_back(suggested);
        return NextName();
    }

    // The texts of the messages shown, in order, and all that was asked.
    QStringList messages;
    std::vector<Message> asked;
    // Answers to the next messages, in order; Ok (or Cancel) when none is left.
    QList<QMessageBox::StandardButton> answers;
    // Answers to the next file prompts, in order; an empty name, and none
    // left, cancel.
    QStringList fileNames;
    // How many file prompts were shown, how many messages had been shown
    // before each, and the names each Save As suggested.
    int filePrompts = 0;
    std::vector<qsizetype> messagesBeforePrompts;
    std::vector<tembrik::FilePath> suggestions;

private:
    tembrik::FilePath NextName()
    {
        ++filePrompts;
        messagesBeforePrompts.push_back(messages.size());
        return tembrik::FilePath(fileNames.isEmpty() ? std::string() : QFile::encodeName(fileNames.takeFirst()).toStdString());
    }
};

// The window's answers to the file commands' questions: message boxes over
// the window and the toolkit's file dialogs.
#pragma once

#include "files/Prompter.h"

class QWidget;

class WindowPrompter : public Prompter {
public:
    // Boxes and dialogs are shown over the window once it is given, before
    // it on their own.
    void SetWindow(QWidget* window) { m_window = window; }

    QMessageBox::StandardButton Ask(const QString& text, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override;
    tembrik::FilePath AskOpenName() override;
    tembrik::FilePath AskSaveName(const tembrik::FilePath& suggested) override;
    tembrik::FilePath AskImportName() override;

private:
    QWidget* m_window = nullptr;
};

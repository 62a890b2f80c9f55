// The window's answers to the file commands' questions: message boxes over
// the window and the toolkit's file dialogs, which offer calendars (*.cal)
// first and every file second.
#pragma once

#include <QString>
#include <functional>

#include "files/Prompter.h"

class QWidget;

// The name to save a calendar under when the user typed `typed` with the
// calendars' filter chosen: ".cal" is added to a name without a suffix that
// names no file there (an older calendar saved without one keeps its name);
// where the name with ".cal" is taken, `replace` is asked, and an empty name
// answers its no.
QString CalendarSaveName(const QString& typed, const std::function<bool(const QString& existing)>& replace);

class WindowPrompter : public Prompter {
public:
    // Boxes and dialogs are shown over the window once it is given, before
    // it on their own.
    void SetWindow(QWidget* window) { m_window = window; }

    QMessageBox::StandardButton AskWith(const QString& text, QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const ButtonTexts& texts) override;
    tembrik::FilePath AskOpenName() override;
    tembrik::FilePath AskSaveName(const tembrik::FilePath& suggested) override;
    tembrik::FilePath AskImportName() override;

private:
    QWidget* m_window = nullptr;
};

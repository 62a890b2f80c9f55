// A Tembrik application started as the program starts it, with its settings and
// its recovery copies in temporary folders, and with message boxes and file prompts answered by the
// test instead of a person.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include <string>
#include <vector>

#include "app/TembrikApp.h"
#include "document/CalendarDocument.h"
#include "files/FileCommands.h"
#include "frame/MainWindow.h"
#include "tests/files/ScriptedPrompter.h"
#include "view/YearView.h"

class AppFixture {
public:
    AppFixture();
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    // Starts the application with these command-line arguments (as the
    // system's bytes, or as text); answers what InitInstance answered.
    bool Start(const std::vector<std::string>& arguments);
    bool Start(const QStringList& arguments = {});
    // Ends the running application and starts a new one, as the next run of the
    // program would, with the same settings.
    bool Restart(const QStringList& arguments = {});
    bool Restart(const std::vector<std::string>& arguments);
    // Shows the frame and waits until it is the active window.
    bool Activate();

    TembrikApp& App() { return *m_app; }
    MainWindow& Frame() { return *m_app->GetMainFrame(); }
    CalendarDocument& Doc() { return *m_app->GetTembrikDoc(); }
    YearView& View() { return *m_app->GetView(); }
    FileCommands& Files() { return m_app->Files(); }

    // The calendar's file name and title, and the recent-file list.
    QString Path() { return Text(Files().Path()); }
    QString Title() { return Files().Title(); }
    QStringList RecentFiles();
    // Marks the calendar modified with no step to undo, as a restored
    // recovery copy does.
    void MarkModified();
    // A file name as the tests write it (UTF-8).
    static QString Text(const tembrik::FilePath& path);

    // Triggers the window's action with this object name, as its menu item would.
    void Command(const char* action);
    // A path in a temporary folder of the test.
    QString FilePath(const QString& name) const;
    // The folder of the recovery copies.
    QString RecoveryFolder() const;
    // Saves the calendar with this shown year and date order through Save As;
    // answers the file's path.
    QString SaveCalendarAs(const QString& name, int year, int dateOrder);
    // The file of the program's settings.
    QString SettingsFile() const;
    // Writes a file of `size` bytes that is too short for a calendar.
    QString WriteShortFile(const QString& name, int size);

    // Answers the file commands and the window's other message boxes alike.
    ScriptedPrompter prompter;
    // The texts of the message boxes shown, in order.
    QStringList& messages = prompter.messages;
    // Answers to the next message boxes, in order; Ok (or Cancel) when none is left.
    QList<QMessageBox::StandardButton>& answers = prompter.answers;
    // Answers to the next file prompts, in order; an empty name cancels.
    QStringList& fileNames = prompter.fileNames;
    // How many file prompts were shown.
    int& filePrompts = prompter.filePrompts;

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_stateDir;
    QTemporaryDir m_filesDir;
    std::unique_ptr<TembrikApp> m_app;
};

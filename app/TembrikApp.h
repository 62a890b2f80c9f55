// The Tembrik application: the one calendar document with its window and
// view for the whole run, its file commands, and the commands that no window
// handles (New, Open, the recent files, Exit, About, Today, printing).
#pragma once

#include <QSize>
#include <memory>

#include "app/PublicHolidayCommands.h"
#include "app/WindowArguments.h"
#include "app/YearPrinting.h"
#include "files/UserSettings.h"

class CalendarDocument;
class FileCommands;
class MainWindow;
class Prompter;
class QObject;
class WindowPrompter;
class YearView;

class TembrikApp {
public:
    // Asks its questions in message boxes and file dialogs over the window.
    TembrikApp();
    // Asks the file commands' questions of `prompter` instead.
    explicit TembrikApp(Prompter& prompter);
    ~TembrikApp();
    TembrikApp(const TembrikApp&) = delete;
    TembrikApp& operator=(const TembrikApp&) = delete;

    // Settings, a new calendar or the file named on the command line, the
    // window's size limit and caption, and the window shown at that limit (maximized on a screen too small for it),
    // then the offer of unsaved changes a window left when it ended without a
    // word. False ends the program at once: the calendar file could not be
    // opened (the user has been told why).
    bool InitInstance(const WindowArguments& info);

    // View > Today: turns today's mark on or off, and keeps the choice in
    // the settings for the next start (on when none is kept).
    void OnViewToday();

    // Help > About: runs the About box.
    void OnAppAbout();
    // Exit: closes the main window, which asks to save changes first.
    void OnAppExit();

    // Print, Print Preview and Print Setup: the shown year on one page,
    // through the toolkit's print dialogs.
    YearPrinting& Printing() { return m_printing; }

    // About what a window manager's frame, or the toolkit's own on Wayland,
    // adds around the window: a title bar and thin borders.
    static constexpr QSize kWindowFrameAllowance{8, 40};

    // The window and its view exist once InitInstance got past the file name.
    MainWindow* GetMainFrame() const { return m_frame.get(); }
    CalendarDocument* GetTembrikDoc() const { return m_document.get(); }
    YearView* GetView() const { return m_view; }
    FileCommands& Files() const { return *m_files; }
    // Options > Public Holidays and File > Import Holidays, and the table the
    // document's region days come from.
    PublicHolidayCommands& Holidays() const { return *m_holidays; }

private:
    explicit TembrikApp(std::unique_ptr<WindowPrompter> ownPrompter, Prompter* prompter);
    // Makes the window with its menu and view and ties them to the document
    // and its files; closing the window asks to save changes.
    void CreateWindow();
    // The commands the application carries out: the file commands, Exit,
    // Today, About and printing.
    void ConnectCommands(MainWindow& window);
    // The recent-file list in the window's File menu.
    void ShowRecentFiles() const;
    // The view and the window's commands follow the document's new content.
    void ShowDocument() const;
    // The largest size of the frame: the calendar picture with the date bar,
    // the toolbar, the status bar and the menu bar, and a few pixels to spare.
    void ApplySizeLimit();
    // Shows the frame at its size limit, or maximized when the screen's
    // available area has no room for the limit with a window frame around it.
    void ShowAtLimitSize();

    UserSettings m_settings;
    YearPrinting m_printing;
    std::unique_ptr<CalendarDocument> m_document;  // outlives the window and its view
    std::unique_ptr<WindowPrompter> m_ownPrompter;
    Prompter* m_prompter;
    std::unique_ptr<MainWindow> m_frame;
    YearView* m_view = nullptr;  // owned by the frame
    std::unique_ptr<FileCommands> m_files;  // goes first: the window ends as the user chose, no copy is left
    std::unique_ptr<PublicHolidayCommands> m_holidays;
    std::unique_ptr<QObject> m_closeGuard;
};

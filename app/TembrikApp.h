// The Tembrik application: start-up of the one calendar window and the About box.
#pragma once

#include <QSize>

#include "app/WindowArguments.h"
#include "app/YearPrinting.h"
#include "framework/Application.h"

class MainWindow;
class CalendarDocument;
class YearView;

class TembrikApp : public Application {
public:
    TembrikApp();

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

    // Print, Print Preview and Print Setup: the shown year on one page,
    // through the toolkit's print dialogs.
    YearPrinting& Printing() { return m_printing; }

    // About what a window manager's frame, or the toolkit's own on Wayland,
    // adds around the window: a title bar and thin borders.
    static constexpr QSize kWindowFrameAllowance{8, 40};

    MainWindow* GetMainFrame() const;
    CalendarDocument* GetTembrikDoc() const;
    YearView* GetView() const;

protected:
    // The calendar, and the main frame with its menu and the year view, its
    // commands connected to the application's functions.
    std::unique_ptr<Document> MakeDocument() const override;
    std::unique_ptr<QMainWindow> MakeFrame(Document& document) override;
    void ShowDocument() const override;
    void UpdateRecentFileMenu() const override;

private:
    // The largest size of the frame: the calendar picture with the date bar,
    // the toolbar, the status bar and the menu bar, and a few pixels to spare.
    void ApplySizeLimit();
    // Shows the frame at its size limit, or maximized when the screen's
    // available area has no room for the limit with a window frame around it.
    void ShowAtLimitSize();

    // The print commands, on the shown year.
    void ConnectPrinting(MainWindow& window);

    YearPrinting m_printing;
};

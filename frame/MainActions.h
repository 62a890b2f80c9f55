// The main window's commands: one action each, made in code with its menu
// text, keys, status-bar prompt, tooltip and object name, and added to the
// window so that its keys work wherever the focus is in it. The window
// connects the commands it carries out itself; the application connects the
// rest (New, Open, Exit, printing, Today, the manual, About).
#pragma once

class QAction;
class QActionGroup;
class QWidget;

struct MainActions {
    explicit MainActions(QWidget& window);

    QAction* fileNew;
    QAction* fileOpen;
    QAction* fileSave;
    QAction* fileSaveAs;
    QAction* filePrint;
    QAction* filePrintPreview;
    QAction* filePrintSetup;
    QAction* appExit;
    QAction* editUndo;
    QAction* editRedo;
    // Cut, Copy and Paste act in the text field that has the focus and are
    // disabled elsewhere; the pane keys do nothing in the window. The keys of
    // a disabled command are caught and dropped, except a text field's own
    // editing keys.
    QAction* editCut;
    QAction* editCopy;
    QAction* editPaste;
    QAction* nextPane;
    QAction* prevPane;
    QAction* viewToolbar;
    QAction* viewStatusBar;
    QAction* viewToday;
    // The three date orders, one radio mark between them.
    QAction* dateFormatDMY;
    QAction* dateFormatMDY;
    QAction* dateFormatYMD;
    QActionGroup* dateFormats;
    QAction* optionsHolidays;
    QAction* optionsHolidayRules;
    QAction* optionsPublicHolidays;
    QAction* fileImportHolidays;
    QAction* toolsPlanLeave;
    QAction* helpManual;
    QAction* appAbout;
};

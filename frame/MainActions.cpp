/*
 * Builds each main-window command as a QAction that the window owns and holds, from a table of
 * texts in the constructor's initializer list. MakeAction sets the object name, menu text,
 * optional status tip and tooltip, and the keys; MakeCheckable and MakeDisabled then adjust the
 * action it returns. After all the actions are built, the three date-order actions are put into
 * one QActionGroup.
 */
#include "frame/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <initializer_list>

namespace {

// What one action shows: its menu text (none for a command the menus do not
// list), the prompt of the status bar and the tooltip (none when not given).
struct ActionTexts {
    // Only used to build the object name; it is read as Latin-1.
    const char* name;
    // The empty defaults let a table entry leave off its trailing texts, as the date-order entries
    // do.
    const char* text = "";
    const char* prompt = "";
    const char* toolTip = "";
};

QAction* MakeAction(QWidget& window, const ActionTexts& texts, std::initializer_list<const char*> keys = {})
{
    auto* action = new QAction(&window);
    // For example, "FileNew" gives "action_FileNew"; MainWindow::CreateToolBar replaces this
    // "action_" prefix when it names the toolbar buttons, so the prefix must stay.
    action->setObjectName(QStringLiteral("action_") + QLatin1String(texts.name));
    action->setText(QString::fromUtf8(texts.text));
    // Tested by its first character: an empty prompt leaves the action with no status tip, rather
    // than one that is blank.
    if (*texts.prompt)
        action->setStatusTip(QString::fromUtf8(texts.prompt));
    if (*texts.toolTip)
        action->setToolTip(QString::fromUtf8(texts.toolTip));
    QList<QKeySequence> sequences;
    // PortableText reads "Ctrl+N" the same way in every locale; the first sequence becomes the
    // primary shortcut that menus show, and an empty list leaves the action with no keys.
    for (const char* key : keys)
        sequences.append(QKeySequence::fromString(QLatin1String(key), QKeySequence::PortableText));
    action->setShortcuts(sequences);
    // Qt fires an action's shortcut only when the action has been added to a widget, so commands
    // that are in no menu, like the pane keys, still get their keys this way.
    window.addAction(action);
    return action;
}

QAction* MakeCheckable(QWidget& window, const ActionTexts& texts)
{
    QAction* action = MakeAction(window, texts);
    // It starts unchecked; MainWindow checks the toolbar and status-bar actions before it connects
    // them.
    action->setCheckable(true);
    return action;
}

QAction* MakeDisabled(QWidget& window, const ActionTexts& texts, std::initializer_list<const char*> keys)
{
    QAction* action = MakeAction(window, texts, keys);
    // It starts disabled; MainWindow::UpdateEditCommands enables Cut, Copy and Paste to match the
    // focused text field.
    action->setEnabled(false);
    return action;
}

}  // namespace

// Members are set in the order the struct declares them, and this list follows that order. The
// pane commands have no menu text, so the menus do not list them, although their F6 keys are still
// registered.
MainActions::MainActions(QWidget& window)
    : fileNew(MakeAction(window, {"FileNew", "&New", "Create a new document", "New"}, {"Ctrl+N"})),
      fileOpen(MakeAction(window, {"FileOpen", "&Open...", "Open an existing document", "Open"}, {"Ctrl+O"})),
      fileSave(MakeAction(window, {"FileSave", "&Save", "Save the active document", "Save"}, {"Ctrl+S"})),
      fileSaveAs(MakeAction(window, {"FileSaveAs", "Save &As...", "Save the active document with a new name", "Save As"})),
      filePrint(MakeAction(window, {"FilePrint", "&Print...", "Print the active document", "Print"}, {"Ctrl+P"})),
      filePrintPreview(MakeAction(window, {"FilePrintPreview", "Print Pre&view", "Display full pages", "Print Preview"})),
      filePrintSetup(MakeAction(
          window, {"FilePrintSetup", "P&rint Setup...", "Change the printer and printing options", "Print Setup"})),
      appExit(MakeAction(window, {"AppExit", "E&xit", "Quit the application; prompts to save documents", "Exit"})),
      editUndo(MakeAction(window, {"EditUndo", "&Undo", "Undo the last action", "Undo"}, {"Ctrl+Z", "Alt+Backspace"})),
      editRedo(MakeAction(window, {"EditRedo", "&Redo", "Redo the previously undone action", "Redo"}, {"Ctrl+Y", "Ctrl+Shift+Z"})),
      editCut(MakeDisabled(window, {"EditCut", "Cu&t", "Cut the selection and put it on the Clipboard", "Cut"},
                           {"Ctrl+X", "Shift+Del"})),
      editCopy(MakeDisabled(window, {"EditCopy", "&Copy", "Copy the selection and put it on the Clipboard", "Copy"},
                            {"Ctrl+C", "Ctrl+Ins"})),
      editPaste(MakeDisabled(window, {"EditPaste", "&Paste", "Insert Clipboard contents", "Paste"}, {"Ctrl+V", "Shift+Ins"})),
      nextPane(MakeDisabled(window, {"NextPane", "", "Switch to the next window pane", "Next Pane"}, {"F6"})),
      prevPane(MakeDisabled(window, {"PrevPane", "", "Switch back to the previous window pane", "Previous Pane"},
                            {"Shift+F6"})),
      viewToolbar(MakeCheckable(window, {"ViewToolbar", "&Toolbar", "Show or hide the toolbar", "Toggle ToolBar"})),
      viewStatusBar(
          MakeCheckable(window, {"ViewStatusBar", "&Status Bar", "Show or hide the status bar", "Toggle StatusBar"})),
      viewToday(MakeCheckable(window, {"ViewToday", "To&day", "Mark today's date in the calendar", "Today"})),
      dateFormatDMY(MakeCheckable(window, {"DateFormatDMY", "&dd/mm/yyyy"})),
      dateFormatMDY(MakeCheckable(window, {"DateFormatMDY", "&mm/dd/yyyy"})),
      dateFormatYMD(MakeCheckable(window, {"DateFormatYMD", "&yyyy/mm/dd"})),
      dateFormats(new QActionGroup(&window)),
      optionsHolidays(MakeAction(window, {"OptionsHolidays", "&Holidays..."})),
      optionsHolidayRules(MakeAction(window, {"OptionsHolidayRules", "Holiday &Rules..."})),
      optionsPublicHolidays(MakeAction(window, {"OptionsPublicHolidays", "&Public Holidays...",
                                                "Count the public holidays of a country or region"})),
      fileImportHolidays(MakeAction(window, {"FileImportHolidays", "&Import Holidays...",
                                             "Add the holidays of an iCalendar file to the calendar"})),
      toolsPlanLeave(MakeAction(window, {"ToolsPlanLeave", "Plan &Leave...",
                                         "Find where leave days give the longest breaks", "Plan Leave"})),
      helpManual(MakeAction(window, {"HelpManual", "Tembrik &Manual", "Open the manual installed with Tembrik",
                                     "Tembrik Manual"}, {"F1"})),
      appAbout(MakeAction(window, {"AppAbout", "&About Tembrik...",
                                   "Display program information, version number and copyright", "About"}))
{
    // QActionGroup is exclusive by default, so checking one date order unchecks the other two.
    for (QAction* order : {dateFormatDMY, dateFormatMDY, dateFormatYMD})
        dateFormats->addAction(order);
}

/*
 * Builds the main menu tree and the accelerator table once each, as function-local statics, and
 * maps command ids to action object names. Item, Separator and Popup fill MenuItem's fields in
 * declaration order, so only commands carry an id and only popups carry children. CommandName maps
 * the recent-file range by arithmetic before its table lookup, so those ids need no table entries.
 */
#include "resources/MenuResource.h"

#include "resources/Resource.h"

#include <utility>

namespace res {

namespace {

// grayed defaults to false; only the three print commands and Recent File pass true.
MenuItem Item(const char* text, int id, bool grayed = false)
{
    return {MenuItem::Command, text, id, grayed, {}};
}

MenuItem Separator()
{
    // A separator gets an empty text and id 0.
    return {MenuItem::Separator, "", 0, false, {}};
}

// The child list is moved in, not copied, when a popup is built.
MenuItem Popup(const char* text, std::vector<MenuItem> items)
{
    return {MenuItem::Popup, text, 0, false, std::move(items)};
}

}  // namespace

const std::vector<MenuItem>& GetMainMenu()
{
    // Built on the first call and kept. Date Format is the only nested popup. CommandName returns
    // a non-empty name for every command id in this tree.
    static const std::vector<MenuItem> menu{
        Popup("&File",
              {
                  Item("Save &As...", ID_FILE_SAVE_AS),
                  Item("Open", ID_FILE_OPEN),
                  Separator(),
                  Item("&Print...\tCtrl+P", ID_FILE_PRINT, true),
                  Item("Print Pre&view", ID_FILE_PRINT_PREVIEW, true),
                  Item("P&rint Setup...", ID_FILE_PRINT_SETUP, true),
                  Separator(),
                  Item("Recent File", ID_FILE_MRU_FILE1, true),
                  Separator(),
                  Item("E&xit", ID_APP_EXIT),
              }),
        Popup("&View",
              {
                  Item("&Toolbar", ID_VIEW_TOOLBAR),
                  Item("&Status Bar", ID_VIEW_STATUS_BAR),
                  Item("To&day", ID_VIEW_TODAY),
              }),
        Popup("&Options",
              {
                  Popup("Date Format",
                        {
                            Item("dd/mm/yyyy", ID_DATEFORMAT_DDMMYYYY),
                            Item("mm/dd/yyyy", ID_DATEFORMAT_MMDDYYYY),
                            Item("yyyy/mm/dd", ID_DATEFORMAT_YYYYMMDD),
                        }),
                  Item("Holidays", ID_OPTIONS_HOLIDAYS),
                  Item("Holiday &Rules...", ID_OPTIONS_HOLIDAY_RULES),
              }),
        Popup("&Help",
              {
                  Item("&About Tembrik...", ID_APP_ABOUT),
              }),
    };
    return menu;
}

const std::vector<Accelerator>& GetAccelerators()
{
    // Undo, redo, cut, copy and paste each have two keys, so the table is a list, not a map keyed
    // by id. Ctrl+N and Ctrl+S bind commands that have no item in the menu above.
    static const std::vector<Accelerator> accelerators{
        {"Ctrl+N", ID_FILE_NEW},
        {"Ctrl+O", ID_FILE_OPEN},
        {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+P", ID_FILE_PRINT},
        {"Ctrl+Z", ID_EDIT_UNDO},
        {"Ctrl+X", ID_EDIT_CUT},
        {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+V", ID_EDIT_PASTE},
        {"Alt+Backspace", ID_EDIT_UNDO},
        {"Ctrl+Y", ID_EDIT_REDO},
        {"Ctrl+Shift+Z", ID_EDIT_REDO},
        {"Shift+Del", ID_EDIT_CUT},
        {"Ctrl+Ins", ID_EDIT_COPY},
        {"Shift+Ins", ID_EDIT_PASTE},
        {"F6", ID_NEXT_PANE},
        {"Shift+F6", ID_PREV_PANE},
    };
    return accelerators;
}

QString CommandName(int id)
{
    // Recent-file ids map by offset: ID_FILE_MRU_FILE1 gives "action_RecentFile1", and 57618 gives
    // "action_RecentFile3". Both ends of the range are included.
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST)
        return QStringLiteral("action_RecentFile%1").arg(id - ID_FILE_MRU_FILE1 + 1);
    // A linear search over 24 pairs; if an id were listed twice, the first pair would win.
    static const std::pair<int, const char*> names[] = {
        {ID_FILE_NEW, "FileNew"},
        {ID_FILE_OPEN, "FileOpen"},
        {ID_FILE_SAVE, "FileSave"},
        {ID_FILE_SAVE_AS, "FileSaveAs"},
        {ID_FILE_PRINT, "FilePrint"},
        {ID_FILE_PRINT_PREVIEW, "FilePrintPreview"},
        {ID_FILE_PRINT_SETUP, "FilePrintSetup"},
        {ID_APP_EXIT, "AppExit"},
        {ID_EDIT_UNDO, "EditUndo"},
        {ID_EDIT_REDO, "EditRedo"},
        {ID_EDIT_CUT, "EditCut"},
        {ID_EDIT_COPY, "EditCopy"},
        {ID_EDIT_PASTE, "EditPaste"},
        {ID_NEXT_PANE, "NextPane"},
        {ID_PREV_PANE, "PrevPane"},
        {ID_VIEW_TOOLBAR, "ViewToolbar"},
        {ID_VIEW_STATUS_BAR, "ViewStatusBar"},
        {ID_VIEW_TODAY, "ViewToday"},
        {ID_DATEFORMAT_DDMMYYYY, "DateFormatDMY"},
        {ID_DATEFORMAT_MMDDYYYY, "DateFormatMDY"},
        {ID_DATEFORMAT_YYYYMMDD, "DateFormatYMD"},
        {ID_OPTIONS_HOLIDAYS, "OptionsHolidays"},
        {ID_OPTIONS_HOLIDAY_RULES, "OptionsHolidayRules"},
        {ID_APP_ABOUT, "AppAbout"},
    };
    for (const auto& [commandId, name] : names) {
        if (commandId == id)
            return QStringLiteral("action_") + QLatin1String(name);
    }
    // An unknown id gives an empty QString, which callers can test with isEmpty().
    return {};
}

}  // namespace res

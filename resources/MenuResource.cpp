#include "resources/MenuResource.h"

#include "resources/Resource.h"

namespace res {

namespace {

MenuItem Item(const char* text, int id, bool grayed = false)
{
    return {MenuItem::Command, text, id, grayed, {}};
}

MenuItem Separator()
{
    return {MenuItem::Separator, "", 0, false, {}};
}

MenuItem Popup(const char* text, std::vector<MenuItem> items)
{
    return {MenuItem::Popup, text, 0, false, std::move(items)};
}

}  // namespace

const std::vector<MenuItem>& GetMainMenu()
{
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

}  // namespace res

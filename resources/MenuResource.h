// The main window's menu bar and accelerator table (IDR_MAINFRAME).
#pragma once

#include <QString>
#include <vector>

namespace res {

struct MenuItem {
    enum Kind { Command, Separator, Popup };
    Kind kind;
    // "&" marks the mnemonic; text after a tab names the item's accelerator.
    const char* text;
    int id;       // Command only
    bool grayed;  // disabled until the command's state is first updated
    std::vector<MenuItem> items;  // Popup only
};

// The popups of the menu bar, left to right.
const std::vector<MenuItem>& GetMainMenu();

struct Accelerator {
    const char* keys;  // in QKeySequence's portable text, e.g. "Ctrl+N"
    int id;
};

// The accelerator table, in order; a command may have several keys.
const std::vector<Accelerator>& GetAccelerators();

// The object name of command `id`'s action ("action_FileOpen"); empty for an
// unknown id. The entries of the recent-file list are "action_RecentFile1" on.
QString CommandName(int id);

}  // namespace res

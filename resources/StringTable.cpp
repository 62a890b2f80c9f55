/*
 * Keeps the command strings in a constant array sorted by id and finds one by binary search. A
 * static_assert checks the order at compile time, so an entry added out of place fails to build.
 * LoadPrompt and LoadToolTip both go through LoadString and split its result at the first newline.
 * Recent-file ids are answered before the search with one shared prompt, so the table needs no
 * entry per file.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <iterator>

#include "resources/Resource.h"

namespace res {

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// Sorted by id.
constexpr StringEntry kStrings[] = {
    {ID_VIEW_TODAY, "Mark today's date in the calendar\nToday"},
    {AFX_IDS_APP_TITLE, "Tembrik"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_DATE, " "},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
};

// std::lower_bound below relies on this order; without it, lookups could miss ids that are
// present.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

// Every entry of the recent-file list shares one prompt.
constexpr const char* kRecentFilePrompt = "Open this document";

}  // namespace

QString LoadString(int id)
{
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST)
        return QString::fromUtf8(kRecentFilePrompt);
    const auto found = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                        [](const StringEntry& entry, int key) { return entry.id < key; });
    // lower_bound yields the first entry whose id is not below `id`, and it counts only on an
    // exact match. For example, 57602 lands on ID_FILE_SAVE (57603) and returns empty.
    if (found == std::end(kStrings) || found->id != id)
        return {};
    return QString::fromUtf8(found->text);
}

QString LoadPrompt(int id)
{
    // Section 0 is the text up to the first newline, or the whole string if there is none.
    // Recent-file ids and the indicator texts give their whole string here.
    return LoadString(id).section(QLatin1Char('\n'), 0, 0);
}

QString LoadToolTip(int id)
{
    const QString text = LoadString(id);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    // Only the first newline splits, so any later newline stays in the tooltip. Strings without
    // one, such as the recent-file prompt, give no tooltip.
    return newline < 0 ? QString() : text.mid(newline + 1);
}

}  // namespace res

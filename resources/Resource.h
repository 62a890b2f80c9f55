// Identifiers of Tembrik's resources, commands, controls and status panes.
#pragma once

namespace res {

// Toolbar year field
constexpr int IDC_YEAR_SPIN = 101;

// Status bar panes
constexpr int ID_SEPARATOR = 0;
// The indicator texts are looked up by these ids in StringTable.cpp, whose entries must stay
// sorted by id, so a changed value may need its entry moved there.
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;
constexpr int ID_INDICATOR_DATE = 59142;

// Options menu
constexpr int ID_DATEFORMAT_DDMMYYYY = 32771;
constexpr int ID_DATEFORMAT_MMDDYYYY = 32772;
constexpr int ID_DATEFORMAT_YYYYMMDD = 32773;
constexpr int ID_OPTIONS_HOLIDAYS = 32774;
constexpr int ID_OPTIONS_HOLIDAY_RULES = 32775;

// View menu
constexpr int ID_VIEW_TODAY = 32780;

// Standard commands
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
// The recent-file list takes the inclusive range from ID_FILE_MRU_FILE1 to ID_FILE_MRU_LAST, 16
// ids. CommandName and LoadString test only its two ends.
constexpr int ID_FILE_MRU_FILE1 = 57616;
constexpr int ID_FILE_MRU_LAST = 57631;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;
// These two equal AFX_IDW_TOOLBAR and AFX_IDW_STATUS_BAR below, so a command id and a bar id
// coincide.
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Bars
constexpr int AFX_IDW_TOOLBAR = 59392;
constexpr int AFX_IDW_STATUS_BAR = 59393;

// Strings
constexpr int AFX_IDS_APP_TITLE = 57344;
constexpr int AFX_IDS_IDLEMESSAGE = 57345;

}  // namespace res

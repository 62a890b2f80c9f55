/*
 * Holds the three dialog templates as constants and hands one out by its resource id. Each
 * template gives the dialog's id, object name, caption, font face, point size and rectangle in
 * dialog units, then its controls in tab order. GetDialogTemplate is the only way out of the file,
 * and it throws for any id but the three.
 */
#include "resources/DialogTemplates.h"

#include <stdexcept>

#include "resources/Resource.h"

namespace res {

namespace {

using K = ControlKind;

// Several labels share IDC_STATIC, so they are told apart by object name, not id. The version text
// is joined to TEMBRIK_VERSION at compile time, so that macro must expand to a string literal, and
// kNoPrefix shows any "&" in it as written.
const DialogTemplate kAboutBox{
    IDD_ABOUTBOX, "aboutDialog", "", "System", 8, 22, 17, 161, 100,
    {
        {IDOK, "okButton", K::DefPushButton, "OK", 106, 79, 40, 11, kGroup | kTabStop},
        {IDC_STATIC, "aboutGroupBox", K::GroupBox, "", 10, 7, 142, 63, 0},
        {IDC_STATIC, "versionLabel", K::StaticText, "Version " TEMBRIK_VERSION, 21, 28, 48, 8, kGroup | kNoPrefix},
        {IDC_STATIC, "copyrightLabel", K::StaticText, "Copyright \u00a9 2026", 21, 40, 62, 8, kGroup},
        {IDC_STATIC, "productNameLabel", K::StaticText, "Product Name: Tembrik", 21, 16, 125, 8, kGroup},
        {IDC_WEBLINK, "manualLink", K::StaticText, "", 84, 40, 65, 8, kNotify},
    }};

// The list order is the tab order: the two edits are reached before Calculate Period, and none of
// the labels is a tab stop. The holidays counter starts disabled.
const DialogTemplate kDateBar{
    IDD_DATEBAR, "dateBar", "", "MS Sans Serif", 8, 0, 0, 85, 136,
    {
        {IDC_FIRST_DATE, "firstDateEdit", K::Edit, "", 7, 16, 71, 14, kTabStop | kAutoHScroll},
        {IDC_SECOND_DATE, "secondDateEdit", K::Edit, "", 7, 49, 71, 14, kTabStop | kAutoHScroll},
        {IDC_CALC_PERIOD, "calculatePeriodButton", K::PushButton, "Calculate Period", 12, 77, 60, 14, kTabStop},
        {IDC_DAYS, "daysLabel", K::StaticText, "Days:", 7, 101, 71, 8, kGroup},
        {IDC_STATIC, "secondDateLabel", K::StaticText, "Second Date", 7, 40, 43, 8, kGroup},
        {IDC_STATIC, "firstDateLabel", K::StaticText, "First Date", 7, 7, 31, 8, kGroup},
        {IDC_HOLIDAYS_COUNTER, "holidaysCounterLabel", K::StaticText, "Holidays counter", 7, 113, 71, 8, kGroup | kDisabled},
    }};

// kGroup on sundayCheckBox and on currentYearRadioButton starts the check boxes and the radio
// buttons as separate groups, and fromLabel's kGroup ends the radio group. The From and To edits
// start disabled.
const DialogTemplate kHolidays{
    IDD_HOLIDAYS, "holidaysDialog", "Holidays Dialog", "MS Sans Serif", 8, 0, 0, 250, 143,
    {
        {IDOK, "okButton", K::DefPushButton, "OK", 7, 122, 50, 14, kTabStop},
        {IDCANCEL, "cancelButton", K::PushButton, "Cancel", 68, 122, 50, 14, kTabStop},
        {IDC_STATIC, "weekdaysGroupBox", K::GroupBox, "", 10, 15, 233, 107, 0},
        {IDC_SUNDAY, "sundayCheckBox", K::CheckBox, "Sunday", 17, 22, 55, 10, kGroup | kTabStop},
        {IDC_MONDAY, "mondayCheckBox", K::CheckBox, "Monday", 17, 35, 55, 10, kTabStop},
        {IDC_TUESDAY, "tuesdayCheckBox", K::CheckBox, "Tuesday", 17, 48, 55, 10, kTabStop},
        {IDC_WEDNESDAY, "wednesdayCheckBox", K::CheckBox, "Wednesday", 17, 61, 55, 10, kTabStop},
        {IDC_THURSDAY, "thursdayCheckBox", K::CheckBox, "Thursday", 17, 74, 55, 10, kTabStop},
        {IDC_FRIDAY, "fridayCheckBox", K::CheckBox, "Friday", 17, 87, 55, 10, kTabStop},
        {IDC_SATURDAY, "saturdayCheckBox", K::CheckBox, "Saturday", 17, 100, 55, 10, kTabStop},
        {IDC_APPLY_CURRENT_YEAR, "currentYearRadioButton", K::RadioButton, "Apply to the current year", 110, 20, 93, 10, kGroup | kTabStop},
        {IDC_APPLY_ALL_YEARS, "allYearsRadioButton", K::RadioButton, "Apply to all years", 110, 35, 69, 10, kTabStop},
        {IDC_APPLY_PERIOD, "periodRadioButton", K::RadioButton, "Apply to a period", 110, 50, 69, 10, kTabStop},
        {IDC_FROM, "fromEdit", K::Edit, "", 115, 75, 56, 14, kDisabled | kAutoHScroll | kTabStop},
        {IDC_TO, "toEdit", K::Edit, "", 180, 75, 56, 14, kDisabled | kAutoHScroll | kTabStop},
        {IDC_FROM_LABEL, "fromLabel", K::StaticText, "From", 115, 65, 16, 8, kGroup},
        {IDC_TO_LABEL, "toLabel", K::StaticText, "To", 180, 65, 10, 8, kGroup},
    }};

}  // namespace

// The returned reference is to a constant object at namespace scope, so it stays valid for the
// rest of the program.
const DialogTemplate& GetDialogTemplate(int id)
{
    switch (id) {
    case IDD_ABOUTBOX:
        return kAboutBox;
    case IDD_DATEBAR:
        return kDateBar;
    case IDD_HOLIDAYS:
        return kHolidays;
    default:
        // Unknown ids throw rather than return a default template, so a caller must pass one of
        // the three ids above.
        throw std::out_of_range("no dialog template with this id");
    }
}

}  // namespace res

/*
 * Tests for CHolidaysDlg, the id-based Holidays dialog whose public members m_weekdays, m_nScope,
 * m_strFrom and m_strTo are preset before DoModal and read after it. RunDialog runs DoModal and
 * hands the shown QDialog to a callback; controls are looked up by resource id through GetDlgItem,
 * and a window exists only while the dialog runs. The tests show that OK stores the shown choice
 * into the members and returns res::IDOK, while Cancel or reject leave them as preset and return
 * res::IDCANCEL. Layout is checked in dialog units converted to pixels with the window font,
 * together with the tab order, the ten-character date limit, keyboard reach and accessible names.
 */
#include "frame/HolidaysDlg.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

#include "resources/Resource.h"
#include "tests/framework/TestSupport.h"

namespace {

// Sunday first, so index i matches m_weekdays[i].
constexpr int kWeekdayBoxes[] = {res::IDC_SUNDAY,   res::IDC_MONDAY, res::IDC_TUESDAY, res::IDC_WEDNESDAY,
                                 res::IDC_THURSDAY, res::IDC_FRIDAY, res::IDC_SATURDAY};
constexpr int kScopeButtons[] = {res::IDC_APPLY_CURRENT_YEAR, res::IDC_APPLY_ALL_YEARS, res::IDC_APPLY_PERIOD};

QAbstractButton* Button(const CHolidaysDlg& dialog, int id)
{
    // Null when the id is unknown or the dialog has no window.
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

QLineEdit* Edit(const CHolidaysDlg& dialog, int id)
{
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
}

using Weekdays = std::array<std::int32_t, 7>;

// The control that Tab moves to from `widget`.
QWidget* NextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && (next->focusPolicy() & Qt::TabFocus) == 0)
        next = next->nextInFocusChain();
    return next;
}

// The widgets that get the focus at each Tab in `window`, until the focus comes
// back to where it started.
std::vector<QWidget*> TabCycle(QDialog& window)
{
    QWidget* start = window.focusWidget();
    std::vector<QWidget*> cycle;
    for (int i = 0; i < 30 && (cycle.empty() || cycle.back() != start); ++i) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        cycle.push_back(window.focusWidget());
    }
    return cycle;
}

// Runs the dialog with `act` carried out while it is shown; `act` closes it.
int RunDialog(CHolidaysDlg& dialog, const std::function<void(QDialog&)>& act)
{
    // The callback gets the QDialog shown by DoModal, whose result is what the function returns.
    int result = 0;
    EXPECT_TRUE(WorkModalDialog([&] { result = dialog.DoModal(); }, act)) << "the dialog was not shown and closed";
    return result;
}

}  // namespace

// A new dialog has no window; confirmed at once, it chooses Sunday alone for
// the shown year, with no dates.
TEST(HolidaysDlg, NewDialogConfirmedAtOnceChoosesSundayForTheShownYear)
{
    CHolidaysDlg dialog;
    // Before DoModal there is no window, and after it returns the window is gone again.
    EXPECT_EQ(dialog.GetWindow(), nullptr);
    const int result = RunDialog(dialog, [&](QDialog& window) {
        EXPECT_EQ(dialog.GetWindow(), &window);
        Button(dialog, res::IDOK)->click();
    });
    EXPECT_EQ(result, res::IDOK);
    // With no preset, OK stores Sunday alone, the shown-year scope and empty dates.
    EXPECT_EQ(dialog.m_weekdays, (Weekdays{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(dialog.m_nScope, tembrik::kScopeShownYear);
    EXPECT_EQ(dialog.m_strFrom, QString());
    EXPECT_EQ(dialog.m_strTo, QString());
    EXPECT_EQ(dialog.GetWindow(), nullptr);
}

TEST(HolidaysDlg, OpensWithSundayAndTheShownYear)
{
    CHolidaysDlg dialog;
    // Presetting Friday before DoModal shows that the members fill the controls when the window
    // opens.
    dialog.m_weekdays[5] = 1;
    RunDialog(dialog, [&](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Holidays Dialog");
        for (int id : kWeekdayBoxes)
            EXPECT_EQ(Button(dialog, id)->isChecked(), id == res::IDC_SUNDAY || id == res::IDC_FRIDAY) << id;
        for (int id : kScopeButtons)
            EXPECT_EQ(Button(dialog, id)->isChecked(), id == res::IDC_APPLY_CURRENT_YEAR) << id;
        for (int id : {res::IDC_FROM, res::IDC_TO}) {
            EXPECT_FALSE(Edit(dialog, id)->isEnabled());
            EXPECT_TRUE(Edit(dialog, id)->text().isEmpty());
        }
        EXPECT_EQ(window.focusWidget(), dialog.GetDlgItem(res::IDOK));
        window.reject();
    });
}

// A control of the Holidays dialog: its place in dialog units and its text.
// Texts are not tab stops and may grow to the right.
struct PlacedControl {
    int id;
    const char* text;
    QRect dialogUnits;
    bool isText;
};

// The dialog's controls with ids, in tab order.
const PlacedControl kHolidaysControls[] = {
    {res::IDOK, "OK", {7, 122, 50, 14}, false},
    {res::IDCANCEL, "Cancel", {68, 122, 50, 14}, false},
    {res::IDC_SUNDAY, "Sunday", {17, 22, 55, 10}, false},
    {res::IDC_MONDAY, "Monday", {17, 35, 55, 10}, false},
    {res::IDC_TUESDAY, "Tuesday", {17, 48, 55, 10}, false},
    {res::IDC_WEDNESDAY, "Wednesday", {17, 61, 55, 10}, false},
    {res::IDC_THURSDAY, "Thursday", {17, 74, 55, 10}, false},
    {res::IDC_FRIDAY, "Friday", {17, 87, 55, 10}, false},
    {res::IDC_SATURDAY, "Saturday", {17, 100, 55, 10}, false},
    {res::IDC_APPLY_CURRENT_YEAR, "Apply to the current year", {110, 20, 93, 10}, false},
    {res::IDC_APPLY_ALL_YEARS, "Apply to all years", {110, 35, 69, 10}, false},
    {res::IDC_APPLY_PERIOD, "Apply to a period", {110, 50, 69, 10}, false},
    {res::IDC_FROM, "", {115, 75, 56, 14}, false},
    {res::IDC_TO, "", {180, 75, 56, 14}, false},
    {1003, "From", {115, 65, 16, 8}, true},
    {1025, "To", {180, 65, 10, 8}, true},
};

TEST(HolidaysDlg, ControlsStandWhereTheDialogUnitsSay)
{
    CHolidaysDlg dialog;
    RunDialog(dialog, [&](QDialog& window) {
        // Base units come from the window's own font, so the expected pixels follow whatever font
        // the dialog uses.
        const QSize units = DialogBaseUnits(window.font());
        // The whole window measures 250 by 143 dialog units.
        EXPECT_EQ(window.size(), PixelsOfDialogUnits({0, 0, 250, 143}, units).size());
        QWidget* previousTabStop = nullptr;
        for (const PlacedControl& control : kHolidaysControls) {
            SCOPED_TRACE(control.text);
            QWidget* widget = dialog.GetDlgItem(control.id);
            ASSERT_NE(widget, nullptr);
            const QRect expected = PixelsOfDialogUnits(control.dialogUnits, units);
            // Labels are left out of the tab-chain check, so previousTabStop keeps pointing at the
            // last real control.
            if (control.isText) {
                // A text may grow to the right so that its font does not cut it off.
                EXPECT_EQ(widget->pos(), expected.topLeft());
                EXPECT_EQ(widget->height(), expected.height());
                EXPECT_GE(widget->width(), expected.width());
                // Besides being at least as wide as its units, each label must fit its whole text
                // in the current font.
                EXPECT_GE(widget->width(), widget->fontMetrics().horizontalAdvance(QString::fromUtf8(control.text)));
                continue;
            }
            EXPECT_EQ(widget->geometry(), expected);
            if (previousTabStop) {
                EXPECT_EQ(NextTabStop(previousTabStop), widget);
            }
            previousTabStop = widget;
        }
        window.reject();
    });
}

TEST(HolidaysDlg, PeriodButtonEnablesFromAndTo)
{
    CHolidaysDlg dialog;
    RunDialog(dialog, [&](QDialog& window) {
        // Also checks that From and To are always enabled together, so one value stands for both.
        const auto periodEnabled = [&] {
            const bool from = Edit(dialog, res::IDC_FROM)->isEnabled();
            EXPECT_EQ(Edit(dialog, res::IDC_TO)->isEnabled(), from);
            return from;
        };
        // Repeated clicks show that clicking an already checked button keeps the state instead of
        // toggling it.
        const std::pair<int, bool> clicks[] = {
            {res::IDC_APPLY_PERIOD, true},        {res::IDC_APPLY_PERIOD, true},
            {res::IDC_APPLY_ALL_YEARS, false},    {res::IDC_APPLY_PERIOD, true},
            {res::IDC_APPLY_CURRENT_YEAR, false}, {res::IDC_APPLY_CURRENT_YEAR, false},
        };
        for (const auto& [id, enabled] : clicks) {
            Button(dialog, id)->click();
            EXPECT_EQ(periodEnabled(), enabled) << id;
        }
        window.reject();
    });
}

TEST(HolidaysDlg, OkStoresTheChoice)
{
    CHolidaysDlg dialog;
    // Never edited below, so OK must leave m_strTo as "kept".
    dialog.m_strTo = "kept";
    const int result = RunDialog(dialog, [&](QDialog&) {
        Button(dialog, res::IDC_MONDAY)->click();
        Button(dialog, res::IDC_FRIDAY)->click();
        Button(dialog, res::IDC_APPLY_PERIOD)->click();
        QTest::keyClicks(Edit(dialog, res::IDC_FROM), "1.2.2000");
        // Leaving the period disables From but keeps its typed text, which OK still stores in
        // m_strFrom.
        Button(dialog, res::IDC_APPLY_ALL_YEARS)->click();
        Button(dialog, res::IDOK)->click();
    });
    EXPECT_EQ(result, res::IDOK);
    EXPECT_EQ(dialog.m_nScope, tembrik::kScopeAllYears);
    // The preset Sunday plus the clicked Monday and Friday: {1,1,0,0,0,1,0}.
    EXPECT_EQ(dialog.m_weekdays, (Weekdays{1, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(dialog.m_strFrom, "1.2.2000");
    EXPECT_EQ(dialog.m_strTo, "kept");
}

TEST(HolidaysDlg, CancelKeepsTheMembers)
{
    CHolidaysDlg dialog;
    dialog.m_strFrom = "1.1.2000";
    const int result = RunDialog(dialog, [&](QDialog&) {
        Button(dialog, res::IDC_SATURDAY)->click();
        Button(dialog, res::IDC_APPLY_PERIOD)->click();
        // setText bypasses typing, yet Cancel still must not store it.
        Edit(dialog, res::IDC_FROM)->setText("2.2.2000");
        Button(dialog, res::IDCANCEL)->click();
    });
    EXPECT_EQ(result, res::IDCANCEL);
    // Saturday was clicked in the window but is not stored.
    EXPECT_EQ(dialog.m_weekdays[6], 0);
    EXPECT_EQ(dialog.m_strFrom, "1.1.2000");
    // Cancel stores nothing: the preset choice stays.
    EXPECT_EQ(dialog.m_nScope, tembrik::kScopeShownYear);
    EXPECT_EQ(dialog.m_weekdays[0], 1);
}

TEST(HolidaysDlg, DateBoxesTakeTenCharacters)
{
    CHolidaysDlg dialog;
    RunDialog(dialog, [&](QDialog& window) {
        Button(dialog, res::IDC_APPLY_PERIOD)->click();
        for (int id : {res::IDC_FROM, res::IDC_TO}) {
            // The eleventh character is refused, leaving "31.12.2000".
            QTest::keyClicks(Edit(dialog, id), "31.12.20001");
            EXPECT_EQ(Edit(dialog, id)->text(), "31.12.2000");
        }
        window.reject();
    });
}

TEST(HolidaysDlg, LongerTextSetByTheProgramIsRefusedAtOk)
{
    MessageBoxRecorder messages;
    CHolidaysDlg dialog;
    // A preset member reaches the box even with eleven characters; only typing is limited.
    dialog.m_strTo = "01.01.20000";
    bool stayedOpen = false;
    const int result = RunDialog(dialog, [&](QDialog& window) {
        EXPECT_EQ(Edit(dialog, res::IDC_TO)->text(), "01.01.20000");
        Button(dialog, res::IDC_APPLY_PERIOD)->click();
        // OK refuses the long text, shows the message and keeps the window open with the focus on
        // To.
        Button(dialog, res::IDOK)->click();
        stayedOpen = window.isVisible();
        EXPECT_EQ(window.focusWidget(), Edit(dialog, res::IDC_TO));
        window.reject();
    });
    EXPECT_TRUE(stayedOpen);
    // Closed through reject(), so DoModal returns res::IDCANCEL.
    EXPECT_EQ(result, res::IDCANCEL);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{"Please enter no more than 10 characters."});
}

// Tab visits every enabled control in template order; Space on "Apply to a
// period" enables From and To, which Tab then reaches too.
TEST(HolidaysDlg, KeyboardReachesEveryControl)
{
    CHolidaysDlg dialog;
    RunDialog(dialog, [&](QDialog& window) {
        // The focus starts on OK, so the cycle begins at Cancel and ends at OK. All three scope
        // buttons are tab stops here, while From and To are missing because they are disabled.
        std::vector<QWidget*> expected = {dialog.GetDlgItem(res::IDCANCEL)};
        for (int id : {res::IDC_SUNDAY, res::IDC_MONDAY, res::IDC_TUESDAY, res::IDC_WEDNESDAY, res::IDC_THURSDAY,
                       res::IDC_FRIDAY, res::IDC_SATURDAY, res::IDC_APPLY_CURRENT_YEAR, res::IDC_APPLY_ALL_YEARS,
                       res::IDC_APPLY_PERIOD})
            expected.push_back(dialog.GetDlgItem(id));
        expected.push_back(dialog.GetDlgItem(res::IDOK));
        EXPECT_EQ(TabCycle(window), expected);

        while (window.focusWidget() != dialog.GetDlgItem(res::IDC_APPLY_PERIOD))
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        // Space checks the focused period button, which enables From and To so Tab reaches them
        // next.
        QTest::keyClick(window.focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(Button(dialog, res::IDC_APPLY_PERIOD)->isChecked());
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), Edit(dialog, res::IDC_FROM));
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), Edit(dialog, res::IDC_TO));
        window.reject();
    });
}

// Every control has a name for assistive technology; the date boxes take the
// text of the label above them.
TEST(HolidaysDlg, ControlsAreNamed)
{
    CHolidaysDlg dialog;
    RunDialog(dialog, [&](QDialog& window) {
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        EXPECT_EQ(name(Edit(dialog, res::IDC_FROM)), "From");
        EXPECT_EQ(name(Edit(dialog, res::IDC_TO)), "To");
        // Controls() pairs each id with its widget, and the id names any failing control in the
        // message.
        for (const auto& [id, widget] : dialog.Controls().Items()) {
            if (widget->focusPolicy() & Qt::TabFocus) {
                EXPECT_FALSE(name(widget).isEmpty()) << id;
            }
        }
        window.reject();
    });
}

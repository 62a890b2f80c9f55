/*
 * Tests for HolidaysDialog, the widget-named Holidays dialog that is built on a CalendarDocument
 * plus two period texts, each run modally through RunDialog with a callback that checks or drives
 * the controls and then closes the dialog. Controls are found by object name through Button and
 * Edit, so a renamed widget makes those lookups fail here. The tests cover the opening state, the
 * pixel layout and tab chain, how the period button enables From and To, what OK returns through
 * choice(), fromText() and toText(), the ten-character date limit, keyboard reach and accessible
 * names.
 */
#include "frame/HolidaysDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "document/CalendarDocument.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

// Ordered Sunday first, so index i matches the weekday slot i of the choice's weekdays array.
constexpr const char* kWeekdayBoxes[] = {"sundayCheckBox",   "mondayCheckBox", "tuesdayCheckBox",
                                         "wednesdayCheckBox", "thursdayCheckBox", "fridayCheckBox",
                                         "saturdayCheckBox"};
// In the dialog's top-to-bottom order: current year, all years, period.
constexpr const char* kScopeButtons[] = {"currentYearRadioButton", "allYearsRadioButton", "periodRadioButton"};

QAbstractButton* Button(const QDialog& dialog, const char* name)
{
    return Named<QAbstractButton>(dialog, name);
}

QLineEdit* Edit(const QDialog& dialog, const char* name)
{
    return Named<QLineEdit>(dialog, name);
}

using Weekdays = std::array<std::int32_t, 7>;

// The control that Tab moves to from `widget`.
QWidget* NextTabStop(QWidget* widget)
{
    // Walks the focus chain, skipping widgets without Qt::TabFocus; stopping back at `widget` ends
    // the walk when it is the only tab stop.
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
    // The bound of 30 presses ends the loop even if the focus never returns to `start`, so a
    // broken chain fails the comparison instead of hanging. The last entry is `start` itself when
    // the cycle closes.
    for (int i = 0; i < 30 && (cycle.empty() || cycle.back() != start); ++i) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        cycle.push_back(window.focusWidget());
    }
    return cycle;
}

// Runs the dialog with `act` carried out while it is shown; `act` closes it.
int RunDialog(HolidaysDialog& dialog, const std::function<void()>& act)
{
    // Starts at -1, which is neither QDialog::Accepted (1) nor Rejected (0), so a dialog that
    // never ran cannot pass a result check.
    int result = -1;
    EXPECT_TRUE(WorkModalDialog([&] { result = dialog.exec(); }, [&](QDialog&) { act(); }))
        << "the dialog was not shown and closed";
    return result;
}

}  // namespace

// A new calendar's dialog opens on its base rule: Sunday for all years, with
// the period texts it was given.
TEST(HolidaysDialog, OpensOnTheBaseRuleAndTheTextsGiven)
{
    CalendarDocument document;
    // The two texts differ in separator to show they are shown as given, not parsed or
    // reformatted.
    HolidaysDialog dialog(document, QStringLiteral("1.3.2000"), QStringLiteral("31/3/2000"), nullptr);
    RunDialog(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), "Holidays");
        for (const char* name : kWeekdayBoxes)
            EXPECT_EQ(Button(dialog, name)->isChecked(), name == kWeekdayBoxes[0]) << name;
        for (const char* name : kScopeButtons)
            EXPECT_EQ(Button(dialog, name)->isChecked(), name == kScopeButtons[1]) << name;
        EXPECT_EQ(Edit(dialog, "fromEdit")->text(), "1.3.2000");
        EXPECT_EQ(Edit(dialog, "toEdit")->text(), "31/3/2000");
        for (const char* name : {"fromEdit", "toEdit"})
            EXPECT_FALSE(Edit(dialog, name)->isEnabled()) << name;
        // OK has the focus at open, so Enter confirms at once.
        EXPECT_EQ(dialog.focusWidget(), Button(dialog, "okButton"));
        dialog.reject();
    });
}

// Where each control stands, in pixels of the dialog font as the program has
// always placed it, in tab order; texts are not tab stops and may grow to the
// right so that their font does not cut them off.
TEST(HolidaysDialog, ControlsStandWhereTheyAlwaysStood)
{
    struct Placed {
        const char* name;
        QRect pixels;
        bool isText;
    };
    const Placed controls[] = {
        {"okButton", {11, 183, 75, 21}, false},
        {"cancelButton", {102, 183, 75, 21}, false},
        {"sundayCheckBox", {26, 33, 83, 15}, false},
        {"mondayCheckBox", {26, 53, 83, 15}, false},
        {"tuesdayCheckBox", {26, 72, 83, 15}, false},
        {"wednesdayCheckBox", {26, 92, 83, 15}, false},
        {"thursdayCheckBox", {26, 111, 83, 15}, false},
        {"fridayCheckBox", {26, 131, 83, 15}, false},
        {"saturdayCheckBox", {26, 150, 83, 15}, false},
        {"currentYearRadioButton", {165, 30, 140, 15}, false},
        {"allYearsRadioButton", {165, 53, 104, 15}, false},
        {"periodRadioButton", {165, 75, 104, 15}, false},
        {"fromEdit", {173, 113, 84, 21}, false},
        {"toEdit", {270, 113, 84, 21}, false},
        {"fromLabel", {173, 98, 24, 12}, true},
        {"toLabel", {270, 98, 15, 12}, true},
    };
    CalendarDocument document;
    // The dialog is never shown here; size and geometry are set at construction.
    HolidaysDialog dialog(document, QString(), QString(), nullptr);
    EXPECT_EQ(dialog.size(), QSize(375, 215));
    QWidget* previousTabStop = nullptr;
    for (const Placed& control : controls) {
        SCOPED_TRACE(control.name);
        QWidget* widget = Named(dialog, control.name);
        // Labels are checked for place and height only and are left out of the tab-chain check, so
        // previousTabStop keeps pointing at the last real control.
        if (control.isText) {
            EXPECT_EQ(widget->pos(), control.pixels.topLeft());
            EXPECT_EQ(widget->height(), control.pixels.height());
            EXPECT_GE(widget->width(), control.pixels.width());
            continue;
        }
        EXPECT_EQ(widget->geometry(), control.pixels);
        if (previousTabStop) {
            // Each control must be the next tab stop after the one before it, which makes the
            // table order the tab order.
            EXPECT_EQ(NextTabStop(previousTabStop), widget);
        }
        previousTabStop = widget;
    }
}

TEST(HolidaysDialog, PeriodButtonEnablesFromAndTo)
{
    CalendarDocument document;
    HolidaysDialog dialog(document, QString(), QString(), nullptr);
    RunDialog(dialog, [&] {
        // Also checks that From and To are always enabled together, so a single return value
        // stands for both.
        const auto periodEnabled = [&] {
            const bool from = Edit(dialog, "fromEdit")->isEnabled();
            EXPECT_EQ(Edit(dialog, "toEdit")->isEnabled(), from);
            return from;
        };
        // The repeated clicks show that clicking an already checked button keeps the state instead
        // of toggling it.
        const std::pair<const char*, bool> clicks[] = {
            {"periodRadioButton", true},       {"periodRadioButton", true},
            {"allYearsRadioButton", false},    {"periodRadioButton", true},
            {"currentYearRadioButton", false}, {"currentYearRadioButton", false},
        };
        for (const auto& [name, enabled] : clicks) {
            Button(dialog, name)->click();
            EXPECT_EQ(periodEnabled(), enabled) << name;
        }
        dialog.reject();
    });
}

TEST(HolidaysDialog, OkGivesTheChoiceShown)
{
    CalendarDocument document;
    // "kept" is never edited below, so toText must return it unchanged.
    HolidaysDialog dialog(document, QString(), QStringLiteral("kept"), nullptr);
    const int result = RunDialog(dialog, [&] {
        Button(dialog, "mondayCheckBox")->click();
        Button(dialog, "fridayCheckBox")->click();
        Button(dialog, "periodRadioButton")->click();
        QTest::keyClicks(Edit(dialog, "fromEdit"), "1.2.2000");
        // Switching away from the period after typing disables the boxes but keeps the typed text,
        // as fromText shows after OK.
        Button(dialog, "allYearsRadioButton")->click();
        // IsChanged is read while the dialog is still open, after the edits.
        EXPECT_TRUE(dialog.IsChanged());
        Button(dialog, "okButton")->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const tembrik::HolidayChoice choice = dialog.choice();
    EXPECT_EQ(choice.scope, tembrik::kScopeAllYears);
    // Sunday from the base rule plus the clicked Monday and Friday: {1,1,0,0,0,1,0}.
    EXPECT_EQ(choice.weekdays, (Weekdays{1, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(dialog.fromText(), "1.2.2000");
    EXPECT_EQ(dialog.toText(), "kept");
}

TEST(HolidaysDialog, CancelIsNoChoice)
{
    CalendarDocument document;
    HolidaysDialog dialog(document, QString(), QString(), nullptr);
    EXPECT_EQ(RunDialog(dialog, [&] { Button(dialog, "cancelButton")->click(); }), QDialog::Rejected);
}

// Typing stops at ten characters, and a tooltip says why.
TEST(HolidaysDialog, DateBoxesTakeTenCharacters)
{
    CalendarDocument document;
    HolidaysDialog dialog(document, QString(), QString(), nullptr);
    RunDialog(dialog, [&] {
        Button(dialog, "periodRadioButton")->click();
        for (const char* name : {"fromEdit", "toEdit"}) {
            // Hides any tooltip left from the previous box and waits until it is gone, so only the
            // eleventh character below can show one.
            QToolTip::hideText();
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
            // Ten characters, the full limit, raise no tooltip.
            QTest::keyClicks(Edit(dialog, name), "31.12.2000");
            EXPECT_FALSE(QToolTip::isVisible());
            // The eleventh character is refused, the text stays at ten and the tooltip gives the
            // reason.
            QTest::keyClicks(Edit(dialog, name), "1");
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(Edit(dialog, name)->text(), "31.12.2000");
            EXPECT_EQ(QToolTip::text(), "A date has at most 10 characters.");
        }
        dialog.reject();
    });
}

TEST(HolidaysDialog, LongerTextSetByTheProgramIsRefusedAtOk)
{
    MessageBoxRecorder messages;
    CalendarDocument document;
    // Text set by the program is not stopped by the typing limit: eleven characters reach the box.
    HolidaysDialog dialog(document, QString(), QStringLiteral("01.01.20000"), nullptr);
    bool stayedOpen = false;
    const int result = RunDialog(dialog, [&] {
        EXPECT_EQ(Edit(dialog, "toEdit")->text(), "01.01.20000");
        Button(dialog, "periodRadioButton")->click();
        // OK refuses the too-long text: the message is recorded, the dialog stays open, and the
        // box gets the focus with all its text selected for retyping.
        Button(dialog, "okButton")->click();
        stayedOpen = dialog.isVisible();
        EXPECT_EQ(dialog.focusWidget(), Edit(dialog, "toEdit"));
        EXPECT_EQ(Edit(dialog, "toEdit")->selectedText(), "01.01.20000");
        dialog.reject();
    });
    EXPECT_TRUE(stayedOpen);
    // The dialog ends through reject() in the callback, so the result is Rejected, not Accepted.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{"Please enter no more than 10 characters."});
}

// Tab visits every enabled control in reading order (the Remove button of a
// hidden choice shows only then), the scope buttons through the first one
// (the arrow keys move within them); Space on "Apply to a period" enables
// From and To, which Tab then reaches too.
TEST(HolidaysDialog, KeyboardReachesEveryControl)
{
    CalendarDocument document;
    HolidaysDialog dialog(document, QString(), QString(), nullptr);
    RunDialog(dialog, [&] {
        // The focus starts on OK, so the cycle begins at Cancel and ends back at OK; From and To
        // are missing because they are disabled.
        std::vector<QWidget*> expected = {Named(dialog, "cancelButton")};
        for (const char* name : kWeekdayBoxes)
            expected.push_back(Named(dialog, name));
        expected.push_back(Named(dialog, "currentYearRadioButton"));
        expected.push_back(Named(dialog, "okButton"));
        EXPECT_EQ(TabCycle(dialog), expected);

        while (dialog.focusWidget() != Named(dialog, "currentYearRadioButton"))
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        // Two Down presses from "current year" move the focus through "all years" to the period
        // button.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
        EXPECT_EQ(dialog.focusWidget(), Named(dialog, "periodRadioButton"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(Button(dialog, "periodRadioButton")->isChecked());
        // With the period checked, From and To are enabled and follow it in the tab chain.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), Edit(dialog, "fromEdit"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), Edit(dialog, "toEdit"));
        dialog.reject();
    });
}

// Every control has a name for assistive technology; the date boxes take the
// text of the label above them.
TEST(HolidaysDialog, ControlsAreNamed)
{
    CalendarDocument document;
    HolidaysDialog dialog(document, QString(), QString(), nullptr);
    RunDialog(dialog, [&] {
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        EXPECT_EQ(name(Edit(dialog, "fromEdit")), "From");
        EXPECT_EQ(name(Edit(dialog, "toEdit")), "To");
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            // Only tab stops are checked, so labels, which take no focus, need no name.
            if (widget->focusPolicy() & Qt::TabFocus) {
                EXPECT_FALSE(name(widget).isEmpty()) << widget->objectName().toStdString();
            }
        }
        dialog.reject();
    });
}

// The modal-dialog helper of the tests: a dialog that does not show, stays
// open or shows too late fails the test that waited for it, and nothing hangs.
#include <QDialog>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

using namespace std::chrono_literals;

TEST(WorkModalDialog, ClosedDialogIsWorked)
{
    QDialog dialog;
    int result = -1;
    // The dialog's exec() runs the poll; `act` accepts it, so exec() returns Accepted.
    EXPECT_TRUE(WorkModalDialog([&] { result = dialog.exec(); }, [](QDialog& shown) { shown.accept(); }));
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST(WorkModalDialog, NoDialogFails)
{
    bool acted = false;
    // `open` returns at once with no event loop, so the poll never fires and `act` is never
    // called.
    EXPECT_FALSE(WorkModalDialog([] {}, [&](QDialog&) { acted = true; }));
    EXPECT_FALSE(acted);
}

TEST(WorkModalDialog, DialogLeftOpenIsRejectedAndFails)
{
    QDialog dialog;
    int result = -1;
    // `act` leaves the dialog open, so the same tick rejects it.
    EXPECT_FALSE(WorkModalDialog([&] { result = dialog.exec(); }, [](QDialog&) {}));
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(WorkModalDialog, SecondDialogIsRejectedAndFails)
{
    QDialog first;
    QDialog second;
    int secondResult = -1;
    EXPECT_FALSE(WorkModalDialog(
        [&] {
            // The first dialog is accepted and the outcome is Worked; the second exec() then meets
            // that outcome and is rejected.
            first.exec();
            secondResult = second.exec();
        },
        [](QDialog& shown) { shown.accept(); }));
    EXPECT_EQ(secondResult, QDialog::Rejected);
}

TEST(WorkModalDialog, DialogAfterTheDeadlineIsRejectedAndFails)
{
    QDialog dialog;
    int result = -1;
    bool acted = false;
    EXPECT_FALSE(WorkModalDialog(
        [&] {
            // The wait runs an event loop, so the poll ticks with no dialog past the 100 ms
            // deadline and marks the outcome Failed before the dialog shows.
            QTest::qWait(300);
            result = dialog.exec();
        },
        [&](QDialog& shown) {
            acted = true;
            shown.accept();
        },
        100ms));
    EXPECT_FALSE(acted);
    EXPECT_EQ(result, QDialog::Rejected);
}

// The year field shows and chooses the shown year; the date bar counts the
// days between its two dates, and the holidays and working days among them,
// as they change.
#include <QApplication>
#include <QLabel>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "FrameFixture.h"
#include "tests/document/UpdateRecorder.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

// The frame fixture with a view that records the document's updates.
struct YearFixture : FrameFixture {
    YearFixture() { spy.SetDocument(&document); }
    UpdateRecorder spy;
};

QLineEdit* DateField(MainWindow& frame, const char* name)
{
    return Named<QLineEdit>(frame, name);
}

QString DaysText(MainWindow& frame)
{
    return qobject_cast<QLabel*>(Named(frame, "daysLabel"))->text();
}

// Types `text` into the year text, which keeps the focus.
void TypeYear(FrameFixture& f, const QString& text)
{
    Named<QLineEdit>(f.frame, "yearEdit")->setFocus();
    QTRY_VERIFY(Named<QLineEdit>(f.frame, "yearEdit")->hasFocus());
    Named<QLineEdit>(f.frame, "yearEdit")->clear();
    QTest::keyClicks(Named<QLineEdit>(f.frame, "yearEdit"), text);
}

// Moves the keyboard focus out of the year text, to the First Date field.
void LeaveYearText(FrameFixture& f)
{
    QWidget* elsewhere = DateField(f.frame, "firstDateEdit");
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
}

}  // namespace

class YearPeriodTest : public QObject {
    Q_OBJECT

private slots:
    void upArrowShowsTheNextYear()
    {
        YearFixture f;
        QVERIFY(f.ShowActive());
        // The focus starts in the view, not in the year text.
        QTRY_VERIFY(f.frame.centralWidget()->hasFocus());
        QTest::mouseClick(Named<QToolButton>(f.frame, "yearUpButton"), Qt::LeftButton);
        QCOMPARE(f.document.GetYear(), 2001);
        QCOMPARE(f.spy.Updates(), 1);
        QVERIFY(!f.document.IsModified());

        // The year grid follows: 1 January 2001 is a Monday, the first cell of its column.
        QCOMPARE(f.document.GetYearGrid().DayAt({0, 1, 0}), 1);

        // Nothing more happens while nobody does anything.
        QTest::qWait(300);
        QCOMPARE(f.spy.Updates(), 1);
    }

    // The arrows, the keys of the year text and the wheel show their year at
    // once, with the focus in the year text too; never beyond 1 to 2999.
    void steppingShowsTheYearAtOnce_data()
    {
        QTest::addColumn<int>("key");  // 0: the up arrow clicked, -1: the wheel turned two notches down
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("year");
        QTest::newRow("up arrow") << 0 << 2000 << 2001;
        QTest::newRow("up arrow at 2999") << 0 << 2999 << 2999;
        QTest::newRow("Up") << int(Qt::Key_Up) << 2000 << 2001;
        QTest::newRow("Down") << int(Qt::Key_Down) << 2000 << 1999;
        QTest::newRow("Down at 1") << int(Qt::Key_Down) << 1 << 1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 2000 << 2010;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 2000 << 1990;
        QTest::newRow("Page Down near 1") << int(Qt::Key_PageDown) << 5 << 1;
        QTest::newRow("wheel") << -1 << 2000 << 1998;
    }

    void steppingShowsTheYearAtOnce()
    {
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(int, year);
        YearFixture f;
        QVERIFY(f.ShowActive());
        f.document.SetYear(start);
        f.spy.updates = 0;
        Named<QLineEdit>(f.frame, "yearEdit")->setFocus();
        QTRY_VERIFY(Named<QLineEdit>(f.frame, "yearEdit")->hasFocus());
        if (key == 0) {
            QTest::mouseClick(Named<QToolButton>(f.frame, "yearUpButton"), Qt::LeftButton);
        } else if (key > 0) {
            QTest::keyClick(Named<QLineEdit>(f.frame, "yearEdit"), static_cast<Qt::Key>(key));
        } else {
            const QPoint centre = Named<QLineEdit>(f.frame, "yearEdit")->rect().center();
            QWheelEvent wheel(centre, Named<QLineEdit>(f.frame, "yearEdit")->mapToGlobal(centre), {}, {0, -240}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Named<QLineEdit>(f.frame, "yearEdit"), &wheel);
        }
        // No tick needed: the view and the field agree at once.
        QCOMPARE(f.document.GetYear(), year);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QString::number(year));
        QCOMPARE(f.spy.updates, 1);
        QVERIFY(Named<QLineEdit>(f.frame, "yearEdit")->hasFocus());
    }

    // A typed year that is not applied yet is where the arrows step from; a
    // text that is no year is replaced by the stepped one.
    void arrowsStepFromTheTypedYear()
    {
        YearFixture f;
        QVERIFY(f.ShowActive());
        TypeYear(f, QStringLiteral("1999"));
        QTest::keyClick(Named<QLineEdit>(f.frame, "yearEdit"), Qt::Key_Up);
        QCOMPARE(f.document.GetYear(), 2000);
        TypeYear(f, QStringLiteral("x"));
        QTest::keyClick(Named<QLineEdit>(f.frame, "yearEdit"), Qt::Key_Down);
        QCOMPARE(f.document.GetYear(), 1999);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QStringLiteral("1999"));
    }

    // A typed year waits while the focus is in the year text; Enter applies it,
    // and so does the focus leaving the text.
    void typedYearWaitsForEnterOrTheFocusToLeave_data()
    {
        QTest::addColumn<bool>("pressEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("focus leaves") << false;
    }

    void typedYearWaitsForEnterOrTheFocusToLeave()
    {
        QFETCH(bool, pressEnter);
        YearFixture f;
        QVERIFY(f.ShowActive());
        TypeYear(f, QStringLiteral("1999"));
        QTest::qWait(300);
        QCOMPARE(f.document.GetYear(), 2000);
        QCOMPARE(f.spy.Updates(), 0);

        if (pressEnter)
            QTest::keyClick(Named<QLineEdit>(f.frame, "yearEdit"), Qt::Key_Return);
        else
            LeaveYearText(f);
        QCOMPARE(f.document.GetYear(), 1999);
        QCOMPARE(f.spy.Updates(), 1);
        QVERIFY(!f.document.IsModified());
    }

    void enterWithTheSameYearRedraws()
    {
        YearFixture f;
        QVERIFY(f.ShowActive());
        TypeYear(f, QStringLiteral("2000"));
        QTest::keyClick(Named<QLineEdit>(f.frame, "yearEdit"), Qt::Key_Enter);
        QCOMPARE(f.document.GetYear(), 2000);
        QCOMPARE(f.spy.Updates(), 1);
    }

    // Invalid texts are put back to the shown year and never applied; a valid
    // text typed and left the same way is applied, by Enter or as the focus
    // leaves.
    void yearTextIsAppliedOnlyWhenValid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressEnter");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("updates");
        for (const char* text : {"", "abc", "0", "3000", "65535", "19x9", "-5"}) {
            QTest::addRow("enter '%s'", text) << QString::fromLatin1(text) << true << 2000 << 0;
            QTest::addRow("focus leaves '%s'", text) << QString::fromLatin1(text) << false << 2000 << 0;
        }
        QTest::addRow("enter '1999'") << QStringLiteral("1999") << true << 1999 << 1;
        QTest::addRow("focus leaves '1999'") << QStringLiteral("1999") << false << 1999 << 1;
    }

    void yearTextIsAppliedOnlyWhenValid()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pressEnter);
        QFETCH(int, year);
        QFETCH(int, updates);
        YearFixture f;
        QVERIFY(f.ShowActive());
        TypeYear(f, typed);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), typed);
        if (pressEnter)
            QTest::keyClick(Named<QLineEdit>(f.frame, "yearEdit"), Qt::Key_Return);
        else
            LeaveYearText(f);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QString::number(year));
        QCOMPARE(f.document.GetYear(), year);
        QCOMPARE(f.spy.Updates(), updates);
    }

    void lastValidYearIsKeptAfterAnInvalidText()
    {
        YearFixture f;
        QVERIFY(f.ShowActive());
        TypeYear(f, QStringLiteral("1812"));
        QTest::keyClick(Named<QLineEdit>(f.frame, "yearEdit"), Qt::Key_Return);
        TypeYear(f, QStringLiteral("18120"));
        QTest::keyClick(Named<QLineEdit>(f.frame, "yearEdit"), Qt::Key_Return);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QStringLiteral("1812"));
        QCOMPARE(f.document.GetYear(), 1812);
        // The arrows step from the last valid year.
        LeaveYearText(f);
        QTest::mouseClick(Named<QToolButton>(f.frame, "yearUpButton"), Qt::LeftButton);
        QCOMPARE(f.document.GetYear(), 1813);
    }

    void yearFieldShowsAYearSetElsewhere()
    {
        // Opening a file or New writes the document's year; the field follows it
        // instead of putting its own year back.
        YearFixture f;
        QVERIFY(f.ShowActive());
        f.spy.updates = 0;
        f.document.SetYear(1850);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QStringLiteral("1850"));
        QTest::qWait(300);
        QCOMPARE(f.document.GetYear(), 1850);
        // The field redraws nothing of its own.
        QCOMPARE(f.spy.Updates(), 1);

        // A year typed and not taken yet stays while the shown year does not
        // change (the rules changed), and goes when it does.
        TypeYear(f, QStringLiteral("1999"));
        f.document.ResetRules();
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QStringLiteral("1999"));
        f.document.SetYear(2400);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QStringLiteral("2400"));
        LeaveYearText(f);
        QCOMPARE(f.document.GetYear(), 2400);
    }

    // Without a document the field changes no year; a document that comes
    // back is shown with its own year.
    void noDocumentNoYearChange()
    {
        YearFixture f;
        f.frame.SetDocument(nullptr);
        QTest::mouseClick(Named<QToolButton>(f.frame, "yearUpButton"), Qt::LeftButton);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QStringLiteral("2001"));
        QCOMPARE(f.document.GetYear(), 2000);

        f.frame.SetDocument(&f.document);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QStringLiteral("2000"));
        QCOMPARE(f.document.GetYear(), 2000);
    }

    // Enter in a date field counts as Calculate Period does: a field that
    // holds no date is named; the year stays.
    void enterInADateFieldCounts()
    {
        YearFixture f;
        QVERIFY(f.ShowActive());
        MessageBoxRecorder messages;
        f.document.SetDateOrder(tembrik::kOrderDayMonthYear);
        QLineEdit* first = DateField(f.frame, "firstDateEdit");
        DateField(f.frame, "secondDateEdit")->setText(QStringLiteral("2.1.2000"));
        LeaveYearText(f);
        QTest::keyClicks(first, QStringLiteral("1.1."));
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(messages.Texts(), std::vector<QString>{"First Date: 1.1. is not a date (day.month.year)."});
        QCOMPARE(first->selectedText(), QStringLiteral("1.1."));
        QTest::keyClicks(first, QStringLiteral("1.1.2000"));
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(DaysText(f.frame), QStringLiteral("1 day from 1.1.2000 to 2.1.2000"));
        QCOMPARE(messages.Texts().size(), std::size_t{1});
        QCOMPARE(f.document.GetYear(), 2000);
        QCOMPARE(f.spy.Updates(), 0);
    }

    void period_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QString>("message");  // none when empty
        const QString leapYear = "Of the 366 days: 53 holidays, 313 working days";
        QTest::newRow("a leap year") << 1 << "1.1.2000" << "31.12.2000" << "365 days from 1.1.2000 to 31.12.2000" << leapYear << "";
        QTest::newRow("swapped") << 1 << "31.12.2000" << "1.1.2000" << "365 days from 1.1.2000 to 31.12.2000" << leapYear << "";
        QTest::newRow("same date") << 1 << "5.3.2000" << "5.3.2000" << "0 days from 5.3.2000 to 5.3.2000" << "Of the 1 day: 1 holiday, 0 working days" << "";
        QTest::newRow("neighbours") << 1 << "28.2.2000" << "29.2.2000" << "1 day from 28.2.2000 to 29.2.2000" << "Of the 2 days: 0 holidays, 2 working days" << "";
        QTest::newRow("across years") << 1 << "1.1.1" << "31.12.2999" << "1095361 days from 1.1.1 to 31.12.2999" << "Of the 1095362 days: 156480 holidays, 938882 working days" << "";
        QTest::newRow("month first") << 2 << "12.31.2000" << "1.1.2000" << "365 days from 1.1.2000 to 12.31.2000" << leapYear << "";
        QTest::newRow("year first") << 3 << "2000/1/1" << "2001-1-1" << "366 days from 2000.1.1 to 2001.1.1" << "Of the 367 days: 53 holidays, 314 working days" << "";
        const QString noDays = "Days:";
        const QString noCounts = "Holidays counter";
        QTest::newRow("read in the current order") << 1 << "12.31.2000" << "1.1.2000" << noDays << noCounts << "First Date: 12.31.2000 is not a date (day.month.year).";
        QTest::newRow("no 31 February") << 1 << "31.2.2000" << "1.1.2000" << noDays << noCounts << "First Date: 31.2.2000 is not a date (day.month.year).";
        QTest::newRow("both invalid: one message") << 1 << "31.2.2000" << "x" << noDays << noCounts << "First Date: 31.2.2000 is not a date (day.month.year).";
        QTest::newRow("empty second") << 1 << "1.1.2000" << "" << noDays << noCounts << "Second Date is empty: type a date (day.month.year).";
        QTest::newRow("empty first") << 3 << "" << "2000.1.1" << noDays << noCounts << "First Date is empty: type a date (year.month.day).";
    }

    void period()
    {
        QFETCH(int, order);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, days);
        QFETCH(QString, counts);
        QFETCH(QString, message);
        YearFixture f;
        MessageBoxRecorder recorder;
        f.document.SetDateOrder(order);
        DateField(f.frame, "firstDateEdit")->setText(first);
        DateField(f.frame, "secondDateEdit")->setText(second);
        // The count shows as soon as both fields hold dates.
        QCOMPARE(DaysText(f.frame), days);
        QTest::mouseClick(Named(f.frame, "calculatePeriodButton"), Qt::LeftButton);
        QCOMPARE(DaysText(f.frame), days);
        // The label shows its whole text, within the date bar.
        const auto* label = qobject_cast<QLabel*>(Named(f.frame, "daysLabel"));
        const auto wholeText = [](const QLabel* shown) {
            const bool oneLine = shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->width();
            return oneLine || shown->height() >= shown->heightForWidth(shown->width());
        };
        QVERIFY(wholeText(label));
        QVERIFY(label->geometry().right() < Named(f.frame, "dateBar")->width());
        // Below it the holidays and working days of the same days, both ends
        // included, wrapped within the date bar.
        const auto* counter = qobject_cast<QLabel*>(Named(f.frame, "holidaysCounterLabel"));
        QCOMPARE(counter->text(), counts);
        QCOMPARE(counter->isEnabled(), message.isEmpty());
        QVERIFY(counter->y() > label->geometry().bottom());
        QVERIFY(wholeText(counter));
        QVERIFY(counter->geometry().bottom() < Named(f.frame, "dateBar")->height());
        QCOMPARE(recorder.Texts(), message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{message});
    }

    void periodReadsAtMost98CharactersOfAField()
    {
        YearFixture f;
        MessageBoxRecorder recorder;
        f.document.SetDateOrder(tembrik::kOrderDayMonthYear);
        // The day field of the first date is 98 characters of leading zeros and
        // a 1; read in full it would be day 1, cut after 98 it is day 0.
        DateField(f.frame, "firstDateEdit")->setText(QString(97, QLatin1Char('0')) + QStringLiteral("01.1.2000"));
        DateField(f.frame, "secondDateEdit")->setText(QStringLiteral("2.1.2000"));
        Named<QPushButton>(f.frame, "calculatePeriodButton")->click();
        QCOMPARE(recorder.Requests().size(), std::size_t{1});
        QCOMPARE(DaysText(f.frame), QStringLiteral("Days:"));
    }

    // The count follows every change of the dates, the rules and the date
    // order, and New leaves none.
    void countFollowsDatesRulesAndOrder()
    {
        YearFixture f;
        const auto* counter = qobject_cast<QLabel*>(Named(f.frame, "holidaysCounterLabel"));
        f.document.SetDateOrder(tembrik::kOrderDayMonthYear);
        DateField(f.frame, "firstDateEdit")->setText(QStringLiteral("1.12.2000"));
        DateField(f.frame, "secondDateEdit")->setText(QStringLiteral("31.12.2000"));
        QCOMPARE(DaysText(f.frame), QStringLiteral("30 days from 1.12.2000 to 31.12.2000"));
        QCOMPARE(counter->text(), QStringLiteral("Of the 31 days: 5 holidays, 26 working days"));

        f.frame.SetSingleDay({2000, 12, 1}, true);
        QCOMPARE(counter->text(), QStringLiteral("Of the 31 days: 6 holidays, 25 working days"));
        f.document.SetYear(1990);
        QCOMPARE(counter->text(), QStringLiteral("Of the 31 days: 6 holidays, 25 working days"));
        f.document.Undo();
        QCOMPARE(counter->text(), QStringLiteral("Of the 31 days: 5 holidays, 26 working days"));

        // A field being typed shows nothing until it holds a date.
        auto* second = DateField(f.frame, "secondDateEdit");
        second->clear();
        QTest::keyClicks(second, QStringLiteral("15.1"));
        QCOMPARE(DaysText(f.frame), QStringLiteral("Days:"));
        QVERIFY(!counter->isEnabled());
        QTest::keyClicks(second, QStringLiteral("2.2000"));
        QCOMPARE(DaysText(f.frame), QStringLiteral("14 days from 1.12.2000 to 15.12.2000"));
        QCOMPARE(counter->text(), QStringLiteral("Of the 15 days: 2 holidays, 13 working days"));

        f.document.New();
        QCOMPARE(DaysText(f.frame), QStringLiteral("Days:"));
        QCOMPARE(DateField(f.frame, "firstDateEdit")->text(), QString());
        QCOMPARE(DateField(f.frame, "secondDateEdit")->text(), QString());
    }

    // A change of the date order writes the fields' dates in the new order,
    // typed or picked, and the count stays; a text that is no date stays as
    // typed. Undo writes them back.
    void orderChangeRewritesTheFields_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstAfter");
        QTest::addColumn<QString>("secondAfter");
        const int dmy = tembrik::kOrderDayMonthYear;
        const int mdy = tembrik::kOrderMonthDayYear;
        const int ymd = tembrik::kOrderYearMonthDay;
        QTest::newRow("day first to month first") << dmy << mdy << "1.12.2026" << "5.12.2026" << "12.1.2026" << "12.5.2026";
        QTest::newRow("month first to year first") << mdy << ymd << "12.1.2026" << "12/5/2026" << "2026.12.1" << "2026.12.5";
        QTest::newRow("year first to day first") << ymd << dmy << "2026.12.1" << "2026-12-05" << "1.12.2026" << "5.12.2026";
        QTest::newRow("a text that is no date") << dmy << mdy << "1.12.2026" << "32.13.2026" << "12.1.2026" << "32.13.2026";
    }

    void orderChangeRewritesTheFields()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstAfter);
        QFETCH(QString, secondAfter);
        YearFixture f;
        f.document.SetDateOrder(before);
        DateField(f.frame, "firstDateEdit")->setText(first);
        DateField(f.frame, "secondDateEdit")->setText(second);
        const QString counts = qobject_cast<QLabel*>(Named(f.frame, "holidaysCounterLabel"))->text();
        f.document.SetDateOrder(after);
        QCOMPARE(DateField(f.frame, "firstDateEdit")->text(), firstAfter);
        QCOMPARE(DateField(f.frame, "secondDateEdit")->text(), secondAfter);
        QCOMPARE(qobject_cast<QLabel*>(Named(f.frame, "holidaysCounterLabel"))->text(), counts);
        f.document.Undo();
        QCOMPARE(DateField(f.frame, "firstDateEdit")->text(), first);
        QCOMPARE(qobject_cast<QLabel*>(Named(f.frame, "holidaysCounterLabel"))->text(), counts);
    }
};

QTEST_MAIN(YearPeriodTest)
#include "YearPeriodTest.moc"

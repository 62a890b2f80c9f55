// The date bar's working-day sum: the date a number of working days from the
// first date, outlined in the view and taken as the second date; and the
// counts of each month of a counted period. The fixture shows 2000, its
// dates written month.day.year.
#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "FrameFixture.h"
#include "frame/DateFieldText.h"
#include "tests/calendar/RuleFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

using tembrik::Rule;

const tembrik::HolidayRule kSundays = tembrik::MakeBaseRule();
// Monday 3 to Friday 7 January 2000.
const tembrik::HolidayRule kFirstWeekOff = Rule(3, 1, 2000, 7, 1, 2000, tembrik::kEveryWeekday);

// The sum of `days` working days from `start`, as the user asks for it.
void AddWorkingDays(FrameFixture& f, const QString& start, int days)
{
    Named<QLineEdit>(f.frame, "firstDateEdit")->setText(start);
    Named<QSpinBox>(f.frame, "workingDaysSpinBox")->setValue(days);
    Named<QPushButton>(f.frame, "addWorkingDaysButton")->click();
}

QString ResultText(FrameFixture& f)
{
    return Named<QLabel>(f.frame, "workingDaysResultLabel")->text();
}

QString CellText(const QAbstractItemModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

}  // namespace

class WorkingDaysBarTest : public QObject {
    Q_OBJECT

private slots:
    // 1 January 2000 is a Saturday. The start is never counted; 0 gives the
    // start when it is a working day, else the next one.
    void sum_data()
    {
        QTest::addColumn<bool>("firstWeekOff");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("result");
        QTest::newRow("over a Sunday") << false << "1.1.2000" << 1 << "1.3.2000";
        QTest::newRow("a week on") << false << "1.1.2000" << 6 << "1.8.2000";
        QTest::newRow("0 on a Sunday: the next") << false << "1.2.2000" << 0 << "1.3.2000";
        QTest::newRow("0 on a working day: itself") << false << "1.3.2000" << 0 << "1.3.2000";
        QTest::newRow("back over a Sunday") << false << "1.3.2000" << -1 << "1.1.2000";
        QTest::newRow("back into 1999") << false << "1.3.2000" << -2 << "12.31.1999";
        QTest::newRow("over the week off") << true << "1.1.2000" << 1 << "1.8.2000";
        QTest::newRow("into the week off and over it") << true << "12.31.1999" << 2 << "1.8.2000";
        QTest::newRow("0 in the week off") << true << "1.4.2000" << 0 << "1.8.2000";
        QTest::newRow("back over the week off") << true << "1.10.2000" << -2 << "1.1.2000";
    }

    void sum()
    {
        QFETCH(bool, firstWeekOff);
        QFETCH(QString, start);
        QFETCH(int, days);
        QFETCH(QString, result);
        FrameFixture f;
        MessageBoxRecorder messages;
        if (firstWeekOff)
            f.UseRules(tembrik::TableOf({kSundays, kFirstWeekOff}));
        AddWorkingDays(f, start, days);
        QCOMPARE(ResultText(f), result);
        QVERIFY(Named(f.frame, "workingDaysResultLabel")->isEnabled());
        QVERIFY(f.view->ResultDay());
        QCOMPARE(WriteDateText(*f.view->ResultDay(), DateFormatOf(f.document)), result);
        QCOMPARE(messages.Texts(), std::vector<QString>{});

        // Taken as the second date, it counts as a picked day.
        Named<QPushButton>(f.frame, "useAsSecondDateButton")->click();
        QCOMPARE(Named<QLineEdit>(f.frame, "secondDateEdit")->text(), result);
        QCOMPARE(f.frame.m_dateBar->pickedDate(DateBar::SecondDate), f.view->ResultDay());
    }

    // No answer without a first date or beyond the years 1 to 2999: the
    // answer shown before goes, and Use as Second Date with it.
    void noSum()
    {
        FrameFixture f;
        MessageBoxRecorder messages;
        AddWorkingDays(f, QStringLiteral("12.30.2999"), 1);
        QCOMPARE(ResultText(f), QStringLiteral("12.31.2999"));
        Named<QSpinBox>(f.frame, "workingDaysSpinBox")->setValue(2);
        Named<QPushButton>(f.frame, "addWorkingDaysButton")->click();
        Named<QLineEdit>(f.frame, "firstDateEdit")->setText(QStringLiteral("2.30.2000"));
        Named<QPushButton>(f.frame, "addWorkingDaysButton")->click();
        QCOMPARE(
            messages.Texts(),
            (std::vector<QString>{QStringLiteral("No date 2 working days from 12.30.2999 lies within the years 1 to "
                                                 "2999."),
                                  QStringLiteral("First Date: 2.30.2000 is not a date (month.day.year).")}));
        QCOMPARE(ResultText(f), QStringLiteral("Result"));
        QVERIFY(!Named(f.frame, "workingDaysResultLabel")->isEnabled());
        QVERIFY(!Named(f.frame, "useAsSecondDateButton")->isEnabled());
        QCOMPARE(f.view->ResultDay(), std::nullopt);
    }

    // An answer stands for its first date, number and rules alone.
    void answerGoesWithWhatItCameFrom()
    {
        const std::function<void(FrameFixture&)> changes[] = {
            [](FrameFixture& f) { Named<QLineEdit>(f.frame, "firstDateEdit")->setText(QStringLiteral("1.4.2000")); },
            [](FrameFixture& f) { Named<QSpinBox>(f.frame, "workingDaysSpinBox")->setValue(3); },
            [](FrameFixture& f) {
                f.document.SetSingleDay({2000, 1, 5}, true);
            },
            [](FrameFixture& f) { f.document.SetDateOrder(tembrik::kOrderDayMonthYear); },
        };
        for (const auto& change : changes) {
            FrameFixture f;
            AddWorkingDays(f, QStringLiteral("1.3.2000"), 2);
            QCOMPARE(ResultText(f), QStringLiteral("1.5.2000"));
            change(f);
            QCOMPARE(ResultText(f), QStringLiteral("Result"));
            QCOMPARE(f.view->ResultDay(), std::nullopt);
        }
    }

    // The answer is outlined in its own colour in the view while its year shows.
    void answerIsOutlined()
    {
        FrameFixture f(ViewPlace::OwnWindow);
        AddWorkingDays(f, QStringLiteral("1.3.2000"), 2);
        const tembrik::GridCell cell = *f.document.GetYearGrid().CellOf(0, 5);
        const CellRect rect = f.view->GetLayout().GetDayCellRect(cell);
        const auto corner = [&] { return f.view->grab().toImage().pixelColor(rect.left, rect.top); };
        QCOMPARE(corner(), QColor(200, 0, 200));
        f.document.SetYear(2001);
        QCOMPARE(corner(), QColor(192, 192, 192));
    }

    // "By Month..." shows each month of the period last counted, its first and
    // last months cut to the period; it waits for a period that counts.
    void countsByMonth()
    {
        FrameFixture f;
        MessageBoxRecorder messages;
        f.UseRules(tembrik::TableOf({kSundays, Rule(31, 1, 2000, 1, 2, 2000, tembrik::kEveryWeekday)}));
        auto* byMonth = Named<QPushButton>(f.frame, "byMonthButton");
        QVERIFY(!byMonth->isEnabled());
        Named<QLineEdit>(f.frame, "firstDateEdit")->setText(QStringLiteral("2.10.2000"));
        Named<QLineEdit>(f.frame, "secondDateEdit")->setText(QStringLiteral("1.20.2000"));
        Named<QPushButton>(f.frame, "calculatePeriodButton")->click();
        QVERIFY(byMonth->isEnabled());
        QVERIFY(WorkModalDialog(
            [&] { byMonth->click(); },
            [](QDialog& dialog) {
                QCOMPARE(Named<QLabel>(dialog, "periodLabel")->text(),
                         QStringLiteral("From 1.20.2000 to 2.10.2000, both included:"));
                const QAbstractItemModel& model = *Named<QTableView>(dialog, "monthTable")->model();
                QCOMPARE(model.rowCount(), 2);
                const QStringList heads = {"Month", "Days", "Holidays", "Working days"};
                const QStringList rows[] = {{"January 2000", "12", "3", "9"}, {"February 2000", "10", "2", "8"}};
                for (int column = 0; column < 4; ++column) {
                    QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), heads[column]);
                    for (int row = 0; row < 2; ++row)
                        QCOMPARE(CellText(model, row, column), rows[row][column]);
                }
                dialog.reject();
            }));
        Named<QLineEdit>(f.frame, "secondDateEdit")->clear();
        Named<QPushButton>(f.frame, "calculatePeriodButton")->click();
        QVERIFY(!byMonth->isEnabled());
        QCOMPARE(messages.Texts(),
                 std::vector<QString>{QStringLiteral("Second Date is empty: type a date (month.day.year).")});
    }
};

QTEST_MAIN(WorkingDaysBarTest)
#include "WorkingDaysBarTest.moc"

// Tools > Plan Leave on a hand-made calendar: weekends off and a holiday on
// Thursday 1 June 2000, so that Friday 2 June bridges it to the weekend. The
// plan shown, its marks on the view, Apply as one step of the history, and
// the requests and tables it refuses. The fixture shows 2000, its dates
// written month.day.year.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "FrameFixture.h"
#include "frame/PlanLeaveDialog.h"
#include "tests/calendar/RuleFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

using tembrik::Rule;

const tembrik::HolidayRule kWeekends = Rule(1, 1, 1, 31, 12, 2999, tembrik::kWeekend);
const tembrik::HolidayRule kThursdayOff = Rule(1, 6, 2000, 1, 6, 2000, tembrik::kEveryWeekday);

// Whether the shown year's day is a holiday, as the view shows it.
bool ShownAsHoliday(const FrameFixture& f, std::int32_t month, std::int32_t day)
{
    const tembrik::YearGrid& grid = f.document.GetYearGrid();
    return grid.HolidayAt(*grid.CellOf(month - 1, day)) != 0;
}

// The request the user types: the leave days, the span (none for the shown
// year) and the days to keep working, one a line.
struct Request {
    int leaveDays = 1;
    QString from;
    QString to;
    QString keepWorking;
};

void Fill(PlanLeaveDialog& dialog, const Request& request)
{
    Named<QSpinBox>(dialog, "leaveDaysSpinBox")->setValue(request.leaveDays);
    if (!request.from.isEmpty() || !request.to.isEmpty()) {
        Named<QRadioButton>(dialog, "betweenRadioButton")->click();
        Named<QLineEdit>(dialog, "fromEdit")->setText(request.from);
        Named<QLineEdit>(dialog, "toEdit")->setText(request.to);
    }
    Named<QPlainTextEdit>(dialog, "keepWorkingEdit")->setPlainText(request.keepWorking);
}

// The rows of the list of breaks: first day, last day, leave days, days off.
std::vector<QStringList> Rows(const QDialog& dialog)
{
    std::vector<QStringList> rows;
    const auto* list = Named<QTreeWidget>(dialog, "breakList");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList row;
        for (int column = 0; column < list->columnCount(); ++column)
            row << list->topLevelItem(i)->text(column);
        rows.push_back(row);
    }
    return rows;
}

// Two breaks: the weekend before the span joined by Monday 29 May, and the
// bridge; Wednesday 31 May and Monday 5 June stay working.
const Request kTwoBreaks{2, QStringLiteral("5.29.2000"), QStringLiteral("6.11.2000"),
                         QStringLiteral("5.31.2000\n\n 6.5.2000 \n")};
const std::vector<QStringList> kTwoBreakRows = {{"5.27.2000", "5.29.2000", "1", "3"},
                                                {"6.1.2000", "6.4.2000", "1", "4"}};

}  // namespace

class PlanLeaveTest : public QObject {
    Q_OBJECT

private slots:
    // From the Tools menu: one leave day goes on the bridge, marked on the
    // view while the dialog is open.
    void bridgeDayFromTheMenu()
    {
        FrameFixture f(ViewPlace::OwnWindow);
        f.UseRules(tembrik::TableOf({kWeekends, kThursdayOff}));
        const tembrik::GridCell bridge = *f.document.GetYearGrid().CellOf(5, 2);
        const CellRect rect = f.view->GetLayout().GetDayCellRect(bridge);
        const auto inside = [&] { return f.view->grab().toImage().pixelColor(rect.left + 1, rect.top + 1); };
        const QColor ground = inside();
        const auto work = [&](QDialog& dialog) {
            QCOMPARE(Named<QRadioButton>(dialog, "shownYearRadioButton")->text(),
                     QStringLiteral("&The shown year, 2000"));
            Fill(static_cast<PlanLeaveDialog&>(dialog), {});
            Named<QPushButton>(dialog, "planButton")->click();
            QCOMPARE(Rows(dialog), (std::vector<QStringList>{{"6.1.2000", "6.4.2000", "1", "4"}}));
            QCOMPARE(Named<QLabel>(dialog, "summaryLabel")->text(),
                     QStringLiteral("1 leave day: 4 days off in 1 break."));
            QCOMPARE(f.view->LeaveDays(), (std::vector<tembrik::Date>{{2000, 6, 2}}));
            const QColor marked = inside();
            QVERIFY2(marked.green() > marked.red() + 40, qPrintable(marked.name()));
            // Another request: the plan shown no longer stands.
            Named<QSpinBox>(dialog, "leaveDaysSpinBox")->setValue(2);
            QCOMPARE(Rows(dialog), std::vector<QStringList>{});
            QVERIFY(f.view->LeaveDays().empty());
            QVERIFY(!Named(dialog, "applyButton")->isEnabled());
            Named<QPushButton>(dialog, "planButton")->click();
            QVERIFY(!f.view->LeaveDays().empty());
            Named<QPushButton>(dialog, "closeButton")->click();
        };
        QVERIFY(WorkModalDialog([&] { NamedAction(f.frame, "action_ToolsPlanLeave")->trigger(); }, work));
        QVERIFY(f.view->LeaveDays().empty());
        QCOMPARE(inside(), ground);
        QVERIFY(!f.document.IsModified());
    }

    // Apply makes each break's leave days holidays with a rule of its own,
    // in one step that one Undo takes back.
    void applyIsOneStep()
    {
        FrameFixture f;
        f.UseRules(tembrik::TableOf({kWeekends, kThursdayOff}));
        PlanLeaveDialog dialog(f.document, f.view, &f.frame);
        Fill(dialog, kTwoBreaks);
        QVERIFY(dialog.Plan());
        QCOMPARE(Rows(dialog), kTwoBreakRows);
        QVERIFY(dialog.Apply());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(f.view->LeaveDays().empty());
        const tembrik::RuleTable& table = f.document.GetRuleTable();
        QCOMPARE(table.lastRuleIndex, 3);
        QCOMPARE(table.rules[2], Rule(29, 5, 2000, 29, 5, 2000, tembrik::kEveryWeekday));
        QCOMPARE(table.rules[3], Rule(2, 6, 2000, 2, 6, 2000, tembrik::kEveryWeekday));
        QVERIFY(ShownAsHoliday(f, 5, 29));
        QVERIFY(ShownAsHoliday(f, 6, 2));
        QVERIFY(f.document.IsModified());
        f.document.Undo();
        QVERIFY(!f.document.CanUndo());
        QCOMPARE(f.document.GetRuleTable().lastRuleIndex, 1);
        QVERIFY(!ShownAsHoliday(f, 6, 2));
        QVERIFY(!f.document.IsModified());
    }

    // Where the rule table has no room for a rule a break, nothing is applied
    // and the dialog stays open with its plan.
    void applyRefusedOnAFullTable()
    {
        FrameFixture f;
        std::vector<tembrik::HolidayRule> rules(tembrik::kLastRuleSlot - 1, kWeekends);
        rules.push_back(kThursdayOff);  // one slot left
        f.UseRules(tembrik::TableOf(rules));
        MessageBoxRecorder messages;
        PlanLeaveDialog dialog(f.document, f.view, &f.frame);
        Fill(dialog, kTwoBreaks);
        QVERIFY(dialog.Plan());
        QVERIFY(!dialog.Apply());
        QCOMPARE(messages.Texts(),
                 std::vector<QString>{QStringLiteral(
                     "The plan was not applied: it needs 2 new holiday rules (one for each break), and the holiday "
                     "rule table, which holds at most 100 rules, has room for 1 more.\n\n"
                     "To make room, remove rules you no longer need under Options > Holiday Rules.")});
        QCOMPARE(f.document.GetRuleTable().lastRuleIndex, tembrik::kLastRuleSlot - 1);
        QVERIFY(!f.document.CanUndo());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(Rows(dialog), kTwoBreakRows);
        QCOMPARE(f.view->LeaveDays().size(), std::size_t{2});
    }

    // Requests that make no plan are explained, and leave none to apply.
    void refusedRequests_data()
    {
        QTest::addColumn<int>("leaveDays");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("keepWorking");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a date") << 1 << "2.30.2000"
                                    << "6.11.2000"
                                    << ""
                                    << "\"2.30.2000\" is not a date.";
        QTest::newRow("ends before it begins") << 1 << "6.11.2000"
                                               << "5.29.2000"
                                               << ""
                                               << "The span ends on 5.29.2000, before it begins on 6.11.2000.";
        QTest::newRow("too long") << 1 << "1.1.2000"
                                  << "1.1.2011"
                                  << ""
                                  << "The span from 1.1.2000 to 1.1.2011 holds 4019 days, more than 3660.";
        QTest::newRow("a day to keep working outside")
            << 1 << ""
            << ""
            << "6.2.2000\n1.1.2001"
            << "The day to keep working 1.1.2001 is outside the span from 1.1.2000 to 12.31.2000.";
        QTest::newRow("a day to keep working that is no date") << 1 << ""
                                                               << ""
                                                               << "x"
                                                               << "\"x\" is not a date.";
        QTest::newRow("fewer working days than leave")
            << 2 << "6.1.2000"
            << "6.4.2000"
            << ""
            << "The span from 6.1.2000 to 6.4.2000 has 1 working day to take, fewer than 2.";
    }

    void refusedRequests()
    {
        QFETCH(int, leaveDays);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, keepWorking);
        QFETCH(QString, message);
        FrameFixture f;
        f.UseRules(tembrik::TableOf({kWeekends, kThursdayOff}));
        MessageBoxRecorder messages;
        PlanLeaveDialog dialog(f.document, f.view, &f.frame);
        Fill(dialog, {leaveDays, from, to, keepWorking});
        QVERIFY(!dialog.Plan());
        QCOMPARE(messages.Texts(), std::vector<QString>{message});
        QVERIFY(dialog.Breaks().empty());
        QVERIFY(!Named(dialog, "applyButton")->isEnabled());
        QVERIFY(f.view->LeaveDays().empty());
    }
};

QTEST_MAIN(PlanLeaveTest)
#include "PlanLeaveTest.moc"

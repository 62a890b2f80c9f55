// Public holidays in the window: a region chosen in its dialog shows its days
// red and marked, names them in the status bar and to a screen reader, and is
// one step to undo; an iCalendar file's holidays are imported after a
// confirmation; a calendar file without a region keeps its bytes.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QLabel>
#include <QSpinBox>

#include "AppFixture.h"
#include "calendar/CalendarHolidays.h"
#include "calendar/HolidayImport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

const tembrik::Date kEpiphany{2026, 1, 6};  // a Tuesday: no holiday by the base rule

// The holiday flag of the date's cell in the shown year's grid.
std::int32_t FlagOf(AppFixture& f, const tembrik::Date& date)
{
    const tembrik::YearGrid& grid = f.Doc().GetYearGrid();
    return grid.HolidayAt(*grid.CellOf(date.month - 1, date.day));
}

// Picks the row of `list` whose code is `code`.
bool PickCode(QListWidget& list, const QString& code)
{
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->data(Qt::UserRole).toString() == code) {
            list.setCurrentRow(row);
            return true;
        }
    }
    return false;
}

// Runs `act` on the Public Holidays dialog, which it must close.
void WithDialog(AppFixture& f, const std::function<void(QDialog&)>& act)
{
    QVERIFY2(WorkModalDialog([&f] { f.Command("action_OptionsPublicHolidays"); }, act),
             "the Public Holidays dialog was not shown and closed");
}

// Chooses `country`, found through the country filter with `search`, then
// its `region`, and confirms.
void ChooseRegion(AppFixture& f, const char* search, const char* country, const char* region)
{
    WithDialog(f, [&](QDialog& dialog) {
        QTest::keyClicks(Named<QLineEdit>(dialog, "countryFilter"), QString::fromLatin1(search));
        auto* countries = Named<QListWidget>(dialog, "countryList");
        int shown = 0;
        for (int row = 0; row < countries->count(); ++row)
            shown += countries->item(row)->isHidden() ? 0 : 1;
        QCOMPARE(shown, 1);
        QVERIFY(PickCode(*countries, QString::fromLatin1(country)));
        QVERIFY(PickCode(*Named<QListWidget>(dialog, "regionList"), QString::fromLatin1(region)));
        Named<QPushButton>(dialog, "okButton")->click();
    });
}

// Outlines the date with the keyboard, as the arrow keys leave it.
void Outline(AppFixture& f, const tembrik::Date& date)
{
    f.View().DrawHoverFrame(*f.Doc().GetYearGrid().CellOf(date.month - 1, date.day));
}

QString DayNameForScreenReader(AppFixture& f, const tembrik::Date& date)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&f.View());
    const int index = tembrik::GetDayNumber(date) - tembrik::GetDayNumber(date.year, 1, 1);
    return view->child(index)->text(QAccessible::Name);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A feed with a yearly holiday, a one-off closure day and a meeting at a time
// of day, which cannot be a holiday.
const QByteArray kFeed = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                         "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20200501\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Labour Day\r\n"
                         "END:VEVENT\r\n"
                         "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20261224\r\nSUMMARY:Closed\r\nEND:VEVENT\r\n"
                         "BEGIN:VEVENT\r\nDTSTART:20260312T090000Z\r\nSUMMARY:Meeting\r\nEND:VEVENT\r\n"
                         "END:VCALENDAR\r\n";

}  // namespace

class PublicHolidaysTest : public QObject {
    Q_OBJECT

private slots:
    void bavariaShowsEpiphanyMarkedAndNamed()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Doc().SetYear(2026);
        QCOMPARE(FlagOf(f, kEpiphany), 0);
        ChooseRegion(f, "germ", "DE", "DE-BY");
        QCOMPARE(f.Doc().GetCalendar().region, std::string("DE-BY"));
        QCOMPARE(f.Doc().GetCalendar().regionTypes, tembrik::kPublicHoliday);
        QVERIFY(f.Doc().IsModified());
        QCOMPARE(FlagOf(f, kEpiphany), tembrik::kRegionHoliday);
        // Corpus Christi is Bavarian, not German: a Thursday marked too.
        QCOMPARE(FlagOf(f, {2026, 6, 4}), tembrik::kRegionHoliday);
        // A Sunday stays a holiday of the rules, unmarked.
        QCOMPARE(FlagOf(f, {2026, 1, 4}), 1);

        Outline(f, kEpiphany);
        QCOMPARE(f.Frame().statusBar()->currentMessage(), QStringLiteral("Epiphany (Heilige Drei Könige)"));
        QCOMPARE(DayNameForScreenReader(f, kEpiphany),
                 QStringLiteral("6 January 2026, holiday, Epiphany (Heilige Drei Könige)"));
        Outline(f, {2026, 1, 7});
        QCOMPARE(f.Frame().statusBar()->currentMessage(), QString());

        // Beyond the table's years the status bar says so rather than showing none.
        f.Doc().SetYear(2250);
        Outline(f, {2250, 1, 6});
        QCOMPARE(f.Frame().statusBar()->currentMessage(), QStringLiteral("no public holiday data for 2250"));
        f.Doc().SetYear(2026);

        f.Command("action_EditUndo");
        QCOMPARE(f.Doc().GetCalendar().region, std::string());
        QCOMPARE(FlagOf(f, kEpiphany), 0);
        QVERIFY(!f.Doc().IsModified());
        f.Command("action_EditRedo");
        QCOMPARE(f.Doc().GetCalendar().region, std::string("DE-BY"));
        QCOMPARE(FlagOf(f, kEpiphany), tembrik::kRegionHoliday);

        // The dialog opens on the calendar's choice; None takes it away.
        WithDialog(f, [](QDialog& dialog) {
            QCOMPARE(Named<QListWidget>(dialog, "countryList")->currentItem()->data(Qt::UserRole).toString(), "DE");
            QCOMPARE(Named<QListWidget>(dialog, "regionList")->currentItem()->data(Qt::UserRole).toString(), "DE-BY");
            QCOMPARE(Named<QListWidget>(dialog, "regionList")->currentItem()->text(), QStringLiteral("Bayern"));
            Named<QPushButton>(dialog, "noneButton")->click();
        });
        QCOMPARE(f.Doc().GetCalendar().region, std::string());
        QCOMPARE(FlagOf(f, kEpiphany), 0);
        f.Command("action_EditUndo");
        QCOMPARE(FlagOf(f, kEpiphany), tembrik::kRegionHoliday);

        // The user's own working day decides alone: neither red nor marked.
        QCOMPARE(f.Doc().SetSingleDay(kEpiphany, false), tembrik::SingleDayOutcome::kApplied);
        QCOMPARE(FlagOf(f, kEpiphany), 0);
    }

    // The region's days count wherever the window counts: the period, the
    // working-day sum and the months of a period.
    void regionDaysCountInTheDateBar()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Doc().SetYear(2026);
        ChooseRegion(f, "germ", "DE", "DE-BY");
        // Monday 5 January 2026 + 1 working day: Epiphany (Tuesday) is skipped.
        Named<QLineEdit>(f.Frame(), "firstDateEdit")->setText(QStringLiteral("1.5.2026"));
        Named<QSpinBox>(f.Frame(), "workingDaysSpinBox")->setValue(1);
        Named<QPushButton>(f.Frame(), "addWorkingDaysButton")->click();
        QCOMPARE(Named<QLabel>(f.Frame(), "workingDaysResultLabel")->text(), QStringLiteral("1.7.2026"));
        // 1 to 11 January: 1 January, Epiphany and the Sundays 4 and 11.
        Named<QLineEdit>(f.Frame(), "firstDateEdit")->setText(QStringLiteral("1.1.2026"));
        Named<QLineEdit>(f.Frame(), "secondDateEdit")->setText(QStringLiteral("1.11.2026"));
        QCOMPARE(Named<QLabel>(f.Frame(), "holidaysCounterLabel")->text(),
                 QStringLiteral("Of the 11 days: 4 holidays, 7 working days"));
    }

    // The kinds of days that count; without one, OK cannot be pressed.
    void typesChooseWhichDaysCount()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Doc().SetYear(2026);
        WithDialog(f, [](QDialog& dialog) {
            auto* ok = Named<QPushButton>(dialog, "okButton");
            QVERIFY(!ok->isEnabled());  // no country yet
            QVERIFY(PickCode(*Named<QListWidget>(dialog, "countryList"), "DE"));
            QVERIFY(ok->isEnabled());
            Named<QCheckBox>(dialog, "publicCheckBox")->setChecked(false);
            QVERIFY(!ok->isEnabled());
            Named<QCheckBox>(dialog, "observanceCheckBox")->setChecked(true);
            ok->click();
        });
        QCOMPARE(f.Doc().GetCalendar().region, std::string("DE"));
        QCOMPARE(f.Doc().GetCalendar().regionTypes, tembrik::kObservance);
        QCOMPARE(FlagOf(f, {2026, 1, 1}), 0);  // New Year's Day is public, not counted
    }

    // A region saved with the calendar comes back with its days on open;
    // a file without one is written back byte for byte.
    void regionIsKeptInTheFileAndOthersStayAsTheyWere()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Doc().SetYear(2026);
        ChooseRegion(f, "germ", "DE", "DE-BY");
        const QString withRegion = f.SaveCalendarAs(QStringLiteral("bavaria.cal"), 2026, tembrik::kOrderDayMonthYear);
        QVERIFY(f.Restart({withRegion}));
        QCOMPARE(f.Doc().GetCalendar().region, std::string("DE-BY"));
        QCOMPARE(FlagOf(f, kEpiphany), tembrik::kRegionHoliday);
        QVERIFY(!f.Doc().IsModified());

        // The bytes of a calendar with two rules and no blocks.
        const QByteArray plain = ReadFile(withRegion).left(13 + 52);
        QByteArray twoRules = plain;
        twoRules[9] = 1;
        twoRules += plain.mid(13, 52);
        const QString path = f.FilePath(QStringLiteral("plain.cal"));
        QVERIFY(WriteFile(path, twoRules));
        QVERIFY(f.Restart({path}));
        const QString again = f.FilePath(QStringLiteral("plain again.cal"));
        f.fileNames << again;
        f.Command("action_FileSaveAs");
        QCOMPARE(ReadFile(again), twoRules);
        QVERIFY(f.messages.isEmpty());
    }

    void importAddsTheFeedAfterConfirmation()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Doc().SetYear(2026);
        const QString feed = f.FilePath(QStringLiteral("feed.ics"));
        QVERIFY(WriteFile(feed, kFeed));

        // No: nothing changes.
        f.fileNames << feed;
        f.answers << QMessageBox::No;
        f.Command("action_FileImportHolidays");
        QCOMPARE(f.messages.size(), 1);
        const QString question = f.messages.takeFirst();
        QVERIFY2(question.startsWith("Add 2 holidays from " + feed), qPrintable(question));
        QVERIFY2(question.contains("5.1.2026  Labour Day\n12.24.2026  Closed"), qPrintable(question));
        QVERIFY2(question.contains("\"Meeting\""), qPrintable(question));
        QVERIFY(f.Doc().GetCalendar().namedDays.empty());
        QVERIFY(!f.Doc().IsModified());

        f.fileNames << feed;
        f.answers << QMessageBox::Yes;
        f.Command("action_FileImportHolidays");
        const std::vector<tembrik::NamedHoliday> expected{{{2026, 5, 1}, "Labour Day"}, {{2026, 12, 24}, "Closed"}};
        QCOMPARE(f.Doc().GetCalendar().namedDays, expected);
        QCOMPARE(FlagOf(f, {2026, 5, 1}), 1);  // a named day: red, not marked
        Outline(f, {2026, 12, 24});
        QCOMPARE(f.Frame().statusBar()->currentMessage(), QStringLiteral("Closed"));

        // Again: nothing is new, and nothing is asked.
        f.messages.clear();
        f.fileNames << feed;
        f.Command("action_FileImportHolidays");
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].contains("holds no holidays that the calendar lacks"), qPrintable(f.messages[0]));

        f.Command("action_EditUndo");
        QVERIFY(f.Doc().GetCalendar().namedDays.empty());
        QCOMPARE(FlagOf(f, {2026, 5, 1}), 0);
    }

    // What cannot be imported is told, and the calendar stays as it was.
    void importRefusalsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        QTest::newRow("not iCalendar") << QByteArray("hello\n") << QString("Nothing was added.");
        QTest::newRow("timed events only")
            << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20260312T090000Z\r\nSUMMARY:Meeting\r\n"
                          "END:VEVENT\r\nEND:VCALENDAR\r\n")
            << QString("\"Meeting\"");
        QTest::newRow("over the size limit")
            << QByteArray(static_cast<qsizetype>(tembrik::kLargestICalendarImport) + 1, ' ')
            << QString("is larger than 4 MiB: nothing was read from it.");
    }
    void importRefusalsChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        AppFixture f;
        QVERIFY(f.Start());
        const QString path = f.FilePath(QStringLiteral("in.ics"));
        QVERIFY(WriteFile(path, bytes));
        f.fileNames << path;
        f.Command("action_FileImportHolidays");
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].contains(told), qPrintable(f.messages[0]));
        QVERIFY(f.Doc().GetCalendar().namedDays.empty());
        QVERIFY(!f.Doc().IsModified());
        QVERIFY(!f.Doc().CanUndo());
    }
};

QTEST_MAIN(PublicHolidaysTest)
#include "PublicHolidaysTest.moc"

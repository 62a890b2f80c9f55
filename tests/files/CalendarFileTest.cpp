/*
 * Tests how a calendar document is written to and read from its file through the fixture's file
 * commands. The cases cover the exact bytes of a save, a full rule table going out and back, edge
 * values that still load, damaged files refused without any change, rereading the open file,
 * failed saves, and blocks after the rules kept through a save. Expected files are built either by
 * patching kNewCalendar or with the CalendarFileBytes helpers, then written into a per-test
 * temporary folder and opened. Snapshot captures every value a load may change, so a refused load
 * can be compared field by field afterwards. Most tests also check the prompter's messages, the
 * view's update count and the reported date orders.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

#include "document/CalendarDocument.h"
#include "tests/calendar/CalendarFileBytes.h"
#include "tests/document/DocFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using tembrik::HolidayRule;
using tembrik::Rule;

// A new calendar saved at once: year 2000, ".", date order 2, last rule index 0,
// rule 0 from 1/1/1 to 31/12/2999 with only Sunday.
const QByteArray kNewCalendar = QByteArray::fromHex(
    "D0070000" "2E" "02000000" "00000000"
    "01000000" "01000000" "01000000" "1F000000" "0C000000" "B70B0000"
    "01000000" "00000000" "00000000" "00000000" "00000000" "00000000" "00000000");

// Converts the byte helpers' std::string output so it can be compared with what ReadFileBytes
// returns.
QByteArray QBytes(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes);
}

// A rule's record, its fields taken by name.
QByteArray Record(const HolidayRule& rule)
{
    // Goes through FileRuleOf and RuleRecordBytes, so the expected record is laid out by the test
    // helpers and not by the document's own writer.
    return QBytes(RuleRecordBytes(FileRuleOf(rule)));
}

// Everything a load may change, to show that a refused file changed nothing.
struct Snapshot {
    // Copies every value at construction, the whole rule table included, so later changes to the
    // document cannot reach the snapshot.
    Snapshot(const CalendarDocument& doc, const FileCommands& files)
        : year(doc.GetYear()), order(doc.GetDateOrder()), separator(doc.GetSeparator()), table(doc.GetRuleTable()),
          grid(doc.GetYearGrid()), path(files.Path()), title(files.Title()), modified(doc.IsModified())
    {
    }

    void ExpectSame(const CalendarDocument& doc, const FileCommands& files) const
    {
        EXPECT_EQ(doc.GetYear(), year);
        EXPECT_EQ(doc.GetDateOrder(), order);
        EXPECT_EQ(doc.GetSeparator(), separator);
        EXPECT_EQ(doc.GetRuleTable().lastRuleIndex, table.lastRuleIndex);
        // Compares all rule slots, not only those up to lastRuleIndex, so a load that touched an
        // unused slot would show.
        EXPECT_TRUE(std::equal(table.rules.begin(), table.rules.end(), doc.GetRuleTable().rules.begin()));
        EXPECT_EQ(doc.GetYearGrid(), grid);
        EXPECT_EQ(files.Path(), path);
        EXPECT_EQ(files.Title(), title);
        EXPECT_EQ(doc.IsModified(), modified);
    }

    // Public so a test can adjust the expected path, title and flag before ExpectSame, as
    // EmptyFileOpensAndChangesNothing does.
    std::int32_t year, order;
    char separator;
    tembrik::RuleTable table;
    tembrik::YearGrid grid;
    tembrik::FilePath path;
    QString title;
    bool modified;
};

class CalendarFileTest : public DocFixture {
protected:
    QString PathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // The path of a new file with these bytes; empty when it could not be written.
    QString FileWith(const QString& name, const QByteArray& bytes) const
    {
        // Callers that depend on the file existing assert the path is not empty, as
        // EmptyFileOpensAndChangesNothing does.
        return WriteFileBytes(PathOf(name), bytes) ? PathOf(name) : QString();
    }

    // Fills the table with 100 rules whose fields all differ.
    void FillTable()
    {
        EditCalendar([](tembrik::CalendarFile& calendar) {
            for (int i = 0; i < tembrik::kRuleCount; ++i) {
                // Each rule takes thirteen consecutive values starting at i*13+1, so rule 0 holds
                // 1 to 13 and rule 99 holds 1288 to 1300; no two fields share a value, and a
                // record read from the wrong place would not match.
                const std::int32_t n = i * 13;
                calendar.table.rules[static_cast<std::size_t>(i)] = Rule(
                    n + 1, n + 2, n + 3, n + 4, n + 5, n + 6, {n + 7, n + 8, n + 9, n + 10, n + 11, n + 12, n + 13});
            }
            // Puts every slot in use, so a save writes all of them; FullTableRoundTrip reads this
            // back as index 99.
            calendar.table.lastRuleIndex = tembrik::kLastRuleSlot;
        });
    }

    // A calendar that differs from a new one in every field a file holds.
    void ApplyFixtureChanges()
    {
        // Saving first gives the document the path "mine" and its title, so the snapshots can show
        // that a refused file keeps them.
        ASSERT_TRUE(SaveAs(PathOf("mine")));
        m_doc.SetDateOrder(tembrik::kOrderYearMonthDay);
        EditCalendar([](tembrik::CalendarFile& calendar) {
            calendar.year = 1999;
            calendar.separator = '-';
            // Two rules in use instead of one, so a refused load that fell back to a new table
            // would differ from the snapshot.
            calendar.table.lastRuleIndex = 1;
            calendar.table.rules[1] = Rule(1, 1, 1999, 31, 12, 1999, {0, 1, 1, 1, 1, 1, 0});
        });
    }

    // Each test gets its own folder, removed with the fixture, so names such as "damaged" can be
    // reused from test to test.
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(CalendarFileTest, NewCalendarSavesItsSixtyFiveBytes)
{
    // Starts from the state OpenFile gives for an empty name, which the expected bytes show to be
    // the new calendar.
    m_files.OpenFile({});
    const QString path = PathOf("new.cal");
    ASSERT_TRUE(SaveAs(path));
    // 65 bytes: the 13-byte header followed by one 52-byte rule record.
    EXPECT_EQ(ReadFileBytes(path), kNewCalendar);
    EXPECT_EQ(Path(), path);
    EXPECT_EQ(m_files.Title(), "new.cal");
    EXPECT_TRUE(m_prompter.messages.isEmpty());
}

TEST_F(CalendarFileTest, RuleRecordsMapFieldsByName)
{
    EditCalendar([](tembrik::CalendarFile& calendar) {
        calendar.table.rules[0] = Rule(1, 2, 3, 4, 5, 6, {7, 8, 9, 10, 11, 12, 13});
        calendar.separator = '/';
        calendar.year = 1;
    });
    ASSERT_TRUE(SaveAs(PathOf("fields")));
    // Arguments are year, separator, date order and rules; order 2 is what the document holds
    // before any change.
    const std::string expected = CalendarFileBytes(1, '/', 2, {{1, 2, 3, 4, 5, 6, {7, 8, 9, 10, 11, 12, 13}}});
    EXPECT_EQ(ReadFileBytes(PathOf("fields")), QBytes(expected));
    // The fourth constructor argument lands in endDay, which ties the positional Rule arguments to
    // the named fields the expected bytes were built from.
    EXPECT_EQ(m_doc.GetRuleTable().rules[0].endDay, 4);
}

TEST_F(CalendarFileTest, FullTableRoundTrip)
{
    FillTable();
    m_doc.SetYear(2999);
    m_doc.SetDateOrder(tembrik::kOrderYearMonthDay);
    const QString path = PathOf("full.cal");
    ASSERT_TRUE(SaveAs(path));
    const QByteArray bytes = ReadFileBytes(path);
    // 13 header bytes plus 100 records of 52 bytes each: 13 + 5200 = 5213.
    ASSERT_EQ(bytes.size(), 5213);
    EXPECT_EQ(bytes.right(52), Record(m_doc.GetRuleTable().rules[99]));

    CalendarDocument loaded;
    ScriptedPrompter prompter;
    // A separate document with its own prompter, so nothing of m_doc's state can make the round
    // trip look right.
    FileCommands files(loaded, prompter, m_settings, {});
    // QFile::encodeName gives the name as the local file-system bytes that FilePath holds.
    ASSERT_TRUE(files.OpenFile(tembrik::FilePath(QFile::encodeName(path).toStdString())));
    EXPECT_EQ(loaded.GetYear(), 2999);
    // Set through kOrderYearMonthDay before the save and read back as 3.
    EXPECT_EQ(loaded.GetDateOrder(), 3);
    EXPECT_EQ(loaded.GetRuleTable().lastRuleIndex, 99);
    EXPECT_TRUE(std::equal(loaded.GetRuleTable().rules.begin(), loaded.GetRuleTable().rules.end(),
                           m_doc.GetRuleTable().rules.begin()));
    EXPECT_TRUE(m_prompter.messages.isEmpty());
}

TEST_F(CalendarFileTest, LoadReplacesRulesUpToTheLastIndex)
{
    FillTable();
    // All 100 slots hold distinct rules while only slot 0 is in use, so a load of three rules must
    // replace slots 0 to 2 and leave slot 3 alone.
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.table.lastRuleIndex = 0; });
    const HolidayRule untouched = m_doc.GetRuleTable().rules[3];
    std::vector<FileRule> rules;
    for (int i = 0; i < 3; ++i)
        rules.push_back({1, 1, 2015 + i, 31, 12, 2015 + i, {0, 0, 0, 0, 0, 1, 1}});
    const std::string bytes = CalendarFileBytes(2015, '-', 1, rules);
    // Marking the document modified and zeroing the count lets the test see that the load clears
    // the flag and sends exactly one update.
    MarkModified();
    m_view.updates = 0;

    ASSERT_TRUE(Open(FileWith("three", QBytes(bytes))));
    EXPECT_EQ(m_doc.GetYear(), 2015);
    EXPECT_EQ(m_doc.GetSeparator(), '-');
    EXPECT_EQ(m_doc.GetDateOrder(), 1);
    EXPECT_EQ(m_doc.GetRuleTable().lastRuleIndex, 2);
    EXPECT_EQ(m_doc.GetRuleTable().rules[2], Rule(1, 1, 2017, 31, 12, 2017, {0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(m_doc.GetRuleTable().rules[3], untouched);
    EXPECT_EQ(Path(), PathOf("three"));
    EXPECT_FALSE(m_doc.IsModified());

    // After the load: the grid holds 2015 under the loaded rules, the views were told
    // and the new date order was reported.
    tembrik::YearGrid expected{};
    // The expected grid is built separately from the loaded table, so a stale grid from before the
    // load would not match.
    tembrik::BuildYearGrid(m_doc.GetRuleTable(), 2015, expected);
    EXPECT_EQ(m_doc.GetYearGrid(), expected);
    EXPECT_EQ(m_view.Updates(), 1);
    EXPECT_EQ(LastReportedOrder(), 1);
}

TEST_F(CalendarFileTest, LoadedSeparatorIsWrittenAndSavedBack)
{
    QByteArray bytes = kNewCalendar;
    // Byte 4 follows the 4-byte year and holds the separator.
    bytes[4] = '/';
    ASSERT_TRUE(Open(FileWith("slash", bytes)));
    std::string text;
    // With date order 2 the date is written month first: year 2000, month 3, day 5 gives
    // "3/5/2000".
    ASSERT_TRUE(m_doc.FormatDate(text, {2000, 3, 5}));
    EXPECT_EQ(text, "3/5/2000");
    ASSERT_TRUE(SaveAs(PathOf("again")));
    // The separator goes back into byte 4, so the saved file matches the opened one byte for byte.
    EXPECT_EQ(ReadFileBytes(PathOf("again")), bytes);
}

TEST_F(CalendarFileTest, EdgeValuesAreAccepted)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::int32_t order;
    };
    // The year limits 2999 and 1, date orders 1 and 3, no rules at all, and 7 trailing bytes that
    // form no block.
    const Case cases[] = {
        {"no rules in use", QBytes(CalendarFileBytes(2999, ';', 1, {})), 1},
        {"first year, order 3", QBytes(CalendarFileBytes(1, '.', 3, {{0, 0, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0}}})), 3},
        {"extra bytes", kNewCalendar + QByteArray(7, '\xFF'), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes a file named after it, so the later part can open "no rules in use" and
        // "extra bytes" again.
        EXPECT_TRUE(Open(FileWith(c.name, c.bytes)));
        EXPECT_EQ(LastReportedOrder(), c.order);
    }
    // Bytes after the rules that are no block load the rules, and are told of.
    ASSERT_EQ(m_prompter.messages.size(), 1);
    EXPECT_TRUE(m_prompter.messages[0].contains("extra bytes is damaged after its holiday rules"))
        << m_prompter.messages[0].toStdString();

    // Without rules in use every day of the year is a working day, and saving drops extra bytes.
    ASSERT_TRUE(Open(PathOf("no rules in use")));
    // A fresh document set to year 2999 supplies the day numbers each cell should show.
    CalendarDocument sameYear;
    sameYear.SetYear(2999);
    for (int month = 0; month < tembrik::kMonths; ++month) {
        for (int column = 0; column < tembrik::kWeekdays; ++column) {
            for (int row = 0; row < tembrik::kWeekRows; ++row) {
                SCOPED_TRACE(testing::Message() << "month " << month << " column " << column << " row " << row);
                const tembrik::GridCell cell{month, column, row};
                EXPECT_EQ(m_doc.GetYearGrid().DayAt(cell), sameYear.GetYearGrid().DayAt(cell));
                EXPECT_EQ(m_doc.GetYearGrid().HolidayAt(cell), 0);
            }
        }
    }
    // Saving over the same name writes only the 65 bytes of header and rule, so the trailing bytes
    // are gone from the file.
    ASSERT_TRUE(Open(PathOf("extra bytes")));
    ASSERT_TRUE(SaveAs(PathOf("extra bytes")));
    EXPECT_EQ(ReadFileBytes(PathOf("extra bytes")), kNewCalendar);
}

TEST_F(CalendarFileTest, DamagedFilesAreRefusedWholly)
{
    // Overwrites one 4-byte integer field of kNewCalendar at the given byte offset.
    const auto withInt = [](int offset, std::int32_t value) {
        QByteArray bytes = kNewCalendar;
        bytes.replace(offset, 4, QBytes(Int32Bytes(value)));
        return bytes;
    };
    // Each value a calendar file may not hold is the calendar's own test; here
    // one file of each kind of damage reaches the document.
    const QByteArray promisesTwo = QBytes(CalendarHeaderBytes(2000, '.', 2, 1)) + kNewCalendar.mid(13);
    const std::pair<const char*, QByteArray> cases[] = {
        {"header without its last byte", kNewCalendar.left(12)},
        {"rule record cut short", kNewCalendar.left(64)},
        {"more rules promised than follow", promisesTwo},
        {"year 3000", withInt(0, 3000)},
        {"last rule index huge", withInt(9, 0x7FFFFFFF)},
    };
    // Done once; each case then takes its own snapshot, so a change left by one case would not
    // hide a fault in the next.
    ApplyFixtureChanges();
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Messages, asked questions and reported orders are cleared, and the update count is
        // taken, so each case's results stand alone.
        m_prompter.messages.clear();
        m_prompter.asked.clear();
        const Snapshot before(m_doc, m_files);
        const int updates = m_view.Updates();
        m_reportedOrders.clear();
        EXPECT_FALSE(Open(FileWith("damaged", bytes)));
        // Exactly one message, naming the file; no partial load is reported.
        EXPECT_EQ(m_prompter.messages, QStringList{"Unexpected file format in " + PathOf("damaged") + "."});
        before.ExpectSame(m_doc, m_files);
        EXPECT_EQ(m_view.Updates(), updates);
        EXPECT_TRUE(m_reportedOrders.empty());
    }
}

TEST_F(CalendarFileTest, EmptyFileOpensAndChangesNothing)
{
    ApplyFixtureChanges();
    // Writes a zero-length file, which Open accepts.
    const QString path = FileWith("empty", {});
    ASSERT_FALSE(path.isEmpty());
    // Only the name and the modified flag change: the calendar is the one shown before.
    Snapshot expected(m_doc, m_files);
    // The expected path holds the same encoded bytes that Open stores.
    expected.path = tembrik::FilePath(QFile::encodeName(path).toStdString());
    expected.title = "empty";
    expected.modified = false;
    const int updates = m_view.Updates();
    m_reportedOrders.clear();
    // Succeeds with no message and no view update, taking over only the name and clearing the
    // flag.
    EXPECT_TRUE(Open(path));
    EXPECT_TRUE(m_prompter.messages.isEmpty());
    expected.ExpectSame(m_doc, m_files);
    EXPECT_EQ(m_view.Updates(), updates);
    EXPECT_TRUE(m_reportedOrders.empty());
}

TEST_F(CalendarFileTest, OwnFileIsReadAgainOnlyWhenChangedOnDisk)
{
    const QString own = FileWith("cal", kNewCalendar);
    ASSERT_TRUE(Open(own));
    m_doc.SetYear(1999);
    MarkModified();
    QByteArray other = kNewCalendar;
    // Changing the year field's first byte makes the file hold year 1793, so a reread shows in
    // GetYear.
    other[0] = '\x01';
    ASSERT_TRUE(QFile::link(own, PathOf("link")));

    // The same file reached directly, through a symbolic link and through a "./" step; none of
    // them rereads it while it is unchanged on disk, so the edited year 1999 and the modified flag
    // survive.
    for (const QString& path : {own, PathOf("link"), QDir(m_dir.path()).filePath("./cal")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(Open(path));
        EXPECT_EQ(m_doc.GetYear(), 1999);
        EXPECT_TRUE(m_doc.IsModified());
    }

    // Changed by another program, it is read again (the window asks first).
    ASSERT_TRUE(WriteFileBytes(PathOf("new"), other));
    // Replaces the file under the same name with a different one, as another program saving over
    // it would.
    ASSERT_EQ(::rename(QFile::encodeName(PathOf("new")).constData(), QFile::encodeName(own).constData()), 0);
    EXPECT_TRUE(Open(own));
    EXPECT_EQ(m_doc.GetYear(), 1793);
    EXPECT_FALSE(m_doc.IsModified());

    // File names differ by case on this system: "CAL" is another file.
    const QString upper = FileWith("CAL", other);
    // On a file system where names differ by case, "CAL" is a different file: it is loaded and
    // becomes the document's path.
    EXPECT_TRUE(Open(upper));
    EXPECT_EQ(m_doc.GetYear(), 1793);
    EXPECT_EQ(Path(), upper);
}

TEST_F(CalendarFileTest, FailedSaveKeepsNameAndFlag)
{
    ASSERT_TRUE(SaveAs(PathOf("mine")));
    MarkModified();
    QDir(m_dir.path()).mkdir("folder");
    // The name of a folder cannot be saved to, so the save fails with an access message.
    EXPECT_FALSE(SaveAs(PathOf("folder")));
    EXPECT_EQ(m_prompter.messages, QStringList{"Access to " + PathOf("folder") + " was denied."});
    // The earlier name and the modified flag are kept, so the next Save still goes to "mine" and
    // the changes count as unsaved.
    EXPECT_EQ(Path(), PathOf("mine"));
    EXPECT_TRUE(m_doc.IsModified());
}

// The region, the named days and blocks of later versions after the rules go
// through an open, an edit of the rules and a save as they were.
TEST_F(CalendarFileTest, BlocksAfterTheRulesAreKeptThroughEditAndSave)
{
    tembrik::CalendarFile calendar = tembrik::NewCalendar();
    calendar.year = 2026;
    calendar.region = "DE-BY";
    calendar.namedDays = {{{2026, 12, 24}, "Betriebsruhe"}};
    calendar.otherBlocks = {{{'X', 'T', 'R', 'A'}, "later"}};
    const QByteArray bytes = QByteArray::fromStdString(tembrik::WriteCalendarFile(calendar));
    // Everything past the 65 bytes of a new calendar's header and single rule is the region, the
    // named days and the unknown block.
    const qsizetype blocks = bytes.size() - 65;
    ASSERT_GT(blocks, 0);
    ASSERT_TRUE(Open(FileWith("with blocks", bytes)));
    // The edit adds one rule record, so the saved file grows by one 52-byte record in front of the
    // blocks.
    ASSERT_EQ(m_doc.SetSingleDay({2026, 6, 1}, true), tembrik::SingleDayOutcome::kApplied);
    ASSERT_TRUE(SaveAs(PathOf("with blocks")));
    const QByteArray saved = ReadFileBytes(PathOf("with blocks"));
    EXPECT_EQ(saved.size(), 65 + 52 + blocks);
    // The blocks come back byte for byte at the end of the saved file.
    EXPECT_EQ(saved.right(blocks), bytes.right(blocks));
}

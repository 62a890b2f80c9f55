// Loads arbitrary bytes as a calendar file into a new document, once from
// memory and once as a real file through the document's Open, as the window and
// the command line open it.
// Checks: an accepted load holds values in range and stores back the header
// and rules it read, with blocks that read back the same; a refused load leaves the document exactly as it was. Open agrees with
// the load from memory (an empty file opens and changes nothing), shows a
// message exactly when it fails and clears the modified flag exactly when it
// succeeds. Then the year grid is built from a copy of the rule table that has
// an allocation of its own, so that AddressSanitizer sees any read outside the
// table.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "calendar/CalendarFile.h"
#include "calendar/CalendarHolidays.h"
#include "document/CalendarDocument.h"
#include "files/FileCommands.h"
#include "files/Prompter.h"
#include "files/UserSettings.h"

namespace {

constexpr int kHeaderSize = 13;
constexpr int kRecordSize = 52;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

QByteArray Stored(const CalendarDocument& doc)
{
    return QByteArray::fromStdString(tembrik::WriteCalendarFile(doc.GetCalendar()));
}

// Loads the bytes as the document's file loader does; false when they were refused.
bool Load(CalendarDocument& doc, const QByteArray& bytes)
{
    tembrik::CalendarFile calendar = doc.GetCalendar();
    if (tembrik::ReadCalendarFile(bytes.toStdString(), calendar) != tembrik::CalendarFileError::kNone)
        return false;
    doc.SetCalendar(calendar);
    return true;
}

// Counts the messages and answers Ok; asks for no file name.
class CountingPrompter : public Prompter {
public:
    QMessageBox::StandardButton AskWith(const QString&, QMessageBox::Icon, QMessageBox::StandardButtons,
                                        const ButtonTexts&) override
    {
        ++messages;
        return QMessageBox::Ok;
    }
    tembrik::FilePath AskOpenName() override { return {}; }
    tembrik::FilePath AskSaveName(const tembrik::FilePath&) override { return {}; }

    int messages = 0;
};

// Writes the bytes to a file and opens it as the window's Open does; false
// when Open refused it, with the number of messages shown in `messages`.
bool Open(CalendarDocument& doc, const QByteArray& bytes, int& messages)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("calendar"));
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();
    CountingPrompter prompter;
    const UserSettings settings;
    FileCommands files(doc, prompter, settings, {});
    const tembrik::FilePath name(QFile::encodeName(path).toStdString());
    const bool opened = files.OpenFile(name);
    Require(files.Path() == (opened ? name : tembrik::FilePath()));
    messages = prompter.messages;
    return opened;
}

void RequireInRange(const CalendarDocument& doc)
{
    Require(doc.GetYear() >= tembrik::kFirstYear && doc.GetYear() <= tembrik::kLastYear);
    Require(doc.GetDateOrder() >= tembrik::kOrderDayMonthYear && doc.GetDateOrder() <= tembrik::kOrderYearMonthDay);
    Require(doc.GetSeparator() != '\0' && (doc.GetSeparator() < '0' || doc.GetSeparator() > '9'));
    Require(doc.GetRuleTable().lastRuleIndex >= -1 && doc.GetRuleTable().lastRuleIndex <= tembrik::kLastRuleSlot);
}

}  // namespace

// The window's Open keeps a recovery copy on a timer, which wants an
// application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CalendarDocument doc;
    const QByteArray before = Stored(doc);
    const tembrik::YearGrid gridBefore = doc.GetYearGrid();

    const bool loaded = Load(doc, bytes);
    if (loaded) {
        RequireInRange(doc);
        // The header and the rules are stored back as they were read; the
        // blocks after them, as this version writes them, read back the same.
        const QByteArray after = Stored(doc);
        const qsizetype rules = kHeaderSize + kRecordSize * (doc.GetRuleTable().lastRuleIndex + 1);
        Require(after.size() >= rules && bytes.startsWith(after.left(rules)));
        CalendarDocument again;
        Require(Load(again, after) && Stored(again) == after);
    } else {
        Require(Stored(doc) == before);
        Require(doc.GetYearGrid() == gridBefore);
    }

    // Modified, with the calendar of a new one: two steps away from it and back.
    CalendarDocument opened;
    const std::int32_t order = opened.GetDateOrder();
    opened.SetDateOrder(order == tembrik::kOrderYearMonthDay ? tembrik::kOrderDayMonthYear : tembrik::kOrderYearMonthDay);
    opened.SetDateOrder(order);
    Require(opened.IsModified());
    int messages = 0;
    const bool fileOpened = Open(opened, bytes, messages);
    Require(fileOpened == (bytes.isEmpty() || loaded));
    // An opened file whose blocks after the rules are damaged is told of.
    tembrik::CalendarFile read = tembrik::NewCalendar();
    bool damaged = false;
    tembrik::ReadCalendarFile({bytes.constData(), static_cast<std::size_t>(bytes.size())}, read, &damaged);
    Require(messages == (fileOpened && !damaged ? 0 : 1));
    Require(opened.IsModified() != fileOpened);
    Require(Stored(opened) == Stored(doc));

    // No region's days without a table: the rules and the named days decide.
    tembrik::YearGrid grid{};
    tembrik::CalendarHolidays(doc.GetCalendar(), nullptr).BuildYearGrid(doc.GetYear(), grid);
    Require(grid == doc.GetYearGrid());
    return 0;
}

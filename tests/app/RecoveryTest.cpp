// Unsaved changes are kept in a recovery copy while the calendar is modified;
// the next start offers back the copy of a window that is gone, as a modified
// calendar under its file's name.
#include <QDir>
#include <QTest>

#include "AppFixture.h"
#include "calendar/CalendarFile.h"
#include "core/RecoveryFile.h"
#include "files/DocumentRecovery.h"
#include <QFile>
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

// What the user does with the changes.
enum class Step { Save, New, Close };

QStringList Copies(const AppFixture& f)
{
    return QDir(f.RecoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files | QDir::System);
}

// The state the one copy in the folder keeps; the date order 0 when there is none.
int KeptDateOrder(const AppFixture& f)
{
    const QStringList copies = Copies(f);
    tembrik::RecoveryState state;
    tembrik::CalendarFile calendar;
    calendar.dateOrder = 0;
    if (copies.size() == 1) {
        const QByteArray bytes = ReadFileBytes(QDir(f.RecoveryFolder()).filePath(copies.first()));
        if (tembrik::DecodeRecovery(bytes.toStdString(), state))
            tembrik::ReadCalendarFile(state.content, calendar);
    }
    return calendar.dateOrder;
}

// A calendar of 2024 in the order day, month, year, as its file holds it.
std::string ChangedCalendar()
{
    tembrik::CalendarFile calendar = tembrik::NewCalendar();
    calendar.year = 2024;
    calendar.dateOrder = tembrik::kOrderDayMonthYear;
    return tembrik::WriteCalendarFile(calendar);
}

// The copy a window left when it was killed (it had not made its lock yet).
bool LeaveCopy(const AppFixture& f, const QByteArray& bytes)
{
    return QDir().mkpath(f.RecoveryFolder()) &&
           WriteFileBytes(QDir(f.RecoveryFolder()).filePath(QStringLiteral("1-1.recovery")), bytes);
}

QByteArray CopyOf(const QString& path)
{
    const std::string bytes = QFile::encodeName(path).toStdString();
    return QByteArray::fromStdString(
        tembrik::EncodeRecovery({bytes, bytes.empty() ? tembrik::FileStamp{} : tembrik::StampOf(bytes), ChangedCalendar()}));
}

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void changesAreKeptUntilSavedOrDiscarded_data()
    {
        QTest::addColumn<Step>("step");
        QTest::newRow("saved") << Step::Save;
        QTest::newRow("discarded by New") << Step::New;
        QTest::newRow("discarded by closing") << Step::Close;
    }

    void changesAreKeptUntilSavedOrDiscarded()
    {
        QFETCH(Step, step);
        AppFixture f;
        QVERIFY(f.Start());
        const QString path = f.SaveCalendarAs(QStringLiteral("kept.cal"), 2000, 2);
        QVERIFY(Copies(f).isEmpty());

        f.Command("action_DateFormatDMY");
        QTRY_COMPARE(KeptDateOrder(f), 1);
        // A change of a calendar that is modified already is kept too.
        f.Command("action_DateFormatYMD");
        QTRY_COMPARE_WITH_TIMEOUT(KeptDateOrder(f), 3, 3 * DocumentRecovery::kWriteIntervalMs);

        switch (step) {
        case Step::Save:
            f.Command("action_FileSave");
            QCOMPARE(ReadFileBytes(path).at(5), '\x03');
            break;
        case Step::New:
            f.answers << QMessageBox::No;
            f.Command("action_FileNew");
            break;
        case Step::Close:
            // The window closes without saving, and the program ends.
            f.answers << QMessageBox::No;
            QVERIFY(f.Frame().close());
            QVERIFY(f.messages.contains(QStringLiteral("Save changes to kept.cal?")));
            QVERIFY(f.Restart());
            break;
        }
        QVERIFY(!f.Doc().IsModified());
        QVERIFY(Copies(f).isEmpty());
        QVERIFY(f.messages.filter(QStringLiteral("Restore them?")).isEmpty());
    }

    void copyOfAGoneWindowIsOffered_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        const QString named = QStringLiteral("Tembrik was closed with unsaved changes to kept.cal. Restore them?");
        QTest::newRow("restored") << true << int(QMessageBox::Yes) << named;
        QTest::newRow("declined") << true << int(QMessageBox::No) << named;
        QTest::newRow("untitled, restored")
            << false << int(QMessageBox::Yes)
            << QStringLiteral("Tembrik was closed with unsaved changes to Untitled. Restore them?");
    }

    void copyOfAGoneWindowIsOffered()
    {
        QFETCH(bool, named);
        QFETCH(int, answer);
        QFETCH(QString, question);
        AppFixture f;
        const QString path = f.FilePath(QStringLiteral("kept.cal"));
        QVERIFY(WriteFileBytes(path, QByteArray::fromStdString(tembrik::WriteCalendarFile(tembrik::NewCalendar()))));
        QVERIFY(LeaveCopy(f, CopyOf(named ? path : QString())));
        f.answers << QMessageBox::StandardButton(answer);

        QVERIFY(f.Start());
        QCOMPARE(f.messages.value(0), question);
        const bool restored = answer == QMessageBox::Yes;
        QCOMPARE(f.Doc().IsModified(), restored);
        QCOMPARE(f.Doc().GetDateOrder(), restored ? 1 : 2);
        QCOMPARE(f.Doc().GetYear(), restored ? 2024 : 2000);
        QCOMPARE(f.Frame().windowTitle(),
                 restored && named ? QStringLiteral("kept.cal[*] - Tembrik") : QStringLiteral("Untitled[*] - Tembrik"));
        QCOMPARE(f.Path(), restored && named ? path : QString());
        // A restored copy is this window's copy now; a declined one is gone.
        QCOMPARE(Copies(f).size(), restored ? 1 : 0);

        // The next start asks nothing: no window that is gone left a copy.
        f.messages.clear();
        f.answers << QMessageBox::No;  // to saving the restored changes
        QVERIFY(f.Restart());
        QVERIFY(f.messages.filter(QStringLiteral("Restore them?")).isEmpty());
        QVERIFY(Copies(f).isEmpty());
    }

    void savingRestoredChangesOverAFileChangedSinceAsksFirst()
    {
        AppFixture f;
        const QString path = f.FilePath(QStringLiteral("kept.cal"));
        QVERIFY(WriteFileBytes(path, QByteArray::fromStdString(tembrik::WriteCalendarFile(tembrik::NewCalendar()))));
        QVERIFY(LeaveCopy(f, CopyOf(path)));
        // Another program saves the file after the window was gone.
        tembrik::CalendarFile other = tembrik::NewCalendar();
        other.year = 1999;
        const QByteArray otherBytes = QByteArray::fromStdString(tembrik::WriteCalendarFile(other));
        QTest::qWait(10);  // a time of change of its own, to the nanosecond
        QVERIFY(WriteFileBytes(path, otherBytes));
        f.answers << QMessageBox::Yes;

        QVERIFY(f.Start());
        f.Command("action_FileSave");
        QVERIFY(f.messages.contains(QStringLiteral("kept.cal has been changed by another program. Overwrite it?")));
        QCOMPARE(ReadFileBytes(path), otherBytes);
        QVERIFY(f.Doc().IsModified());
    }

    void restoredChangesStayUnsavedThroughUndo()
    {
        AppFixture f;
        QVERIFY(LeaveCopy(f, CopyOf(QString())));
        f.answers << QMessageBox::Yes;
        QVERIFY(f.Start());
        QVERIFY(f.Doc().IsModified());

        f.Command("action_DateFormatYMD");
        f.Command("action_EditUndo");
        QCOMPARE(f.Doc().GetDateOrder(), 1);
        QVERIFY(f.Doc().IsModified());
        QTest::qWait(0);
        QCOMPARE(Copies(f).size(), 1);
    }

    void damagedCopyIsRemovedWithoutAQuestion()
    {
        AppFixture f;
        QVERIFY(LeaveCopy(f, CopyOf(QString()).chopped(1)));
        QVERIFY(f.Start());
        QVERIFY(f.messages.isEmpty());
        QVERIFY(Copies(f).isEmpty());
        QVERIFY(!f.Doc().IsModified());
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"

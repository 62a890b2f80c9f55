// Unsaved changes are kept in a recovery copy while the calendar is modified;
// the next start offers back the copy of a window that is gone, as a modified
// calendar under its file's name.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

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

// Why no copy can be kept.
enum class Refusal { NoHome, StateIsAFile, OpenToOthers };

// Sets an environment variable, or unsets it for a null value, until it goes.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_previous(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedVariable() { m_wasSet ? qputenv(m_name, m_previous) : qunsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    QByteArray m_previous;
    bool m_wasSet;
};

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
        QTest::addColumn<QString>("name");
        QTest::newRow("restored") << true << int(QMessageBox::Yes) << QStringLiteral("kept.cal");
        QTest::newRow("discarded") << true << int(QMessageBox::Discard) << QStringLiteral("kept.cal");
        QTest::newRow("later") << true << int(QMessageBox::Cancel) << QStringLiteral("kept.cal");
        QTest::newRow("untitled, restored") << false << int(QMessageBox::Yes) << QStringLiteral("Untitled");
    }

    void copyOfAGoneWindowIsOffered()
    {
        QFETCH(bool, named);
        QFETCH(int, answer);
        QFETCH(QString, name);
        AppFixture f;
        const QString path = f.FilePath(QStringLiteral("kept.cal"));
        QVERIFY(WriteFileBytes(path, QByteArray::fromStdString(tembrik::WriteCalendarFile(tembrik::NewCalendar()))));
        QVERIFY(LeaveCopy(f, CopyOf(named ? path : QString())));
        f.answers << QMessageBox::StandardButton(answer);

        QVERIFY(f.Start());
        const QString question = QStringLiteral("Tembrik was closed with unsaved changes to %1. Restore them?\n\n"
                                                "Discard deletes them; Later keeps them for the next start.")
                                     .arg(name);
        QCOMPARE(f.messages, QStringList{question});
        const ScriptedPrompter::Message& asked = f.prompter.asked.front();
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(asked.texts.value(QMessageBox::Yes), QStringLiteral("&Restore"));
        QCOMPARE(asked.texts.value(QMessageBox::Discard), QStringLiteral("&Discard"));
        QCOMPARE(asked.texts.value(QMessageBox::Cancel), QStringLiteral("&Later"));
        const bool restored = answer == QMessageBox::Yes;
        QCOMPARE(f.Doc().IsModified(), restored);
        QCOMPARE(f.Doc().GetDateOrder(), restored ? 1 : 2);
        QCOMPARE(f.Doc().GetYear(), restored ? 2024 : 2000);
        QCOMPARE(f.Frame().windowTitle(),
                 restored && named ? QStringLiteral("kept.cal[*] - Tembrik") : QStringLiteral("Untitled[*] - Tembrik"));
        QCOMPARE(f.Path(), restored && named ? path : QString());
        // A restored copy is this window's copy now, one put off waits; a
        // discarded one is gone.
        QCOMPARE(Copies(f).size(), answer == QMessageBox::Discard ? 0 : 1);

        // The next start asks again only about the copy put off.
        f.messages.clear();
        if (restored)
            f.answers << QMessageBox::No;  // to saving the restored changes
        f.answers << QMessageBox::Discard;
        QVERIFY(f.Restart());
        QCOMPARE(f.messages.filter(QStringLiteral("Restore them?")).size(), answer == QMessageBox::Cancel ? 1 : 0);
        QVERIFY(Copies(f).isEmpty());
    }

    // A file that cannot be opened, for which a copy of changes is left,
    // offers the copy in the same question.
    void unreadableFileOffersItsCopy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("restored") << int(QMessageBox::Yes);
        QTest::newRow("discarded") << int(QMessageBox::Discard);
    }

    void unreadableFileOffersItsCopy()
    {
        QFETCH(int, answer);
        AppFixture f;
        const QString path = f.WriteShortFile(QStringLiteral("kept.cal"), 7);
        QVERIFY(LeaveCopy(f, CopyOf(path)));
        f.answers << QMessageBox::StandardButton(answer);

        const bool restored = answer == QMessageBox::Yes;
        QCOMPARE(f.Start({path}), restored);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.value(0).startsWith(QStringLiteral("Unexpected file format in %1.\n\nTembrik was closed "
                                                                "with unsaved changes to kept.cal. Restore them?")
                                                     .arg(path)),
                 qPrintable(f.messages.value(0)));
        QCOMPARE(Copies(f).size(), restored ? 1 : 0);
        if (restored) {
            QCOMPARE(f.Doc().GetYear(), 2024);
            QVERIFY(f.Doc().IsModified());
            QCOMPARE(f.Path(), path);
        }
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

    void refusedCopyIsToldOnce_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no home") << Refusal::NoHome << QStringLiteral("there is no folder for them (HOME is not set).");
        QTest::newRow("state folder is a file") << Refusal::StateIsAFile << QStringLiteral("Not a directory");
        QTest::newRow("folder open to others") << Refusal::OpenToOthers << QStringLiteral("was denied: other users may write in the folder.");
    }

    // Where changes cannot be kept in a copy, the first change says why in
    // a message; the next ones say nothing more.
    void refusedCopyIsToldOnce()
    {
        QFETCH(Refusal, refusal);
        QFETCH(QString, cause);
        AppFixture f;
        const QString stateFile = f.FilePath(QStringLiteral("state"));
        QByteArray home = qgetenv("HOME");
        QByteArray state = qgetenv("XDG_STATE_HOME");
        switch (refusal) {
        case Refusal::NoHome:
            home = state = QByteArray();
            break;
        case Refusal::StateIsAFile:
            QVERIFY(WriteFileBytes(stateFile, "settings"));
            state = QFile::encodeName(stateFile);
            break;
        case Refusal::OpenToOthers:
            QVERIFY(QDir().mkpath(f.RecoveryFolder()));
            QVERIFY(::chmod(QFile::encodeName(f.RecoveryFolder()).constData(), 0777) == 0);
            break;
        }
        const ScopedVariable homeVariable("HOME", home);
        const ScopedVariable stateVariable("XDG_STATE_HOME", state);
        QVERIFY(f.Start());

        f.Command("action_DateFormatDMY");
        QTRY_COMPARE(f.messages.size(), 1);
        const QString message = f.messages.first();
        QVERIFY2(message.startsWith(QStringLiteral("Unsaved changes cannot be kept in a copy for after a crash: ")) &&
                     message.contains(cause) && message.endsWith(QStringLiteral(" Save your changes to keep them.")),
                 qPrintable(message));
        f.Command("action_DateFormatYMD");
        QTest::qWait(DocumentRecovery::kWriteIntervalMs + 500);
        QCOMPARE(f.messages.size(), 1);
    }

    void copyOutlivesADamagingSave_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("closed");
        QTest::newRow("damaged, closed without saving") << true << true;
        QTest::newRow("damaged, New without saving") << true << false;
        QTest::newRow("saved since, closed") << false << true;
    }

    // After a save that may have damaged the file, the copy of the changes
    // stays for the next start however the window goes on.
    void copyOutlivesADamagingSave()
    {
        QFETCH(bool, damaged);
        QFETCH(bool, closed);
        const QTemporaryDir folder;
        {
            CalendarDocument document;
            const DocumentFile file;
            DocumentRecovery recovery(document, file, folder.path().toStdString());
            QVERIFY(document.RestoreUnsaved(ChangedCalendar()));
            recovery.KeepForNextStart(true);
            if (!damaged)
                recovery.KeepForNextStart(false);
            if (!closed)
                document.MarkSaved();
        }
        std::vector<std::string> kept;
        for (tembrik::OrphanRecovery& orphan : tembrik::FindOrphanRecoveries(folder.path().toStdString()))
            kept.push_back(orphan.state.content);
        QCOMPARE(kept, damaged ? std::vector<std::string>{ChangedCalendar()} : std::vector<std::string>{});
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"

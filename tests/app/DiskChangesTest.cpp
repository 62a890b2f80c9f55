// Another window or program saves the calendar's file while this one has it
// open: coming back to the window reloads an unmodified calendar and says so
// in the status bar, and asks before a modified one loses its changes;
// opening the file again offers to reload it; a save over it asks first. A
// file emptied, removed or torn leaves the calendar as unsaved changes.
#include <QFile>
#include <QStatusBar>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

#include "AppFixture.h"
#include "calendar/CalendarFile.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

// What the user does after the other program saved the year 1999.
enum class Step { ComeBack, ComeBackTwice, OpenTheFileAgain, Save };

// The shown year stored in a calendar file: its first four bytes, little-endian.
int SavedYear(const QString& path)
{
    const QByteArray bytes = ReadFileBytes(path).left(4);
    int year = 0;
    for (int index = bytes.size() - 1; index >= 0; --index)
        year = (year << 8) | static_cast<unsigned char>(bytes.at(index));
    return year;
}

// What another program does to the file.
enum class Change { Empty, Remove, Tear, ReplaceByRename, SameSizeSameTime };

// A calendar file of `year`, as the program saves it.
QByteArray CalendarOf(int year)
{
    tembrik::CalendarFile calendar = tembrik::NewCalendar();
    calendar.year = year;
    calendar.dateOrder = 2;
    return QByteArray::fromStdString(tembrik::WriteCalendarFile(calendar));
}

// Sets the file's times back to `times` (access, modification).
bool SetTimes(const QString& path, const timespec (&times)[2])
{
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

bool MakeChange(Change change, const QString& path)
{
    switch (change) {
    case Change::Empty:
        return WriteFileBytes(path, {});
    case Change::Remove:
        return QFile::remove(path);
    case Change::Tear:
        return WriteFileBytes(path, CalendarOf(1999).left(9));
    case Change::ReplaceByRename:
        return WriteFileBytes(path + QStringLiteral(".new"), CalendarOf(1999)) &&
               ::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(), QFile::encodeName(path).constData()) == 0;
    case Change::SameSizeSameTime: {
        // A file system with times to the second: the same size, the same
        // inode and the same time of change as the window's own save.
        struct stat before {};
        if (::stat(QFile::encodeName(path).constData(), &before) != 0)
            return false;
        const timespec times[2] = {before.st_atim, before.st_mtim};
        return CalendarOf(1999).size() == before.st_size && WriteFileBytes(path, CalendarOf(1999)) &&
               SetTimes(path, times);
    }
    }
    return false;
}

}  // namespace

class DiskChangesTest : public QObject {
    Q_OBJECT

private slots:
    void changeByAnotherProgram_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("shownYear");
        QTest::addColumn<int>("fileYear");
        const QString reload = QStringLiteral("kept.cal has been changed by another program. Reload it?");
        const QString lose = reload + QStringLiteral(" Your changes would be lost.");
        const QString overwrite = QStringLiteral("kept.cal has been changed by another program. Overwrite it?");
        QTest::newRow("back to an unmodified calendar") << Step::ComeBack << false << 0 << QString() << 1999 << 1999;
        QTest::newRow("back to changes, reload") << Step::ComeBack << true << int(QMessageBox::Yes) << lose << 1999 << 1999;
        QTest::newRow("back to changes, keep") << Step::ComeBack << true << int(QMessageBox::No) << lose << 2024 << 1999;
        QTest::newRow("kept changes are not asked about again")
            << Step::ComeBackTwice << true << int(QMessageBox::No) << lose << 2024 << 1999;
        QTest::newRow("open the file again, reload")
            << Step::OpenTheFileAgain << false << int(QMessageBox::Yes) << reload << 1999 << 1999;
        QTest::newRow("open the file again, keep")
            << Step::OpenTheFileAgain << true << int(QMessageBox::No) << lose << 2024 << 1999;
        QTest::newRow("save over it, no") << Step::Save << true << int(QMessageBox::No) << overwrite << 2024 << 1999;
        QTest::newRow("save over it, yes") << Step::Save << true << int(QMessageBox::Yes) << overwrite << 2024 << 2024;
    }

    void changeByAnotherProgram()
    {
        QFETCH(Step, step);
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(int, shownYear);
        QFETCH(int, fileYear);
        AppFixture f;
        QVERIFY(f.Start());
        const QString path = f.SaveCalendarAs(QStringLiteral("kept.cal"), 2000, 2);
        // The other window: a document of its own, saving through the same path.
        CalendarDocument other;
        ScriptedPrompter otherPrompter;
        const UserSettings noSettings;
        FileCommands otherFiles(other, otherPrompter, noSettings, {});
        QVERIFY(otherFiles.OpenFile(tembrik::FilePath(QFile::encodeName(path).toStdString())));
        other.SetYear(1999);
        QVERIFY(otherFiles.Save());
        if (modified) {
            f.Doc().SetYear(2024);
            f.MarkModified();
        }
        f.messages.clear();
        if (answer != 0)
            f.answers << QMessageBox::StandardButton(answer);

        switch (step) {
        case Step::ComeBack:
            f.Files().OfferReload(false);
            break;
        case Step::ComeBackTwice:
            f.Files().OfferReload(false);
            f.Files().OfferReload(false);
            break;
        case Step::OpenTheFileAgain:
            f.fileNames << path;
            f.Command("action_FileOpen");
            break;
        case Step::Save:
            f.Command("action_FileSave");
            break;
        }

        QCOMPARE(f.messages, question.isEmpty() ? QStringList() : QStringList{question});
        QCOMPARE(f.Doc().GetYear(), shownYear);
        QCOMPARE(f.Doc().IsModified(), shownYear == 2024 && fileYear == 1999);
        QCOMPARE(SavedYear(path), fileYear);
        QCOMPARE(f.Path(), path);
    }

    void fileChangedWhileOpen_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("shownYear");
        QTest::addColumn<bool>("modified");
        const QString notSaved = QStringLiteral(": the calendar shown is not saved.");
        const QString reloaded = QStringLiteral("kept.cal was changed by another program and has been read again.");
        QTest::newRow("emptied") << Change::Empty << QString()
                                 << QStringLiteral("kept.cal was emptied by another program") + notSaved << 2000 << true;
        QTest::newRow("removed") << Change::Remove << QString()
                                 << QStringLiteral("kept.cal was removed by another program") + notSaved << 2000 << true;
        QTest::newRow("torn") << Change::Tear << QStringLiteral("Unexpected file format in %1.")
                              << QStringLiteral("kept.cal could not be read again") + notSaved << 2000 << true;
        QTest::newRow("replaced") << Change::ReplaceByRename << QString() << reloaded << 1999 << false;
        QTest::newRow("same size, same time") << Change::SameSizeSameTime << QString() << reloaded << 1999 << false;
    }

    // The user comes back to an unmodified calendar, twice: what the file
    // became is shown or kept as unsaved changes, and told once.
    void fileChangedWhileOpen()
    {
        QFETCH(Change, change);
        QFETCH(QString, warning);
        QFETCH(QString, status);
        QFETCH(int, shownYear);
        QFETCH(bool, modified);
        AppFixture f;
        QVERIFY(f.Start());
        const QString path = f.SaveCalendarAs(QStringLiteral("kept.cal"), 2000, 2);
        QVERIFY(!f.Doc().IsModified());
        f.messages.clear();
        QVERIFY(MakeChange(change, path));

        f.Files().OfferReload(false);
        f.Files().OfferReload(false);

        QCOMPARE(f.messages, warning.isEmpty() ? QStringList() : QStringList{warning.arg(path)});
        QCOMPARE(f.Frame().statusBar()->currentMessage(), status);
        QCOMPARE(f.Doc().GetYear(), shownYear);
        // Closing asks to save what the file no longer holds.
        QCOMPARE(f.Doc().IsModified(), modified);
        QCOMPARE(f.Path(), path);
    }

    // A change of the same size within the same second is no reason to
    // overwrite it without the question.
    void saveOverASameSecondChangeAsksFirst()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString path = f.SaveCalendarAs(QStringLiteral("kept.cal"), 2000, 2);
        f.Doc().SetYear(2024);
        f.MarkModified();
        QVERIFY(MakeChange(Change::SameSizeSameTime, path));
        f.messages.clear();
        f.answers << QMessageBox::No;

        f.Command("action_FileSave");
        QCOMPARE(f.messages, QStringList{QStringLiteral("kept.cal has been changed by another program. Overwrite it?")});
        QCOMPARE(ReadFileBytes(path), CalendarOf(1999));
        QVERIFY(f.Doc().IsModified());
    }
};

QTEST_MAIN(DiskChangesTest)
#include "DiskChangesTest.moc"

// Another window or program saves the calendar's file while this one has it
// open: coming back to the window reloads an unmodified calendar quietly and
// asks before a modified one loses its changes; opening the file again offers
// to reload it; a save over it asks first.
#include <QFile>
#include <QTest>

#include "AppFixture.h"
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
};

QTEST_MAIN(DiskChangesTest)
#include "DiskChangesTest.moc"

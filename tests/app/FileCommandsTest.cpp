// Start-up and the file commands: a new calendar or the file on the command
// line, the size limit, New, Open, the recent-file list across runs, the
// question to save changes, Exit and closing the window.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <functional>

#include "calendar/CalendarFile.h"
#include "tests/calendar/RuleFixture.h"

#include "AppFixture.h"
#include "frame/MessageBox.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

// The caption the window shows, with "*" for unsaved changes.
QString Caption(AppFixture& f)
{
    return f.Frame().windowHandle()->title();
}

// The texts of the recent-file entries the File menu shows.
QStringList RecentMenu(AppFixture& f)
{
    QStringList texts;
    for (const QAction* action : Named<QMenu>(f.Frame(), "menu_File")->actions()) {
        if (action->objectName().startsWith(QLatin1String("action_RecentFile")) && action->isVisible())
            texts << action->text();
    }
    return texts;
}

// The shown year stored in a calendar file, named by its bytes: its first
// four bytes, little-endian.
int SavedYear(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char bytes[4] = {};
    if (!file.read(bytes, sizeof bytes))
        return -1;
    int year = 0;
    for (int index = 3; index >= 0; --index)
        year = (year << 8) | static_cast<unsigned char>(bytes[index]);
    return year;
}

int SavedYear(const QString& path)
{
    return SavedYear(QFile::encodeName(path).toStdString());
}

QString MissingMessage(const QString& path)
{
    return QStringLiteral("%1 was not found.").arg(path);
}

// Files that cannot be opened as a calendar, and a name that names none.
enum class Unreadable { Missing, CutShort, Fifo, EmptyName };

void AddUnreadableRows()
{
    QTest::addColumn<Unreadable>("kind");
    QTest::newRow("missing file") << Unreadable::Missing;
    QTest::newRow("file cut short") << Unreadable::CutShort;
    // Nothing ever writes into the pipe: reading it would wait for ever.
    QTest::newRow("named pipe") << Unreadable::Fifo;
}

// Makes the file of that kind; answers its path and the message that refuses it.
QString MakeUnreadable(AppFixture& f, Unreadable kind, QString& message)
{
    switch (kind) {
    case Unreadable::Missing:
        message = MissingMessage(f.FilePath(QStringLiteral("none.cal")));
        return f.FilePath(QStringLiteral("none.cal"));
    case Unreadable::CutShort:
        message = QStringLiteral("Unexpected file format in %1.").arg(f.FilePath(QStringLiteral("short.cal")));
        return f.WriteShortFile(QStringLiteral("short.cal"), 12);
    case Unreadable::Fifo:
        message = f.FilePath(QStringLiteral("fifo.cal")) + QStringLiteral(" is not a regular file.");
        return MakeFifo(f.FilePath(QStringLiteral("fifo.cal"))) ? f.FilePath(QStringLiteral("fifo.cal")) : QString();
    case Unreadable::EmptyName:
        message = QStringLiteral("The calendar file name is empty.");
        return QString();
    }
    return {};
}

}  // namespace

// Drags `urls` over the window and drops them where the year is; answers
// whether the window took the drag.
bool DropOn(MainWindow& window, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPointF where = window.centralWidget()->geometry().center();
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithANewCalendar()
    {
        AppFixture f;
        QVERIFY(f.Start());
        // The view sits in a sunken edge in the middle of the frame.
        const auto* edge = qobject_cast<const QFrame*>(f.Frame().centralWidget());
        QVERIFY(edge && edge->isAncestorOf(&f.View()));
        QCOMPARE(edge->frameShadow(), QFrame::Sunken);
        QCOMPARE(f.View().size(), edge->contentsRect().size());
        QCOMPARE(f.View().GetDocument(), &f.Doc());
        QCOMPARE(Caption(f), QStringLiteral("Untitled - Tembrik"));
        QCOMPARE(f.Title(), QStringLiteral("Untitled"));
        QCOMPARE(f.Doc().GetYear(), 2000);
        QCOMPARE(Named<QLineEdit>(f.Frame(), "yearEdit")->text(), QStringLiteral("2000"));
        QVERIFY(f.Frame().isVisible());
        // The icon in every size of the desktop's icon theme, none enlarged.
        const QList<QSize> iconSizes = f.Frame().windowIcon().availableSizes();
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(iconSizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(RecentMenu(f), QStringList{"Recent File"});
        QVERIFY(f.messages.isEmpty());
        // The keys work the calendar at once, and its outline shows the focus.
        QVERIFY(f.Activate());
        QCOMPARE(QApplication::focusWidget(), &f.View());
        QVERIFY(f.View().OutlinedDay() == (tembrik::Date{2000, 1, 1}));
    }

    // A start without a file and File > New show the current year.
    void newCalendarShowsThisYear()
    {
        AppFixture f;
        {
            const TodayIs today("2026-12-15");
            QVERIFY(f.Start());
            QCOMPARE(f.Doc().GetYear(), 2026);
            QCOMPARE(Named<QLineEdit>(f.Frame(), "yearEdit")->text(), QStringLiteral("2026"));
        }
        f.Doc().SetYear(1999);
        f.Command("action_FileNew");
        QCOMPARE(f.Doc().GetYear(), 2000);
        QCOMPARE(Named<QLineEdit>(f.Frame(), "yearEdit")->text(), QStringLiteral("2000"));
    }

    void sizeLimitFitsTheCalendarAndItsBars()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const CalendarLayout& layout = f.View().GetLayout();
        const QSize limit(f.Frame().m_maxTrackWidth, f.Frame().m_maxTrackHeight);
        QCOMPARE(f.Frame().maximumSize(), limit);
        // At its largest the frame shows the whole picture, with only the few
        // spare pixels around it.
        f.Frame().setWindowState(Qt::WindowNoState);
        f.Frame().resize(limit);
        f.Frame().RecalcLayout();
        const QSize spare = f.View().size() - QSize(layout.totalWidth, layout.totalHeight);
        QCOMPARE(spare, QSize(3 + 5, 2 + 10));
    }

    // ctest runs this on a screen with room for the whole calendar and on one
    // without (tests/app/*-screen.json) as well as on the default one. Without
    // room the window fills the screen, the status bar stays in it, and scroll
    // bars reach the rest of the calendar.
    void opensAtItsSizeLimitOrMaximizedOnASmallScreen()
    {
        AppFixture f;
        QVERIFY(f.Start());
        MainWindow& frame = f.Frame();
        const QSize limit = frame.GetMaxTrackSize();
        const QRect available = frame.screen()->availableGeometry();
        const QSize fits = available.size() - TembrikApp::kWindowFrameAllowance;
        const bool room = limit.width() <= fits.width() && limit.height() <= fits.height();
        QVERIFY(frame.isVisible());
        QCOMPARE(frame.isMaximized(), !room);
        const auto* edge = qobject_cast<const QAbstractScrollArea*>(frame.centralWidget());
        QVERIFY(edge);
        if (room) {
            QCOMPARE(frame.size(), limit);
        } else {
            QTRY_COMPARE(frame.frameGeometry(), available);
            QVERIFY(Named<QStatusBar>(frame, "statusBar")->isVisible());
            QVERIFY(frame.rect().contains(Named<QStatusBar>(frame, "statusBar")->geometry()));
            const QSize picture(f.View().GetLayout().totalWidth, f.View().GetLayout().totalHeight);
            QVERIFY(f.View().width() >= picture.width() && f.View().height() >= picture.height());
            QTRY_COMPARE(edge->verticalScrollBar()->isVisible(), edge->viewport()->height() < picture.height());
            QTRY_COMPARE(edge->horizontalScrollBar()->isVisible(), edge->viewport()->width() < picture.width());
            QVERIFY(edge->verticalScrollBar()->isVisible() || edge->horizontalScrollBar()->isVisible());
        }
        // Restored after a maximize, the window has its size limit again, or
        // what of it fits on the screen.
        frame.showMaximized();
        frame.showNormal();
        QTRY_COMPARE(frame.size(), limit.boundedTo(fits));
        if (!room)
            return;
        QTRY_VERIFY(!edge->verticalScrollBar()->isVisible() && !edge->horizontalScrollBar()->isVisible());
    }

    void opensTheFileNamedOnTheCommandLine()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString path = f.SaveCalendarAs(QStringLiteral("y1999.cal"), 1999, 3);
        QVERIFY(f.Restart({path}));
        QCOMPARE(f.Doc().GetYear(), 1999);
        QCOMPARE(f.Doc().GetDateOrder(), 3);
        QCOMPARE(f.Path(), path);
        QCOMPARE(Named<QLineEdit>(f.Frame(), "yearEdit")->text(), QStringLiteral("1999"));
        QVERIFY(NamedAction(f.Frame(), "action_DateFormatYMD")->isChecked());
        QCOMPARE(Caption(f), QStringLiteral("y1999.cal - Tembrik"));
        QVERIFY(f.Frame().isVisible());
        QVERIFY(f.messages.isEmpty());
    }

    void aFileThatCannotBeOpenedEndsTheStart_data()
    {
        AddUnreadableRows();
        // Refused as the command line refuses it, not taken for a new calendar.
        QTest::newRow("empty name") << Unreadable::EmptyName;
    }

    void aFileThatCannotBeOpenedEndsTheStart()
    {
        QFETCH(Unreadable, kind);
        AppFixture f;
        QString message;
        const QString path = MakeUnreadable(f, kind, message);
        QVERIFY(!path.isEmpty() || kind == Unreadable::EmptyName);
        QVERIFY(!f.Start({path}));
        QCOMPARE(f.messages, QStringList{message});
        QVERIFY(!f.App().GetMainFrame() || !f.Frame().isVisible());
        QVERIFY(f.RecentFiles().isEmpty());
    }

    // The caption carries the unsaved-changes mark while the document is modified.
    void captionMarksUnsavedChanges()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Command("action_DateFormatDMY");
        QCOMPARE(Caption(f), QStringLiteral("Untitled* - Tembrik"));
        f.SaveCalendarAs(QStringLiteral("marked.cal"), 2000, 1);
        QCOMPARE(Caption(f), QStringLiteral("marked.cal - Tembrik"));
        f.Command("action_DateFormatYMD");
        QCOMPARE(Caption(f), QStringLiteral("marked.cal* - Tembrik"));
    }

    // New is a new calendar whatever came before it: the base rule alone, the
    // current year, the default date order and separator, no history, and
    // no count in the date bar. A save refused on the way carries nothing
    // into it, nor into the file.
    void newIsANewCalendar()
    {
        const struct {
            const char* name;
            std::function<void(AppFixture&)> before;  // with kept.cal open in day.month.year
            bool asked;  // New asks to save changes, and is told No
        } cases[] = {
            {"after an opened file", [](AppFixture&) {}, false},
            {"after edits refused",
             [](AppFixture& f) {
                 f.Frame().SetSingleDay({2024, 3, 5}, true);
                 f.Command("action_DateFormatYMD");
             },
             true},
            {"after a restore", [](AppFixture& f) { f.MarkModified(); }, true},
        };
        for (const auto& c : cases) {
            AppFixture f;
            QVERIFY(f.Start());
            const QString path = f.SaveCalendarAs(QStringLiteral("kept.cal"), 2024, 1);
            f.Frame().SetSingleDay({2024, 1, 2}, true);
            f.Command("action_FileSave");
            const QByteArray saved = ReadFileBytes(path);
            QVERIFY2(f.Doc().CanUndo(), c.name);
            Named<QLineEdit>(f.Frame(), "firstDateEdit")->setText(QStringLiteral("1.1.2024"));
            Named<QLineEdit>(f.Frame(), "secondDateEdit")->setText(QStringLiteral("9.1.2024"));
            QCOMPARE(Named<QLabel>(f.Frame(), "daysLabel")->text(), QStringLiteral("8 days from 1.1.2024 to 9.1.2024"));
            c.before(f);
            f.messages.clear();
            f.answers << QMessageBox::No;

            f.Command("action_FileNew");

            QCOMPARE(f.messages.size(), c.asked ? 1 : 0);
            const tembrik::CalendarFile fresh = tembrik::NewCalendar();
            QCOMPARE(f.Doc().GetRuleTable().lastRuleIndex, 0);
            QVERIFY2(f.Doc().GetRuleTable().rules[0] == fresh.table.rules[0], c.name);
            QCOMPARE(f.Doc().GetYear(), 2000);
            QCOMPARE(f.Doc().GetDateOrder(), tembrik::kOrderMonthDayYear);
            QCOMPARE(f.Doc().GetSeparator(), '.');
            QVERIFY(NamedAction(f.Frame(), "action_DateFormatMDY")->isChecked());
            QVERIFY(!f.Doc().CanUndo());
            QVERIFY(!f.Doc().IsModified());
            QCOMPARE(Named<QLineEdit>(f.Frame(), "firstDateEdit")->text(), QString());
            QCOMPARE(Named<QLineEdit>(f.Frame(), "secondDateEdit")->text(), QString());
            QCOMPARE(Named<QLabel>(f.Frame(), "daysLabel")->text(), QStringLiteral("Days:"));
            QCOMPARE(f.Path(), QString());
            QCOMPARE(Caption(f), QStringLiteral("Untitled - Tembrik"));
            QCOMPARE(f.RecentFiles(), QStringList{path});
            QCOMPARE(ReadFileBytes(path), saved);
            // Undo has nothing of the old calendar to bring back.
            f.Command("action_EditUndo");
            QCOMPARE(f.Doc().GetRuleTable().lastRuleIndex, 0);
        }
    }

    void openReadsTheChosenFile()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString path = f.SaveCalendarAs(QStringLiteral("open me.cal"), 1848, 1);
        f.Command("action_FileNew");
        f.Doc().SetYear(2000);
        f.Doc().SetDateOrder(2);
        f.Doc().MarkSaved();
        QVERIFY(NamedAction(f.Frame(), "action_DateFormatMDY")->isChecked());

        f.fileNames << path;
        f.Command("action_FileOpen");

        QCOMPARE(f.filePrompts, 2);  // Save As, then Open
        QCOMPARE(f.Doc().GetYear(), 1848);
        QCOMPARE(Named<QLineEdit>(f.Frame(), "yearEdit")->text(), QStringLiteral("1848"));
        QVERIFY(NamedAction(f.Frame(), "action_DateFormatDMY")->isChecked());
        QCOMPARE(Caption(f), QStringLiteral("open me.cal - Tembrik"));
        QCOMPARE(f.RecentFiles(), QStringList{path});
        QVERIFY(f.messages.isEmpty());
    }

    void openThatFailsLeavesTheDocument_data() { AddUnreadableRows(); }

    void openThatFailsLeavesTheDocument()
    {
        QFETCH(Unreadable, kind);
        AppFixture f;
        QVERIFY(f.Start());
        const QString kept = f.SaveCalendarAs(QStringLiteral("kept.cal"), 1999, 2);
        QString message;
        const QString path = MakeUnreadable(f, kind, message);
        QVERIFY(!path.isEmpty());

        f.fileNames << path;
        f.Command("action_FileOpen");

        QCOMPARE(f.messages, QStringList{message});
        QCOMPARE(f.Doc().GetYear(), 1999);
        QCOMPARE(f.Path(), kept);
        QCOMPARE(Caption(f), QStringLiteral("kept.cal - Tembrik"));
        QCOMPARE(f.RecentFiles(), QStringList{kept});
    }

    void cancelledOpenChangesNothing()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Command("action_FileOpen");
        QCOMPARE(f.filePrompts, 1);
        QCOMPARE(f.Title(), QStringLiteral("Untitled"));
        QVERIFY(f.messages.isEmpty());
    }

    void recentFilesKeepFourAcrossRuns()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QStringList paths;
        for (int number = 1; number <= 5; ++number)
            paths.prepend(f.SaveCalendarAs(QStringLiteral("file%1.cal").arg(number), 2000 + number, 2));
        paths.removeLast();
        // A name with "&" shows the character itself.
        paths.prepend(f.SaveCalendarAs(QStringLiteral("R&D.cal"), 2010, 2));
        paths.removeLast();
        const QStringList menu{"&1 " + f.FilePath("R&&D.cal"), "&2 " + paths.at(1), "&3 " + paths.at(2),
                               "&4 " + paths.at(3)};
        QCOMPARE(f.RecentFiles(), paths);
        QCOMPARE(RecentMenu(f), menu);

        QVERIFY(f.Restart());
        QCOMPARE(f.RecentFiles(), paths);
        QCOMPARE(RecentMenu(f), menu);
        for (int number = 1; number <= 4; ++number)
            QVERIFY(NamedAction(f.Frame(), qPrintable(QStringLiteral("action_RecentFile%1").arg(number)))->isEnabled());
    }

    // A name that is not UTF-8 keeps its bytes from the command line to the
    // file written, and through the recent-file list to the next start; the
    // caption and the menu show those bytes as \xHH.
    void aNameThatIsNotTextKeepsItsBytes()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const std::string name = QFile::encodeName(f.FilePath(QStringLiteral("caf"))).toStdString() + "\xe9.cal";
        const QString shown = f.FilePath(QStringLiteral("caf")) + QStringLiteral("\\xE9.cal");
        f.Doc().SetYear(1848);
        {
            std::ofstream file(name, std::ios::binary);
            QVERIFY(file.write(f.Doc().GetContent().data(), static_cast<std::streamsize>(f.Doc().GetContent().size())));
        }
        QVERIFY(f.Restart(std::vector<std::string>{name}));
        QCOMPARE(f.Doc().GetYear(), 1848);
        QCOMPARE(f.Files().Path().Bytes(), name);
        QVERIFY(Caption(f).startsWith(QStringLiteral("caf\\xE9.cal - ")));
        QCOMPARE(RecentMenu(f), QStringList{QStringLiteral("&1 ") + shown});

        f.Doc().SetYear(1900);
        f.Command("action_FileSave");
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(SavedYear(name), 1900);

        QVERIFY(f.Restart());
        QCOMPARE(RecentMenu(f), QStringList{QStringLiteral("&1 ") + shown});
        f.Command("action_RecentFile1");
        QCOMPARE(f.Doc().GetYear(), 1900);
        QCOMPARE(f.Files().Path().Bytes(), name);
    }

    void recentFileEntryOpensItsFile()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString older = f.SaveCalendarAs(QStringLiteral("older.cal"), 1950, 2);
        const QString newer = f.SaveCalendarAs(QStringLiteral("newer.cal"), 1960, 2);
        QVERIFY(f.Restart());
        const int promptsBefore = f.filePrompts;

        NamedAction(f.Frame(), "action_RecentFile2")->trigger();

        QCOMPARE(f.Doc().GetYear(), 1950);
        QCOMPARE(f.Path(), older);
        QCOMPARE(f.RecentFiles(), (QStringList{older, newer}));
        QCOMPARE(f.filePrompts, promptsBefore);
    }

    void recentFileEntryKeepsItsFileWhenSavingChangesReordersTheList()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString chosen = f.SaveCalendarAs(QStringLiteral("chosen.cal"), 1950, 2);
        const QString other = f.SaveCalendarAs(QStringLiteral("other.cal"), 1960, 2);
        f.Command("action_FileNew");
        f.MarkModified();
        // Yes saves the untitled calendar under a new name, which goes to the top.
        f.answers << QMessageBox::Yes;
        f.fileNames << f.FilePath(QStringLiteral("saved.cal"));

        f.Command("action_RecentFile2");

        QCOMPARE(f.Path(), chosen);
        QCOMPARE(f.Doc().GetYear(), 1950);
        QCOMPARE(f.RecentFiles(), (QStringList{chosen, f.FilePath("saved.cal"), other}));
    }

    void recentFileThatIsGoneLeavesTheList()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString gone = f.SaveCalendarAs(QStringLiteral("gone.cal"), 1950, 2);
        const QString kept = f.SaveCalendarAs(QStringLiteral("kept.cal"), 1960, 2);
        QVERIFY(QFile::remove(gone));

        f.Command("action_RecentFile2");

        QCOMPARE(f.messages, QStringList{MissingMessage(gone)});
        QCOMPARE(f.RecentFiles(), QStringList{kept});
        QCOMPARE(RecentMenu(f), QStringList{"&1 " + kept});
        QVERIFY(f.Restart());
        QCOMPARE(f.RecentFiles(), QStringList{kept});
    }

    void changedCalendarAsksBeforeItGoes_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("goes");  // the calendar is replaced or the window closed
        const struct {
            const char* name;
            QByteArray command;
        } commands[] = {{"New", "action_FileNew"}, {"Open", "action_FileOpen"}, {"Exit", "action_AppExit"}};
        for (const auto& command : commands) {
            QTest::addRow("%s, Yes", command.name) << command.command << int(QMessageBox::Yes) << true << true;
            QTest::addRow("%s, No", command.name) << command.command << int(QMessageBox::No) << false << true;
            QTest::addRow("%s, Cancel", command.name) << command.command << int(QMessageBox::Cancel) << false << false;
        }
    }

    void changedCalendarAsksBeforeItGoes()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, goes);
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        const QString other = f.SaveCalendarAs(QStringLiteral("other.cal"), 1970, 2);
        const QString path = f.SaveCalendarAs(QStringLiteral("changed.cal"), 1980, 2);
        f.Doc().SetYear(1990);
        f.MarkModified();

        f.answers << QMessageBox::StandardButton(answer);
        // Open asks for the file first, before any question.
        f.fileNames << other;
        f.prompter.messagesBeforePrompts.clear();
        f.Command(command.constData());
        const qsizetype questionsBeforeFile =
            f.prompter.messagesBeforePrompts.empty() ? -1 : f.prompter.messagesBeforePrompts.front();

        QCOMPARE(f.messages, QStringList{"Save changes to changed.cal?"});
        QCOMPARE(SavedYear(path), saved ? 1990 : 1980);
        QCOMPARE(questionsBeforeFile, command == "action_FileOpen" ? 0 : -1);
        if (!goes) {
            QCOMPARE(f.Path(), path);
            QCOMPARE(f.Doc().GetYear(), 1990);
            QVERIFY(f.Frame().isVisible());
        } else if (command == "action_FileNew") {
            QCOMPARE(f.Title(), QStringLiteral("Untitled"));
        } else if (command == "action_FileOpen") {
            QCOMPARE(f.Path(), other);
            QCOMPARE(f.Doc().GetYear(), 1970);
        } else {
            QVERIFY(!f.Frame().isVisible());
        }
    }

    void openingTheDocumentsOwnFileDoesNothing_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("Open") << QByteArray("action_FileOpen");
        QTest::newRow("recent file") << QByteArray("action_RecentFile1");
    }

    void openingTheDocumentsOwnFileDoesNothing()
    {
        QFETCH(QByteArray, command);
        AppFixture f;
        QVERIFY(f.Start());
        const QString other = f.SaveCalendarAs(QStringLiteral("other.cal"), 1970, 2);
        const QString path = f.SaveCalendarAs(QStringLiteral("changed.cal"), 1980, 2);
        f.Doc().SetYear(1990);
        f.MarkModified();

        f.fileNames << path;
        f.Command(command.constData());

        // No question, no reload: the changes stay on screen and unsaved.
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.Doc().GetYear(), 1990);
        QVERIFY(f.Doc().IsModified());
        QCOMPARE(SavedYear(path), 1980);
        QCOMPARE(f.RecentFiles(), (QStringList{path, other}));
    }

    void unchangedCalendarGoesWithoutAQuestion()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        f.Command("action_AppExit");
        QVERIFY(!f.Frame().isVisible());
        QVERIFY(f.messages.isEmpty());
    }
    // A calendar dropped on the window opens as Open opens it: unsaved changes
    // are asked about first; what is not one file of this computer is refused.
    void droppedFileOpens()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const QString dropped = f.SaveCalendarAs(QStringLiteral("dropped.cal"), 2015, 1);
        // A name that is not UTF-8 travels as its %HH escapes.
        const QString odd = f.FilePath(QStringLiteral("odd"));
        const std::string oddBytes = QFile::encodeName(odd).toStdString() + "\xE9.cal";
        {
            const QByteArray calendar = ReadFileBytes(dropped);
            std::ofstream copy(oddBytes, std::ios::binary);
            copy.write(calendar.constData(), calendar.size());
            QVERIFY(copy.good());
        }
        f.Command("action_FileNew");
        f.Doc().SetDateOrder(3);  // unsaved

        for (const QList<QUrl>& refused : {QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.cal"))},
                                           QList<QUrl>{QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(dropped)},
                                           QList<QUrl>{QUrl(QStringLiteral("file://elsewhere/a.cal"))}})
            QVERIFY(!DropOn(f.Frame(), refused));

        f.answers << QMessageBox::Cancel;
        QVERIFY(DropOn(f.Frame(), {QUrl::fromLocalFile(dropped)}));
        QCOMPARE(f.messages.size(), 1);  // "Save changes to Untitled?"
        QCOMPARE(f.Title(), QStringLiteral("Untitled"));

        f.answers << QMessageBox::No;
        QVERIFY(DropOn(f.Frame(), {QUrl::fromLocalFile(dropped)}));
        QCOMPARE(f.Path(), dropped);
        QCOMPARE(f.Doc().GetYear(), 2015);

        const QUrl oddUrl = QUrl::fromEncoded("file://" + QByteArray::fromStdString(oddBytes).toPercentEncoding("/"));
        QVERIFY(DropOn(f.Frame(), {oddUrl}));
        QCOMPARE(f.Files().Path().Bytes(), oddBytes);
    }
};

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"

// The window's own commands on its document: the caption, the date-order marks, the commands that need a document, the recent-file
// entries, and the view's hold on its document.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/frame/WindowDocFixture.h"

namespace {

class WindowCommandsTest : public WindowDocFixture {
protected:
    QString PathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // The texts and states of the recent-file entries, in order: "text" or
    // "text (disabled)"; the entries are found by their names alone.
    QStringList RecentFileEntries() const
    {
        QStringList entries;
        for (int number = 1; number <= 5; ++number) {
            const auto* action = m_frame.findChild<QAction*>(QStringLiteral("action_RecentFile%1").arg(number));
            if (!action)
                break;
            entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
        }
        return entries;
    }

    QTemporaryDir m_dir;
};

TEST_F(WindowCommandsTest, CaptionShowsTheTitleAndTheUnsavedChanges)
{
    const QString app = QCoreApplication::applicationName();
    m_frame.SetDocumentTitle("calendar.cal");
    EXPECT_EQ(m_frame.windowTitle(), "calendar.cal[*] - " + app);
    EXPECT_FALSE(m_frame.isWindowModified());
    m_doc.SetDateOrder(tembrik::kOrderDayMonthYear);
    EXPECT_TRUE(m_frame.isWindowModified());
    m_doc.MarkSaved();
    EXPECT_FALSE(m_frame.isWindowModified());
    m_frame.SetDocumentTitle("Untitled");
    EXPECT_EQ(m_frame.windowTitle(), "Untitled[*] - " + app);
}

// The mark goes with the document's date order, however it changed: by the
// menu, by Undo and Redo, or with a whole calendar taken from a file.
TEST_F(WindowCommandsTest, DateOrderMarkFollowsTheDocument)
{
    EXPECT_EQ(CheckedDateOrderItem(), "action_DateFormatMDY");
    struct Case {
        const char* action;
        std::int32_t order;
        bool modifies;
    };
    const Case cases[] = {
        {"action_DateFormatMDY", 2, false},
        {"action_DateFormatDMY", 1, true},
        {"action_DateFormatYMD", 3, true},
        {"action_DateFormatMDY", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        m_doc.MarkSaved();
        Trigger(c.action);
        EXPECT_EQ(m_doc.GetDateOrder(), c.order);
        EXPECT_EQ(CheckedDateOrderItem(), c.action);
        EXPECT_EQ(m_doc.IsModified(), c.modifies);
    }
    Trigger("action_EditUndo");
    EXPECT_EQ(CheckedDateOrderItem(), "action_DateFormatYMD");
    Trigger("action_EditRedo");
    EXPECT_EQ(CheckedDateOrderItem(), "action_DateFormatMDY");
    EditCalendar([](tembrik::CalendarFile& calendar) { calendar.dateOrder = tembrik::kOrderDayMonthYear; });
    EXPECT_EQ(CheckedDateOrderItem(), "action_DateFormatDMY");
    EXPECT_EQ(m_view.Updates(), 1);  // the calendar taken whole; the orders alone show nowhere
}

// Without a document the document's commands are disabled, and the others
// stay as they are; a document shown again brings its own date order's mark.
TEST_F(WindowCommandsTest, DocumentCommandsNeedADocument)
{
    const char* const documentCommands[] = {
        "action_FileSave",      "action_FileSaveAs",      "action_EditUndo",        "action_EditRedo",
        "action_DateFormatDMY", "action_DateFormatMDY",   "action_DateFormatYMD",   "action_OptionsHolidays",
        "action_OptionsHolidayRules", "action_ViewToday",
    };
    const char* const otherCommands[] = {"action_FileNew",   "action_FileOpen", "action_FilePrint",
                                         "action_AppExit",   "action_AppAbout", "action_ViewToolbar",
                                         "action_ViewStatusBar"};
    m_frame.SetActiveView(nullptr);
    m_frame.SetDocument(nullptr);
    for (const char* name : documentCommands)
        EXPECT_FALSE(NamedAction(m_frame, name)->isEnabled()) << name;
    for (const char* name : otherCommands)
        EXPECT_TRUE(NamedAction(m_frame, name)->isEnabled()) << name;

    // Unseen, the order changes, and the window takes it on showing the view again.
    m_doc.SetDateOrder(tembrik::kOrderYearMonthDay);
    EXPECT_EQ(CheckedDateOrderItem(), "action_DateFormatMDY");
    m_frame.SetDocument(&m_doc);
    m_frame.SetActiveView(m_yearView);
    for (const char* name : documentCommands)
        EXPECT_TRUE(NamedAction(m_frame, name)->isEnabled()) << name;
    EXPECT_EQ(CheckedDateOrderItem(), "action_DateFormatYMD");
}

// One entry per file of the list, numbered, "&" shown as itself; an empty
// list shows the disabled placeholder. A chosen entry reports its place.
TEST_F(WindowCommandsTest, RecentFileEntries)
{
    const struct {
        QStringList paths;
        QStringList entries;
    } cases[] = {
        {{}, {"Recent File (disabled)"}},
        {{"/a/R&D.cal", "/b.cal"}, {"&1 /a/R&&D.cal", "&2 /b.cal"}},
        {{"/1", "/2", "/3", "/4"}, {"&1 /1", "&2 /2", "&3 /3", "&4 /4"}},
        {{"/c.cal"}, {"&1 /c.cal"}},
        {{}, {"Recent File (disabled)"}},
    };
    for (const auto& c : cases) {
        m_frame.ShowRecentFiles(c.paths);
        EXPECT_EQ(RecentFileEntries(), c.entries) << c.paths.join(' ').toStdString();
        EXPECT_EQ(NamedAction(m_frame, "action_RecentFile1")->statusTip(), "Open this document");
    }

    m_frame.ShowRecentFiles({"/1", "/2"});
    QSignalSpy chosen(&m_frame, &MainWindow::recentFileChosen);
    NamedAction(m_frame, "action_RecentFile2")->trigger();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
}

TEST_F(WindowCommandsTest, ViewLetsGoOfItsDocument)
{
    EXPECT_EQ(m_yearView->GetDocument(), &m_doc);
    {
        CalendarDocument other;
        m_yearView->SetDocument(&other);
        EXPECT_EQ(m_yearView->GetDocument(), &other);
    }
    EXPECT_EQ(m_yearView->GetDocument(), nullptr);
}

}  // namespace

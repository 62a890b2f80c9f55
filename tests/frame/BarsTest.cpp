// The frame's bars as created: status bar panes, toolbar buttons and gaps, the
// year field, the date bar, the radio mark, command states and the size limit.
#include <QToolBar>
#include <QAction>
#include <QDockWidget>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>

#include "FrameFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Named.h"

namespace {

// The widget of toolbar item `index`.
QWidget* ToolbarItem(const MainWindow& frame, int index)
{
    // Gaps have a widget as well as buttons, so indexes count both; the widths and positions
    // checked in toolbarButtonsAndGaps rely on this.
    return Named<QToolBar>(frame, "toolBar")->widgetForAction(Named<QToolBar>(frame, "toolBar")->actions().at(index));
}

}  // namespace

// Each slot builds its own FrameFixture, so no window or document state carries over from one test
// to the next.
class BarsTest : public QObject {
    Q_OBJECT

private slots:
    void statusBarPanes()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        // Left to right: the message, the date and the three lock panes.
        const char* panes[] = {"messagePane", "datePane", "capsLockPane", "numLockPane", "scrollLockPane"};
        // Compares each pane's x with the next one's, so all five stand left to right in this
        // order.
        for (std::size_t index = 1; index < std::size(panes); ++index)
            QVERIFY(Named(f.frame, panes[index - 1])->x() < Named(f.frame, panes[index])->x());
        QCOMPARE(PaneText(f.frame, "messagePane"), QStringLiteral("Ready"));
        QCOMPARE(PaneText(f.frame, "datePane"), QStringLiteral("Date"));
        // At least 100 pixels, and the longest date fits whole.
        const auto* datePane = Named<QLabel>(f.frame, "datePane");
        // The date pane is at least 100 pixels wide and also fits the widest date text in its own
        // font, with two spaces around the month name.
        QVERIFY(datePane->contentsRect().width() >= 100);
        QVERIFY(datePane->contentsRect().width()
                >= datePane->fontMetrics().horizontalAdvance(QStringLiteral("30  September  2000")));
        QCOMPARE(Named<QLabel>(f.frame, "messagePane")->frameShape(), QFrame::NoFrame);
        const auto* caps = Named<QLabel>(f.frame, "capsLockPane");
        // The lock pane is wide enough for its text even while the lock is off and the pane is
        // blank.
        QVERIFY(caps->contentsRect().width() >= caps->fontMetrics().horizontalAdvance("CAP"));
        // The frame's status bar is the named one, so statusBar() does not create a second bar.
        QCOMPARE(f.frame.statusBar(), Named<QStatusBar>(f.frame, "statusBar"));
    }

    void keyLockPanesShowOnlyWhileTheLockIsOn()
    {
        FrameFixture f;
        StatusBar& bar = *Named<StatusBar>(f.frame, "statusBar");
        // The flags are caps, num and scroll lock in that order; a pane that is off shows empty
        // text rather than being hidden.
        bar.ShowKeyLocks({true, false, true});
        QCOMPARE(PaneText(f.frame, "capsLockPane"), QStringLiteral("CAP"));
        QCOMPARE(PaneText(f.frame, "numLockPane"), QString());
        QCOMPARE(PaneText(f.frame, "scrollLockPane"), QStringLiteral("SCRL"));
        bar.ShowKeyLocks({false, true, false});
        QCOMPARE(PaneText(f.frame, "capsLockPane"), QString());
        QCOMPARE(PaneText(f.frame, "numLockPane"), QStringLiteral("NUM"));
        QCOMPARE(PaneText(f.frame, "scrollLockPane"), QString());
        // Key lock changes leave the date pane as it was.
        QCOMPARE(PaneText(f.frame, "datePane"), QStringLiteral("Date"));
    }

    void promptsCoverTheIdleText()
    {
        FrameFixture f;
        QStatusTipEvent prompt(QStringLiteral("Open an existing document"));
        // A status tip with text replaces "Ready"; an empty one restores it.
        QApplication::sendEvent(&f.frame, &prompt);
        QCOMPARE(StatusMessage(f.frame), QStringLiteral("Open an existing document"));
        QStatusTipEvent none{QString()};
        QApplication::sendEvent(&f.frame, &none);
        QCOMPARE(StatusMessage(f.frame), QStringLiteral("Ready"));

        // The pointer over a toolbar button shows its prompt until it leaves.
        QVERIFY(f.ShowActive());
        QWidget* save = ToolbarItem(f.frame, 2);
        // The local, scene and global positions make the button react as if the pointer came in
        // over its top-left corner.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), save->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(save, &enter);
        QCOMPARE(StatusMessage(f.frame), QStringLiteral("Save the active document"));
        // A plain Leave event is enough to take the prompt away again.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(save, &leave);
        QCOMPARE(StatusMessage(f.frame), QStringLiteral("Ready"));
    }

    void toolbarButtonsAndGaps()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        const QList<QAction*> items = Named<QToolBar>(f.frame, "toolBar")->actions();
        // Four buttons and five gaps: Open, gap, Save, gap, Print, gap, year slot, gap, About.
        QCOMPARE(items.size(), 9);

        struct Button {
            int index;
            const char* action;
            const char* toolTip;
            const char* prompt;
        };
        const Button buttons[] = {
            {0, "action_FileOpen", "Open", "Open an existing document"},
            {2, "action_FileSave", "Save", "Save the active document"},
            {4, "action_FilePrint", "Print", "Print the active document"},
            {8, "action_AppAbout", "About", "Display program information, version number and copyright"},
        };
        for (const Button& button : buttons) {
            QAction* action = items.at(button.index);
            QCOMPARE(action, NamedAction(f.frame, button.action));
            QCOMPARE(action->toolTip(), QString::fromUtf8(button.toolTip));
            QCOMPARE(action->statusTip(), QString::fromUtf8(button.prompt));
            auto* toolButton = qobject_cast<QToolButton*>(ToolbarItem(f.frame, button.index));
            QVERIFY(toolButton);
            // Every button shows its image at 16 by 15 pixels, the size of one picture in the
            // toolbar strip.
            QCOMPARE(toolButton->iconSize(), QSize(16, 15));
            QCOMPARE(toolButton->toolTip(), QString::fromUtf8(button.toolTip));
            QCOMPARE(toolButton->statusTip(), QString::fromUtf8(button.prompt));
        }

        // Gaps at 1 and 3 are 8 pixels wide, those at 5 and 7 are 12, and the slot at 6 holding
        // the year field is 100.
        const std::pair<int, int> gaps[] = {{1, 8}, {3, 8}, {5, 12}, {6, 100}, {7, 12}};
        for (const auto& [index, width] : gaps)
            QCOMPARE(ToolbarItem(f.frame, index)->width(), width);
        // Items follow each other without spacing: the gaps alone part the buttons.
        for (int index = 1; index < items.size(); ++index)
            QCOMPARE(ToolbarItem(f.frame, index)->x(), ToolbarItem(f.frame, index - 1)->geometry().right() + 1);

        // The year field fills its slot: the text, then the arrows at the right edge.
        const QWidget* slot = ToolbarItem(f.frame, 6);
        // The year field sits at the left edge of slot 6 and its arrows end at the slot's right
        // edge.
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->parentWidget(), slot);
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->x(), 0);
        QCOMPARE(Named(f.frame, "yearSpin")->geometry().right(), slot->width() - 1);
        // Text and arrows together fill the slot's 100 pixels exactly.
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->width() + Named(f.frame, "yearSpin")->width(), 100);
    }

    void toolbarImagesUseTheStandardPaletteOnLightGrey()
    {
        // The standard 16-colour palette.
        const QList<QRgb> palette = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                     0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                     0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
        const QImage strip(QStringLiteral(":/images/toolbar.png"));
        // Four 16-pixel-wide pictures side by side make the 64 by 15 strip.
        QCOMPARE(strip.size(), QSize(64, 15));
        for (int index = 0; index < 4; ++index) {
            const QImage image = strip.copy(index * 16, 0, 16, 15);
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // Every pixel must be one of the 16 palette colours; any other colour fails
                    // the test.
                    QVERIFY(palette.contains(image.pixel(x, y)));
                    drawn += image.pixel(x, y) != 0xFFC0C0C0;
                }
            }
            // More than 20 pixels differ from the light grey background, so a blank picture fails.
            QVERIFY2(drawn > 20, "each image shows a picture");
            // The bottom-left pixel is the light grey background.
            QCOMPARE(image.pixel(0, 14), 0xFFC0C0C0);
        }
    }

    // With a calendar shown, every command works but Cut, Copy and Paste,
    // while no text field has the focus, and the pane keys, which the window
    // has no use for.
    void commandStates()
    {
        FrameFixture f;
        for (const char* name : {"action_FileNew", "action_FileOpen", "action_FileSave",
                                 "action_FileSaveAs", "action_FilePrint", "action_FilePrintPreview",
                                 "action_FilePrintSetup", "action_AppExit", "action_EditUndo", "action_EditRedo",
                                 "action_ViewToolbar", "action_ViewStatusBar", "action_ViewToday",
                                 "action_DateFormatDMY", "action_OptionsHolidays", "action_OptionsHolidayRules",
                                 "action_AppAbout"})
            QVERIFY2(NamedAction(f.frame, name)->isEnabled(), name);
        for (const char* name : {"action_EditCut", "action_EditCopy", "action_EditPaste", "action_NextPane",
                                 "action_PrevPane"})
            QVERIFY2(!NamedAction(f.frame, name)->isEnabled(), name);
        // The Print button in the toolbar is enabled along with its command.
        QVERIFY(ToolbarItem(f.frame, 4)->isEnabled());
        // The date bar's Calculate Period button also works while a calendar is shown.
        QVERIFY(Named(f.frame, "calculatePeriodButton")->isEnabled());
    }

    // The states follow what they show at once: a bar's visibility, the
    // document's date order (also one undone), whether there is a document.
    void commandStatesFollowChanges()
    {
        FrameFixture f;
        QAction* statusBarItem = NamedAction(f.frame, "action_ViewStatusBar");
        // A triggered check item turns its check off; the bar itself is tested in
        // viewMenuHidesAndShowsBarsInPlace.
        statusBarItem->trigger();
        QVERIFY(statusBarItem->isCheckable());
        QVERIFY(!statusBarItem->isChecked());

        QAction* yearFirst = NamedAction(f.frame, "action_DateFormatYMD");
        f.document.SetDateOrder(tembrik::kOrderYearMonthDay);
        QVERIFY(yearFirst->isChecked());
        // Undoing the date order change moves the mark back to month first, the order of a new
        // calendar.
        NamedAction(f.frame, "action_EditUndo")->trigger();
        QVERIFY(!yearFirst->isChecked());
        QVERIFY(NamedAction(f.frame, "action_DateFormatMDY")->isChecked());

        // Both the active view and the document are cleared, then set back in the reverse order.
        f.frame.SetActiveView(nullptr);
        f.frame.SetDocument(nullptr);
        // Without a document, the commands that act on one are disabled.
        for (const char* name : {"action_FileSave", "action_FileSaveAs", "action_EditUndo", "action_EditRedo",
                                 "action_DateFormatMDY", "action_OptionsHolidayRules", "action_ViewToday"})
            QVERIFY2(!NamedAction(f.frame, name)->isEnabled(), name);
        f.frame.SetDocument(&f.document);
        f.frame.SetActiveView(f.view);
        QVERIFY(NamedAction(f.frame, "action_FileSave")->isEnabled());
        QVERIFY(NamedAction(f.frame, "action_ViewToday")->isEnabled());
    }

    // The marks show the date order of a new calendar, as the menu made them.
    void dateFormatRadioMark()
    {
        FrameFixture f;
        // Exactly one of the three marks is set, and it is month first.
        QVERIFY(!NamedAction(f.frame, "action_DateFormatDMY")->isChecked());
        QVERIFY(NamedAction(f.frame, "action_DateFormatMDY")->isChecked());
        QVERIFY(!NamedAction(f.frame, "action_DateFormatYMD")->isChecked());
    }

    // Where the date bar's controls stand, in pixels of the dialog font as the
    // program has always placed them.
    void dateBarControlsStandWhereTheyAlwaysStood()
    {
        FrameFixture f;
        // The fixed size of the date bar, which the control positions below fit inside.
        QCOMPARE(Named(f.frame, "dateBar")->size(), QSize(128, 287));
        const std::pair<const char*, QRect> controls[] = {
            {"firstDateEdit", {11, 24, 107, 21}},          {"secondDateEdit", {11, 74, 107, 21}},
            {"calculatePeriodButton", {18, 116, 90, 21}}, {"daysLabel", {11, 152, 107, 12}},
            {"holidaysCounterLabel", {11, 170, 107, 12}},  {"byMonthButton", {18, 200, 90, 21}},
            {"workingDaysLabel", {11, 227, 107, 12}},      {"workingDaysSpinBox", {11, 240, 60, 21}},
            {"addWorkingDaysButton", {77, 240, 41, 21}},   {"workingDaysResultLabel", {11, 269, 66, 12}},
            {"useAsSecondDateButton", {78, 264, 39, 21}},
        };
        for (const auto& [name, pixels] : controls)
            QCOMPARE(Named(f.frame, name)->geometry(), pixels);
        // Both date fields are plain line edits, not date editors.
        QVERIFY(qobject_cast<QLineEdit*>(Named(f.frame, "firstDateEdit")));
        QVERIFY(qobject_cast<QLineEdit*>(Named(f.frame, "secondDateEdit")));
        auto* button = qobject_cast<QPushButton*>(Named(f.frame, "calculatePeriodButton"));
        QCOMPARE(button->text(), QStringLiteral("&Calculate Period"));
        QCOMPARE(qobject_cast<QLabel*>(Named(f.frame, "daysLabel"))->text(), QStringLiteral("Days:"));
        const QWidget* counter = Named(f.frame, "holidaysCounterLabel");
        QCOMPARE(qobject_cast<const QLabel*>(counter)->text(), QStringLiteral("Holidays counter"));
        // The holidays counter label is shown disabled.
        QVERIFY(!counter->isEnabled());
    }

    void barsStayWhereTheLayoutPutsThem()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        auto* dock = qobject_cast<QDockWidget*>(Named(f.frame, "dateBar")->parentWidget());
        QVERIFY(dock);
        // No dock features: the date bar cannot be closed, moved or floated.
        QCOMPARE(dock->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(f.frame.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        QVERIFY(!Named<QToolBar>(f.frame, "toolBar")->isMovable());
        QVERIFY(!Named<QToolBar>(f.frame, "toolBar")->isFloatable());
        QCOMPARE(f.frame.toolBarArea(Named<QToolBar>(f.frame, "toolBar")), Qt::TopToolBarArea);
        // No context menu, so the bars cannot be hidden except through the View menu.
        QCOMPARE(f.frame.createPopupMenu(), nullptr);

        // Toolbar above, status bar below, both full width; the date bar left of the view, between them.
        const QRect toolBar = Named<QToolBar>(f.frame, "toolBar")->geometry();
        const QRect statusBar = Named<QStatusBar>(f.frame, "statusBar")->geometry();
        const QRect dateBar = dock->geometry();
        const QRect view = f.frame.centralWidget()->geometry();
        // Toolbar above, date bar below it and left of the view, status bar below all.
        QVERIFY(toolBar.bottom() < dateBar.top());
        QVERIFY(dateBar.bottom() < statusBar.top());
        QVERIFY(dateBar.right() < view.left());
        QCOMPARE(toolBar.width(), f.frame.width());
        QCOMPARE(statusBar.width(), f.frame.width());
        // The dock adds no width of its own around the date bar.
        QCOMPARE(dateBar.width(), Named(f.frame, "dateBar")->width());
    }

    void viewMenuHidesAndShowsBarsInPlace()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        const std::pair<const char*, QWidget*> bars[] = {{"action_ViewToolbar", Named<QToolBar>(f.frame, "toolBar")},
                                                 {"action_ViewStatusBar", Named<QStatusBar>(f.frame, "statusBar")}};
        for (const auto& [command, bar] : bars) {
            QAction* action = NamedAction(f.frame, command);
            QVERIFY(action->isEnabled());
            QVERIFY(action->isChecked());
            const QRect before = bar->geometry();

            // Hiding the bar clears the check; showing it again restores both the check and the
            // bar's geometry.
            action->trigger();
            QVERIFY(bar->isHidden());
            QVERIFY(!action->isChecked());

            action->trigger();
            QVERIFY(!bar->isHidden());
            // QTRY_COMPARE waits because the layout places a bar that is shown again only after
            // later events.
            QTRY_COMPARE(bar->geometry(), before);
            QVERIFY(action->isChecked());
        }
    }

    void yearFieldStartsAt2000AndStopsAtItsEnds()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        QLineEdit* edit = Named<QLineEdit>(f.frame, "yearEdit");
        // The field shows the year of a new calendar, 2000.
        QCOMPARE(edit->text(), QStringLiteral("2000"));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());

        const auto enterYear = [&](const char* year) {
            edit->setText(QString::fromLatin1(year));
            QTest::keyClick(edit, Qt::Key_Return);
        };
        // From 2998 the first click reaches 2999 and the next two change nothing, so the field
        // stops at its top end.
        enterYear("2998");
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(Named<QToolButton>(f.frame, "yearUpButton"), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("2999"));
        QCOMPARE(f.document.GetYear(), 2999);

        // From 2 the first click reaches 1 and the next two change nothing; the document follows
        // the field at both ends.
        enterYear("2");
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(Named<QToolButton>(f.frame, "yearDownButton"), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("1"));
        QCOMPARE(f.document.GetYear(), 1);
    }

    void yearTextTakesAnyCharacterAndKeysDoNotStep()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        QLineEdit* edit = Named<QLineEdit>(f.frame, "yearEdit");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Neither arrow keys nor page keys step the year; the text stays 2000.
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
            QTest::keyClick(edit, key);
        QCOMPARE(edit->text(), QStringLiteral("2000"));

        edit->clear();
        // The field takes any characters, with no digit filter.
        QTest::keyClicks(edit, QStringLiteral("x-1,5 ?"));
        QCOMPARE(edit->text(), QStringLiteral("x-1,5 ?"));
    }

    void arrowsLeaveTheFocusWhereItWas()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        QWidget* firstDate = Named(f.frame, "firstDateEdit");
        firstDate->setFocus();
        QTRY_VERIFY(firstDate->hasFocus());
        // Clicking the year arrow steps 2000 to 2001 and leaves the focus in the first date field.
        QTest::mouseClick(Named<QToolButton>(f.frame, "yearUpButton"), Qt::LeftButton);
        QVERIFY(firstDate->hasFocus());
        QCOMPARE(Named<QLineEdit>(f.frame, "yearEdit")->text(), QStringLiteral("2001"));
    }

    // The window cannot be made larger than its limit, 700 x 550 until another
    // is set; sizes within the limit are kept.
    void sizeLimit()
    {
        FrameFixture f;
        // 2000 by 1500 is cut to the default limit of 700 by 550.
        f.frame.resize(2000, 1500);
        QCOMPARE(f.frame.size(), QSize(700, 550));
        // A new limit of 900 by 640 replaces the default for later resizes.
        f.frame.SetMaxTrackSize(900, 640);
        f.frame.resize(2000, 1500);
        QCOMPARE(f.frame.size(), QSize(900, 640));
        // 850 by 600 lies within the limit and is kept, also once the window is shown.
        f.frame.resize(850, 600);
        QCOMPARE(f.frame.size(), QSize(850, 600));
        QVERIFY(f.ShowActive());
        QCOMPARE(f.frame.size(), QSize(850, 600));
        f.frame.resize(1200, 1000);
        // QTRY_COMPARE waits because a shown window gets its new size only after later events.
        QTRY_COMPARE(f.frame.size(), QSize(900, 640));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(BarsTest)
#include "BarsTest.moc"

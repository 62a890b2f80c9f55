// The frame's bars as created: status bar panes, toolbar buttons and gaps, the
// year field, the date bar, the radio mark, command states and the size limit.
#include <QAction>
#include <QDockWidget>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>

#include "FrameFixture.h"
#include "frame/SpinButtonCtrl.h"
#include "framework/DialogBuilder.h"
#include "resources/DialogTemplates.h"
#include "resources/ToolbarImages.h"
#include "tests/framework/TestSupport.h"

namespace {

// The widget of toolbar item `index`.
QWidget* ToolbarItem(const CMainFrame& frame, int index)
{
    return frame.m_wndToolBar.widgetForAction(frame.m_wndToolBar.actions().at(index));
}

}  // namespace

class BarsTest : public QObject {
    Q_OBJECT

private slots:
    void statusBarPanes()
    {
        FrameFixture f;
        const CStatusBar& bar = f.frame.m_wndStatusBar;
        const int ids[] = {res::ID_SEPARATOR, res::ID_INDICATOR_DATE, res::ID_INDICATOR_CAPS, res::ID_INDICATOR_NUM,
                           res::ID_INDICATOR_SCRL};
        for (int index = 0; index < 5; ++index)
            QCOMPARE(bar.CommandToIndex(ids[index]), index);
        QCOMPARE(bar.GetPaneText(0), QStringLiteral("Ready"));
        QCOMPARE(bar.GetPaneText(1), QStringLiteral("Date"));
        // At least 100 pixels, and the longest date fits whole.
        const QLabel* datePane = bar.GetPane(1);
        QVERIFY(datePane->contentsRect().width() >= 100);
        QVERIFY(datePane->contentsRect().width()
                >= datePane->fontMetrics().horizontalAdvance(QStringLiteral("30  September  2000")));
        QCOMPARE(bar.GetPane(0)->frameShape(), QFrame::NoFrame);
        QVERIFY(bar.GetPane(2)->contentsRect().width() >= bar.GetPane(2)->fontMetrics().horizontalAdvance("CAP"));
        QCOMPARE(f.frame.statusBar(), &f.frame.m_wndStatusBar);
    }

    void keyLockPanesShowOnlyWhileTheLockIsOn()
    {
        FrameFixture f;
        CStatusBar& bar = f.frame.m_wndStatusBar;
        bar.ShowKeyLocks({true, false, true});
        QCOMPARE(bar.GetPaneText(2), QStringLiteral("CAP"));
        QCOMPARE(bar.GetPaneText(3), QString());
        QCOMPARE(bar.GetPaneText(4), QStringLiteral("SCRL"));
        bar.ShowKeyLocks({false, true, false});
        QCOMPARE(bar.GetPaneText(2), QString());
        QCOMPARE(bar.GetPaneText(3), QStringLiteral("NUM"));
        QCOMPARE(bar.GetPaneText(4), QString());
        QCOMPARE(bar.GetPaneText(1), QStringLiteral("Date"));
    }

    void promptsCoverTheIdleText()
    {
        FrameFixture f;
        QStatusTipEvent prompt(QStringLiteral("Open an existing document"));
        QApplication::sendEvent(&f.frame, &prompt);
        QCOMPARE(f.frame.m_wndStatusBar.GetPaneText(0), QStringLiteral("Open an existing document"));
        QStatusTipEvent none{QString()};
        QApplication::sendEvent(&f.frame, &none);
        QCOMPARE(f.frame.m_wndStatusBar.GetPaneText(0), QStringLiteral("Ready"));

        // The pointer over a toolbar button shows its prompt until it leaves.
        QVERIFY(f.ShowActive());
        QWidget* save = ToolbarItem(f.frame, 2);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), save->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(save, &enter);
        QCOMPARE(f.frame.m_wndStatusBar.GetPaneText(0), QStringLiteral("Save the active document"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(save, &leave);
        QCOMPARE(f.frame.m_wndStatusBar.GetPaneText(0), QStringLiteral("Ready"));
    }

    void toolbarButtonsAndGaps()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        const QList<QAction*> items = f.frame.m_wndToolBar.actions();
        QCOMPARE(items.size(), 9);

        struct Button {
            int index;
            int id;
            const char* toolTip;
            const char* prompt;
        };
        const Button buttons[] = {
            {0, res::ID_FILE_OPEN, "Open", "Open an existing document"},
            {2, res::ID_FILE_SAVE, "Save", "Save the active document"},
            {4, res::ID_FILE_PRINT, "Print", "Print the active document"},
            {8, res::ID_APP_ABOUT, "About", "Display program information, version number and copyright"},
        };
        for (const Button& button : buttons) {
            QAction* action = items.at(button.index);
            QCOMPARE(action, f.frame.FindAction(button.id));
            QCOMPARE(action->toolTip(), QString::fromUtf8(button.toolTip));
            QCOMPARE(action->statusTip(), QString::fromUtf8(button.prompt));
            auto* toolButton = qobject_cast<QToolButton*>(ToolbarItem(f.frame, button.index));
            QVERIFY(toolButton);
            QCOMPARE(toolButton->iconSize(), QSize(16, 15));
            QCOMPARE(toolButton->toolTip(), QString::fromUtf8(button.toolTip));
            QCOMPARE(toolButton->statusTip(), QString::fromUtf8(button.prompt));
        }

        const std::pair<int, int> gaps[] = {{1, 8}, {3, 8}, {5, 12}, {6, 100}, {7, 12}};
        for (const auto& [index, width] : gaps)
            QCOMPARE(ToolbarItem(f.frame, index)->width(), width);
        // Items follow each other without spacing: the gaps alone part the buttons.
        for (int index = 1; index < items.size(); ++index)
            QCOMPARE(ToolbarItem(f.frame, index)->x(), ToolbarItem(f.frame, index - 1)->geometry().right() + 1);

        // The year field fills its slot: the text, then the arrows at the right edge.
        const QWidget* slot = ToolbarItem(f.frame, 6);
        QCOMPARE(f.frame.m_wndYearEdit->parentWidget(), slot);
        QCOMPARE(f.frame.m_wndYearEdit->x(), 0);
        QCOMPARE(f.frame.m_wndYearSpin->geometry().right(), slot->width() - 1);
        QCOMPARE(f.frame.m_wndYearEdit->width() + f.frame.m_wndYearSpin->width(), 100);
    }

    void toolbarImagesUseTheStandardPaletteOnLightGrey()
    {
        const QImage strip = res::LoadToolbarBitmap();
        QCOMPARE(strip.size(), QSize(64, 15));
        for (int index = 0; index < res::kToolbarImageCount; ++index) {
            const QImage image = strip.copy(index * 16, 0, 16, 15);
            int drawn = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    QVERIFY(res::StandardPalette().contains(image.pixel(x, y)));
                    drawn += image.pixel(x, y) != 0xFFC0C0C0;
                }
            }
            QVERIFY2(drawn > 20, "each image shows a picture");
            QCOMPARE(image.pixel(0, 14), 0xFFC0C0C0);
        }
    }

    void commandStatesAtIdleTime()
    {
        FrameFixture f;
        f.frame.OnIdleUpdateCmdUI();
        QVERIFY(f.frame.FindAction(res::ID_FILE_OPEN)->isEnabled());
        QVERIFY(f.frame.FindAction(res::ID_FILE_SAVE)->isEnabled());
        QVERIFY(f.frame.FindAction(res::ID_APP_ABOUT)->isEnabled());
        QVERIFY(!f.frame.FindAction(res::ID_FILE_PRINT)->isEnabled());
        QVERIFY(!ToolbarItem(f.frame, 4)->isEnabled());
        QVERIFY(f.frame.m_wndDateBar.GetDlgItem(res::IDC_CALC_PERIOD)->isEnabled());
    }

    // The command states follow each command, and a change of the document,
    // without a call of the test. The wait is generous, for a busy machine.
    void commandStatesFollowChanges()
    {
        FrameFixture f;
        QAction* print = f.frame.FindAction(res::ID_FILE_PRINT);
        QAction* statusBarItem = f.frame.CommandAction(res::ID_VIEW_STATUS_BAR);
        print->setEnabled(true);
        f.frame.OnCommand(res::ID_VIEW_STATUS_BAR, nullptr);
        QVERIFY(!print->isEnabled());
        QVERIFY(statusBarItem->isCheckable());
        QVERIFY(!statusBarItem->isChecked());

        print->setEnabled(true);
        f.document.SetYear(1999);
        QTRY_VERIFY_WITH_TIMEOUT(!print->isEnabled(), 20000);
    }

    // The marks show the date order of a new calendar, as the menu made them.
    void dateFormatRadioMark()
    {
        FrameFixture f;
        for (int id = res::ID_DATEFORMAT_DDMMYYYY; id <= res::ID_DATEFORMAT_YYYYMMDD; ++id)
            f.frame.CommandAction(id);
        f.frame.SetActiveView(f.frame.GetActiveView());
        QVERIFY(!f.frame.FindAction(res::ID_DATEFORMAT_DDMMYYYY)->isChecked());
        QVERIFY(f.frame.FindAction(res::ID_DATEFORMAT_MMDDYYYY)->isChecked());
        QVERIFY(!f.frame.FindAction(res::ID_DATEFORMAT_YYYYMMDD)->isChecked());
    }

    void dateBarControlsStandWhereTheTemplateSays()
    {
        FrameFixture f;
        const QSize units = DialogBaseUnits(DialogFont(res::GetDialogTemplate(res::IDD_DATEBAR)));
        QCOMPARE(f.frame.m_wndDateBar.size(), PixelsOfDialogUnits({0, 0, 85, 136}, units).size());
        const std::pair<int, QRect> controls[] = {
            {res::IDC_FIRST_DATE, {7, 16, 71, 14}},  {res::IDC_SECOND_DATE, {7, 49, 71, 14}},
            {res::IDC_CALC_PERIOD, {12, 77, 60, 14}}, {res::IDC_DAYS, {7, 101, 71, 8}},
            {res::IDC_HOLIDAYS_COUNTER, {7, 113, 71, 8}},
        };
        for (const auto& [id, dialogUnits] : controls) {
            const QWidget* widget = f.frame.m_wndDateBar.GetDlgItem(id);
            QVERIFY(widget);
            QCOMPARE(widget->geometry(), PixelsOfDialogUnits(dialogUnits, units));
        }
        QVERIFY(qobject_cast<QLineEdit*>(f.frame.m_wndDateBar.GetDlgItem(res::IDC_FIRST_DATE)));
        QVERIFY(qobject_cast<QLineEdit*>(f.frame.m_wndDateBar.GetDlgItem(res::IDC_SECOND_DATE)));
        auto* button = qobject_cast<QPushButton*>(f.frame.m_wndDateBar.GetDlgItem(res::IDC_CALC_PERIOD));
        QCOMPARE(button->text(), QStringLiteral("Calculate Period"));
        QCOMPARE(qobject_cast<QLabel*>(f.frame.m_wndDateBar.GetDlgItem(res::IDC_DAYS))->text(), QStringLiteral("Days:"));
        const QWidget* counter = f.frame.m_wndDateBar.GetDlgItem(res::IDC_HOLIDAYS_COUNTER);
        QCOMPARE(qobject_cast<const QLabel*>(counter)->text(), QStringLiteral("Holidays counter"));
        QVERIFY(!counter->isEnabled());
        f.frame.OnIdleUpdateCmdUI();
        QVERIFY(!counter->isEnabled());
    }

    void barsStayWhereTheLayoutPutsThem()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        auto* dock = qobject_cast<QDockWidget*>(f.frame.m_wndDateBar.parentWidget());
        QVERIFY(dock);
        QCOMPARE(dock->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(f.frame.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        QVERIFY(!f.frame.m_wndToolBar.isMovable());
        QVERIFY(!f.frame.m_wndToolBar.isFloatable());
        QCOMPARE(f.frame.toolBarArea(&f.frame.m_wndToolBar), Qt::TopToolBarArea);
        QCOMPARE(f.frame.createPopupMenu(), nullptr);

        // Toolbar above, status bar below, both full width; the date bar left of the view, between them.
        const QRect toolBar = f.frame.m_wndToolBar.geometry();
        const QRect statusBar = f.frame.m_wndStatusBar.geometry();
        const QRect dateBar = dock->geometry();
        const QRect view = f.frame.centralWidget()->geometry();
        QVERIFY(toolBar.bottom() < dateBar.top());
        QVERIFY(dateBar.bottom() < statusBar.top());
        QVERIFY(dateBar.right() < view.left());
        QCOMPARE(toolBar.width(), f.frame.width());
        QCOMPARE(statusBar.width(), f.frame.width());
        QCOMPARE(dateBar.width(), f.frame.m_wndDateBar.width());
    }

    void viewMenuHidesAndShowsBarsInPlace()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        const std::pair<int, QWidget*> bars[] = {{res::ID_VIEW_TOOLBAR, &f.frame.m_wndToolBar},
                                                 {res::ID_VIEW_STATUS_BAR, &f.frame.m_wndStatusBar}};
        for (const auto& [command, bar] : bars) {
            QAction* action = f.frame.CommandAction(command);
            f.frame.OnIdleUpdateCmdUI();
            QVERIFY(action->isEnabled());
            QVERIFY(action->isChecked());
            const QRect before = bar->geometry();

            action->trigger();
            QVERIFY(bar->isHidden());
            f.frame.OnIdleUpdateCmdUI();
            QVERIFY(!action->isChecked());

            action->trigger();
            QVERIFY(!bar->isHidden());
            QTRY_COMPARE(bar->geometry(), before);
            f.frame.OnIdleUpdateCmdUI();
            QVERIFY(action->isChecked());
        }
    }

    void yearFieldStartsAt2000AndStopsAtItsEnds()
    {
        FrameFixture f;
        CSpinButtonCtrl& spin = *f.frame.m_wndYearSpin;
        QCOMPARE(f.frame.m_wndYearEdit->text(), QStringLiteral("2000"));

        spin.SetPos(2998);
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(spin.GetUpArrow(), Qt::LeftButton);
        QCOMPARE(f.frame.m_wndYearEdit->text(), QStringLiteral("2999"));

        spin.SetPos(2);
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(spin.GetDownArrow(), Qt::LeftButton);
        QCOMPARE(f.frame.m_wndYearEdit->text(), QStringLiteral("1"));

        spin.SetPos(1234567);
        QCOMPARE(f.frame.m_wndYearEdit->text(), QStringLiteral("2999"));
    }

    void yearTextTakesAnyCharacterAndKeysDoNotStep()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        QLineEdit* edit = f.frame.m_wndYearEdit;
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
            QTest::keyClick(edit, key);
        QCOMPARE(edit->text(), QStringLiteral("2000"));

        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("x-1,5 ?"));
        QCOMPARE(edit->text(), QStringLiteral("x-1,5 ?"));
    }

    void arrowsLeaveTheFocusWhereItWas()
    {
        FrameFixture f;
        QVERIFY(f.ShowActive());
        QWidget* firstDate = f.frame.m_wndDateBar.GetDlgItem(res::IDC_FIRST_DATE);
        firstDate->setFocus();
        QTRY_VERIFY(firstDate->hasFocus());
        QTest::mouseClick(f.frame.m_wndYearSpin->GetUpArrow(), Qt::LeftButton);
        QVERIFY(firstDate->hasFocus());
        QCOMPARE(f.frame.m_wndYearEdit->text(), QStringLiteral("2001"));
    }

    // The window cannot be made larger than its limit, 700 x 550 until another
    // is set; sizes within the limit are kept.
    void sizeLimit()
    {
        FrameFixture f;
        f.frame.resize(2000, 1500);
        QCOMPARE(f.frame.size(), QSize(700, 550));
        f.frame.SetMaxTrackSize(900, 640);
        f.frame.resize(2000, 1500);
        QCOMPARE(f.frame.size(), QSize(900, 640));
        f.frame.resize(850, 600);
        QCOMPARE(f.frame.size(), QSize(850, 600));
        QVERIFY(f.ShowActive());
        QCOMPARE(f.frame.size(), QSize(850, 600));
        f.frame.resize(1200, 1000);
        QTRY_COMPARE(f.frame.size(), QSize(900, 640));
    }
};

QTEST_MAIN(BarsTest)
#include "BarsTest.moc"

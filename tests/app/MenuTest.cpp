// The menu bar as the program shows it: items, order, separators, states,
// accelerators, the date-format marks, and keys that must do nothing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QTest>

#include "AppFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Mnemonics.h"
#include "tests/support/Named.h"

namespace {

// The visible items of a menu: texts, "-" for a separator, a submenu's title.
QStringList Items(const QMenu* menu)
{
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator())
            items << QStringLiteral("-");
        else
            items << (action->menu() ? action->menu()->title() : action->text());
    }
    return items;
}

QMenu* Popup(AppFixture& f, int index)
{
    return f.Frame().menuBar()->actions().at(index)->menu();
}

QAction* Action(AppFixture& f, const char* id)
{
    return NamedAction(f.Frame(), id);
}

// Records what a menu asks its style to draw for each item: the text (with the
// keys after a tab) and whether an image goes beside it.
class MenuItemRecorder : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator &&
            item->menuItemType != QStyleOptionMenuItem::EmptyArea) {
            texts << item->text;
            if (!item->icon.isNull() && item->maxIconWidth > 0)
                withImage << item->text;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QStringList texts;
    mutable QStringList withImage;
};

// Opens menu `index` of the menu bar as a click on its title does, paints it
// once and closes it again; the recorder holds what was drawn. (A menu that
// was not opened from the menu bar draws its items as a context menu does.)
bool PaintFromMenuBar(AppFixture& f, int index, MenuItemRecorder& recorder)
{
    QMenuBar* menuBar = f.Frame().menuBar();
    QAction* title = menuBar->actions().at(index);
    QMenu* menu = title->menu();
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(title).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return false;
    recorder.texts.clear();
    recorder.withImage.clear();
    QStyle* previous = menu->style();
    menu->setStyle(&recorder);
    menu->grab();
    menu->setStyle(previous);
    menu->close();
    return true;
}

// The keys of action `name`; none unless they work wherever the focus is in the window.
QList<QKeySequence> KeysOf(AppFixture& f, const char* name)
{
    const QAction* action = Action(f, name);
    if (!action->shortcuts().isEmpty() && action->shortcutContext() != Qt::WindowShortcut)
        return {};
    return action->shortcuts();
}

QLineEdit* FirstDateField(AppFixture& f)
{
    return qobject_cast<QLineEdit*>(Named(f.Frame(), "firstDateEdit"));
}

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void menuBarHoldsTheItemsInOrder()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QStringList titles;
        for (const QAction* popup : f.Frame().menuBar()->actions())
            titles << popup->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Options", "&Tools", "&Help"}));

        QCOMPARE(Items(Popup(f, 0)), (QStringList{"&New", "&Open...", "&Save", "Save &As...", "-", "&Import Holidays...",
                                                  "-", "&Print...", "Print Pre&view", "P&rint Setup...", "-",
                                                  "Recent File", "-", "E&xit"}));
        QCOMPARE(Items(Popup(f, 1)), (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste"}));
        QCOMPARE(Items(Popup(f, 2)), (QStringList{"&Toolbar", "&Status Bar", "To&day"}));
        QCOMPARE(Items(Popup(f, 3)),
                 (QStringList{"&Date Format", "&Holidays...", "Holiday &Rules...", "&Public Holidays..."}));
        QCOMPARE(Items(Popup(f, 3)->actions().at(0)->menu()),
                 (QStringList{"&dd/mm/yyyy", "&mm/dd/yyyy", "&yyyy/mm/dd"}));
        QCOMPARE(Items(Popup(f, 4)), (QStringList{"Plan &Leave..."}));
        QCOMPARE(Items(Popup(f, 5)), (QStringList{"Tembrik &Manual", "&About Tembrik..."}));
        // Menu, toolbar and keys share one action per command.
        QCOMPARE(Popup(f, 0)->actions().at(1), Action(f, "action_FileOpen"));
    }

    // Each menu's items have mnemonics of their own (the placeholder of an
    // empty recent-file list, which cannot be chosen, has none), and so have
    // the menu bar's titles with the date bar's controls, as Alt reaches them
    // all from the window.
    void mnemonicsDoNotCollide()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Frame().ShowRecentFiles({QStringLiteral("a.cal"), QStringLiteral("b.cal")});
        const auto itemTexts = [](const QMenu* menu) {
            QStringList texts = Items(menu);
            texts.removeAll(QStringLiteral("-"));
            return texts;
        };
        const struct {
            QMenu* menu;
            QStringList letters;
        } menus[] = {
            {Popup(f, 0), {"n", "o", "s", "a", "i", "p", "v", "r", "1", "2", "x"}},
            {Popup(f, 1), {"u", "r", "t", "c", "p"}},
            {Popup(f, 2), {"t", "s", "d"}},
            {Popup(f, 3), {"d", "h", "r", "p"}},
            {Popup(f, 3)->actions().at(0)->menu(), {"d", "m", "y"}},
            {Popup(f, 4), {"l"}},
            {Popup(f, 5), {"m", "a"}},
        };
        for (const auto& [menu, letters] : menus) {
            QCOMPARE(MnemonicsOf(itemTexts(menu)), letters);
            QCOMPARE(Collisions(letters), QStringList());
        }

        QStringList window;
        for (const QAction* popup : f.Frame().menuBar()->actions())
            window << popup->text();
        for (const char* name : {"firstDateLabel", "secondDateLabel", "workingDaysLabel"})
            window << Named<QLabel>(f.Frame(), name)->text();
        for (const char* name : {"calculatePeriodButton", "byMonthButton", "addWorkingDaysButton", "useAsSecondDateButton"})
            window << Named<QPushButton>(f.Frame(), name)->text();
        QCOMPARE(MnemonicsOf(window), (QStringList{"f", "e", "v", "o", "t", "h", "i", "s", "w", "c", "b", "a", "u"}));
        QCOMPARE(Collisions(MnemonicsOf(window)), QStringList());
        // The date bar's labels take their fields the focus.
        QCOMPARE(Named<QLabel>(f.Frame(), "firstDateLabel")->buddy(), Named(f.Frame(), "firstDateEdit"));
        QCOMPARE(Named<QLabel>(f.Frame(), "secondDateLabel")->buddy(), Named(f.Frame(), "secondDateEdit"));
        QCOMPARE(Named<QLabel>(f.Frame(), "workingDaysLabel")->buddy(), Named(f.Frame(), "workingDaysSpinBox"));
    }

    void menusDrawExactlyTheListedTextsWithoutImages()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        MenuItemRecorder recorder;
        const QStringList menus[] = {
            {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "&Import Holidays...",
             "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "Recent File", "E&xit"},
            {"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"},
            {"&Toolbar", "&Status Bar", "To&day"},
            {"&Date Format", "&Holidays...", "Holiday &Rules...", "&Public Holidays..."},
            {"Plan &Leave..."},
            {"Tembrik &Manual\tF1", "&About Tembrik..."},
        };
        for (int index = 0; index < 5; ++index) {
            QVERIFY(PaintFromMenuBar(f, index, recorder));
            QCOMPARE(recorder.texts, menus[index]);
            // Open, Save, Print and About have toolbar images; the menus show none.
            QCOMPARE(recorder.withImage, QStringList());
        }
    }

    void commandStates()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const struct {
            const char* id;
            bool enabled;
        } states[] = {
            {"action_FileSaveAs", true},        {"action_FileOpen", true},
            {"action_FilePrint", true},          {"action_FilePrintPreview", true},
            {"action_FilePrintSetup", true},    {"action_RecentFile1", false},
            {"action_AppExit", true},            {"action_ViewToolbar", true},
            {"action_ViewStatusBar", true},     {"action_DateFormatDMY", true},
            {"action_OptionsHolidays", true},    {"action_OptionsHolidayRules", true},
            {"action_OptionsPublicHolidays", true}, {"action_FileImportHolidays", true},
            {"action_ToolsPlanLeave", true},
            {"action_AppAbout", true},
            {"action_FileNew", true},            {"action_FileSave", true},
        };
        for (const auto& state : states)
            QVERIFY2(Action(f, state.id)->isEnabled() == state.enabled, state.id);
        QVERIFY(Action(f, "action_ViewToolbar")->isChecked());
        QVERIFY(Action(f, "action_ViewStatusBar")->isChecked());
    }

    void acceleratorKeys()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const struct {
            const char* id;
            QList<QKeySequence> keys;
        } table[] = {
            {"action_FileNew", {QKeySequence("Ctrl+N")}},
            {"action_FileOpen", {QKeySequence("Ctrl+O")}},
            {"action_FileSave", {QKeySequence("Ctrl+S")}},
            {"action_FilePrint", {QKeySequence("Ctrl+P")}},
            {"action_EditUndo", {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
            {"action_EditRedo", {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
            {"action_EditCut", {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
            {"action_EditCopy", {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
            {"action_EditPaste", {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
            {"action_NextPane", {QKeySequence("F6")}},
            {"action_PrevPane", {QKeySequence("Shift+F6")}},
            {"action_HelpManual", {QKeySequence("F1")}},
        };
        for (const auto& entry : table)
            QCOMPARE(KeysOf(f, entry.id), entry.keys);
    }

    // What the status bar and the tooltip show for each command of the menus
    // and keys; the Options commands but Public Holidays have no prompt.
    void promptsAndTooltips()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const struct {
            const char* id;
            const char* prompt;
            const char* toolTip;
        } commands[] = {
            {"action_FileNew", "Create a new document", "New"},
            {"action_FileOpen", "Open an existing document", "Open"},
            {"action_FileSave", "Save the active document", "Save"},
            {"action_FileSaveAs", "Save the active document with a new name", "Save As"},
            {"action_FilePrint", "Print the active document", "Print"},
            {"action_FilePrintPreview", "Display full pages", "Print Preview"},
            {"action_FilePrintSetup", "Change the printer and printing options", "Print Setup"},
            {"action_RecentFile1", "Open this document", ""},
            {"action_AppExit", "Quit the application; prompts to save documents", "Exit"},
            {"action_EditUndo", "Undo the last action", "Undo"},
            {"action_EditRedo", "Redo the previously undone action", "Redo"},
            {"action_EditCut", "Cut the selection and put it on the Clipboard", "Cut"},
            {"action_EditCopy", "Copy the selection and put it on the Clipboard", "Copy"},
            {"action_EditPaste", "Insert Clipboard contents", "Paste"},
            {"action_NextPane", "Switch to the next window pane", "Next Pane"},
            {"action_PrevPane", "Switch back to the previous window pane", "Previous Pane"},
            {"action_ViewToolbar", "Show or hide the toolbar", "Toggle ToolBar"},
            {"action_ViewStatusBar", "Show or hide the status bar", "Toggle StatusBar"},
            {"action_AppAbout", "Display program information, version number and copyright", "About"},
            {"action_HelpManual", "Open the manual installed with Tembrik", "Tembrik Manual"},
            {"action_DateFormatDMY", "", ""},
            {"action_OptionsHolidays", "", ""},
            {"action_OptionsHolidayRules", "", ""},
            {"action_OptionsPublicHolidays", "Count the public holidays of a country or region", ""},
            {"action_FileImportHolidays", "Add the holidays of an iCalendar file to the calendar", ""},
            {"action_ViewToday", "Mark today's date in the calendar", "Today"},
        };
        for (const auto& command : commands) {
            const QAction* action = Action(f, command.id);
                        QCOMPARE(action->statusTip(), QString::fromUtf8(command.prompt));
            // Without a tooltip of its own an action shows its text.
            if (*command.toolTip)
                QCOMPARE(action->toolTip(), QString::fromUtf8(command.toolTip));
        }
    }

    // View > Today turns today's mark on and off; the choice outlives the run.
    void todayMarkIsKeptInTheSettings()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.View().IsTodayShown());
        QVERIFY(Action(f, "action_ViewToday")->isChecked());
        f.Command("action_ViewToday");
        QVERIFY(!f.View().IsTodayShown());
        QVERIFY(!Action(f, "action_ViewToday")->isChecked());
        QVERIFY(f.Restart());
        QVERIFY(!f.View().IsTodayShown());
        QVERIFY(!Action(f, "action_ViewToday")->isChecked());
        f.Command("action_ViewToday");
        QVERIFY(f.Restart());
        QVERIFY(f.View().IsTodayShown());
    }

    void settingsFileMadeAPipeAfterTheStartIsNotWaitedOn_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("settings file") << QString();
        QTest::newRow("its lock file") << QStringLiteral(".lock");
    }

    // A pipe put in the settings' place while the window runs: View > Today
    // still works, keeps nothing and leaves the pipe as it was.
    void settingsFileMadeAPipeAfterTheStartIsNotWaitedOn()
    {
        QFETCH(QString, suffix);
        AppFixture f;
        QVERIFY(f.Start());
        f.Command("action_ViewToday");
        QVERIFY(QFile::exists(f.SettingsFile()));
        const QString pipe = f.SettingsFile() + suffix;
        QFile::remove(pipe);
        QVERIFY(MakeFifo(pipe));

        f.Command("action_ViewToday");
        QVERIFY(f.View().IsTodayShown());
        f.Command("action_ViewToday");
        QVERIFY(!f.View().IsTodayShown());
        QVERIFY(IsFifo(pipe));
    }

    void dateFormatsCarryOneRadioMark()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const auto checked = [&f] {
            QStringList names;
            for (const char* name : {"action_DateFormatDMY", "action_DateFormatMDY", "action_DateFormatYMD"}) {
                if (Action(f, name)->isChecked())
                    names << QString::fromLatin1(name);
            }
            return names;
        };
        QCOMPARE(checked(), QStringList{"action_DateFormatMDY"});
        Action(f, "action_DateFormatYMD")->trigger();
        QCOMPARE(checked(), QStringList{"action_DateFormatYMD"});
        QCOMPARE(f.Doc().GetDateOrder(), 3);
        Action(f, "action_DateFormatDMY")->trigger();
        QCOMPARE(checked(), QStringList{"action_DateFormatDMY"});
        QCOMPARE(f.Doc().GetDateOrder(), 1);
        // Choosing the checked order again keeps it.
        Action(f, "action_DateFormatDMY")->trigger();
        QCOMPARE(checked(), QStringList{"action_DateFormatDMY"});
    }

    // Undo and redo act on the text of the field that has the focus.
    void undoKeysActOnTheFieldText()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        QLineEdit* field = FirstDateField(f);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->clear();
        QTest::keyClicks(field, QStringLiteral("1999"));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QString());
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("1999"));
        QTest::keyClick(field, Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(field->text(), QString());
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("1999"));
    }

    // Edit's Cut, Copy and Paste act on the text field with the focus, as far
    // as its selection allows, and are disabled without one; Undo and Redo
    // then name no step of the calendar, as they act on the field.
    void editMenuActsInTheFocusedField()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        f.Command("action_DateFormatDMY");
        const auto states = [&f] {
            QString shown;
            for (const char* name : {"action_EditCut", "action_EditCopy", "action_EditPaste"})
                shown += Action(f, name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
            return shown + QLatin1Char(' ') + Action(f, "action_EditUndo")->text();
        };
        QCOMPARE(QApplication::focusWidget(), &f.View());
        QCOMPARE(states(), QStringLiteral("--- &Undo Date Format"));

        QLineEdit* field = FirstDateField(f);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(states(), QStringLiteral("--+ &Undo"));
        QTest::keyClicks(field, QStringLiteral("1999"));
        field->selectAll();
        Popup(f, 1)->popup(QPoint());  // the menu reads the selection as it opens
        Popup(f, 1)->close();
        QCOMPARE(states(), QStringLiteral("+++ &Undo"));
        QApplication::clipboard()->clear();
        f.Command("action_EditCopy");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1999"));
        f.Command("action_EditCut");
        QCOMPARE(field->text(), QString());
        f.Command("action_EditPaste");
        f.Command("action_EditPaste");
        QCOMPARE(field->text(), QStringLiteral("19991999"));
        f.Command("action_EditUndo");
        QCOMPARE(field->text(), QStringLiteral("1999"));
        QCOMPARE(f.Doc().GetDateOrder(), 1);

        f.View().setFocus();
        QTRY_VERIFY(f.View().hasFocus());
        QCOMPARE(states(), QStringLiteral("--- &Undo Date Format"));
    }

    // The date fields and the year text keep their own editing keys.
    void editKeysWorkInTextFields_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("inYearText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        const struct {
            QKeyCombination key;
            const char* text;  // of the field afterwards
            const char* clipboard;
        } keys[] = {
            {Qt::CTRL | Qt::Key_C, "1999", "1999"},     {Qt::CTRL | Qt::Key_Insert, "1999", "1999"},
            {Qt::CTRL | Qt::Key_X, "", "1999"},         {Qt::SHIFT | Qt::Key_Delete, "", "1999"},
            {Qt::CTRL | Qt::Key_V, "clip", "clip"},     {Qt::SHIFT | Qt::Key_Insert, "clip", "clip"},
            {Qt::CTRL | Qt::Key_Z, "", "clip"},         {Qt::ALT | Qt::Key_Backspace, "", "clip"},
        };
        for (const auto& row : keys) {
            const QString name = QKeySequence(row.key).toString();
            QTest::newRow(qPrintable(name + " in First Date")) << row.key << false << row.text << row.clipboard;
            QTest::newRow(qPrintable(name + " in year text")) << row.key << true << row.text << row.clipboard;
        }
    }

    void editKeysWorkInTextFields()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, inYearText);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        QLineEdit* field = inYearText ? Named<QLineEdit>(f.Frame(), "yearEdit") : FirstDateField(f);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Typing leaves something to undo; Ctrl+A selects all of it for copy and cut.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("1999"));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(field->selectedText(), QStringLiteral("1999"));
        QApplication::clipboard()->setText(QStringLiteral("clip"));

        QTest::keyClick(field, key.key(), key.keyboardModifiers());

        QCOMPARE(field->text(), text);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.filePrompts, 0);
    }

    void acceleratorsReachTheirCommandsFromTextFields()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        FirstDateField(f)->setFocus();
        QTRY_VERIFY(FirstDateField(f)->hasFocus());
        // Ctrl+S on a document without a name asks for one.
        QTest::keyClick(FirstDateField(f), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.filePrompts, 1);
        // Ctrl+O asks for the file to open.
        QTest::keyClick(FirstDateField(f), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(f.filePrompts, 2);
    }

    void editKeysStillWorkInDialogs()
    {
        // The frame's accelerators belong to the frame: a dialog's fields keep
        // their own editing keys.
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        QLineEdit dialogField;
        dialogField.setText(QStringLiteral("text"));
        dialogField.show();
        QApplication::setActiveWindow(&dialogField);
        QVERIFY(QTest::qWaitForWindowActive(&dialogField));
        dialogField.selectAll();
        QTest::keyClick(&dialogField, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(dialogField.text(), QString());
    }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"

// The menu bar as the program shows it: items, order, separators, states,
// accelerators, the date-format marks, and keys that must do nothing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTest>

#include "AppFixture.h"
#include "resources/Resource.h"
#include "tests/framework/TestSupport.h"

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

QAction* Action(AppFixture& f, int id)
{
    return f.Frame().FindAction(id);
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

// The keys of command `id`, from every action of the command.
QList<QKeySequence> KeysOf(AppFixture& f, int id)
{
    QList<QKeySequence> keys;
    for (const QAction* action : f.Frame().actions()) {
        if (action->data().toInt() == id) {
            keys << action->shortcuts();
            if (!action->shortcuts().isEmpty() && action->shortcutContext() != Qt::WindowShortcut)
                return {};
        }
    }
    return keys;
}

QLineEdit* FirstDateField(AppFixture& f)
{
    return qobject_cast<QLineEdit*>(f.Frame().m_wndDateBar.GetDlgItem(res::IDC_FIRST_DATE));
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
        QCOMPARE(titles, (QStringList{"&File", "&View", "&Options", "&Help"}));

        QCOMPARE(Items(Popup(f, 0)), (QStringList{"Save &As...", "Open", "-", "&Print...", "Print Pre&view",
                                                  "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
        QCOMPARE(Items(Popup(f, 1)), (QStringList{"&Toolbar", "&Status Bar", "To&day"}));
        QCOMPARE(Items(Popup(f, 2)), (QStringList{"Date Format", "Holidays", "Holiday &Rules..."}));
        QCOMPARE(Items(Popup(f, 2)->actions().at(0)->menu()), (QStringList{"dd/mm/yyyy", "mm/dd/yyyy", "yyyy/mm/dd"}));
        QCOMPARE(Items(Popup(f, 3)), (QStringList{"&About Tembrik..."}));
        // Menu, toolbar and keys share one action per command.
        QCOMPARE(Popup(f, 0)->actions().at(1), Action(f, res::ID_FILE_OPEN));
    }

    void menusDrawExactlyTheListedTextsWithoutImages()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        MenuItemRecorder recorder;
        const QStringList menus[] = {
            {"Save &As...", "Open", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "Recent File", "E&xit"},
            {"&Toolbar", "&Status Bar", "To&day"},
            {"Date Format", "Holidays", "Holiday &Rules..."},
            {"&About Tembrik..."},
        };
        for (int index = 0; index < 4; ++index) {
            QVERIFY(PaintFromMenuBar(f, index, recorder));
            QCOMPARE(recorder.texts, menus[index]);
            // Open, Print and About have toolbar images; the menus show none.
            QCOMPARE(recorder.withImage, QStringList());
        }
    }

    void commandStates()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.Frame().OnIdleUpdateCmdUI();
        const struct {
            int id;
            bool enabled;
        } states[] = {
            {res::ID_FILE_SAVE_AS, true},        {res::ID_FILE_OPEN, true},
            {res::ID_FILE_PRINT, true},          {res::ID_FILE_PRINT_PREVIEW, true},
            {res::ID_FILE_PRINT_SETUP, true},    {res::ID_FILE_MRU_FILE1, false},
            {res::ID_APP_EXIT, true},            {res::ID_VIEW_TOOLBAR, true},
            {res::ID_VIEW_STATUS_BAR, true},     {res::ID_DATEFORMAT_DDMMYYYY, true},
            {res::ID_OPTIONS_HOLIDAYS, true},    {res::ID_OPTIONS_HOLIDAY_RULES, true},
            {res::ID_APP_ABOUT, true},
            {res::ID_FILE_NEW, true},            {res::ID_FILE_SAVE, true},
        };
        for (const auto& state : states)
            QVERIFY2(Action(f, state.id)->isEnabled() == state.enabled, qPrintable(QString::number(state.id)));
        QVERIFY(Action(f, res::ID_VIEW_TOOLBAR)->isChecked());
        QVERIFY(Action(f, res::ID_VIEW_STATUS_BAR)->isChecked());
    }

    void acceleratorKeys()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const struct {
            int id;
            QList<QKeySequence> keys;
        } table[] = {
            {res::ID_FILE_NEW, {QKeySequence("Ctrl+N")}},
            {res::ID_FILE_OPEN, {QKeySequence("Ctrl+O")}},
            {res::ID_FILE_SAVE, {QKeySequence("Ctrl+S")}},
            {res::ID_FILE_PRINT, {QKeySequence("Ctrl+P")}},
            {res::ID_EDIT_UNDO, {QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}},
            {res::ID_EDIT_REDO, {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
            {res::ID_EDIT_CUT, {QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}},
            {res::ID_EDIT_COPY, {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}},
            {res::ID_EDIT_PASTE, {QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}},
            {res::ID_NEXT_PANE, {QKeySequence("F6")}},
            {res::ID_PREV_PANE, {QKeySequence("Shift+F6")}},
        };
        for (const auto& entry : table)
            QCOMPARE(KeysOf(f, entry.id), entry.keys);
    }

    // What the status bar and the tooltip show for each command of the menus
    // and keys; the Options commands have no prompt.
    void promptsAndTooltips()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const struct {
            int id;
            const char* prompt;
            const char* toolTip;
        } commands[] = {
            {res::ID_FILE_NEW, "Create a new document", "New"},
            {res::ID_FILE_OPEN, "Open an existing document", "Open"},
            {res::ID_FILE_SAVE, "Save the active document", "Save"},
            {res::ID_FILE_SAVE_AS, "Save the active document with a new name", "Save As"},
            {res::ID_FILE_PRINT, "Print the active document", "Print"},
            {res::ID_FILE_PRINT_PREVIEW, "Display full pages", "Print Preview"},
            {res::ID_FILE_PRINT_SETUP, "Change the printer and printing options", "Print Setup"},
            {res::ID_FILE_MRU_FILE1, "Open this document", ""},
            {res::ID_APP_EXIT, "Quit the application; prompts to save documents", "Exit"},
            {res::ID_EDIT_UNDO, "Undo the last action", "Undo"},
            {res::ID_EDIT_CUT, "Cut the selection and put it on the Clipboard", "Cut"},
            {res::ID_EDIT_COPY, "Copy the selection and put it on the Clipboard", "Copy"},
            {res::ID_EDIT_PASTE, "Insert Clipboard contents", "Paste"},
            {res::ID_NEXT_PANE, "Switch to the next window pane", "Next Pane"},
            {res::ID_PREV_PANE, "Switch back to the previous window pane", "Previous Pane"},
            {res::ID_VIEW_TOOLBAR, "Show or hide the toolbar", "Toggle ToolBar"},
            {res::ID_VIEW_STATUS_BAR, "Show or hide the status bar", "Toggle StatusBar"},
            {res::ID_APP_ABOUT, "Display program information, version number and copyright", "About"},
            {res::ID_DATEFORMAT_DDMMYYYY, "", ""},
            {res::ID_OPTIONS_HOLIDAYS, "", ""},
            {res::ID_OPTIONS_HOLIDAY_RULES, "", ""},
            {res::ID_VIEW_TODAY, "Mark today's date in the calendar", "Today"},
        };
        for (const auto& command : commands) {
            const QAction* action = Action(f, command.id);
            QVERIFY2(action, qPrintable(QString::number(command.id)));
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
        QVERIFY(Action(f, res::ID_VIEW_TODAY)->isChecked());
        f.Command(res::ID_VIEW_TODAY);
        QVERIFY(!f.View().IsTodayShown());
        QVERIFY(!Action(f, res::ID_VIEW_TODAY)->isChecked());
        QVERIFY(f.Restart());
        QVERIFY(!f.View().IsTodayShown());
        QVERIFY(!Action(f, res::ID_VIEW_TODAY)->isChecked());
        f.Command(res::ID_VIEW_TODAY);
        QVERIFY(f.Restart());
        QVERIFY(f.View().IsTodayShown());
    }

    void dateFormatsCarryOneRadioMark()
    {
        AppFixture f;
        QVERIFY(f.Start());
        const auto checked = [&f] {
            QList<int> ids;
            for (int id = res::ID_DATEFORMAT_DDMMYYYY; id <= res::ID_DATEFORMAT_YYYYMMDD; ++id) {
                if (Action(f, id)->isChecked())
                    ids << id;
            }
            return ids;
        };
        QCOMPARE(checked(), QList<int>{res::ID_DATEFORMAT_MMDDYYYY});
        Action(f, res::ID_DATEFORMAT_YYYYMMDD)->trigger();
        QCOMPARE(checked(), QList<int>{res::ID_DATEFORMAT_YYYYMMDD});
        QCOMPARE(f.Doc().GetDateOrder(), 3);
        Action(f, res::ID_DATEFORMAT_DDMMYYYY)->trigger();
        QCOMPARE(checked(), QList<int>{res::ID_DATEFORMAT_DDMMYYYY});
        QCOMPARE(f.Doc().GetDateOrder(), 1);
        // Choosing the checked order again keeps it.
        Action(f, res::ID_DATEFORMAT_DDMMYYYY)->trigger();
        QCOMPARE(checked(), QList<int>{res::ID_DATEFORMAT_DDMMYYYY});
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
        QLineEdit* field = inYearText ? f.Frame().m_wndYearEdit : FirstDateField(f);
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

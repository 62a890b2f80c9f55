#include "app/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "frame/MainWindow.h"

namespace {

// Undo, Redo, Cut, Copy, Paste and Select All in any of the keys the desktop
// gives them (Ctrl+Z, Shift+Del, Ctrl+Ins, Shift+Ins, ...).
bool IsTextEditingKey(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey key : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                                                 QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
        if (event.matches(key))
            return true;
    }
    return false;
}

// Catches the keys of the window's actions before the focused control does,
// so that the action runs, and when that action is disabled the key is
// dropped. A text field keeps its own editing keys: there Ctrl+C copies its
// text and Ctrl+V pastes into it.
class AcceleratorFilter : public QObject {
public:
    AcceleratorFilter(MainWindow* frame, QSet<QKeySequence> keys)
        : QObject(frame), m_frame(frame), m_keys(std::move(keys))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_frame)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (qobject_cast<const QLineEdit*>(widget) && IsTextEditingKey(*keyEvent))
            return false;
        const QKeyCombination combination(keyEvent->modifiers() & ~Qt::KeypadModifier, Qt::Key(keyEvent->key()));
        if (!m_keys.contains(QKeySequence(combination)))
            return false;
        keyEvent->ignore();
        return true;
    }

private:
    MainWindow* m_frame;
    QSet<QKeySequence> m_keys;
};

// A submenu of `parent` named for its text: "menu_DateFormat" for "Date Format".
template <class Parent>
QMenu* AddMenu(Parent* parent, const QString& text)
{
    QMenu* menu = parent->addMenu(text);
    menu->setObjectName(QStringLiteral("menu_") + QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(' ')));
    return menu;
}

}  // namespace

void LoadMainMenu(MainWindow& frame)
{
    const MainActions& actions = frame.Actions();
    QMenuBar* menuBar = frame.menuBar();
    menuBar->setObjectName(QStringLiteral("menuBar"));

    QMenu* file = AddMenu(menuBar, QStringLiteral("&File"));
    file->addActions({actions.fileNew, actions.fileOpen, actions.fileSave, actions.fileSaveAs});
    file->addSeparator();
    file->addAction(actions.fileImportHolidays);
    file->addSeparator();
    file->addActions({actions.filePrint, actions.filePrintPreview, actions.filePrintSetup});
    file->addSeparator();
    frame.SetRecentFileMenu(file, file->addSeparator());
    file->addAction(actions.appExit);

    QMenu* edit = AddMenu(menuBar, QStringLiteral("&Edit"));
    edit->addActions({actions.editUndo, actions.editRedo});
    edit->addSeparator();
    edit->addActions({actions.editCut, actions.editCopy, actions.editPaste});
    // The selection of a text field may have changed since the focus came to it.
    QObject::connect(edit, &QMenu::aboutToShow, &frame, &MainWindow::UpdateEditCommands);

    AddMenu(menuBar, QStringLiteral("&View"))->addActions({actions.viewToolbar, actions.viewStatusBar, actions.viewToday});

    QMenu* options = AddMenu(menuBar, QStringLiteral("&Options"));
    AddMenu(options, QStringLiteral("&Date Format"))
        ->addActions({actions.dateFormatDMY, actions.dateFormatMDY, actions.dateFormatYMD});
    options->addActions({actions.optionsHolidays, actions.optionsHolidayRules, actions.optionsPublicHolidays});

    AddMenu(menuBar, QStringLiteral("&Tools"))->addAction(actions.toolsPlanLeave);

    AddMenu(menuBar, QStringLiteral("&Help"))->addActions({actions.helpManual, actions.appAbout});

    QSet<QKeySequence> keys;
    const QList<QAction*> own = frame.actions();
    for (const QAction* action : own) {
        for (const QKeySequence& key : action->shortcuts())
            keys.insert(key);
    }
    qApp->installEventFilter(new AcceleratorFilter(&frame, keys));
}

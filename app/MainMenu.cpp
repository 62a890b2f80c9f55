#include "app/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "framework/FrameWindow.h"
#include "resources/MenuResource.h"
#include "resources/Resource.h"

namespace {

QKeySequence Keys(const res::Accelerator& accelerator)
{
    return QKeySequence::fromString(QString::fromLatin1(accelerator.keys), QKeySequence::PortableText);
}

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

// Catches the frame's accelerator keys before the focused control does, so
// that the frame's action runs, and when that action is disabled the key is
// dropped. A text field keeps its own editing keys: there Ctrl+C copies its
// text and Ctrl+V pastes into it.
class AcceleratorFilter : public QObject {
public:
    AcceleratorFilter(FrameWindow* frame, QSet<QKeySequence> keys)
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
    FrameWindow* m_frame;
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

// Adds the items to `menu`; collects in `keysUnlisted` the commands whose item
// lists no keys after its text.
void AddItems(FrameWindow& frame, QMenu* menu, const std::vector<res::MenuItem>& items, QSet<int>& keysUnlisted)
{
    QActionGroup* dateFormats = nullptr;
    for (const res::MenuItem& item : items) {
        const QString listed = QString::fromUtf8(item.text);
        const QString text = listed.section(QLatin1Char('\t'), 0, 0);
        switch (item.kind) {
        case res::MenuItem::Separator:
            menu->addSeparator();
            break;
        case res::MenuItem::Popup:
            AddItems(frame, AddMenu(menu, text), item.items, keysUnlisted);
            break;
        case res::MenuItem::Command: {
            QAction* action = frame.CommandAction(item.id);
            if (!listed.contains(QLatin1Char('\t')))
                keysUnlisted.insert(item.id);
            action->setText(text);
            action->setEnabled(!item.grayed);
            menu->addAction(action);
            // The three date orders carry one radio mark between them.
            if (item.id >= res::ID_DATEFORMAT_DDMMYYYY && item.id <= res::ID_DATEFORMAT_YYYYMMDD) {
                if (!dateFormats)
                    dateFormats = new QActionGroup(menu);
                action->setCheckable(true);
                dateFormats->addAction(action);
            }
            break;
        }
        }
    }
}

// A second action of command `id` that carries only its keys: a menu writes the
// keys of the actions it shows beside their texts.
QAction* KeyAction(FrameWindow& frame, int id)
{
    frame.CommandAction(id);  // the command's own action stays the one FindAction answers
    auto* action = new QAction(&frame);
    action->setData(id);
    action->setObjectName(res::CommandName(id) + QStringLiteral("Keys"));
    frame.addAction(action);
    QObject::connect(action, &QAction::triggered, &frame, [&frame, id] { frame.OnCommand(id, nullptr); });
    return action;
}

}  // namespace

void LoadMainMenu(FrameWindow& frame)
{
    QMenuBar* menuBar = frame.menuBar();
    menuBar->setObjectName(QStringLiteral("menuBar"));
    QSet<int> keysUnlisted;
    for (const res::MenuItem& popup : res::GetMainMenu())
        AddItems(frame, AddMenu(menuBar, QString::fromUtf8(popup.text)), popup.items, keysUnlisted);

    QSet<QKeySequence> allKeys;
    QHash<int, QList<QKeySequence>> keysOfCommand;
    for (const res::Accelerator& accelerator : res::GetAccelerators()) {
        allKeys.insert(Keys(accelerator));
        keysOfCommand[accelerator.id].append(Keys(accelerator));
    }
    for (auto it = keysOfCommand.cbegin(); it != keysOfCommand.cend(); ++it) {
        QAction* action = keysUnlisted.contains(it.key()) ? KeyAction(frame, it.key()) : frame.CommandAction(it.key());
        action->setShortcuts(it.value());
        action->setShortcutContext(Qt::WindowShortcut);
    }
    qApp->installEventFilter(new AcceleratorFilter(&frame, allKeys));
}

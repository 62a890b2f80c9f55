/*
 * Rewrites the recent-file items of the File menu from a RecentFiles list. The first item, found
 * by ID_FILE_MRU_FILE1, keeps its original text in a property the first time, so that text can
 * serve as the placeholder. The other items come from CommandAction and are placed after the item
 * before them in each menu that holds it. Items with a file get numbered texts; the rest are
 * disabled and hidden, except the first.
 */
#include "app/RecentFileMenu.h"

#include <QAction>
#include <QMenu>

#include "files/FileMessages.h"
#include "files/RecentFiles.h"
#include "framework/FrameWindow.h"
#include "resources/Resource.h"

namespace {

// Keeps the menu item's own text, shown while the recent-file list is empty.
constexpr const char* kPlaceholderProperty = "placeholderText";

// A path as menu text: "&" stands for itself, not for a mnemonic.
QString RecentFileText(int index, const tembrik::FilePath& path)
{
    // "&" is doubled so the menu shows it as written: index 0 and "a&b.cal" give "&1 a&&b.cal".
    QString shown = ShownName(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

// Puts `action` right after `previous` in every menu that holds `previous`.
void InsertAfter(QAction* previous, QAction* action)
{
    const QList<QObject*> holders = previous->associatedObjects();
    for (QObject* holder : holders) {
        auto* menu = qobject_cast<QMenu*>(holder);
        // Menus that already hold the action are skipped, so repeated calls neither move it nor
        // add it twice.
        if (!menu || menu->actions().contains(action))
            continue;
        const QList<QAction*> items = menu->actions();
        // When `previous` is a menu's last item, value() gives null and insertAction appends the
        // action.
        menu->insertAction(items.value(items.indexOf(previous) + 1), action);
    }
}

}  // namespace

void ShowRecentFiles(FrameWindow& frame, const RecentFiles& files)
{
    QAction* first = frame.FindAction(res::ID_FILE_MRU_FILE1);
    if (!first)
        return;
    // Only the first call saves the text; on later calls the item may already show a file name.
    if (!first->property(kPlaceholderProperty).isValid())
        first->setProperty(kPlaceholderProperty, first->text());
    const std::vector<tembrik::FilePath>& list = files.Files();
    QAction* previous = nullptr;
    // Every one of the MaxFiles items is set on each call, so the items beyond a shorter list are
    // hidden again.
    for (int index = 0; index < files.MaxFiles(); ++index) {
        QAction* action = frame.CommandAction(res::ID_FILE_MRU_FILE1 + index);
        if (previous)
            InsertAfter(previous, action);
        const bool listed = static_cast<std::size_t>(index) < list.size();
        action->setText(listed ? RecentFileText(index, list[static_cast<std::size_t>(index)])
                               : first->property(kPlaceholderProperty).toString());
        action->setEnabled(listed);
        // With an empty list, the first item stays visible as the disabled placeholder.
        action->setVisible(listed || index == 0);
        previous = action;
    }
}

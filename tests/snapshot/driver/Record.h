// What the snapshot driver writes: pictures of widgets as they are drawn, and
// text dumps of widget trees and menus that read the same however the program
// made them (no addresses, no creation order).
#pragma once

#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace snapshot {

// The folder the files go to (TEMBRIK_SNAPSHOT_OUT); `name` is the file's
// name without its ending.
void Grab(QWidget& widget, const QString& name);
// The widget, its visible children and the order Tab visits them in.
void DumpWidgets(QWidget& window, const QString& name);
// Every visible item of the menu bar's menus: text, keys, status tip, state.
void DumpMenus(const QMenuBar& menuBar, const QString& name);
// The visible items of one menu, as DumpMenus writes them.
void DumpMenu(const QMenu& menu, const QString& name);
// The keys of the window's actions (menu items or not), and whether each works now.
void DumpKeys(const QWidget& window, const QString& name);
// Text written as it is.
void WriteText(const QString& name, const QByteArray& text);

}  // namespace snapshot

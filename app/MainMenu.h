// The main window's menu bar and the catching of its command keys.
#pragma once

class MainWindow;

// Builds the window's menu bar from the window's actions. The keys of the
// window's actions work before any control of the window sees the key: a key
// of a disabled action does nothing, also in a text field, except that a
// text field keeps its own editing keys.
void LoadMainMenu(MainWindow& frame);

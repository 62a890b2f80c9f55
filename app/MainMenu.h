// The main window's menu bar and accelerators, made from the resources.
#pragma once

class FrameWindow;

// Builds the frame's menu bar from the menu resource and gives the commands
// their accelerator keys. Each item is the frame's one action of its command.
// The accelerators work before any control of the frame sees the key: a key
// bound to a command that nobody handles does nothing, also in a text field.
void LoadMainMenu(FrameWindow& frame);

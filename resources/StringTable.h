// The program's own strings: the application title, the idle message, the
// status-bar indicator texts and the command strings of the menu and toolbar.
#pragma once

#include <QString>

namespace res {

// The string with resource id `id`; empty when the table has none. A command
// string holds the prompt for the status bar's message pane, a newline and the
// tooltip.
QString LoadString(int id);

// The part of command string `id` before the newline (the whole string when it
// has none): the prompt shown in the message pane.
QString LoadPrompt(int id);

// The part of command string `id` after the newline: the tooltip; empty when
// the string has no newline.
QString LoadToolTip(int id);

}  // namespace res

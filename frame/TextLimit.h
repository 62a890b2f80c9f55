// A text field that takes at most a number of characters.
#pragma once

class QLineEdit;

// Refuses typing and pasting that would make the text of `edit` longer than
// `maxChars`, but lets a longer text that the program set be shortened.
void LimitTextLength(QLineEdit* edit, int maxChars);

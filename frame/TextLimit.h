// A text field that takes at most a number of characters.
#pragma once

#include <QString>

class QLineEdit;

// Refuses typing and pasting that would make the text of `edit` longer than
// `maxChars`, but lets a longer text that the program set be shortened. A
// refusal shows `why` in a tooltip at the field, so that typing never stops
// without a word.
void LimitTextLength(QLineEdit* edit, int maxChars, const QString& why);

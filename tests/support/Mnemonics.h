// The mnemonics of menu items and controls, read from their texts as the
// toolkit reads them, so that tests can list them and find collisions.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The letter that a text's single "&" marks, in lower case ("&&" stands for
// "&" itself); empty when the text marks none.
inline QString MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// The mnemonics of `texts`, in their order.
inline QStringList MnemonicsOf(const QStringList& texts)
{
    QStringList letters;
    for (const QString& text : texts)
        letters << MnemonicOf(text);
    return letters;
}

// The mnemonics that more than one of `letters` has; empty ones do not count.
inline QStringList Collisions(const QStringList& letters)
{
    QSet<QString> seen;
    QStringList twice;
    for (const QString& letter : letters) {
        if (!letter.isEmpty() && seen.contains(letter) && !twice.contains(letter))
            twice << letter;
        seen.insert(letter);
    }
    return twice;
}

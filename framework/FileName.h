// File names in the window's strings. The system knows a file by bytes, which
// need not be UTF-8; a QString holds them without loss: UTF-8 as its text, and
// each byte that is not part of UTF-8 as the lone code unit U+DC00 + byte,
// which no text decoded from UTF-8 holds. Only these functions turn such a
// string into bytes again, or into text to show.
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString FileNameFromBytes(std::string_view bytes);
std::string FileNameToBytes(const QString& name);

// The name as text to show: its bytes that are not UTF-8, and control
// characters, as \xHH.
QString ShowableFileName(const QString& name);

// The last part of the path as text to show: a document's title.
QString FileTitle(const QString& path);

// True when the name is plain text, with no byte that is not UTF-8.
bool IsTextFileName(const QString& name);

// The name made absolute from the current folder, with nothing else changed
// (a ".." is left for the system to follow).
QString AbsoluteFileName(const QString& name);

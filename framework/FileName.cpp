/*
 * Converts between a file name's system bytes and a QString that keeps every one of them, and
 * sends the other helpers through that bytes form. FileNameFromBytes decodes UTF-8 one character
 * at a time and turns each byte that does not start a character into the lone code unit U+DC00
 * plus the byte. FileNameToBytes turns those units back into their bytes, so the core functions
 * that take bytes can work on any name.
 */
#include "framework/FileName.h"

#include "core/FileName.h"
#include "calendar/Utf8.h"

namespace {

// The code units U+DC80 to U+DCFF stand for the bytes 0x80 to 0xFF.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

bool IsEscapedByte(QChar unit)
{
    return unit.unicode() >= kFirstEscape && unit.unicode() <= kLastEscape;
}

}  // namespace

QString FileNameFromBytes(std::string_view bytes)
{
    QString name;
    // One code unit per byte is only a first guess at the size.
    name.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = tembrik::Utf8CharacterLength(bytes);
        // A length of 0 escapes just the first byte, and decoding goes on after it: "a", 0xFF, "b"
        // become "a", U+DCFF, "b".
        if (length == 0) {
            name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
        } else {
            name += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        }
    }
    return name;
}

std::string FileNameToBytes(const QString& name)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    qsizetype textStart = 0;
    const auto flushText = [&](qsizetype end) {
        bytes += QStringView(name).mid(textStart, end - textStart).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar unit = name.at(i);
        // A unit in the escape range right after a high surrogate is the low half of a real
        // character, such as U+10080 (D800 DC80), and stays text.
        const bool pairedLow = i > 0 && name.at(i - 1).isHighSurrogate();
        if (IsEscapedByte(unit) && !pairedLow) {
            flushText(i);
            // U+DCFF minus 0xDC00 gives back the byte 0xFF.
            bytes += static_cast<char>(unit.unicode() - kEscapeBase);
            textStart = i + 1;
        }
    }
    flushText(name.size());
    return bytes;
}

QString ShowableFileName(const QString& name)
{
    return QString::fromStdString(tembrik::ShowableName(FileNameToBytes(name)));
}

QString FileTitle(const QString& path)
{
    return QString::fromStdString(tembrik::ShowableName(tembrik::BaseName(FileNameToBytes(path))));
}

bool IsTextFileName(const QString& name)
{
    // An escaped unit comes back as a raw byte that is not UTF-8, so decoding the bytes again
    // gives a different string.
    return QString::fromStdString(FileNameToBytes(name)) == name;
}

QString AbsoluteFileName(const QString& name)
{
    return FileNameFromBytes(tembrik::AbsolutePath(FileNameToBytes(name)));
}

// A file's name as a value: the bytes the system knows the file by, which need
// not be UTF-8. It is text only where it is shown (Showable, Title).
#pragma once

#include <string>
#include <utility>

namespace tembrik {

class FilePath {
public:
    FilePath() = default;
    explicit FilePath(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return m_bytes; }
    bool IsEmpty() const { return m_bytes.empty(); }

    // Made absolute from the current folder, with nothing else changed
    // (core/FileName.h, AbsolutePath).
    FilePath Absolute() const;
    // The whole name as text to show, its bytes that are not UTF-8 and its
    // control characters as \xHH.
    std::string Showable() const;
    // The last part of the name as text to show: a document's title.
    std::string Title() const;

    friend bool operator==(const FilePath&, const FilePath&) = default;

private:
    std::string m_bytes;
};

}  // namespace tembrik

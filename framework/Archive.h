// A binary archive over a file or an in-memory buffer: a document writes its
// bytes into it, or reads them back.
#pragma once

#include <exception>
#include <string>
#include <string_view>

class QIODevice;

// Thrown by an archive when a load cannot go on.
class CArchiveException : public std::exception {
public:
    enum Cause {
        endOfFile,  // the data ended before a field
        badFormat,  // a field holds a value the document cannot take
        readError,  // the device failed while reading
    };

    explicit CArchiveException(Cause cause) : m_cause(cause) {}
    Cause GetCause() const { return m_cause; }
    const char* what() const noexcept override;

private:
    Cause m_cause;
};

// Ends a load that found a value it cannot take.
[[noreturn]] void AfxThrowArchiveException(CArchiveException::Cause cause);

class CArchive {
public:
    enum Mode { store, load };

    // The device must be open for writing (store) or reading (load) and outlive the
    // archive. Write failures stay with the device: check it after storing.
    CArchive(QIODevice* device, Mode mode) : m_pDevice(device), m_mode(mode) {}
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    void Write(std::string_view bytes);
    // Up to `limit` bytes from here on (fewer at the end); throws
    // CArchiveException (readError) when the device fails.
    std::string Read(std::size_t limit);

private:
    QIODevice* m_pDevice;
    Mode m_mode;
};

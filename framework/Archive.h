// A binary archive: writes or reads 32-bit integers and single bytes,
// little-endian, with no tags, over a file or an in-memory buffer.
#pragma once

#include <cstdint>
#include <exception>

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

    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(char value);

    // Reads throw CArchiveException (endOfFile) when too few bytes are left.
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(char& value);

private:
    void Write(const char* bytes, int count);
    void Read(char* bytes, int count);

    QIODevice* m_pDevice;
    Mode m_mode;
};

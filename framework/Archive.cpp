/*
 * Names the causes of a failed load and moves raw bytes between a document and the archive's
 * device. Write hands the bytes on without checking the result. Read keeps reading until it has
 * `limit` bytes or the device gives no more.
 */
#include "framework/Archive.h"

#include <QIODevice>

const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case endOfFile:
        return "archive: unexpected end of data";
    case badFormat:
        return "archive: value out of range";
    case readError:
        return "archive: read error";
    }
    return "archive: error";
}

void AfxThrowArchiveException(CArchiveException::Cause cause)
{
    throw CArchiveException(cause);
}

void CArchive::Write(std::string_view bytes)
{
    m_pDevice->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string CArchive::Read(std::size_t limit)
{
    // The buffer is sized to `limit` first and cut down to what arrived, so data that ends early
    // returns fewer bytes rather than failing.
    std::string bytes(limit, '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        const qint64 got = m_pDevice->read(bytes.data() + filled, static_cast<qint64>(limit - filled));
        if (got < 0)
            AfxThrowArchiveException(CArchiveException::readError);
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

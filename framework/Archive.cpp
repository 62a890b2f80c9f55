#include "framework/Archive.h"

#include <QIODevice>
#include <array>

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

CArchive& CArchive::operator<<(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    const std::array<char, 4> bytes{static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                                    static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    Write(bytes.data(), static_cast<int>(bytes.size()));
    return *this;
}

CArchive& CArchive::operator<<(char value)
{
    Write(&value, 1);
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value)
{
    std::array<char, 4> bytes{};
    Read(bytes.data(), static_cast<int>(bytes.size()));
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    value = static_cast<std::int32_t>(bits);
    return *this;
}

CArchive& CArchive::operator>>(char& value)
{
    Read(&value, 1);
    return *this;
}

void CArchive::Write(const char* bytes, int count)
{
    m_pDevice->write(bytes, count);
}

void CArchive::Read(char* bytes, int count)
{
    const qint64 got = m_pDevice->read(bytes, count);
    if (got < 0)
        AfxThrowArchiveException(CArchiveException::readError);
    if (got < count)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

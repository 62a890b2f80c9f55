#include "framework/Archive.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <limits>

#include "tests/framework/TestSupport.h"

namespace {

QByteArray Stored(const std::function<void(CArchive&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive archive(&buffer, CArchive::store);
    write(archive);
    return buffer.data();
}

}  // namespace

TEST(Archive, IntegersAreFourLittleEndianBytes)
{
    struct Case {
        std::int32_t value;
        QByteArray bytes;
    };
    const Case cases[] = {
        {0, QByteArray("\x00\x00\x00\x00", 4)},
        {2000, QByteArray("\xD0\x07\x00\x00", 4)},
        {-1, QByteArray("\xFF\xFF\xFF\xFF", 4)},
        {0x01020304, QByteArray("\x04\x03\x02\x01", 4)},
        {std::numeric_limits<std::int32_t>::min(), QByteArray("\x00\x00\x00\x80", 4)},
        {std::numeric_limits<std::int32_t>::max(), QByteArray("\xFF\xFF\xFF\x7F", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        QByteArray bytes = Stored([&](CArchive& archive) { archive << c.value; });
        EXPECT_EQ(bytes, c.bytes);

        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive archive(&buffer, CArchive::load);
        std::int32_t read = 0;
        archive >> read;
        EXPECT_EQ(read, c.value);
    }
}

TEST(Archive, MixedFieldsHaveNoPadding)
{
    QByteArray bytes = Stored([](CArchive& archive) { archive << std::int32_t{1} << '.' << std::int32_t{2}; });
    EXPECT_EQ(bytes, Bytes().Int(1).Byte('.').Int(2).Data());

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(&buffer, CArchive::load);
    EXPECT_TRUE(archive.IsLoading());
    std::int32_t first = 0, second = 0;
    char separator = 0;
    archive >> first >> separator >> second;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(separator, '.');
    EXPECT_EQ(second, 2);
}

TEST(Archive, ReadingPastTheEndFailsWithEndOfFile)
{
    for (int size : {0, 1, 3}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, '\x01');
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive archive(&buffer, CArchive::load);
        std::int32_t value = 0;
        try {
            archive >> value;
            ADD_FAILURE() << "no failure";
        } catch (const CArchiveException& failure) {
            EXPECT_EQ(failure.GetCause(), CArchiveException::endOfFile);
        }
    }
    QByteArray empty;
    QBuffer buffer(&empty);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(&buffer, CArchive::load);
    char byte = 0;
    EXPECT_THROW(archive >> byte, CArchiveException);
}

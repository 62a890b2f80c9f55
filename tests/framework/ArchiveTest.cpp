/*
 * Checks CArchive over a QBuffer. In store mode, Write puts bytes on the device unchanged. In load
 * mode, Read returns at most the requested count, fewer at the end and then an empty string. A
 * read from a device that was never opened throws CArchiveException with readError.
 */
#include "framework/Archive.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

TEST(Archive, WritesTheBytesAsTheyAre)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive archive(&buffer, CArchive::store);
    EXPECT_TRUE(archive.IsStoring());
    archive.Write("\x00\xD0\x07"sv);
    archive.Write("."sv);
    EXPECT_EQ(buffer.data(), QByteArray("\x00\xD0\x07.", 4));
}

TEST(Archive, ReadsUpToItsLimit)
{
    QByteArray bytes(10000, '\x01');
    // The zero first byte checks that Read keeps embedded NUL bytes in the returned string.
    bytes[0] = '\0';
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(&buffer, CArchive::load);
    EXPECT_TRUE(archive.IsLoading());
    const std::string first = archive.Read(5213);
    ASSERT_EQ(first.size(), 5213u);
    EXPECT_EQ(first[0], '\0');
    // 10000 − 5213 = 4787 bytes remain, so asking for 9000 yields just those.
    EXPECT_EQ(archive.Read(9000).size(), 10000u - 5213u);  // fewer at the end
    EXPECT_EQ(archive.Read(4), "");
}

TEST(Archive, DeviceFailureIsAReadError)
{
    QBuffer closed;  // reading a closed device fails
    CArchive archive(&closed, CArchive::load);
    try {
        archive.Read(13);
        ADD_FAILURE() << "no failure";
    } catch (const CArchiveException& failure) {
        EXPECT_EQ(failure.GetCause(), CArchiveException::readError);
    }
}

}  // namespace

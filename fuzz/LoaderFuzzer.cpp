// Loads arbitrary bytes as a calendar file into a new document.
// Checks: an accepted load holds values in range and stores back the bytes it
// read; a refused load leaves the document exactly as it was. Then the year grid
// is built from a copy of the rule table that has an allocation of its own, so
// that AddressSanitizer sees any read outside the table.
#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "document/TembrikDoc.h"
#include "framework/Archive.h"

namespace {

constexpr int kHeaderSize = 13;
constexpr int kRecordSize = 52;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

QByteArray Stored(CTembrikDoc& doc)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive archive(&buffer, CArchive::store);
    doc.Serialize(archive);
    return buffer.data();
}

// False when the document refused the bytes.
bool Load(CTembrikDoc& doc, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(&buffer, CArchive::load);
    try {
        doc.Serialize(archive);
    } catch (const CArchiveException& failure) {
        Require(failure.GetCause() != CArchiveException::readError);
        return false;
    }
    return true;
}

void RequireInRange(const CTembrikDoc& doc)
{
    Require(doc.m_nYear >= tembrik::kFirstYear && doc.m_nYear <= tembrik::kLastYear);
    Require(doc.m_nDateOrder >= tembrik::kOrderDayMonthYear && doc.m_nDateOrder <= tembrik::kOrderYearMonthDay);
    Require(doc.m_chSeparator != '\0' && (doc.m_chSeparator < '0' || doc.m_chSeparator > '9'));
    Require(doc.m_ruleTable.lastRuleIndex >= -1 && doc.m_ruleTable.lastRuleIndex <= tembrik::kLastRuleSlot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CTembrikDoc doc;
    const QByteArray before = Stored(doc);
    const tembrik::YearGrid gridBefore = doc.m_yearGrid;

    if (Load(doc, bytes)) {
        RequireInRange(doc);
        const QByteArray after = Stored(doc);
        Require(after.size() == kHeaderSize + kRecordSize * (doc.m_ruleTable.lastRuleIndex + 1));
        Require(bytes.startsWith(after));
    } else {
        Require(Stored(doc) == before);
        Require(doc.m_yearGrid == gridBefore);
    }

    auto table = std::make_unique<tembrik::RuleTable>(doc.m_ruleTable);
    tembrik::YearGrid grid{};
    tembrik::BuildYearGrid(*table, doc.m_nYear, grid);
    Require(grid == doc.m_yearGrid);
    return 0;
}

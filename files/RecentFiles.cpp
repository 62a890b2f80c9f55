/*
 * Keeps the recent-file list in memory and mirrors it into the settings under the numbered entries
 * File1 to File<n>, newest first. Load rebuilds the vector from those entries. Add writes every
 * entry back, and Remove does so when it erased a name; numbers past the list's end are removed,
 * so no stale name survives.
 */
#include "files/RecentFiles.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <algorithm>

#include "calendar/Utf8.h"
#include "files/UserSettings.h"

namespace {

const QString kSection = QStringLiteral("Recent File List");
const QString kEntry = QStringLiteral("File%1");

// Walks the bytes one character at a time. A zero length marks a byte that starts no valid UTF-8
// character, and an empty string counts as UTF-8.
bool IsUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = tembrik::Utf8CharacterLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

// A file's name as the settings keep it: as text when it is UTF-8, else as
// its bytes.
QVariant Setting(const tembrik::FilePath& path)
{
    const std::string& bytes = path.Bytes();
    if (IsUtf8(bytes))
        return QString::fromStdString(bytes);
    // A name that is not UTF-8 is kept as raw bytes, so that it comes back unchanged; FromSetting
    // tells the two kinds apart by the stored type.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

tembrik::FilePath FromSetting(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return tembrik::FilePath(value.toByteArray().toStdString());
    return tembrik::FilePath(value.toString().toStdString());
}

}  // namespace

void RecentFiles::Load()
{
    m_files.clear();
    for (int number = 1; number <= m_maxFiles; ++number) {
        tembrik::FilePath path = FromSetting(m_settings.Value(kSection, kEntry.arg(number)));
        // Empty or missing entries are skipped, so a gap in the numbering leaves no hole in the
        // list.
        if (!path.IsEmpty())
            m_files.push_back(std::move(path));
    }
}

void RecentFiles::Add(const tembrik::FilePath& path)
{
    // Erasing first keeps each name once, so a name already third on the list moves to the top.
    // With four as the limit, a fifth distinct name pushes the oldest off.
    std::erase(m_files, path);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > static_cast<std::size_t>(m_maxFiles))
        m_files.resize(static_cast<std::size_t>(m_maxFiles));
    Write();
}

void RecentFiles::Remove(const tembrik::FilePath& path)
{
    // The settings are written only when a name was actually taken off.
    if (std::erase(m_files, path) > 0)
        Write();
}

void RecentFiles::Write() const
{
    for (int number = 1; number <= m_maxFiles; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        if (index < m_files.size())
            m_settings.SetValue(kSection, kEntry.arg(number), Setting(m_files[index]));
        else
            m_settings.Remove(kSection, kEntry.arg(number));
    }
}

#include "files/UserSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <utility>
#include <sys/stat.h>

#include "core/FilePath.h"

namespace {

// The first of the files of the per-user settings of `organization` that
// exists and is no regular file; empty when there is none. They are the
// application's own file, the lock file the toolkit takes beside it while it
// writes it, and the organisation's file, which is read too. Opening a pipe or
// a device would wait for ever.
tembrik::FilePath IrregularSettingsFile(const QString& organization)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString own = QStringLiteral("%1/%2/%3.conf").arg(folder, organization, QCoreApplication::applicationName());
    for (const QString& file : {own, own + QStringLiteral(".lock"), QStringLiteral("%1/%2.conf").arg(folder, organization)}) {
        const tembrik::FilePath path(QFile::encodeName(file).toStdString());
        struct stat status {};
        if (::stat(path.Bytes().c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return path;
    }
    return {};
}

QString Key(const QString& section, const QString& entry)
{
    return section + QLatin1Char('/') + entry;
}

void TellIrregular(const tembrik::FilePath& file, const char* what)
{
    std::fprintf(stderr, "%s: %s is not a regular file: %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                 file.Showable().c_str(), what);
}

}  // namespace

void UserSettings::Open(const QString& key)
{
    QCoreApplication::setOrganizationName(key);
    if (const tembrik::FilePath file = IrregularSettingsFile(key); !file.IsEmpty()) {
        TellIrregular(file, "starting with the default settings, which are not kept");
        return;
    }
    m_key = key;
}

bool UserSettings::IsUsable() const
{
    if (!IsKept())
        return false;
    const tembrik::FilePath file = IrregularSettingsFile(m_key);
    if (file.IsEmpty())
        return true;
    if (!std::exchange(m_told, true))
        TellIrregular(file, "the settings are not kept while it is there");
    return false;
}

QVariant UserSettings::Value(const QString& section, const QString& entry, const QVariant& fallback) const
{
    if (!IsUsable())
        return fallback;
    return QSettings(m_key, QCoreApplication::applicationName()).value(Key(section, entry), fallback);
}

void UserSettings::SetValue(const QString& section, const QString& entry, const QVariant& value) const
{
    if (IsUsable())
        QSettings(m_key, QCoreApplication::applicationName()).setValue(Key(section, entry), value);
}

void UserSettings::Remove(const QString& section, const QString& entry) const
{
    if (IsUsable())
        QSettings(m_key, QCoreApplication::applicationName()).remove(Key(section, entry));
}

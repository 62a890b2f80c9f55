// The per-user settings of the program, kept by the toolkit under an
// organisation's name and the application's title.
#pragma once

#include <QString>
#include <QVariant>

class UserSettings {
public:
    // The settings go under organisation `key`. Settings files that are not
    // regular files (a pipe, a device, a folder) are never opened, at the
    // start or before any later read or write: the program then runs with the
    // default settings and keeps none, and says so in one line on standard
    // error.
    void Open(const QString& key);
    bool IsKept() const { return !m_key.isEmpty(); }

    // The value of `section`/`entry`, `fallback` when none is kept; writing
    // one and removing one. Nothing is kept before Open, after it refused, or
    // while a settings file is no regular file.
    QVariant Value(const QString& section, const QString& entry, const QVariant& fallback = {}) const;
    void SetValue(const QString& section, const QString& entry, const QVariant& value) const;
    void Remove(const QString& section, const QString& entry) const;

private:
    // True when the settings are kept and every settings file is a regular
    // file or none; the first refusal is told.
    bool IsUsable() const;

    QString m_key;
    mutable bool m_told = false;
};

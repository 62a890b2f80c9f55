// The recent-file list: the last files opened or saved, newest first, kept in
// the per-user settings as "Recent File List/File1" to "File<n>".
#pragma once

#include <vector>

#include "core/FilePath.h"

class UserSettings;

class RecentFiles {
public:
    RecentFiles(const UserSettings& settings, int maxFiles) : m_settings(settings), m_maxFiles(maxFiles) {}

    // Reads the list the settings keep.
    void Load();
    // Puts `path` (an absolute name) at the top, once, and keeps the list.
    void Add(const tembrik::FilePath& path);
    // Takes `path` off the list, and keeps the list.
    void Remove(const tembrik::FilePath& path);

    const std::vector<tembrik::FilePath>& Files() const { return m_files; }
    int MaxFiles() const { return m_maxFiles; }

private:
    void Write() const;

    const UserSettings& m_settings;
    int m_maxFiles;
    std::vector<tembrik::FilePath> m_files;
};

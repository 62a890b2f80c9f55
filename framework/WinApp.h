// The application object: start-up, the recent-file list and the commands that
// no window handles.
#pragma once

#include <QString>
#include <QStringList>

#include "framework/CmdTarget.h"

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Puts `path` at the top of the recent-file list (at most four entries),
    // saved in the per-user settings.
    virtual void AddToRecentFileList(const QString& path);
    const QStringList& GetRecentFiles() const { return m_recentFiles; }

protected:
    QStringList m_recentFiles;
};

// The one application object, or nullptr when there is none (tests, tools).
CWinApp* AfxGetApp();

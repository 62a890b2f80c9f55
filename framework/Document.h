// A document: the data behind the views, with its file name, title and
// modified flag, opened and saved through ReadFile and WriteFile.
#pragma once

#include <QString>
#include <vector>

#include "framework/CmdTarget.h"
#include "framework/RegularFile.h"

class CView;

class CDocument : public CCmdTarget {
public:
    // Handles ID_FILE_SAVE and ID_FILE_SAVE_AS.
    CDocument();
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const QString& GetPathName() const { return m_strPathName; }
    // Sets the full path and the title from it; adds it to the recent-file list.
    virtual void SetPathName(const QString& path, bool addToRecentFiles = true);
    const QString& GetTitle() const { return m_strTitle; }
    // Sets the title and asks the main frame to update its caption.
    virtual void SetTitle(const QString& title);

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_views; }
    // Calls OnUpdate of every view but `sender`.
    void UpdateAllViews(CView* sender, long hint = 0);

    // New: clears the path name and the modified flag, titles the document "Untitled".
    virtual bool OnNewDocument();
    // Open: loads the file through ReadFile. On failure shows the framework's
    // message for the cause and answers false. The document's own file is not
    // read again; either way the document takes the file's name.
    virtual bool OnOpenDocument(const QString& path);
    // True when `path` names this document's own file (same canonical path).
    bool IsSameFile(const QString& path) const;
    // Save: writes the file through WriteFile. On failure shows the
    // framework's message for the cause, keeps the modified flag and answers false.
    virtual bool OnSaveDocument(const QString& path);
    virtual void DeleteContents() {}

    // When modified, asks "Save changes to <title>?" (Yes, No, Cancel) and saves on
    // Yes. False when the user cancelled or the save failed.
    virtual bool SaveModified();
    // Save (asks for a name when the document has none) and Save As.
    bool DoFileSave();
    bool DoSave(const QString& path);

protected:
    // Loads the document from the file at `path`, all or nothing; only a
    // regular file is read, and a pipe or device is refused without waiting
    // on it. An empty file loads nothing and is no failure.
    virtual FileFailure ReadFile(const QString& path) = 0;
    // Writes the document to `path` whole, or leaves the old file as it was.
    virtual FileFailure WriteFile(const QString& path) const = 0;

private:
    QString m_strPathName;
    QString m_strTitle;
    bool m_bModified = false;
    std::vector<CView*> m_views;
};

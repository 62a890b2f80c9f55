// A document: the data behind the views, with its file name, title and
// modified flag, opened and saved through Serialize.
#pragma once

#include <QString>
#include <vector>

#include "core/FileStamp.h"
#include "framework/CmdTarget.h"

class CArchive;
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
    // Open: reads the file and loads it through Serialize; only a regular file
    // is read, and a pipe or device is refused without waiting on it. On
    // failure shows the framework's message for the cause and answers false.
    // An empty file loads nothing; the document's own file is not read again
    // unless another program changed it. Either way the document takes the
    // file's name.
    virtual bool OnOpenDocument(const QString& path);
    // True when `path` names this document's own file (the same file to the
    // system, whatever the name).
    bool IsSameFile(const QString& path) const;
    // True when another program has changed or replaced the document's file
    // since the document last read or wrote it: its size, time of change (to
    // the nanosecond) or inode differ. A file that is gone is no change.
    bool IsChangedOnDisk() const;
    // Save: stores through Serialize and writes the file whole, or leaves the
    // old file as it was. On failure shows the framework's message for the
    // cause, keeps the modified flag and answers false. Over its own file that
    // another program changed, it first asks "<name> has been changed by
    // another program. Overwrite it?"; No writes nothing and answers false.
    virtual bool OnSaveDocument(const QString& path);
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& archive) = 0;

    // When modified, asks "Save changes to <title>?" (Yes, No, Cancel) and saves on
    // Yes. False when the user cancelled or the save failed.
    virtual bool SaveModified();
    // Save (asks for a name when the document has none) and Save As.
    bool DoFileSave();
    bool DoSave(const QString& path);

private:
    // Remembers what the file at `path` is now, as this document read or wrote it.
    void StampFile(const QString& path);

    QString m_strPathName;
    tembrik::FileStamp m_diskStamp;
    QString m_strTitle;
    bool m_bModified = false;
    std::vector<CView*> m_views;
};

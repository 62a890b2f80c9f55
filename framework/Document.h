// A document: the data behind the views, with its file name, title and
// modified flag, opened and saved through ReadFile and WriteFile.
#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "core/FileStamp.h"
#include "framework/RegularFile.h"

// Whoever shows the document connects to its signals: the view to updated(),
// the frame to titleChanged(), the application to pathChanged().
class Document : public QObject {
    Q_OBJECT
public:
    Document();
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const QString& GetPathName() const { return m_pathName; }
    // Sets the full path and the title from it: emits titleChanged, then pathChanged.
    void SetPathName(const QString& path);
    const QString& GetTitle() const { return m_title; }
    // Sets the title: emits titleChanged.
    void SetTitle(const QString& title);

    bool IsModified() const { return m_modified; }
    // Emits modifiedChanged when the flag changes, and edited for every change
    // marked, also of a document that was modified already.
    void SetModifiedFlag(bool modified = true);

    // What the document shows changed: emits updated.
    void UpdateAllViews() { emit updated(); }

    // New: clears the path name and the modified flag, titles the document "Untitled".
    virtual bool OnNewDocument();
    // Open: loads the file through ReadFile. On failure shows the framework's
    // message for the cause and answers false. The document's own file is not
    // read again unless another program changed it; either way the document
    // takes the file's name.
    virtual bool OnOpenDocument(const QString& path);
    // True when `path` names this document's own file (the same file to the
    // system, whatever the name).
    bool IsSameFile(const QString& path) const;
    // True when another program has changed or replaced the document's file
    // since the document last read or wrote it: its size, time of change (to
    // the nanosecond) or inode differ. A file that is gone is no change.
    bool IsChangedOnDisk() const;
    // Save: writes the file through WriteFile. On failure shows the
    // framework's message for the cause, keeps the modified flag and answers
    // false. Over its own file that another program changed, it first asks
    // "<name> has been changed by another program. Overwrite it?"; No writes
    // nothing and answers false.
    virtual bool OnSaveDocument(const QString& path);
    virtual void DeleteContents() {}

    // The document as its file holds it; and taking such bytes back, false
    // with nothing changed when they hold no document of this kind.
    virtual std::string GetContent() const = 0;
    virtual bool SetContent(std::string_view content) = 0;
    // What the document's file was when the document last read or wrote it.
    const tembrik::FileStamp& GetDiskStamp() const { return m_diskStamp; }
    // Takes back unsaved changes kept from an earlier run: the document shows
    // `content`, modified, under the name `path` (a new, untitled one when it
    // is empty), and takes `stamp` for what its file was, so that a save over
    // a file that changed since asks first. False, with nothing changed, when
    // the content cannot be taken.
    bool RestoreUnsaved(const QString& path, const tembrik::FileStamp& stamp, std::string_view content);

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
    virtual FileError ReadFile(const QString& path) = 0;
    // Writes the document to `path` whole, or leaves the old file as it was.
    virtual FileError WriteFile(const QString& path) const = 0;

private:
    // No file name, and the title "Untitled".
    void SetUntitled();
    // Remembers what the file at `path` is now, as this document read or wrote it.
    void StampFile(const QString& path);

    QString m_pathName;
    tembrik::FileStamp m_diskStamp;
    QString m_title;
    bool m_modified = false;

signals:
    // What the document shows changed.
    void updated();
    void modifiedChanged(bool modified);
    // A change marked the document modified.
    void edited();
    // The document took a file name: it was opened or saved under `path`.
    void pathChanged(const QString& path);
    void titleChanged(const QString& title);
};

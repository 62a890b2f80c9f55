// The application object: the one document with its frame and view for the
// whole run, the recent-file list and the commands that no window handles
// (New, Open, the recent files, Exit).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "core/FileStamp.h"

class Document;
class DocumentRecovery;
class QMainWindow;
class QObject;

// What the command line asks for: a new document or the file to open.
struct CommandLineInfo {
    enum ShellCommand { FileNew, FileOpen };
    ShellCommand m_shellCommand = FileNew;
    QString m_fileName;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The per-user settings go under organisation `key`, application title.
    // Settings files that are not regular files (a pipe, a device, a folder)
    // are never opened: the program then runs with the default settings and
    // keeps none, and says so in one line on standard error.
    void SetRegistryKey(const QString& key);
    // Loads the recent-file list, keeping at most `maxFiles` entries from now on.
    void LoadStdProfileSettings(int maxFiles = 4);

    // A value of the per-user settings, `fallback` when none is stored (or no
    // settings key was set); and writing one.
    QVariant GetProfileValue(const QString& section, const QString& entry, const QVariant& fallback) const;
    void WriteProfileValue(const QString& section, const QString& entry, const QVariant& value) const;

    // Puts `path` at the top of the recent-file list (at most four entries),
    // saved in the per-user settings.
    virtual void AddToRecentFileList(const QString& path);
    void RemoveFromRecentFileList(int index);
    const QStringList& GetRecentFiles() const { return m_recentFiles; }

    // A new document, or the file named on the command line. False on failure.
    bool ProcessShellCommand(const CommandLineInfo& info);
    // Offers back the unsaved changes of windows that ended without a word
    // (DocumentRecovery); true when the document took one.
    bool OfferRecovery();
    // An empty path makes the document a new, untitled one; any other path
    // opens that file. The document and the frame with its view are made on
    // the first call, and New and Open reuse them. nullptr when it failed (the
    // user has seen why).
    virtual Document* OpenDocumentFile(const QString& path);

    Document* GetDocument() const { return m_document.get(); }
    QMainWindow* GetFrame() const { return m_frame.get(); }

    // File > New: asks to save changes, then makes the document a new, untitled one.
    void OnFileNew();
    // File > Open: asks for a file name; the document's own file is already
    // open and is read again only when another program changed it, after a
    // question (OfferReload); for another file asks to save changes, then
    // opens it.
    void OnFileOpen();
    // When another program has changed the document's file: reads it again,
    // without a question when the document is unmodified and `askAlways` is
    // false (the user came back to the window), else after "<name> has been
    // changed by another program. Reload it?". A change the user kept his own
    // work over is not asked about again when he comes back.
    void OfferReload(bool askAlways);
    // Entry `index` of the recent-file list: like Open, for that entry of the recent-file list;
    // an entry that cannot be opened leaves the list.
    void OnOpenRecentFile(int index);
    // File > Exit: closes the main window, which asks to save changes first.
    void OnAppExit();

protected:
    // The application's document, and its frame with the menu, the bars and
    // the view that shows `document`.
    virtual std::unique_ptr<Document> MakeDocument() const = 0;
    virtual std::unique_ptr<QMainWindow> MakeFrame(Document& document) = 0;
    // The frame's view draws the document anew.
    virtual void ShowDocument() const = 0;
    // Shows the recent-file list in the frame's File menu: the entries
    // "&1 path" to "&4 path", or the disabled placeholder when the list is empty.
    virtual void UpdateRecentFileMenu() const = 0;

    QStringList m_recentFiles;

private:
    // Makes the document and the frame with its view; the frame becomes the
    // main window, and closing it asks to save changes.
    // While the document has unsaved changes, a recovery copy keeps them.
    void CreateDocumentObjects();
    // Asks to save a changed document. False when the user cancelled or the
    // save failed: the caller then leaves everything as it was.
    bool SaveModifiedDocument() const;
    // True when `path` is the file of the open document.
    bool IsOpenDocument(const QString& path) const;
    void WriteRecentFileList() const;

    QString m_registryKey;
    int m_maxRecentFiles = 4;
    std::unique_ptr<Document> m_document;  // outlives the frame and its view
    std::unique_ptr<DocumentRecovery> m_recovery;
    std::unique_ptr<QMainWindow> m_frame;
    std::unique_ptr<QObject> m_closeGuard;
    bool m_checkingDisk = false;
    tembrik::FileStamp m_keptDiskChange;
};

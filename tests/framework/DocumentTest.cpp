/*
 * Tests the Document base class through NumberDoc, a subclass that stores one 32-bit integer; each
 * test's fixture works in its own temporary folder. The tests drive new, open and save, and the
 * save-changes question. MessageBoxRecorder and FileNameAnswer stand in for the person who answers
 * message boxes and file-name prompts. Failure cases check the exact warning text, and that the
 * document's value, path and modified flag stay as they were.
 */
#include "framework/Document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "core/RegularFile.h"
#include "framework/FileName.h"
#include "tests/framework/TestSupport.h"

namespace {

// A document holding one number, as four little-endian bytes.
class NumberDoc : public Document {
public:
    // Starts at 7, so an open that leaves it unchanged can be told apart from one that read a
    // value.
    std::int32_t m_value = 7;

protected:
    FileError ReadFile(const QString& path) override
    {
        std::string bytes;
        const FileError error = tembrik::ReadRegularFile(FileNameToBytes(path), 4, bytes);
        // A failing read returns its error as it is; an empty file returns the non-failing result
        // and keeps m_value.
        if (error.Failed() || bytes.empty())
            return error;
        // One to three bytes cannot hold the number; the 2-byte file in the open-failure test gets
        // this BadFormat, shown as an unexpected file format.
        if (bytes.size() < 4)
            return {FileFailure::BadFormat, 0};
        // Builds the value from the last byte down, so byte 0 ends up lowest: bytes 04 03 02 01
        // give 0x01020304.
        std::uint32_t bits = 0;
        for (int i = 3; i >= 0; --i)
            bits = (bits << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        m_value = static_cast<std::int32_t>(bits);
        return {};
    }

    FileError WriteFile(const QString& path) const override
    {
        // Writes the same four little-endian bytes that Bytes::Int produces and ReadFile decodes.
        return WriteRegularFile(path, Bytes().Int(m_value).Data());
    }

    std::string GetContent() const override { return Bytes().Int(m_value).Data().toStdString(); }
    // Rejects any content.
    bool SetContent(std::string_view) override { return false; }
};

class DocumentTest : public ::testing::Test {
protected:
    // Joins a file name onto this test's temporary folder.
    QString PathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    QTemporaryDir m_dir;
    NumberDoc m_doc;
};

}  // namespace

TEST_F(DocumentTest, NewDocumentIsUntitledAndUnmodified)
{
    // A path and the modified flag are set first, so the test shows that OnNewDocument clears
    // both.
    m_doc.SetPathName(PathOf("old"));
    m_doc.SetModifiedFlag();
    EXPECT_TRUE(m_doc.OnNewDocument());
    EXPECT_EQ(m_doc.GetTitle(), "Untitled");
    EXPECT_TRUE(m_doc.GetPathName().isEmpty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DocumentTest, PathNameGivesTitle)
{
    std::vector<QString> titles;
    // Records each titleChanged emission; the check below expects exactly one, carrying the file
    // name without its folder.
    QObject::connect(&m_doc, &Document::titleChanged, [&titles](const QString& title) { titles.push_back(title); });
    m_doc.SetPathName(PathOf("calendar.cal"));
    EXPECT_EQ(m_doc.GetPathName(), PathOf("calendar.cal"));
    EXPECT_EQ(m_doc.GetTitle(), "calendar.cal");
    EXPECT_EQ(titles, std::vector<QString>{"calendar.cal"});
}

TEST_F(DocumentTest, SaveAndOpenRoundTrip)
{
    MessageBoxRecorder messages;
    const QString path = PathOf("number");
    m_doc.m_value = 0x01020304;
    m_doc.SetModifiedFlag();
    ASSERT_TRUE(m_doc.DoSave(path));
    EXPECT_EQ(ReadFileBytes(path), Bytes().Int(0x01020304).Data());
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetPathName(), path);

    // A fresh document marked modified shows that opening clears the flag and takes its title from
    // the file name.
    NumberDoc other;
    other.SetModifiedFlag();
    ASSERT_TRUE(other.OnOpenDocument(path));
    EXPECT_EQ(other.m_value, 0x01020304);
    EXPECT_EQ(other.GetTitle(), "number");
    EXPECT_FALSE(other.IsModified());
    EXPECT_TRUE(messages.Requests().empty());
}

TEST_F(DocumentTest, OpenFailuresNameTheFileAndChangeNothing)
{
    ASSERT_TRUE(WriteFileBytes(PathOf("short"), QByteArray("\x01\x02", 2)));
    QDir(m_dir.path()).mkdir("folder");
    // Nothing ever writes into the pipe: reading it would wait for ever.
    ASSERT_TRUE(MakeFifo(PathOf("fifo")));
    // Opening through a link must fail as the FIFO itself does, so the link is followed before the
    // regular-file check.
    ASSERT_TRUE(QFile::link(PathOf("fifo"), PathOf("link to fifo")));
    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {PathOf("missing"), PathOf("missing") + " was not found."},
        {PathOf("folder"), "Access to " + PathOf("folder") + " was denied."},
        {PathOf("short"), "Unexpected file format in " + PathOf("short") + "."},
        {PathOf("fifo"), PathOf("fifo") + " is not a regular file."},
        {PathOf("link to fifo"), PathOf("link to fifo") + " is not a regular file."},
        {"/dev/zero", "/dev/zero is not a regular file."},
    };
    // The document's own path; each failed open must leave it, and the m_value of 7, in place.
    m_doc.SetPathName(PathOf("mine"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A new recorder for each case, so each case counts only its own message boxes.
        MessageBoxRecorder messages;
        EXPECT_FALSE(m_doc.OnOpenDocument(c.path));
        ASSERT_EQ(messages.Requests().size(), 1u);
        EXPECT_EQ(messages.Requests()[0].text, c.message);
        EXPECT_EQ(messages.Requests()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(m_doc.m_value, 7);
        EXPECT_EQ(m_doc.GetPathName(), PathOf("mine"));
    }
}

TEST_F(DocumentTest, SaveFailuresNameTheFileAndKeepTheDocument)
{
    ASSERT_TRUE(WriteFileBytes(PathOf("plain"), "x"));
    QDir(m_dir.path()).mkdir("folder");
    ASSERT_TRUE(MakeFifo(PathOf("fifo")));
    ASSERT_TRUE(QFile::link(PathOf("fifo"), PathOf("link to fifo")));
    struct Case {
        QString path;
        QString message;
    };
    // A missing folder gives the plain not-found message; using the regular file "plain" as a
    // folder gives the same message with the system's reason appended.
    const Case cases[] = {
        {PathOf("nowhere/file"), PathOf("nowhere/file") + " was not found."},
        {PathOf("plain/file"), PathOf("plain/file") + " was not found: Not a directory."},
        {PathOf("folder"), "Access to " + PathOf("folder") + " was denied."},
        {PathOf("fifo"), PathOf("fifo") + " is not a regular file."},
        {PathOf("link to fifo"), PathOf("link to fifo") + " is not a regular file."},
    };
    m_doc.SetPathName(PathOf("mine"));
    m_doc.SetModifiedFlag();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        MessageBoxRecorder messages;
        EXPECT_FALSE(m_doc.DoSave(c.path));
        EXPECT_EQ(messages.Texts(), std::vector<QString>{c.message});
        EXPECT_TRUE(m_doc.IsModified());
        EXPECT_EQ(m_doc.GetPathName(), PathOf("mine"));
    }
    // After all the failures, the existing files are untouched and no new file is left in the
    // folder; the Files and System filters list the FIFO and the link but not the folder.
    EXPECT_EQ(ReadFileBytes(PathOf("plain")), "x");
    EXPECT_TRUE(IsFifo(PathOf("fifo")));
    EXPECT_TRUE(QFileInfo(PathOf("link to fifo")).isSymLink());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"fifo", "link to fifo", "plain"}));
}

TEST_F(DocumentTest, SaveModifiedAsksOnlyWhenModified)
{
    // Every message box is answered Cancel; the first check shows that an unmodified document
    // returns true without asking.
    MessageBoxRecorder messages(QMessageBox::Cancel);
    EXPECT_TRUE(m_doc.SaveModified());
    EXPECT_TRUE(messages.Requests().empty());

    m_doc.OnNewDocument();
    m_doc.SetModifiedFlag();
    EXPECT_FALSE(m_doc.SaveModified());
    ASSERT_EQ(messages.Requests().size(), 1u);
    // The question names the document by its title, here the one OnNewDocument gave it.
    EXPECT_EQ(messages.Requests()[0].text, "Save changes to Untitled?");
    EXPECT_EQ(messages.Requests()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

TEST_F(DocumentTest, SaveModifiedAnswers)
{
    const QString path = PathOf("saved");
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        QString promptAnswer;
        bool result;
        bool written;
    };
    // Only Yes leads to a file-name prompt, because the new document has no path; an empty name
    // from that prompt stops the save, so SaveModified returns false.
    const Case cases[] = {
        {"no", QMessageBox::No, path, true, false},
        {"cancel", QMessageBox::Cancel, path, false, false},
        {"yes", QMessageBox::Yes, path, true, true},
        {"yes, then no name", QMessageBox::Yes, QString(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file, so the written column reflects this case alone.
        QFile::remove(path);
        NumberDoc doc;
        doc.OnNewDocument();
        doc.SetModifiedFlag();
        MessageBoxRecorder messages(c.answer);
        FileNameAnswer prompt(c.promptAnswer);
        EXPECT_EQ(doc.SaveModified(), c.result);
        EXPECT_EQ(QFile::exists(path), c.written);
        EXPECT_EQ(prompt.Prompts(), c.answer == QMessageBox::Yes ? 1 : 0);
    }
}

TEST_F(DocumentTest, SaveAsksForANameWhenTheFileIsGone)
{
    MessageBoxRecorder messages;
    const QString first = PathOf("first");
    const QString second = PathOf("second");
    ASSERT_TRUE(m_doc.DoSave(first));

    // While the first file exists, DoFileSave reuses its path without prompting.
    FileNameAnswer prompt(second);
    EXPECT_TRUE(m_doc.DoFileSave());
    EXPECT_EQ(prompt.Prompts(), 0);

    QFile::remove(first);
    // Once the file is gone, DoFileSave prompts, saves under the answered name and adopts it as
    // the path.
    EXPECT_TRUE(m_doc.DoFileSave());
    EXPECT_EQ(prompt.Prompts(), 1);
    EXPECT_EQ(m_doc.GetPathName(), second);
    EXPECT_TRUE(QFile::exists(second));

    // An empty path makes DoSave ask for a name even though the document already has one.
    EXPECT_TRUE(m_doc.DoSave(QString()));
    EXPECT_EQ(prompt.Prompts(), 2);
}

TEST_F(DocumentTest, SaveThroughALinkReplacesTheLinkedFile)
{
    MessageBoxRecorder messages;
    ASSERT_TRUE(WriteFileBytes(PathOf("target"), "old"));
    ASSERT_TRUE(QFile::link(PathOf("target"), PathOf("link")));
    // Saving to the link writes into its target, and the link stays a symbolic link.
    ASSERT_TRUE(m_doc.DoSave(PathOf("link")));
    EXPECT_TRUE(QFileInfo(PathOf("link")).isSymLink());
    EXPECT_EQ(ReadFileBytes(PathOf("target")), Bytes().Int(7).Data());
}

// Saving and exporting when the file system refuses to let a file grow (a full
// disk, a quota, a file-size limit): the write fails and says so, naming the
// file, the old file keeps its bytes, no temporary file is left behind, and a
// calendar that was not saved stays modified.
#include <QDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "AppFixture.h"
#include "app/PictureExport.h"
#include "resources/Resource.h"
#include "tests/framework/TestSupport.h"

namespace {

// Files of this process may grow to at most `bytes` while it lives; a write
// beyond fails with an error instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// What the calendar is saved with or the picture exported to.
enum class Write { Save, SaveAs, ExitAnsweringYes, Png, Svg, Pdf };

const QByteArray kOldBytes = QByteArrayLiteral("the old bytes");

}  // namespace

class WriteLimitTest : public QObject {
    Q_OBJECT

private slots:
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        // A calendar of one rule has 65 bytes; every picture has more than 4096.
        const struct {
            const char* name;
            Write write;
            QString file;
            int cut;
        } writes[] = {
            {"Save", Write::Save, "saved.cal", 20},
            {"Save As", Write::SaveAs, "other.cal", 20},
            {"Exit, Yes", Write::ExitAnsweringYes, "saved.cal", 20},
            {"PNG", Write::Png, "year.png", 4096},
            {"SVG", Write::Svg, "year.svg", 4096},
            {"PDF", Write::Pdf, "year.pdf", 4096},
        };
        for (const auto& w : writes) {
            QTest::addRow("%s, nothing fits", w.name) << w.write << w.file << 0;
            QTest::addRow("%s, cut short", w.name) << w.write << w.file << w.cut;
        }
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(Write, write);
        QFETCH(QString, name);
        QFETCH(int, limit);
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(f.Activate());
        const QString saved = f.SaveCalendarAs(QStringLiteral("saved.cal"), 1999, 2);
        const QString path = f.FilePath(name);
        QVERIFY(WriteFileBytes(path, kOldBytes));
        f.Doc().SetYear(2024);
        f.Doc().SetModifiedFlag();
        f.messages.clear();

        bool written = true;
        QString error;
        {
            const FileSizeLimit sizeLimit(static_cast<rlim_t>(limit));
            switch (write) {
            case Write::Save:
                written = f.Doc().DoFileSave();
                break;
            case Write::SaveAs:
                f.fileNames << path;
                written = f.Doc().DoSave(QString());
                break;
            case Write::ExitAnsweringYes:
                f.answers << QMessageBox::Yes;
                f.Command(res::ID_APP_EXIT);
                written = !f.Frame().isVisible();
                break;
            case Write::Png:
                written = ExportYearPicture(path, PictureFormat::Png, f.Doc().GetYearGrid(), 2024, error);
                break;
            case Write::Svg:
                written = ExportYearPicture(path, PictureFormat::Svg, f.Doc().GetYearGrid(), 2024, error);
                break;
            case Write::Pdf:
                written = ExportYearPicture(path, PictureFormat::Pdf, f.Doc().GetYearGrid(), 2024, error);
                break;
            }
        }

        QVERIFY(!written);
        if (!error.isEmpty())
            f.messages << error;
        if (write == Write::ExitAnsweringYes)
            QCOMPARE(f.messages.value(0), QStringLiteral("Save changes to saved.cal?"));
        QVERIFY2(f.messages.last().contains(path), qPrintable(f.messages.join('\n')));
        QCOMPARE(ReadFileBytes(path), kOldBytes);
        QVERIFY(f.Doc().IsModified());
        QCOMPARE(f.Doc().GetPathName(), saved);
        // No temporary file is left beside the old one.
        QCOMPARE(QDir(f.FilePath(QString())).entryList(QDir::Files).size(), name == "saved.cal" ? 1 : 2);
    }
};

QTEST_MAIN(WriteLimitTest)
#include "WriteLimitTest.moc"

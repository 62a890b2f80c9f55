// File names as bytes in the recent-file list: what the settings keep of
// each (text for UTF-8, the bytes themselves otherwise), and the list as the
// next run reads it back.
#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/RecentFiles.h"
#include "files/UserSettings.h"

namespace {

const QString kOrganization = QStringLiteral("Tembrik Tests");

class RecentFilesTest : public ::testing::Test {
protected:
    RecentFilesTest()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        m_settings.Open(kOrganization);
    }

    // The setting of entry `number` as the toolkit reads it back.
    QVariant Kept(int number) const
    {
        return QSettings(kOrganization, QCoreApplication::applicationName())
            .value(QStringLiteral("Recent File List/File%1").arg(number));
    }

    QTemporaryDir m_folder;
    UserSettings m_settings;
};

}  // namespace

TEST_F(RecentFilesTest, NamesAreKeptAsTextOrAsTheirBytes)
{
    const struct {
        const char* name;
        std::string path;
        bool text;
    } cases[] = {
        {"ASCII", "/tmp/year.cal", true},
        {"UTF-8", "/tmp/caf\xc3\xa9.cal", true},
        {"Latin-1 byte", "/tmp/caf\xe9.cal", false},
        {"cut UTF-8", "/tmp/\xc3.cal", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecentFiles files(m_settings, 4);
        files.Add(tembrik::FilePath(c.path));
        const QVariant kept = Kept(1);
        if (c.text) {
            EXPECT_EQ(kept.typeId(), QMetaType::QString);
            EXPECT_EQ(kept.toString().toStdString(), c.path);
        } else {
            EXPECT_EQ(kept.typeId(), QMetaType::QByteArray);
            EXPECT_EQ(kept.toByteArray().toStdString(), c.path);
        }

        RecentFiles again(m_settings, 4);
        again.Load();
        ASSERT_FALSE(again.Files().empty());
        EXPECT_EQ(again.Files().front().Bytes(), c.path);
    }
}

TEST_F(RecentFilesTest, NewestFirstOnceEachAndAtMostTheLimit)
{
    RecentFiles files(m_settings, 2);
    for (const char* path : {"/a", "/b", "/a", "/c"})
        files.Add(tembrik::FilePath(path));
    EXPECT_EQ(files.Files(), (std::vector{tembrik::FilePath("/c"), tembrik::FilePath("/a")}));
    files.Remove(tembrik::FilePath("/c"));
    EXPECT_EQ(Kept(1).toString(), "/a");
    EXPECT_FALSE(Kept(2).isValid());
}

#include "app/WindowPrompter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

// With the calendars' filter, ".cal" joins a name typed without a suffix,
// unless that name is a file already (a calendar saved without one); where
// the name with ".cal" is taken, the user says whether to replace it.
TEST(CalendarSaveName, AddsTheSuffixOnlyToANewNameWithoutOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    ASSERT_TRUE(WriteFileBytes(folder.filePath("old"), "x"));
    ASSERT_TRUE(WriteFileBytes(folder.filePath("taken.cal"), "x"));
    struct Case {
        const char* typed;
        bool replace;     // the answer, if asked
        const char* saved;  // "" when nothing is saved
        bool asked;
    };
    const Case cases[] = {
        {"new", false, "new.cal", false},
        {"new.cal", false, "new.cal", false},
        {"notes.txt", false, "notes.txt", false},
        {"old", false, "old", false},
        {"taken", true, "taken.cal", true},
        {"taken", false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        bool asked = false;
        const QString saved = CalendarSaveName(folder.filePath(c.typed), [&](const QString& existing) {
            asked = true;
            EXPECT_EQ(existing, folder.filePath("taken.cal"));
            return c.replace;
        });
        EXPECT_EQ(saved, *c.saved ? folder.filePath(c.saved) : QString());
        EXPECT_EQ(asked, c.asked);
    }
}

}  // namespace

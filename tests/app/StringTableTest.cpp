// The string table: ids without a string, and the split of a command string
// into its prompt and its tooltip. Where the program shows the strings is
// tested there (menus, toolbar, status bar, window title).
#include <gtest/gtest.h>

#include "resources/Resource.h"
#include "resources/StringTable.h"

TEST(StringTableTest, IdsWithoutAStringAnswerEmpty)
{
    for (const int id : {0, res::ID_DATEFORMAT_DDMMYYYY, res::ID_OPTIONS_HOLIDAYS, res::ID_FILE_MRU_FILE1 - 1,
                         res::ID_FILE_PRINT_PREVIEW + 1, 99999}) {
        EXPECT_TRUE(res::LoadString(id).isEmpty()) << id;
        EXPECT_TRUE(res::LoadPrompt(id).isEmpty()) << id;
        EXPECT_TRUE(res::LoadToolTip(id).isEmpty()) << id;
    }
}

TEST(StringTableTest, CommandStringSplitsIntoPromptAndToolTip)
{
    EXPECT_EQ(res::LoadPrompt(res::ID_FILE_OPEN).toStdString(), "Open an existing document");
    EXPECT_EQ(res::LoadToolTip(res::ID_FILE_OPEN).toStdString(), "Open");
    EXPECT_EQ(res::LoadToolTip(res::ID_APP_ABOUT).toStdString(), "About");
    // A string without a newline is a prompt only; every recent-file entry shares one.
    for (const int id : {res::ID_FILE_MRU_FILE1, res::ID_FILE_MRU_LAST}) {
        EXPECT_EQ(res::LoadPrompt(id).toStdString(), "Open this document") << id;
        EXPECT_TRUE(res::LoadToolTip(id).isEmpty()) << id;
    }
}

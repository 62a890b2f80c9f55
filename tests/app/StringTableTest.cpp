// The string table: the texts other parts look up by id, and the split of a
// command string into its prompt and its tooltip.
#include <gtest/gtest.h>

#include "resources/Resource.h"
#include "resources/StringTable.h"

TEST(StringTableTest, TextsByIdAsTheProgramUsesThem)
{
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {res::IDR_MAINFRAME, "Tembrik\n\n\n\n\n\n"},
        {res::AFX_IDS_APP_TITLE, "Tembrik"},
        {res::AFX_IDS_IDLEMESSAGE, "Ready"},
        {res::ID_INDICATOR_CAPS, "CAP"},
        {res::ID_INDICATOR_NUM, "NUM"},
        {res::ID_INDICATOR_SCRL, "SCRL"},
        {res::ID_INDICATOR_DATE, " "},
        {res::ID_FILE_NEW, "Create a new document\nNew"},
        {res::ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
        {res::ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {res::ID_FILE_MRU_FILE1, "Open this document"},
        {res::ID_FILE_MRU_LAST, "Open this document"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(res::LoadString(c.id).toStdString(), c.text) << c.id;
}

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
    // A string without a newline is a prompt only.
    EXPECT_EQ(res::LoadPrompt(res::ID_FILE_MRU_FILE1).toStdString(), "Open this document");
    EXPECT_TRUE(res::LoadToolTip(res::ID_FILE_MRU_FILE1).isEmpty());
}

#include "CorePlatform/Dialog/SelectStringDialog.h"

#include "Core/Utility/SettingGroup.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
DynamicVector<SelectStringDialog::Text> TextsOf(std::initializer_list<const char*> texts)
{
    DynamicVector<SelectStringDialog::Text> vector;
    for (const char* text : texts)
        vector.PushBack(SelectStringDialog::Text(text));
    return vector;
}

// Answers as the user would, noting what the dialog showed.
class ScriptedUser
{
public:
    SelectStringDialog::Runner AsRunner()
    {
        return [this](SelectStringDialog::Run& run) {
            caption = run.caption;
            rows.clear();
            for (int32_t i = 0; i < run.rows->Count(); ++i)
                rows.emplace_back((*run.rows)[i]);
            initialRow = run.initialRow;
            shownSize = run.size;
            run.chosenRow = chosenRow;
            if (hasResized)
                run.size = newSize;
            return result;
        };
    }

    int32_t result = SelectStringDialog::kResultOk;
    int32_t chosenRow = -1;
    bool hasResized = false;
    Point newSize;

    std::string caption;
    std::vector<std::string> rows;
    int32_t initialRow = -2;
    Point shownSize;
};

class SelectStringDialogTest : public testing::Test
{
protected:
    SelectStringDialogTest() { dialog.SetRunner(user.AsRunner()); }

    OutputCapture capture;
    ScopedSettingSystem settings;
    RecordingSettingArchiver archiver;
    ScriptedUser user;
    SelectStringDialog dialog;
};

TEST_F(SelectStringDialogTest, TheListIsSortedAndOkGivesTheChosenRowsText)
{
    user.chosenRow = 0;
    const SelectStringDialog::Text chosen =
        dialog.Show("Pick a map", TextsOf({"Valley", "arena", "Crossing"}), "Crossing");
    EXPECT_STREQ("arena", chosen);
    EXPECT_EQ("Pick a map", user.caption);
    EXPECT_EQ((std::vector<std::string>{"arena", "Crossing", "Valley"}), user.rows);
    EXPECT_EQ(1, user.initialRow);
    EXPECT_EQ(Point(400, 200), user.shownSize);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SelectStringDialogTest, TheInitialSelectionIsTheLastExactMatch)
{
    dialog.Show("", TextsOf({"b", "a", "b"}), "b");
    EXPECT_EQ(2, user.initialRow);
    dialog.Show("", TextsOf({"Alpha"}), "alpha");
    EXPECT_EQ(-1, user.initialRow);
}

TEST_F(SelectStringDialogTest, NothingChosenOrCancelGivesTheEmptyText)
{
    user.chosenRow = -1;
    EXPECT_STREQ("", dialog.Show("", TextsOf({"a", "b"}), ""));
    user.chosenRow = 1;
    user.result = SelectStringDialog::kResultCancel;
    EXPECT_STREQ("", dialog.Show("", TextsOf({"a", "b"}), ""));
}

TEST_F(SelectStringDialogTest, ANewSizeIsRememberedAndSaved)
{
    ScopedSettingMembership membership(dialog.SelectStringDialogSize());
    settings->SetArchiver(&archiver);
    user.hasResized = true;
    user.newSize = Point(640, 480);
    dialog.Show("", TextsOf({"a"}), "");
    EXPECT_EQ(Point(640, 480), dialog.SelectStringDialogSize().GetValue());
    EXPECT_EQ((std::vector<std::string>{"User"}), archiver.savedGroups);

    // The next show opens at that size; an unchanged size saves nothing.
    user.hasResized = false;
    dialog.Show("", TextsOf({"a"}), "");
    EXPECT_EQ(Point(640, 480), user.shownSize);
    EXPECT_EQ(1u, archiver.savedGroups.size());
    settings->SetArchiver(nullptr);
}

TEST_F(SelectStringDialogTest, WithoutARunnerNothingIsShownAndNothingChosen)
{
    dialog.SetRunner(nullptr);
    EXPECT_STREQ("", dialog.Show("Pick", TextsOf({"a"}), "a"));
    ASSERT_EQ(1u, capture.Prints().size());
    EXPECT_EQ("SelectStringDialog not shown (Pick); taken as cancelled\n", capture.Prints()[0]);
}

TEST_F(SelectStringDialogTest, TheSizeSettingBelongsToTheUserGroup)
{
    dialog.RegisterSettings();
    SettingGroup* group = settings->FindGroup("User");
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(1, group->SettingCount());
    EXPECT_STREQ("SelectStringDialogSize", group->GetSetting(0)->GetName());
    dialog.UnregisterSettings();
}

TEST_F(SelectStringDialogTest, AnOwnerLeftAtDestructionIsReported)
{
    {
        SelectStringDialog owned;
        owned.SetWindow(reinterpret_cast<SDL_Window*>(&owned));
    }
    EXPECT_EQ((std::vector<std::string>{"window == NULL"}), capture.Asserts());
}
}

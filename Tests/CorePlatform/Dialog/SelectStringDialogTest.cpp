#include "CorePlatform/Dialog/SelectStringDialog.h"

#include "Core/Utility/SettingGroup.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// The default runner with a stand-in for zenity on PATH: it notes its arguments and the
// rows it reads, prints ANSWER and ends with EXIT_CODE.
class SelectStringDialogZenityTest : public SelectStringDialogTest
{
protected:
    SelectStringDialogZenityTest()
    {
        const std::filesystem::path program = std::filesystem::path(folder.Path()) / "zenity";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (folder / "arguments") << "'\ncat > '"
                               << (folder / "input") << "'\nprintf '%s' \"$ANSWER\"\nexit \"$EXIT_CODE\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        environment.Set("PATH", folder.Path() + ":/usr/bin:/bin");
        environment.Clear("KESTU_NO_DIALOGS");
        environment.Clear("CI");
        dialog.SetRunner(nullptr);
    }
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream file(folder / name);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    ScopedTempFolder folder;
    ScopedEnvironment environment;
};

TEST_F(SelectStringDialogZenityTest, TheListIsShownSortedAndTheAnswerNamesTheRow)
{
    environment.Set("EXIT_CODE", "0");
    // The row shown fourth, which is not the fourth text given.
    environment.Set("ANSWER", "3\n");
    EXPECT_STREQ("Valley", dialog.Show("Pick a map", TextsOf({"Valley", "arena", "Crossing", "arena"}), "arena"));
    EXPECT_EQ(ReadFile("arguments"), "--list\n--radiolist\n--title=Pick a map\n--column=\n--column=Row\n"
                                     "--column=Text\n--hide-column=2\n--print-column=2\n--hide-header\n"
                                     "--width=400\n--height=200\n");
    // Sorted, the last of the equal texts selected, each row with its index.
    EXPECT_EQ(ReadFile("input"), "FALSE\n0\narena\nTRUE\n1\narena\nFALSE\n2\nCrossing\nFALSE\n3\nValley\n");
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(capture.Prints().empty());
}

TEST_F(SelectStringDialogZenityTest, CancelNothingChosenAndAnswersThatNameNoRowGiveTheEmptyText)
{
    const struct
    {
        const char* answer;
        const char* exitCode;
    } cases[] = {{"0\n", "1"}, {"", "0"}, {"2\n", "0"}, {"-1\n", "0"}, {"1x\n", "0"}};
    for (const auto& item : cases)
    {
        SCOPED_TRACE(std::string(item.answer) + " / " + item.exitCode);
        environment.Set("ANSWER", item.answer);
        environment.Set("EXIT_CODE", item.exitCode);
        EXPECT_STREQ("", dialog.Show("Pick", TextsOf({"a", "b"}), ""));
    }
    EXPECT_TRUE(capture.Prints().empty());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(SelectStringDialogZenityTest, WithoutZenityOrWithDialogsOffNothingIsShownAndNothingChosen)
{
    environment.Set("EXIT_CODE", "0");
    environment.Set("ANSWER", "0\n");
    environment.Set("CI", "true");
    EXPECT_STREQ("", dialog.Show("Pick", TextsOf({"a"}), "a"));
    EXPECT_FALSE(std::filesystem::exists(folder / "arguments"));
    environment.Clear("CI");
    environment.Set("PATH", "/nonexistent");
    EXPECT_STREQ("", dialog.Show("Pick", TextsOf({"a"}), "a"));
    EXPECT_EQ((std::vector<std::string>{"SelectStringDialog not shown (Pick); taken as cancelled\n",
                                        "SelectStringDialog not shown (Pick); taken as cancelled\n"}),
              capture.Prints());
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

/*
 * Checks that the error dialog answers Continue without any output, and that its size is a setting
 * of the "User" group from RegisterSettings until UnregisterSettings.
 */
#include "CorePlatform/Posix/ErrorDialog.h"

#include "Core/Utility/SettingGroup.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

TEST(ErrorDialogTest, AnswersContinueAndShowsNothing)
{
    OutputCapture capture;
    {
        // The inner scope ends the dialog before the capture is checked, so its destructor is
        // covered too.
        ErrorDialog dialog;
        EXPECT_EQ(ErrorBoxAnswer::Continue, dialog.Show("Assert", "Assert @ a.cpp(3)\r\n\r\nx"));
        EXPECT_EQ(ErrorBoxAnswer::Continue, dialog.Show(nullptr, nullptr));
    }
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(capture.Prints().empty());
}

TEST(ErrorDialogTest, ItsSizeIsAUserSettingOf400By200)
{
    OutputCapture capture;
    ScopedSettingSystem settings;
    {
        ErrorDialog dialog;
        EXPECT_EQ(Point(400, 200), dialog.ErrorDialogSize().GetValue());
        dialog.RegisterSettings();
        SettingGroup* group = settings->FindGroup("User");
        ASSERT_NE(nullptr, group);
        ASSERT_EQ(1, group->SettingCount());
        EXPECT_STREQ("ErrorDialogSize", group->GetSetting(0)->GetName());
        dialog.UnregisterSettings();
        // The group outlives its setting, so the pointer found earlier can still be asked.
        EXPECT_EQ(0, group->SettingCount());
    }
    EXPECT_TRUE(capture.IsClean());
}

#include "CorePlatform/Posix/ErrorDialog.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

TEST(ErrorDialogTest, AnswersContinueAndShowsNothing)
{
    OutputCapture capture;
    {
        ErrorDialog dialog;
        EXPECT_EQ(ErrorBoxAnswer::Continue, dialog.Show("Assert", "Assert @ a.cpp(3)\r\n\r\nx"));
        EXPECT_EQ(ErrorBoxAnswer::Continue, dialog.Show(nullptr, nullptr));
    }
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(capture.Prints().empty());
}

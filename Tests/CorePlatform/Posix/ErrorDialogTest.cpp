#include "CorePlatform/Posix/ErrorDialog.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace
{
// A stand-in zenity first on the search path: it records its arguments and answers as told.
class FakeZenity
{
public:
    FakeZenity()
    {
        const std::string script = folder.File("zenity");
        std::ofstream(script) << "#!/bin/sh\n"
                                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$FAKE_ZENITY_DIR/arguments\"\n"
                                 "[ -n \"$FAKE_ZENITY_PRESS\" ] && echo \"$FAKE_ZENITY_PRESS\"\n"
                                 "exit ${FAKE_ZENITY_EXIT:-1}\n";
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        environment.Set("PATH", folder.Path() + ":" + (path != nullptr ? path : "/usr/bin:/bin"));
        environment.Set("FAKE_ZENITY_DIR", folder.Path());
        environment.Clear("KESTU_NO_DIALOGS");
        environment.Clear("CI");
        environment.Set("DISPLAY", ":77");
    }

    bool WasRun() const { return std::ifstream(folder.File("arguments")).good(); }
    std::string Arguments() const
    {
        std::stringstream text;
        text << std::ifstream(folder.File("arguments")).rdbuf();
        return text.str();
    }

    TemporaryFolder folder;
    ScopedEnvironment environment;
};
} // namespace

TEST(ErrorDialogTest, AnswerIsTheButtonPressed)
{
    const struct
    {
        const char* press;
        const char* exitCode;
        ErrorBoxAnswer answer;
    } cases[] = {
        {"Continue", "1", ErrorBoxAnswer::Continue},
        {"Ignore", "1", ErrorBoxAnswer::IgnoreLocation},
        {"Debug", "1", ErrorBoxAnswer::BreakIntoDebugger},
        {"", "1", ErrorBoxAnswer::Continue}, // closed without a button
    };
    for (const auto& c : cases)
    {
        OutputCapture capture;
        FakeZenity zenity;
        zenity.environment.Set("FAKE_ZENITY_PRESS", c.press);
        zenity.environment.Set("FAKE_ZENITY_EXIT", c.exitCode);
        ErrorDialog dialog;
        EXPECT_EQ(dialog.Show("Assert", "Assert @ a.cpp(1)\r\n\r\nx > 0"), c.answer) << c.press;
        EXPECT_TRUE(capture.Prints().empty()) << c.press;
    }
}

TEST(ErrorDialogTest, BoxShowsCaptionAndTextAsPlainText)
{
    FakeZenity zenity;
    ErrorDialog dialog;
    dialog.Show("Error", "Failed to create <Render> Device.");
    EXPECT_EQ(zenity.Arguments(), "--question\n--switch\n--no-markup\n--title=Error\n"
                                  "--text=Failed to create <Render> Device.\n--width=400\n--height=200\n"
                                  "--extra-button=Continue\n--extra-button=Ignore\n--extra-button=Debug\n");
}

TEST(ErrorDialogTest, BoxThatCannotOpenIsALogLine)
{
    OutputCapture capture;
    FakeZenity zenity;
    zenity.environment.Set("FAKE_ZENITY_PRESS", "Ignore");
    zenity.environment.Set("FAKE_ZENITY_EXIT", "255");
    ErrorDialog dialog;
    EXPECT_EQ(dialog.Show("Error", "text"), ErrorBoxAnswer::Continue);
    EXPECT_EQ(capture.Prints(), (std::vector<std::string>{"ErrorDialog not shown : Error\n"}));
}

TEST(ErrorDialogTest, NeverShownInTestsOnBuildServersOrWithoutDisplay)
{
    const struct
    {
        const char* name;
        const char* value;
    } blockers[] = {{"KESTU_NO_DIALOGS", "1"}, {"CI", "true"}, {"DISPLAY", ""}};
    for (const auto& blocker : blockers)
    {
        OutputCapture capture;
        FakeZenity zenity;
        zenity.environment.Set("FAKE_ZENITY_PRESS", "Debug");
        zenity.environment.Set(blocker.name, blocker.value);
        zenity.environment.Clear("WAYLAND_DISPLAY");
        ErrorDialog dialog;
        EXPECT_FALSE(ErrorDialog::AreDialogsAllowed()) << blocker.name;
        EXPECT_EQ(dialog.Show("Assert", "text"), ErrorBoxAnswer::Continue) << blocker.name;
        EXPECT_FALSE(zenity.WasRun()) << blocker.name;
        EXPECT_EQ(capture.Prints(), (std::vector<std::string>{"ErrorDialog not shown : Assert\n"})) << blocker.name;
    }
}

TEST(ErrorDialogTest, MissingZenityIsALogLine)
{
    OutputCapture capture;
    ScopedEnvironment environment;
    environment.Clear("KESTU_NO_DIALOGS");
    environment.Clear("CI");
    environment.Set("DISPLAY", ":77");
    TemporaryFolder empty;
    environment.Set("PATH", empty.Path());
    ErrorDialog dialog;
    EXPECT_EQ(dialog.Show("Error", "text"), ErrorBoxAnswer::Continue);
    EXPECT_EQ(capture.Prints(), (std::vector<std::string>{"ErrorDialog not shown : Error\n"}));
}

// zenity itself is never run: a script of the same name on PATH stands in for it.
#include "CorePlatform/Posix/ZenityProcess.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class ZenityProcessTest : public testing::Test
{
protected:
    // A stand-in that runs the script body with the arguments zenity would get.
    void InstallZenity(const std::string& body)
    {
        const std::filesystem::path program = std::filesystem::path(folder.Path()) / "zenity";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before anything runs it.
        std::ofstream(program) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        // The folder comes first, so the script is found ahead of an installed zenity; the system
        // folders stay for tools such as cat.
        environment.Set("PATH", folder.Path() + ":/usr/bin:/bin");
    }
    std::string ReadFile(const std::string& name) const
    {
        std::ifstream file(folder / name);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    ScopedTempFolder folder;
    ScopedEnvironment environment;
};
}

TEST_F(ZenityProcessTest, DialogsAreSwitchedOffByTheirVariableOrOnCi)
{
    // Unset, empty and "0" leave dialogs on. The "yes" case has an empty CI, which does not cancel
    // the other variable.
    const struct
    {
        const char* noDialogs;
        const char* ci;
        bool suppressed;
    } cases[] = {
        {nullptr, nullptr, false}, {"", nullptr, false}, {"0", nullptr, false},
        {"1", nullptr, true},      {"yes", "", true},    {nullptr, "true", true},
    };
    for (const auto& item : cases)
    {
        SCOPED_TRACE(std::string(item.noDialogs ? item.noDialogs : "(unset)") + " / " +
                     (item.ci ? item.ci : "(unset)"));
        // A new scope for each case. Unset variables are cleared explicitly, because the tests may
        // themselves run where CI is set.
        ScopedEnvironment scope;
        item.noDialogs ? scope.Set("KESTU_NO_DIALOGS", item.noDialogs) : scope.Clear("KESTU_NO_DIALOGS");
        item.ci ? scope.Set("CI", item.ci) : scope.Clear("CI");
        EXPECT_EQ(ZenityProcess::AreDialogsSuppressed(), item.suppressed);
    }
}

TEST_F(ZenityProcessTest, TheProgramIsFoundOnThePathOrNotAtAll)
{
    // PATH holds nothing but the still empty folder, so an installed zenity cannot be found
    // either.
    environment.Set("PATH", folder.Path());
    EXPECT_EQ(ZenityProcess::FindProgram(), "");
    InstallZenity("exit 0");
    EXPECT_EQ(ZenityProcess::FindProgram(), folder.Path() + "/zenity");
}

TEST_F(ZenityProcessTest, RunCollectsWhatItPrintsAndTellsOkFromCancel)
{
    OutputCapture capture;
    // Prints one argument per line, which shows that "a b & c" arrives as a single argument
    // untouched by a shell. The exit code comes from the environment, so one script serves both
    // outcomes.
    InstallZenity("printf '%s\\n' \"$@\"\nexit \"$EXIT_CODE\"");
    std::string printed;
    environment.Set("EXIT_CODE", "0");
    EXPECT_TRUE(ZenityProcess::Run({"--entry", "--text=a b & c"}, "Test dialog", printed));
    EXPECT_EQ(printed, "--entry\n--text=a b & c\n");

    environment.Set("EXIT_CODE", "1");
    EXPECT_FALSE(ZenityProcess::Run({"--entry"}, "Test dialog", printed));
    // The earlier text is replaced, not added to, and a cancelled dialog still hands over what it
    // printed.
    EXPECT_EQ(printed, "--entry\n");
    EXPECT_TRUE(capture.IsClean());

    environment.Set("PATH", "/nonexistent");
    EXPECT_FALSE(ZenityProcess::Run({"--entry"}, "Test dialog", printed));
    // A program that cannot be found also empties the text left from the run before.
    EXPECT_EQ(printed, "");
}

TEST_F(ZenityProcessTest, RunHandsItsInputOverAndSurvivesAZenityThatStopsReading)
{
    OutputCapture capture;
    std::string printed;
    InstallZenity("cat");
    EXPECT_TRUE(ZenityProcess::Run({"--list"}, "Test dialog", std::string("FALSE\n0\nrow\n"), printed));
    EXPECT_EQ(printed, "FALSE\n0\nrow\n");

    // More than a pipe holds, to a zenity that never reads: the writing ends without the signal.
    InstallZenity("exit 1");
    // 1 << 20 is 1 MiB, well above the usual 64 KiB of a Linux pipe, so the writer cannot finish
    // before the reader is gone.
    EXPECT_FALSE(ZenityProcess::Run({"--list"}, "Test dialog", std::string(1 << 20, 'x'), printed));
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ZenityProcessTest, AStartedDialogReadsWhatIsWrittenToIt)
{
    InstallZenity("cat > '" + (folder / "received") + "'");
    int input = -1;
    // The caller gets the write end of the child's input and must close it; null means that the
    // output is not wanted.
    const pid_t child = ZenityProcess::Start({"--progress"}, "Test dialog", &input, nullptr);
    ASSERT_GT(child, 0);
    ASSERT_GE(input, 0);
    const std::string lines = "# Sending\n50\n";
    EXPECT_EQ(write(input, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    // cat reads until its input ends, so without this close the wait below would not return.
    close(input);
    // Waiting first makes sure that the file is fully written before it is read.
    const int status = ZenityProcess::WaitFor(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile("received"), lines);
}

TEST(ZenityProcessMarkupTest, MarkupCharactersAreEscaped)
{
    // The ampersands made by escaping must not be escaped again: "<" becomes "&lt;", not
    // "&amp;lt;".
    EXPECT_EQ(ZenityProcess::EscapeMarkup("<b>Tom & Jerry</b>"), "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;");
    EXPECT_EQ(ZenityProcess::EscapeMarkup("plain"), "plain");
}

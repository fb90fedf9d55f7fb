#include "CorePlatform/Posix/ErrorDialog.h"

#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
bool IsEnvironmentSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// Runs zenity with the box's buttons and gives the label of the button pressed, empty when
// the box was closed. False when no box could be shown.
bool RunZenity(const char* caption, const char* text, FixedString<64>& pressed)
{
    const FixedString<2049 + 16> textArgument("--text=%s", text);
    const FixedString<256> titleArgument("--title=%s", caption);
    const FixedString<32> widthArgument("--width=%d", static_cast<int>(ErrorDialog::kDefaultWidth));
    const FixedString<32> heightArgument("--height=%d", static_cast<int>(ErrorDialog::kDefaultHeight));
    // Only the extra buttons are shown; the one pressed prints its label.
    const char* const arguments[] = {
        "zenity", "--question", "--switch", "--no-markup", titleArgument, textArgument, widthArgument,
        heightArgument, "--extra-button=Continue", "--extra-button=Ignore", "--extra-button=Debug", nullptr};

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawnResult =
        posix_spawnp(&child, "zenity", &actions, nullptr, const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawnResult != 0)
    {
        close(pipeEnds[0]);
        return false;
    }

    char output[64] = {};
    size_t outputSize = 0;
    for (;;)
    {
        const ssize_t got = read(pipeEnds[0], output + outputSize, sizeof(output) - 1 - outputSize);
        if (got > 0)
            outputSize += static_cast<size_t>(got);
        if (got == 0 || outputSize == sizeof(output) - 1 || (got < 0 && errno != EINTR))
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    output[outputSize] = '\0';
    StringTrimTrailing(output, kWhitespaceCharacters);
    pressed = output;
    // 0 and 1 are answers (1 also when the box was closed); anything else means no box was shown.
    return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
}
}

ErrorDialog::~ErrorDialog()
{
    ASSERT(caption == NULL);
    ASSERT(text == NULL);
}

bool ErrorDialog::AreDialogsAllowed()
{
    if (IsEnvironmentSet("KESTU_NO_DIALOGS") || IsEnvironmentSet("CI"))
        return false;
    return IsEnvironmentSet("DISPLAY") || IsEnvironmentSet("WAYLAND_DISPLAY");
}

ErrorBoxAnswer ErrorDialog::Show(const char* boxCaption, const char* boxText)
{
    caption = boxCaption != nullptr ? boxCaption : "";
    text = boxText != nullptr ? boxText : "";

    FixedString<64> pressed;
    const bool shown = AreDialogsAllowed() && RunZenity(caption, text, pressed);
    ErrorBoxAnswer answer = ErrorBoxAnswer::Continue;
    if (!shown)
        OUTPUT_PRINT("ErrorDialog not shown : %s", caption);
    else if (AreStringsEqual(pressed, "Ignore"))
        answer = ErrorBoxAnswer::IgnoreLocation;
    else if (AreStringsEqual(pressed, "Debug"))
        answer = ErrorBoxAnswer::BreakIntoDebugger;

    caption = nullptr;
    text = nullptr;
    return answer;
}

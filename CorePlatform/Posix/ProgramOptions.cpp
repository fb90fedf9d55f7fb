/*
 * Registers the program's options with the command line and answers two questions about plain
 * text: whether a word asks for the meta data dump, and whether a text can be a lobby id. Neither
 * check needs a parsed CommandLine.
 */
#include "CorePlatform/Posix/ProgramOptions.h"

#include "CorePlatform/Posix/CommandLine.h"

#include <cerrno>
#include <cstdlib>

namespace
{
char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// part is lower case.
bool ContainsNoCase(const char* text, const char* part)
{
    // Tries a match from each character of text. When text runs out first, p has not reached its
    // end and the match fails. An empty text gives false without a look at part.
    for (const char* start = text; *start != '\0'; ++start)
    {
        const char* t = start;
        const char* p = part;
        while (*p != '\0' && *t != '\0' && ToLowerAscii(*t) == *p)
        {
            ++t;
            ++p;
        }
        if (*p == '\0')
            return true;
    }
    return false;
}
}

void AddProgramOptions(CommandLine& commandLine)
{
    commandLine.AddOption(kDumpMetaDataOption, true,
                          "Dumps meta data for every data file used by the game. Needs <indir>;<outdir>",
                          kDumpMetaDataExample);
    commandLine.AddOption(kRunStressOption, false,
                          "Runs a stress test locally of clients and world server playing a game.", "");
    commandLine.AddOption(kDebugSwitchesOption, true,
                          "Turns the named bool switches of Render-Debug and Debug-World on for this run only. "
                          "Names separated by commas",
                          kDebugSwitchesExample);
    commandLine.AddOption(kHasPackagesOption, false,
                          "Recursively search all previous version directories for data files", "");
    commandLine.AddOption(kPrintChecksumsOption, false, "Print all the checksum values of entities.", "");
    commandLine.AddOption(kConnectLobbyOption, true, "someone called InviteUserToLobby(). Value is lobbyId",
                          "1234567878");
}

bool IsDumpingMetaData(int32_t argCount, const char* const* args)
{
    if (args == nullptr)
        return false;
    // Words are tested one by one: the blanks that would join them cannot be part of the match.
    for (int32_t i = 0; i < argCount; ++i)
    {
        if (args[i] != nullptr && ContainsNoCase(args[i], "dumpmetadata"))
            return true;
    }
    return false;
}

bool IsLobbyIdText(const char* text)
{
    if (text == nullptr || text[0] == '\0')
        return false;
    // strtoll reports a number out of range through errno and leaves errno alone on success, so an
    // older error has to be cleared first.
    errno = 0;
    char* end = nullptr;
    const long long lobbyId = std::strtoll(text, &end, 10);
    // Without digits end stays at text, and with trailing characters it stops before the zero
    // byte: "12" passes, "12x" and "0" do not.
    return errno == 0 && end != text && *end == '\0' && lobbyId != 0;
}

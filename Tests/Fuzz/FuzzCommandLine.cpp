#include "Fuzz/FuzzCommandLine.h"

#include "CorePlatform/Posix/CommandLine.h"
#include "CorePlatform/Posix/ProgramOptions.h"
#include "Fuzz/FuzzCheck.h"
#include "Game/Debug/DebugRunSwitches.h"
#include "Game/Debug/DebugWorldSettings.h"
#include "Game/Debug/RenderDebugSettings.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{
// What the parse prints to the standard output, kept in a memory file instead of reaching
// the terminal (or the fuzzer's log) once per input.
class CapturedStdout
{
public:
    CapturedStdout()
    {
        static const int memoryFile = memfd_create("command-line-output", MFD_CLOEXEC);
        file = memoryFile;
        std::fflush(stdout);
        savedStdout = dup(STDOUT_FILENO);
        if (file < 0 || savedStdout < 0 || ftruncate(file, 0) != 0 || lseek(file, 0, SEEK_SET) != 0 ||
            dup2(file, STDOUT_FILENO) < 0)
            file = -1;
    }

    ~CapturedStdout() { Restore(); }

    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    // Everything printed since construction; the standard output is its own again afterwards.
    std::string Take()
    {
        Restore();
        std::string text;
        if (file < 0 || lseek(file, 0, SEEK_SET) != 0)
            return text;
        char block[4096];
        ssize_t count = 0;
        while ((count = read(file, block, sizeof(block))) > 0)
            text.append(block, static_cast<size_t>(count));
        return text;
    }

    bool IsCapturing() const { return file >= 0; }

private:
    void Restore()
    {
        if (savedStdout < 0)
            return;
        std::fflush(stdout);
        dup2(savedStdout, STDOUT_FILENO);
        close(savedStdout);
        savedStdout = -1;
    }

    int file = -1;
    int savedStdout = -1;
};

char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

// The parse as the option rules describe it, over the registered options.
struct ExpectedOption
{
    std::string label;
    bool hasValue = false;
    bool wasParsed = false;
    std::string value;
};

struct ExpectedParse
{
    bool result = true;
    std::string message;
    std::vector<ExpectedOption> options;
};

ExpectedParse ParseAsTheRulesSay(const CommandLine& commandLine, const std::vector<std::string>& words)
{
    ExpectedParse parse;
    for (int32_t i = 0; i < commandLine.ArgumentCount(); ++i)
        parse.options.push_back({commandLine.Argument(i).label, commandLine.Argument(i).hasValue, false, ""});
    ExpectedOption* pending = nullptr;
    for (size_t i = 1; i < words.size(); ++i)
    {
        const std::string& word = words[i];
        if (pending != nullptr && pending->hasValue)
        {
            // A value keeps what fits in its 256-character field.
            pending->value = word.substr(0, 255);
            pending = nullptr;
            continue;
        }
        if (word.size() <= 2)
        {
            parse.result = false;
            parse.message = "Invalid Command Line Argument found: " + word;
            return parse;
        }
        const std::string name = word.substr(1);
        ExpectedOption* option = nullptr;
        for (ExpectedOption& candidate : parse.options)
        {
            if (option == nullptr && EqualNoCase(candidate.label, name))
                option = &candidate;
        }
        if (option == nullptr)
        {
            parse.result = false;
            parse.message = "Unknown Command Line Argument found: " + name;
            return parse;
        }
        if (option->wasParsed)
        {
            parse.result = false;
            parse.message = "Duplicate Command Line Argument found: " + option->label;
            return parse;
        }
        option->wasParsed = true;
        pending = option;
    }
    return parse;
}

bool ContainsDumpMetaData(const std::vector<std::string>& words)
{
    for (const std::string& word : words)
    {
        std::string folded = word;
        for (char& c : folded)
            c = FoldAscii(c);
        if (folded.find("dumpmetadata") != std::string::npos)
            return true;
    }
    return false;
}
}

void FuzzCommandLine(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size; ++i)
    {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    // Each word in a block of exactly its size, as the process's arguments would be, so that a
    // read past a word's terminator is caught.
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<const char*> args;
    for (const std::string& word : words)
    {
        blocks.emplace_back(new char[word.size() + 1]);
        word.copy(blocks.back().get(), word.size());
        blocks.back()[word.size()] = '\0';
        args.push_back(blocks.back().get());
    }

    FUZZ_CHECK(IsDumpingMetaData(static_cast<int32_t>(args.size()), args.data()) == ContainsDumpMetaData(words));

    CommandLine commandLine;
    AddProgramOptions(commandLine);
    const ExpectedParse expected = ParseAsTheRulesSay(commandLine, words);
    CapturedStdout captured;
    const bool result = commandLine.Parse(static_cast<int32_t>(args.size()), args.data());
    const std::string printed = captured.Take();

    FUZZ_CHECK(result == expected.result);
    FUZZ_CHECK(commandLine.ExeName() == words[0].substr(0, 255));
    for (int32_t i = 0; i < commandLine.ArgumentCount(); ++i)
    {
        const CommandLineArgument& argument = commandLine.Argument(i);
        const ExpectedOption& option = expected.options[static_cast<size_t>(i)];
        FUZZ_CHECK(argument.wasParsed == option.wasParsed);
        FUZZ_CHECK(argument.value.GetBuffer() == option.value);
        // The lookups by label see the same option, whatever the letter case of the label asked for.
        std::string upper = option.label;
        for (char& c : upper)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        FUZZ_CHECK(commandLine.FindArgument(upper.c_str()) == &argument);
    }
    // The debug switches' list as the program entry hands it over: no more names refused than the
    // list holds, and nothing but bool switches turned on.
    if (commandLine.WasParsed(kDebugSwitchesOption))
    {
        const std::string list = commandLine.GetValue(kDebugSwitchesOption);
        RenderDebugSettings renderDebug;
        DebugWorldSettings debugWorld;
        const int32_t refused = DebugRunSwitches::TurnOn(list.c_str(), renderDebug, debugWorld);
        const auto names = 1 + std::count(list.begin(), list.end(), ',');
        FUZZ_CHECK(refused >= 0 && refused <= names);
        const auto isTurnedOnSwitch = [](const SettingBase& setting) {
            return !setting.IsChanged() || (setting.GetTypeId() == Setting<bool>::kTypeId &&
                                            static_cast<const Setting<bool>&>(setting).GetValue());
        };
        for (int32_t i = 0; i < RenderDebugSettings::kSettingCount; ++i)
            FUZZ_CHECK(isTurnedOnSwitch(renderDebug.GetSetting(i)));
        for (int32_t i = 0; i < DebugWorldSettings::kSettingCount; ++i)
            FUZZ_CHECK(isTurnedOnSwitch(debugWorld.GetSetting(i)));
    }
    if (!captured.IsCapturing())
        return;
    // A parse that failed says why on a line of its own and then prints the usage, which begins
    // with the program path.
    if (result)
        FUZZ_CHECK(printed.empty());
    else
        FUZZ_CHECK(printed.compare(0, expected.message.size() + 1 + words[0].substr(0, 255).size(),
                                   expected.message + "\n" + words[0].substr(0, 255)) == 0);
}

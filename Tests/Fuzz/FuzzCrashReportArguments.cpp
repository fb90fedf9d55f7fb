/*
 * Feeds the input to the crash-report argument parser as an argument list and compares each parsed
 * field with a second, simpler reading of the same words. LastValueOf works out the expected value
 * and Holds compares it within the field's capacity. The fields are looked at only once the
 * request test and the parser agree that the mode was asked for.
 */
#include "Fuzz/FuzzCrashReportArguments.h"

#include "CorePlatform/Posix/CrashReportMode.h"
#include "Fuzz/FuzzCheck.h"

#include <string>
#include <vector>

namespace
{
// The value the mode must keep for name: that of the last "name=" argument.
std::string LastValueOf(const std::vector<std::string>& words, const std::string& name)
{
    std::string value;
    // Words 0 and 1 are the program and the mode option. Later matches overwrite earlier ones:
    // "log=a" then "log=b" gives "b", and a final "log=" gives the empty text.
    for (size_t i = 2; i < words.size(); ++i)
    {
        if (words[i].compare(0, name.size() + 1, name + "=") == 0)
            value = words[i].substr(name.size() + 1);
    }
    return value;
}

template <int N>
bool Holds(const FixedString<N>& field, const std::string& expected)
{
    const std::string kept(field.GetBuffer());
    // With N = 4, "abc" must be kept whole, while "abcd" leaves no room for the terminator and
    // only has to start with what was kept.
    if (expected.size() < static_cast<size_t>(N))
        return kept == expected;
    return expected.compare(0, kept.size(), kept) == 0;
}
}

void FuzzCrashReportArguments(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    // The empty second word collects the bytes before the first zero, so words[1] exists even for
    // an empty input.
    std::vector<std::string> words = {"KestuClient", ""};
    for (size_t i = 0; i < size; ++i)
    {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back().push_back(static_cast<char>(data[i]));
    }
    // Taken only once the words are complete, since adding to them could move their text.
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    CrashReportMode::Arguments arguments;
    const bool isRequested = CrashReportMode::IsRequested(argc, pointers.data());
    if (!FUZZ_CHECK(CrashReportMode::ParseArguments(argc, pointers.data(), arguments) == isRequested))
        return;
    FUZZ_CHECK(isRequested == (words[1] == "-crashReport"));
    if (!isRequested)
        return;
    FUZZ_CHECK(Holds(arguments.dumpPath, LastValueOf(words, "dump")));
    FUZZ_CHECK(Holds(arguments.errorText, LastValueOf(words, "error")));
    FUZZ_CHECK(Holds(arguments.logPath, LastValueOf(words, "log")));
    FUZZ_CHECK(Holds(arguments.userFolder, LastValueOf(words, "userFolder")));
    FUZZ_CHECK(Holds(arguments.uploadAddress, LastValueOf(words, "upload")));
}

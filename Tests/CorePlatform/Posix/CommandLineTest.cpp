/*
 * Feeds word lists to CommandLine::Parse and checks three results together: the returned bool, the
 * text on stdout and the state of the registered options. AddProgramOptions has to run before the
 * parse, since words are matched against the options it registers. The table cases and the single
 * tests share ParseWords, which captures stdout around the parse. Asserts are watched separately
 * through an OutputCapture built before the calls it observes. IsDumpingMetaData is tested apart
 * from this, as it scans the raw words without a CommandLine.
 */
#include "CorePlatform/Posix/CommandLine.h"

#include "CorePlatform/Posix/ProgramOptions.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{
// A rejected command line shows in two places, the returned value and the printed text, so one run
// keeps both.
struct ParseRun
{
    bool result = false;
    std::string printed;
};

// The first word stands for the program itself, as in main's argv, and is not read as an option.
// An empty list is allowed and gives a count of 0. GoogleTest permits one stdout capture at a
// time, so a caller must not have its own open here.
ParseRun ParseWords(CommandLine& commandLine, const std::vector<const char*>& words)
{
    ParseRun run;
    testing::internal::CaptureStdout();
    run.result = commandLine.Parse(static_cast<int32_t>(words.size()), words.data());
    run.printed = testing::internal::GetCapturedStdout();
    return run;
}

// Expected usage text from "Usage:" on; the line with the program word is added by the tests. It
// is compared whole, so the order of the options, the "xxx" after those that take a value and each
// line break count. A change to the registered options or their descriptions needs the same change
// here.
const char* const kUsage =
    "Usage: [-dumpMetaData xxx] [-runStress] [-debugSwitches xxx] [-hasPackages] [-printChecksums] "
    "[-connect_lobby xxx]\n"
    "\n"
    "dumpMetaData - Dumps meta data for every data file used by the game. Needs <indir>;<outdir>\n"
    "runStress - Runs a stress test locally of clients and world server playing a game.\n"
    "debugSwitches - Turns the named bool switches of Render-Debug and Debug-World on for this run only. Names "
    "separated by commas\n"
    "hasPackages - Recursively search all previous version directories for data files\n"
    "printChecksums - Print all the checksum values of entities.\n"
    "connect_lobby - someone called InviteUserToLobby(). Value is lobbyId\n"
    "\n"
    "ex. KestuClient -dumpMetaData ..;../../MetaData;../../MetaDataLog.txt -runStress -debugSwitches "
    "showNavMesh,fastSurrender -hasPackages "
    "-printChecksums -connect_lobby 1234567878\n";

// One row of the table. The words include the program word, and an option left out of the met list
// is expected to be unmet, with an empty value.
struct ParseCase
{
    const char* name;
    std::vector<const char*> words;
    bool result;
    // Options met, each with its expected value ("" for an option without one).
    std::vector<std::pair<const char*, const char*>> met;
    // What the parse printed before the usage text; empty when it printed nothing.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. A failure then shows the case's name instead of the raw bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class CommandLineParseTest : public testing::TestWithParam<ParseCase>
{
};

TEST_P(CommandLineParseTest, MeetsOptionsAndRejectsBadWords)
{
    const ParseCase& c = GetParam();
    OutputCapture capture;
    CommandLine commandLine;
    AddProgramOptions(commandLine);

    const ParseRun run = ParseWords(commandLine, c.words);

    EXPECT_EQ(run.result, c.result);
    // An empty message stands for no output at all. Otherwise the message, the program word and
    // the usage follow each other: "-a" gives "Invalid Command Line Argument found: -a", then
    // "/opt/kestu/KestuClient.bin - ", an empty line and the usage.
    if (c.message[0] == '\0')
        EXPECT_EQ(run.printed, "");
    else
        EXPECT_EQ(run.printed, std::string(c.message) + "\n/opt/kestu/KestuClient.bin - \n\n" + kUsage);

    // Runs over the registered options rather than the expected ones, so an option that was met by
    // mistake fails the case too.
    for (int32_t i = 0; i < commandLine.ArgumentCount(); ++i)
    {
        const CommandLineArgument& argument = commandLine.Argument(i);
        // Null means the option should be unmet, while "" means met without a value. The two must
        // stay apart: in ValuedOptionLastIsMetWithoutValue, dumpMetaData has wasParsed set and yet
        // an empty value.
        const char* expectedValue = nullptr;
        for (const auto& [label, value] : c.met)
        {
            // This comparison is exact although the parse ignores case, so rows must use the
            // registered spelling: the word "-dumpmetadata" is listed as met under "dumpMetaData".
            if (std::string(label) == argument.label)
                expectedValue = value;
        }
        EXPECT_EQ(argument.wasParsed, expectedValue != nullptr) << argument.label;
        EXPECT_STREQ(argument.value, expectedValue != nullptr ? expectedValue : "") << argument.label;
    }
    // A bad word is the user's mistake, told on stdout; it must not raise an assert.
    EXPECT_TRUE(capture.IsClean());
}

// The first character of a word is dropped whatever it is, which is why "value" after -runStress
// is reported as "alue". An option that takes a value swallows the next word unseen, even
// "-runStress". Parsing stops at the first bad word: in Duplicate, "-RunStress" matches the option
// already met, is reported in its registered spelling, and the -hasPackages behind it stays unmet.
// Options met before the bad word keep their state and value.
const ParseCase kParseCases[] = {
    {"NoOptions", {"/opt/kestu/KestuClient.bin"}, true, {}, ""},
    {"Minus", {"/opt/kestu/KestuClient.bin", "-runStress"}, true, {{"runStress", ""}}, ""},
    {"Plus", {"/opt/kestu/KestuClient.bin", "+runStress"}, true, {{"runStress", ""}}, ""},
    {"AnyFirstCharacterIsThePrefix", {"/opt/kestu/KestuClient.bin", "/runStress"}, true, {{"runStress", ""}}, ""},
    {"LabelsIgnoreCase", {"/opt/kestu/KestuClient.bin", "-RUNSTRESS"}, true, {{"runStress", ""}}, ""},
    {"ValuedOption",
     {"/opt/kestu/KestuClient.bin", "-dumpMetaData", "in;out;log.txt"},
     true,
     {{"dumpMetaData", "in;out;log.txt"}},
     ""},
    {"ValuedOptionLastIsMetWithoutValue",
     {"/opt/kestu/KestuClient.bin", "-hasPackages", "-dumpMetaData"},
     true,
     {{"hasPackages", ""}, {"dumpMetaData", ""}},
     ""},
    {"AllFive",
     {"/opt/kestu/KestuClient.bin", "-connect_lobby", "42", "+printChecksums", "-hasPackages", "-runStress",
      "-dumpmetadata", "a;b;c"},
     true,
     {{"connect_lobby", "42"},
      {"printChecksums", ""},
      {"hasPackages", ""},
      {"runStress", ""},
      {"dumpMetaData", "a;b;c"}},
     ""},
    {"DebugSwitchesTakeTheWholeListAsOneValue",
     {"/opt/kestu/KestuClient.bin", "-runStress", "-debugSwitches", "showNavMesh,fastSurrender"},
     true,
     {{"runStress", ""}, {"debugSwitches", "showNavMesh,fastSurrender"}},
     ""},
    {"ValueMayLookLikeAnOption",
     {"/opt/kestu/KestuClient.bin", "-dumpMetaData", "-runStress"},
     true,
     {{"dumpMetaData", "-runStress"}},
     ""},
    {"TwoCharactersAreInvalid",
     {"/opt/kestu/KestuClient.bin", "-a"},
     false,
     {},
     "Invalid Command Line Argument found: -a"},
    {"EmptyWordIsInvalid", {"/opt/kestu/KestuClient.bin", ""}, false, {}, "Invalid Command Line Argument found: "},
    {"Unknown",
     {"/opt/kestu/KestuClient.bin", "-bogus", "-runStress"},
     false,
     {},
     "Unknown Command Line Argument found: bogus"},
    {"ValueAfterOptionWithoutValueIsAnOption",
     {"/opt/kestu/KestuClient.bin", "-runStress", "value"},
     false,
     {{"runStress", ""}},
     "Unknown Command Line Argument found: alue"},
    {"Duplicate",
     {"/opt/kestu/KestuClient.bin", "-runStress", "-RunStress", "-hasPackages"},
     false,
     {{"runStress", ""}},
     "Duplicate Command Line Argument found: runStress"},
    {"WordsBeforeTheFirstBadOneStayMet",
     {"/opt/kestu/KestuClient.bin", "-printChecksums", "-connect_lobby", "7", "-x", "-hasPackages"},
     false,
     {{"printChecksums", ""}, {"connect_lobby", "7"}},
     "Invalid Command Line Argument found: -x"},
};

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Words, CommandLineParseTest, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });
} // namespace

TEST(CommandLineTest, UsageNamesTheProgramWithoutFolderAndExtension)
{
    CommandLine commandLine;
    AddProgramOptions(commandLine);
    // The parse has to come first, because the heading that PrintUsage writes repeats the program
    // word handed over here. Its own capture has ended by the time the next one starts.
    ParseWords(commandLine, {"C:\\Games\\Kestu\\KestuClient.exe"});
    testing::internal::CaptureStdout();
    commandLine.PrintUsage();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("C:\\Games\\Kestu\\KestuClient.exe - \n\n") + kUsage);
}

// A value that is too long is shortened without failing the parse: of 300 characters the first 255
// remain.
TEST(CommandLineTest, LongValueIsCutToTheField)
{
    OutputCapture capture;
    CommandLine commandLine;
    AddProgramOptions(commandLine);
    const std::string longValue(300, 'v');
    const ParseRun run = ParseWords(commandLine, {"KestuClient", "-connect_lobby", longValue.c_str()});
    EXPECT_TRUE(run.result);
    EXPECT_EQ(std::string(commandLine.GetValue("connect_lobby")), longValue.substr(0, 255));
}

// Asking whether a registered option was met is always a fair question and raises nothing,
// whatever the answer. Asking about an unregistered label, or for the value of an option that was
// not met, raises an assert but still returns.
TEST(CommandLineTest, QueriesOfUnknownOrUnmetOptionsAreReported)
{
    OutputCapture capture;
    CommandLine commandLine;
    AddProgramOptions(commandLine);
    ParseWords(commandLine, {"KestuClient", "-runStress"});

    EXPECT_TRUE(commandLine.WasParsed("RUNSTRESS"));
    EXPECT_FALSE(commandLine.WasParsed("hasPackages"));
    EXPECT_TRUE(capture.IsClean());

    EXPECT_FALSE(commandLine.WasParsed("noSuchOption"));
    EXPECT_EQ(commandLine.GetValue("noSuchOption"), nullptr);
    EXPECT_STREQ(commandLine.GetValue("connect_lobby"), "");
    // One assert for each of the three queries above, in their order: two for the unregistered
    // label and one for connect_lobby, which is registered but was not on the command line.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"arg != NULL", "arg != NULL", "arg->wasParsed"}));
}

// A label containing "-+" trips the assert in AddOption, yet the option is added and can be found
// afterwards.
TEST(CommandLineTest, LabelWithThePrefixPairIsReportedAndStillAdded)
{
    OutputCapture capture;
    CommandLine commandLine;
    commandLine.AddOption("bad-+label", false, "", "");
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"StringFind(label, ArgBegin) == NULL"}));
    EXPECT_NE(commandLine.FindArgument("bad-+label"), nullptr);
}

// With not even a program word the parse asserts, prints nothing and returns true, so a caller
// can't tell this from success by the result.
TEST(CommandLineTest, NoWordsIsReportedAndSucceeds)
{
    OutputCapture capture;
    CommandLine commandLine;
    AddProgramOptions(commandLine);
    const ParseRun run = ParseWords(commandLine, {});
    EXPECT_TRUE(run.result);
    EXPECT_EQ(run.printed, "");
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"argCount > 0"}));
}

// The check is a search for the text in any case, not a parse. A match inside a value or in the
// program's folder therefore counts, while "-dump" and "metadata" as separate words do not join
// into one.
TEST(CommandLineTest, MetaDataDumpIsDetectedAnywhereInTheCommandLine)
{
    const struct
    {
        std::vector<const char*> words;
        bool dumping;
    } cases[] = {
        {{"KestuClient"}, false},
        {{"KestuClient", "-DUMPMETADATA", "a;b;c"}, true},
        {{"KestuClient", "-connect_lobby", "xxDumpMetaDataxx"}, true},
        {{"/home/dumpmetadata/KestuClient"}, true},
        {{"KestuClient", "-dump", "metadata"}, false},
        {{"KestuClient", "-dumpMeta"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDumpingMetaData(static_cast<int32_t>(c.words.size()), c.words.data()), c.dumping) << c.words.back();

    // Not limited to the first characters of a long command line.
    const std::string padding(400, 'p');
    // The 400 characters of padding push the option far back, so a search over a short, fixed-size
    // copy of the command line would miss it.
    const std::vector<const char*> longLine = {"KestuClient", "-connect_lobby", padding.c_str(), "-dumpMetaData"};
    EXPECT_TRUE(IsDumpingMetaData(static_cast<int32_t>(longLine.size()), longLine.data()));
}

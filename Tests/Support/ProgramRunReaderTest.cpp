/*
 * Checks how a finished program run is turned into figures and a list of faults. A test takes a
 * run, either built around a kept log or written by hand, edits its log or fields, and only then
 * hands it with the limits to a ProgramRunReader, whose Faults, Summary and figures it compares.
 * The kept clean stress log yields no fault by itself, so whatever fault a row expects comes from
 * the one change that row makes. The edits search for exact words of that log, so the log, the
 * reader's patterns and the strings here must change together. Runs are rebuilt for each row, so
 * no edit reaches the next one.
 */
#include "Support/ProgramRunReader.h"

#include "Support/ReadWholeFile.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A bitmap's 54 bytes of headers, then its pixels, three bytes each.
std::string Picture(const std::vector<uint32_t>& pixels)
{
    // The signature and 52 zero bytes make up the 54 bytes of headers. The size, width and colour
    // depth fields therefore stay zero, and only the signature and the pixel bytes tell one test
    // picture from another.
    std::string bytes = "BM" + std::string(52, '\0');
    for (const uint32_t pixel : pixels)
    {
        // A bitmap stores blue first, then green, then red, so the lowest byte goes out first:
        // 0x102030 becomes the bytes 30, 20, 10. The mask keeps one byte of the pixel before the
        // cast to char, and bits above the lowest 24 are dropped.
        bytes += static_cast<char>(pixel & 0xFF);
        bytes += static_cast<char>(pixel >> 8 & 0xFF);
        bytes += static_cast<char>(pixel >> 16 & 0xFF);
    }
    return bytes;
}

// A stress run as the check gathers it, from a kept log: it stopped at once with exit code 0 and
// left its analysis report and a picture of a frame.
ProgramRun KeptStressRun(const std::string& logName)
{
    // Fields not set here, such as the exit code, the output and the flags for the HUD test
    // states, keep the defaults of ProgramRun. Tests that need one of them set it on the returned
    // copy.
    ProgramRun run;
    run.log = ReadWholeFile(std::string(TestPaths::SourceDir()) + "/Tests/Support/ProgramRuns/" + logName);
    // EXPECT is used because an ASSERT can only return from a void function. A missing or empty
    // log is thus reported with its name, and the run is still returned, so the faults that follow
    // in the same test are a result of this one.
    EXPECT_FALSE(run.log.empty()) << logName;
    // Well under the 5.0 s that Limits allows, so the stop adds no fault unless a row raises it,
    // as the slow stop does with 9.0.
    run.stopSeconds = 0.8;
    // Makes the reader ask for a match, its draws and a rejoined client. The plain start tests
    // leave it unset and are not asked for those.
    run.isStress = true;
    run.analysisReport = "Counters\n   Prop Meshes                 0                    120\n";
    // Two colours among three pixels are enough for the check that the picture has more than one
    // colour. A picture alone does not satisfy the reader: the row with the log cut short keeps
    // this one and still expects the fault that there is no picture of the last frame.
    run.lastFramePicture = Picture({0x102030, 0x405060, 0x102030});
    return run;
}

// One set of limits serves all the tests, and the figures in the expected messages follow from it,
// so a change here changes those strings too.
ProgramRunLimits Limits()
{
    ProgramRunLimits limits;
    limits.maxStopSeconds = 5.0;
    // Multiplied by the seconds of the frame loop: 46.0 s ask for at least 92.0 frames, which the
    // 1012 frames of the clean log pass and the 60 frames of TooFewFrames.txt do not.
    limits.minFramesPerSecond = 2.0;
    // The smallest part of the due steps that must have run. In TooFewFrames.txt the 270.0 of the
    // message is 0.9 of 300 due steps, and the 210 that ran fall short of it.
    limits.minShareOfStepsDue = 0.9;
    // Must agree with the "loaded 18 of 18 icons" in the logs and with the 18 in the fault about
    // missing cursor icons.
    limits.cursorIconCount = 18;
    return limits;
}

// The first from in text replaced by to.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to)
{
    // When from is not in the text, find gives npos and replace throws std::out_of_range. The test
    // then fails at once instead of checking a log that was never changed. Later matches are left
    // alone, so from must be long enough to hit the intended line first.
    text.replace(text.find(from), from.size(), to);
}

// Every fault's text joined, for a search and a failure's message.
std::string AllFaults(const ProgramRunReader& reader)
{
    std::string text;
    // One fault can itself hold several lines, as the list of reports does. The newline after each
    // fault only separates them, and the number of lines is not the number of faults.
    for (const std::string& fault : reader.Faults())
        text += fault + "\n";
    return text;
}
} // namespace

// The base for the other tests: if the clean log gave a fault by itself, the rows that expect
// exactly one fault from one edit would fail as well.
TEST(ProgramRunReaderTest, AKeptCleanStressRunPassesWithItsFiguresRead)
{
    // The run is a temporary that ends with this statement, while the reader is questioned further
    // down. The reader must therefore have taken all it needs by the time its constructor returns.
    const ProgramRunReader reader(KeptStressRun("CleanStress.txt"), Limits());
    EXPECT_TRUE(reader.Faults().empty()) << reader.Summary();
    // These four figures come out of the text of CleanStress.txt, so replacing that log means
    // updating them. The loop's 46.0 s are also the base for the number of frames and steps asked
    // for.
    EXPECT_DOUBLE_EQ(reader.LoopSeconds(), 46.0);
    EXPECT_EQ(reader.Frames(), 1012);
    EXPECT_EQ(reader.Steps(), 4580);
    // Read from a line about ticks that a stress log has. Without such a line the figure is -1, as
    // the plain start test shows.
    EXPECT_EQ(reader.HostTicks(), 4402);
    // The summary shows what each kind drew.
    EXPECT_NE(reader.Summary().find("unit meshes: 17 draws in the last frame, drawn in 990 frames"), std::string::npos)
        << reader.Summary();
}

// Goes through a table in which each row spoils one run and names the faults that must follow.
// Rows with logs of their own, such as Mismatch.txt, need no change. There a single mismatch gives
// three faults, because the mismatch, the kicked client and the report in the log are counted
// separately.
TEST(ProgramRunReaderTest, EveryFaultOfAKeptRunFailsTheCheckWithALineThatSaysWhat)
{
    const struct
    {
        const char* name;
        const char* logName;
        // Edits the run before the reader sees it. It works on a reference to the row's own run,
        // so it may change the log as well as fields such as exitCode or stopSeconds.
        std::function<void(ProgramRun&)> change;
        // Pieces of the expected faults, one entry per fault, since their number is compared with
        // the number of faults. Neighbouring string literals without a comma between them join
        // into one entry, so the three-line reports text counts as one.
        std::vector<std::string> faults;
    } cases[] = {
        {"reports",
         "Reports.txt",
         [](ProgramRun&) {},
         // A report met twice shows once, with the count of all of them.
         {"reports in the log: 3\n    /work/Core/Render/Paint/Painter.cpp(200): assert(isStarted)\n"
          "    /work/Game/World/World.cpp(88): Error - Failed to open file: events.txt\n    ..."}},
        {"a mismatch and its kick",
         "Mismatch.txt",
         [](ProgramRun&) {},
         {"checksum mismatches: 1", "kicked clients: 1", "reports in the log: 1"}},
        {"too few frames and steps",
         "TooFewFrames.txt",
         [](ProgramRun&) {},
         {"too few frames: 60 in 46.0 s, at least 92.0", "too few steps: 210 in 46.0 s and 60 frames, at least 270.0"}},
        {"a LAN panel over the stress match",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // In a stress run the LAN panel must stay hidden, so 12 frames instead of 0 are a
             // fault. A plain start has the opposite rule and fails when the panel drew in 0
             // frames.
             const std::string line = "LAN panel drew its backdrop in 0 frames";
             run.log.replace(run.log.find(line), line.size(), "LAN panel drew its backdrop in 12 frames");
         },
         {"the LAN panel covered the stress match"}},
        {"a slow stop",
         "CleanStress.txt",
         [](ProgramRun& run) { run.stopSeconds = 9.0; },
         {"the stop took 9.0 s after the signal, more than 5.0 s"}},
        {"a sanitizer report",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // The sanitizer's words go into the program's output and not into its log, which
             // shows that the reader searches both. The address at the end of the line is left out
             // of the expected piece, as a match on the start is enough.
             run.output = "==77==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020\n";
             // A sanitizer report and a failing exit code are two separate faults, hence two
             // entries. A positive code is quoted in the message, while the -1 of the next row is
             // told as a signal or a kill.
             run.exitCode = 1;
         },
         {"crash or sanitizer reports: 1\n    ==77==ERROR: AddressSanitizer", "the program ended with exit code 1"}},
        {"a crash",
         "CleanStress.txt",
         [](ProgramRun& run) { run.exitCode = -1; },
         {"the program ended with a signal or a kill"}},
        {"a log cut short",
         "CleanStress.txt",
         [](ProgramRun& run) { run.log = run.log.substr(0, run.log.find("[0:00:48] Frame loop ran")); },
         {"the log does not say how many frames and steps",
          "the log does not say how many ticks",
          "the log does not say how often the loading screen drew its clear fill",
          "the log does not say in how many frames the message dialog drew",
          "the log does not say in how many frames the LAN panel drew",
          "the log does not say how many frames the main view window drew",
          "the log does not say in how many frames the HUD's frame drew its underlay",
          "the log does not say in how many frames the hero status window drew",
          "the log does not say in how many frames the hero status window drew the hero's portrait",
          "the log does not say what the minimap drew",
          "the log does not say what the top bar's team windows and the day-night indicator drew",
          "the log does not say in how many frames the cursor action selected an icon",
          "the log does not say how many non-hero composite bars were drawn",
          "the log does not say in how many frames the hero bottom bar painted its buttons",
          "the log does not say in how many frames the hero bottom bar drew its health bar, gold and shop button",
          "the log does not say what the major alerts window showed",
          "the log does not say what the quest window drew",
          "the log does not say what the chat drew",
          "the log does not say how often the pings were refreshed and drawn",
          "the log tells no draws of the last frame",
          "no picture of the last frame"}},
        {"no unit drawn",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // The search includes the time stamp, so the position found is the start of the line.
             const size_t line = run.log.find("[0:00:48] Draws under Mesh_Skinned");
             // Removes the line with its newline: for a line starting at 100 with its newline at
             // 160 the length is 160 + 1 - 100 = 61. Leaving the newline would put an empty line
             // in the log. Draws of other kinds stay in, so the run lacks unit meshes but is not
             // accused of telling no draws at all.
             run.log.erase(line, run.log.find('\n', line) + 1 - line);
         },
         {"no unit meshes drawn in any frame"}},
        {"no rejoin",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // This line, written by the client's world, is what the reader takes as the sign of a
             // rejoin. Without it the rest of the log still reads as clean, and one fault is left.
             const size_t line = run.log.find("[0:00:43] World(Client) : SaveGame");
             run.log.erase(line, run.log.find('\n', line) + 1 - line);
         },
         {"no client rejoined"}},
        {"a picture of one colour",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // Two pixels of the same value, so the picture has its signature and pixel data and
             // fails only for lack of a second colour.
             run.lastFramePicture = Picture({0x102030, 0x102030});
         },
         {"the picture of the last frame is not a bitmap of more than one colour"}},
        {"cursor icons missing",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "loaded 18 of 18 icons", "loaded 0 of 18 icons"); },
         {"the set-up loaded 0 cursor icons, not the 18 the program ships"}},
        {"no word of the cursor icons",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "CursorIcons::Setup", "CursorIcons::Start"); },
         {"the log does not say how many cursor icons the set-up loaded"}},
        {"no analysis report",
         "CleanStress.txt",
         [](ProgramRun& run) { run.analysisReport.clear(); },
         {"no analysis report"}},
        {"no tip window",
         "CleanStress.txt",
         [](ProgramRun& run) {
             const size_t line = run.log.find("UiTipWindow, ");
             // The comma and space go with the name, so the list stays well formed. The fault
             // quotes the children that are left, which is why the expected text holds the whole
             // list without UiTipWindow.
             run.log.erase(line, std::string("UiTipWindow, ").size());
         },
         {"UiTipWindow is not attached: Root windows : MainView, Hud, FrontEnd, GameInfoCard, DebugOverlayWindow"}},
        {"the tip window above the card and the overlay",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // The log names the root window's children in drawing order, a later one above an
             // earlier one.
             const std::string children = "UiTipWindow, GameInfoCard, DebugOverlayWindow";
             // Moving one name to the end puts it above two windows, and each broken pair is a
             // fault of its own. UiTipWindow is still attached, so no fault says it is missing.
             run.log.replace(run.log.find(children), children.size(), "GameInfoCard, DebugOverlayWindow, UiTipWindow");
         },
         {"UiTipWindow is drawn above GameInfoCard", "UiTipWindow is drawn above DebugOverlayWindow"}},
        {"no info card",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // A window that is absent is reported once as not attached. The order rule between
             // UiTipWindow and GameInfoCard adds nothing then, or the count of one fault would not
             // hold.
             const size_t line = run.log.find("GameInfoCard, ");
             run.log.erase(line, std::string("GameInfoCard, ").size());
         },
         {"GameInfoCard is not attached"}},
        {"the HUD under the main view window",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "MainView, Hud, ", "Hud, MainView, "); },
         {"MainView is drawn above Hud"}},
        {"a frame of the match the main view window did not draw",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "drew 995 of the 995 frames", "drew 994 of the 995 frames"); },
         {"the main view window did not draw every frame of the match"}},
        {"no frame showed the match",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "drew 995 of the 995 frames", "drew 0 of the 0 frames"); },
         {"no frame showed the match"}},
        {"the frame without its underlay",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "underlay in 995 of", "underlay in 0 of"); },
         {"the HUD's frame did not draw its underlay in every frame that showed the HUD"}},
        {"no portrait on the minimap",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "31840 portraits in 995 of", "0 portraits in 0 of"); },
         {"the minimap drew no unit portrait"}},
        {"a top bar without members",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "drew 9950 member portraits", "drew 0 member portraits"); },
         {"the top bar's team windows drew no member"}},
        {"a day-night indicator without its hand",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "rotating brush in 995 of", "rotating brush in 0 of"); },
         {"the day-night indicator never drew its rotating brush"}},
        {"frames without the game length clock",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "game length clock in 995", "game length clock in 3"); },
         {"the minimap's game length clock was not written in every frame that showed the HUD"}},
        {"frames of the match without a cursor icon",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "an icon in 995 of", "an icon in 990 of"); },
         {"the cursor action did not select an icon in every frame of the match"}},
        {"a hero status window without its overlay in some frames",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "its overlay in 995", "its overlay in 990"); },
         {"the hero status window did not draw its underlay and overlay in every frame that showed the HUD"}},
        {"a hero status window that never drew the hero's portrait",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "status window drew in 980", "status window drew in 0"); },
         {"the hero status window never drew the hero's portrait"}},
        {"a hero status window that never drew its experience bar",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "experience bar in 980", "experience bar in 0"); },
         {"the hero status window never drew its experience bar"}},
        {"no non-hero composite bar drawn",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "4210 drawn in 870 of", "0 drawn in 0 of"); },
         {"no non-hero composite bar was drawn over the world view"}},
        {"non-hero composite bars without their brushes",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "4210 with their brushes", "4000 with their brushes"); },
         {"non-hero composite bars were drawn without their brushes"}},
        {"a hero bottom bar without item buttons",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "item buttons in 960 of", "item buttons in 0 of"); },
         {"the hero bottom bar painted no ability or no item button"}},
        {"a hero bottom bar without its health bar and shop button",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // The missing parts of the hero bottom bar are gathered into one fault, with their
             // names joined by commas in a fixed order. These two edits therefore give the single
             // text "health bar, shop button", while the gold text, left at 960 frames, is not
             // named.
             ReplaceFirst(run.log, "its health bar in 960,", "its health bar in 0,");
             ReplaceFirst(run.log, "its shop button in 960 of", "its shop button in 0 of");
         },
         {"the hero bottom bar never drew its health bar, shop button: Hero bottom bar drew"}},
        {"a hero bottom bar without its resource bars",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "as one bar in 960 and", "as one bar in 0 and"); },
         {"the hero bottom bar never drew its hero's resource bars: "}},
        {"a hero bottom bar without its level-up row",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "level-up row in 310 of", "level-up row in 0 of"); },
         {"the hero bottom bar never showed its level-up row: "}},
        {"a hero bottom bar without its gold text",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "its gold text in 960 and", "its gold text in 0 and"); },
         {"the hero bottom bar never drew its gold text: "}},
        {"no word of the windows' frames",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // Each of the ten edits changes the words by which a line is recognised and leaves
             // its figures alone. The reader must then say that the log does not tell the matter,
             // which is a different fault from a count of 0. Ten edits give ten faults, so a line
             // lost without a fault would show in the count.
             ReplaceFirst(run.log, "Main view window drew", "Main view drew");
             ReplaceFirst(run.log, "HUD frame panel drew", "HUD frame drew");
             ReplaceFirst(run.log, "Hero status window drew", "Hero status drew");
             ReplaceFirst(run.log, "Hero portrait in the status window drew", "Hero portrait drew");
             ReplaceFirst(run.log, "Cursor action selected", "Cursor selected");
             ReplaceFirst(run.log, "Non-hero composite bars:", "Non-hero bars:");
             ReplaceFirst(run.log, "Hero bottom bar painted", "Hero bar painted");
             ReplaceFirst(run.log, "Hero bottom bar drew", "Hero bar drew");
             ReplaceFirst(run.log, "Minimap drew", "Map drew");
             ReplaceFirst(run.log, "Top bar team windows drew", "Top bar drew");
         },
         {"the log does not say how many frames the main view window drew",
          "the log does not say in how many frames the HUD's frame drew its underlay",
          "the log does not say in how many frames the hero status window drew",
          "the log does not say in how many frames the hero status window drew the hero's portrait",
          "the log does not say what the minimap drew",
          "the log does not say what the top bar's team windows and the day-night indicator drew",
          "the log does not say in how many frames the cursor action selected an icon",
          "the log does not say how many non-hero composite bars were drawn",
          "the log does not say in how many frames the hero bottom bar painted its buttons",
          "the log does not say in how many frames the hero bottom bar drew its health bar, gold and shop button"}},
        {"no major alert shown",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "started 4 alerts and", "started 0 alerts and"); },
         {"no major alert started, not even the mode's welcome"}},
        {"a major alert without its text",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "their text in 690 frames", "their text in 0 frames"); },
         {"the major alerts window never drew an alert's text in its font"}},
        {"no word of the major alerts",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "Major alerts window started", "Major alerts started"); },
         {"the log does not say what the major alerts window showed"}},
        {"a quest window without its time bar",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "time bar in 980 and", "time bar in 0 and"); },
         {"the quest window never drew its time bar"}},
        {"a quest window without its sequence",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "sequence slots in 980 of", "sequence slots in 0 of"); },
         {"the quest window never drew its five sequence slots"}},
        {"no word of the quest window",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "Quest window drew", "Quests drew"); },
         {"the log does not say what the quest window drew"}},
        {"no front end",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "Hud, FrontEnd, ", "Hud, "); },
         {"FrontEnd is not attached"}},
        {"no loading screen before the match",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "6 of them before", "0 of them before"); },
         {"the loading screen drew no clear fill before the stress match started"}},
        {"a message over the match",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "text in 0 frames", "text in 12 frames"); },
         {"a message dialog covered the stress match"}},
        {"no word of the front end's windows",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // The same for two lines of the front end: an unrecognised line is told as missing
             // and is not taken for 0 frames, which for the message dialog would be the good case
             // in a stress run.
             ReplaceFirst(run.log, "Loading screen drew", "Loading drew");
             ReplaceFirst(run.log, "Message dialog drew", "Message drew");
         },
         {"the log does not say how often the loading screen drew its clear fill",
          "the log does not say in how many frames the message dialog drew"}},
        {"a chat that never drew its first line",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "first line in 420 of", "first line in 0 of"); },
         {"the chat never drew a receive list's first line"}},
        {"a chat top bar drawn with no channel active",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "channel active and 0 without", "channel active and 3 without"); },
         {"the chat drew its top bar while no channel was active"}},
        {"no word of the chat",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "Chat drew a receive", "Chat drew one"); },
         {"the log does not say what the chat drew"}},
        {"pings refreshed in fewer frames than showed the match",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "refreshed in 995 and", "refreshed in 990 and"); },
         {"the pings were not refreshed in every frame that showed the match"}},
        {"a frame of the match without all three ping passes",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "main view passes in 995 of", "main view passes in 994 of"); },
         {"the pings' three main view passes did not all run in every frame of the match"}},
        {"no word of the pings",
         "CleanStress.txt",
         [](ProgramRun& run) { ReplaceFirst(run.log, "Pings were refreshed", "Pings refreshed"); },
         {"the log does not say how often the pings were refreshed and drawn"}},
        {"no root windows told",
         "CleanStress.txt",
         [](ProgramRun& run) {
             // Removes the whole list of children. One fault about the list is expected, and not a
             // further one for each window that can no longer be found in it.
             const size_t line = run.log.find("[0:00:02] Root windows");
             run.log.erase(line, run.log.find('\n', line) + 1 - line);
         },
         {"the log does not name the root window's children"}},
    };
    for (const auto& row : cases)
    {
        // Adds the row's name to failures reported within this pass of the loop, since the line
        // numbers are the same for all rows.
        SCOPED_TRACE(row.name);
        // Read afresh for each row, because the change edits the log in place and most rows start
        // from the same clean one.
        ProgramRun run = KeptStressRun(row.logName);
        row.change(run);
        // Built after the change, since the reader judges the run as it is handed over.
        const ProgramRunReader reader(run, Limits());
        // Catches faults that nobody expected as well as missing ones. It also separates texts
        // that contain each other: the fault about the hero status window is the start of the one
        // about the hero's portrait, so the search below would find both pieces in the portrait's
        // fault alone. EXPECT lets the search still run and name what is missing.
        EXPECT_EQ(reader.Faults().size(), row.faults.size()) << AllFaults(reader);
        for (const std::string& fault : row.faults)
            EXPECT_NE(AllFaults(reader).find(fault), std::string::npos) << fault << "\nin:\n" << AllFaults(reader);
    }
}

// Shows what the reader asks of a run that only starts and stops: the set-up lines, enough frames
// and steps, and the LAN panel on screen. No picture, analysis report, ticks or match draws are
// given, and none is missed.
TEST(ProgramRunReaderTest, APlainStartIsNotAskedForAMatchOrItsDraws)
{
    ProgramRun run;
    // Written by hand with just the lines such a run has. Its 230 frames in 10.0 s are well above
    // the 20 that 2.0 frames per second ask for. The loading screen's 0 fills are accepted here,
    // while a stress run with none before the match gets a fault.
    run.log = "[0:00:00] Log Opened: Log.txt\n[0:00:01] CursorIcons::Setup loaded 18 of 18 icons\n"
              "[0:00:01] Root windows : MainView, Hud, FrontEnd, UiTipWindow, GameInfoCard, DebugOverlayWindow\n"
              "[0:00:11] Frame loop ran 10.0 s: 230 frames drawn, 1000 steps run\n"
              "[0:00:11] Loading screen drew its clear fill in 0 frames, 0 of them before the game started\n"
              "[0:00:11] Message dialog drew its frame and text in 0 frames\n"
              "[0:00:11] LAN panel drew its backdrop in 230 frames\n";
    const ProgramRunReader reader(run, Limits());
    EXPECT_TRUE(reader.Faults().empty()) << reader.Summary();
    // -1 stands for a log without a tick line, so it can be told from a host that counted 0 ticks.
    EXPECT_EQ(reader.HostTicks(), -1);
    // Changes the test's own run for the second reader. The figure is part of the search text, so
    // the edit fails loudly if the log above is given another number of frames.
    ReplaceFirst(run.log, "backdrop in 230 frames", "backdrop in 0 frames");
    const ProgramRunReader hidden(run, Limits());
    // ASSERT stops the test here when the number is wrong, as the next line takes the first fault
    // and would read past the end of an empty list.
    ASSERT_EQ(hidden.Faults().size(), 1u) << hidden.Summary();
    EXPECT_NE(hidden.Faults()[0].find("the LAN panel never drew its backdrop"), std::string::npos);
}

// The message dialog has three rules, depending on the run: it must not cover a stress match, it
// may stay away in a plain start, and it must appear when the log-in failed. This test covers the
// last.
TEST(ProgramRunReaderTest, APlainStartWhoseLogInFailedMustDrawTheMessageDialog)
{
    ProgramRun run;
    // The same log as in the plain start test but for the added FAILED line. That line alone turns
    // the dialog's 0 frames from accepted into a fault.
    run.log = "[0:00:00] Log Opened: Log.txt\n[0:00:01] CursorIcons::Setup loaded 18 of 18 icons\n"
              "[0:00:01] Root windows : MainView, Hud, FrontEnd, UiTipWindow, GameInfoCard, DebugOverlayWindow\n"
              "[0:00:01] QorLogin : FAILED : FailedToConnect\n"
              "[0:00:11] Frame loop ran 10.0 s: 230 frames drawn, 1000 steps run\n"
              "[0:00:11] Loading screen drew its clear fill in 0 frames, 0 of them before the game started\n"
              "[0:00:11] Message dialog drew its frame and text in 0 frames\n"
              "[0:00:11] LAN panel drew its backdrop in 230 frames\n";
    const ProgramRunReader silent(run, Limits());
    // Exactly one fault: the failed log-in is not a fault in itself, only the silence about it is.
    ASSERT_EQ(silent.Faults().size(), 1u) << silent.Summary();
    EXPECT_NE(silent.Faults()[0].find("the log-in failed but the message dialog never drew"), std::string::npos);
    // Lets the dialog draw in 220 of the 230 frames, so it need not be there from the first frame.
    // In a stress match even 12 such frames are a fault.
    ReplaceFirst(run.log, "text in 0 frames", "text in 220 frames");
    const ProgramRunReader shown(run, Limits());
    EXPECT_TRUE(shown.Faults().empty()) << shown.Summary();
}

// The score window is asked for only when the run says it was started to show it. The rows add one
// line to the clean stress log and vary its three figures.
TEST(ProgramRunReaderTest, ARunInTheHudTestStateOneMustShowTheScoreWindowWithItsHeadersAndBars)
{
    // An empty line means that nothing is added to the log, and an empty fault means that the run
    // must pass. In the row "never shown" the bars are 0 too, yet one fault is expected, so a
    // window that never showed is not also blamed for what it did not draw.
    const struct
    {
        const char* name;
        const char* line;
        const char* fault;
    } cases[] = {
        {"drawn whole", "Score window drew 90 frames, 90 of them with its nine headers, and 1800 statistic bars", ""},
        {"not told", "", "the log does not say what the score window drew"},
        {"never shown", "Score window drew 0 frames, 0 of them with its nine headers, and 0 statistic bars",
         "the HUD test state 1 never showed the score window"},
        {"a header missing", "Score window drew 90 frames, 89 of them with its nine headers, and 1800 statistic bars",
         "the score window drew frames without its nine headers"},
        {"no bar", "Score window drew 90 frames, 90 of them with its nine headers, and 0 statistic bars",
         "the score window drew no statistic bar with its brush"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        ProgramRun run = KeptStressRun("CleanStress.txt");
        // Set beside isStress, which KeptStressRun has already switched on. The row that is drawn
        // whole shows that the clean log still passes with both set.
        run.isShortStress = true;
        run.showsScoreWindow = true;
        // The table leaves out the stamp and the closing words, which are the same for all rows,
        // and they are added here. The empty row must skip this step, or a line with a stamp and
        // no subject would end up in the log.
        if (row.line[0] != '\0')
            run.log += std::string("[0:00:48] ") + row.line + " with their brushes\n";
        const ProgramRunReader reader(run, Limits());
        if (row.fault[0] == '\0')
        {
            EXPECT_TRUE(reader.Faults().empty()) << reader.Summary();
            // A row that must pass has no fault to look at, so it ends before the check that there
            // is exactly one.
            continue;
        }
        // Guards the index below. A failed ASSERT leaves the whole test, so the rows after it are
        // not tried.
        ASSERT_EQ(reader.Faults().size(), 1u) << reader.Summary();
        EXPECT_NE(reader.Faults()[0].find(row.fault), std::string::npos) << reader.Faults()[0];
    }
    // A run not started in that state is not asked.
    const ProgramRunReader plain(KeptStressRun("CleanStress.txt"), Limits());
    // The same log as in the row "not told", which has a fault there. Only the flag differs, so it
    // is the flag that makes the reader ask.
    EXPECT_TRUE(plain.Faults().empty()) << plain.Summary();
}

// The good line of the recipe views and, below it, the good line of the shop window. A run that
// shows the shop is asked for both, so each of the two shop tests varies one line and adds the
// other from here, and a row's single fault then belongs to the line under test.
constexpr const char* kCleanShopRecipeViews =
    "Shop recipe views drew 900 recipe nodes, 1200 arrow pieces, 1800 item hints and 2400 owned-item slots";
constexpr const char* kCleanShopWindow =
    "Shop window drew 300 frames, 300 of them with its frame, search box and trait buttons, 1200 item tiles and "
    "900 list rows";

// Varies the shop window's own line. One frame without its frame, search box and trait buttons is
// enough for a fault, as 299 of 300 shows, while for tiles and rows only a count of 0 is. A
// missing tile and a missing row share one fault text.
TEST(ProgramRunReaderTest, ARunInTheHudTestStateSixMustShowTheShopWithItsFrameTilesAndRows)
{
    const struct
    {
        const char* name;
        const char* line;
        const char* fault;
    } cases[] = {
        {"drawn whole",
         "Shop window drew 300 frames, 300 of them with its frame, search box and trait buttons, "
         "1200 item tiles and 900 list rows",
         ""},
        {"not told", "", "the log does not say what the shop drew"},
        {"never shown",
         "Shop window drew 0 frames, 0 of them with its frame, search box and trait buttons, 0 item "
         "tiles and 0 list rows",
         "the HUD test state 6 never showed the shop"},
        {"a frame without its look",
         "Shop window drew 300 frames, 299 of them with its frame, search box and trait "
         "buttons, 1200 item tiles and 900 list rows",
         "the shop drew frames without its frame"},
        {"no tile",
         "Shop window drew 300 frames, 300 of them with its frame, search box and trait buttons, 0 item "
         "tiles and 900 list rows",
         "the shop drew no item tile or no list row"},
        {"no row",
         "Shop window drew 300 frames, 300 of them with its frame, search box and trait buttons, 1200 item "
         "tiles and 0 list rows",
         "the shop drew no item tile or no list row"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        ProgramRun run = KeptStressRun("CleanStress.txt");
        run.isShortStress = true;
        run.showsShopWindow = true;
        // Added in every row, also in "not told". Without it the reader would miss the recipe
        // views too, and there would be two faults.
        run.log += std::string("[0:00:48] ") + kCleanShopRecipeViews + "\n";
        if (row.line[0] != '\0')
            run.log += std::string("[0:00:48] ") + row.line + "\n";
        const ProgramRunReader reader(run, Limits());
        if (row.fault[0] == '\0')
        {
            EXPECT_TRUE(reader.Faults().empty()) << reader.Summary();
            continue;
        }
        ASSERT_EQ(reader.Faults().size(), 1u) << reader.Summary();
        EXPECT_NE(reader.Faults()[0].find(row.fault), std::string::npos) << reader.Faults()[0];
    }
}

// The counterpart of the test above, with the window's line kept good. The four counts are judged
// in pairs, nodes with arrows and hints with slots, and a 0 in either half gives the fault of that
// pair. The other counts in a row stay above 0, so only one pair fails.
TEST(ProgramRunReaderTest, TheShopInTheHudTestStateSixMustDrawTheRecipeHintsAndOwnedSlots)
{
    const struct
    {
        const char* name;
        const char* line;
        const char* fault;
    } cases[] = {
        {"all drawn", kCleanShopRecipeViews, ""},
        {"not said", "", "does not say what the shop's recipe views drew"},
        {"no node", "Shop recipe views drew 0 recipe nodes, 12 arrow pieces, 18 item hints and 24 owned-item slots",
         "no recipe node or no arrow"},
        {"no arrow", "Shop recipe views drew 9 recipe nodes, 0 arrow pieces, 18 item hints and 24 owned-item slots",
         "no recipe node or no arrow"},
        {"no hint", "Shop recipe views drew 9 recipe nodes, 12 arrow pieces, 0 item hints and 24 owned-item slots",
         "no item hint or no owned-item slot"},
        {"no slot", "Shop recipe views drew 9 recipe nodes, 12 arrow pieces, 18 item hints and 0 owned-item slots",
         "no item hint or no owned-item slot"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        ProgramRun run = KeptStressRun("CleanStress.txt");
        run.isShortStress = true;
        run.showsShopWindow = true;
        // The shop window's good line, so that the fault of a row can only come from the recipe
        // views.
        run.log += std::string("[0:00:48] ") + kCleanShopWindow + "\n";
        if (row.line[0] != '\0')
            run.log += std::string("[0:00:48] ") + row.line + "\n";
        const ProgramRunReader reader(run, Limits());
        if (row.fault[0] == '\0')
        {
            EXPECT_TRUE(reader.Faults().empty()) << reader.Summary();
            continue;
        }
        ASSERT_EQ(reader.Faults().size(), 1u) << reader.Summary();
        EXPECT_NE(reader.Faults()[0].find(row.fault), std::string::npos) << reader.Faults()[0];
    }
}

// Three lines are asked for in this state, and each row spoils or drops one of them while the
// other two stay good. Several lines make up a row here, so the table holds them as one text
// divided by newlines.
TEST(ProgramRunReaderTest, ARunInTheHudTestStateSevenMustShowTheSelectedHeroItsStatPanelsAndItsOverview)
{
    const std::string selected =
        "Selected unit window drew its underlay in 280 frames, its health bar 280 times and its resource bars 280 "
        "times";
    const std::string quick =
        "Hero quick overview drew its six stat panels in 290 of the 300 frames that showed the HUD";
    // The quoted value at the end is the first attribute row's text, which the reader treats as
    // the hero's health. "612" passes and "0" is a fault, although the rows themselves were drawn
    // with values in all 280 frames.
    const std::string overview = "Hero overview showed in 280 of the 300 frames that showed the HUD, 280 of them with "
                                 "its left side's 16 attribute rows drawn with their values, the first \"612\"";
    const struct
    {
        const char* name;
        std::string lines;
        const char* fault;
    } cases[] = {
        {"all drawn", selected + "\n" + quick + "\n" + overview, ""},
        {"no selected unit told", quick + "\n" + overview, "the log does not say what the selected unit window drew"},
        {"no resource bar",
         "Selected unit window drew its underlay in 280 frames, its health bar 280 times and its resource bars 0 "
         "times\n" +
             quick + "\n" + overview,
         "the selected unit window never drew its underlay, health bar or resource bars"},
        {"no stat panel",
         selected + "\nHero quick overview drew its six stat panels in 0 of the 300 frames that showed the HUD\n" +
             overview,
         "the hero quick overview never drew its six stat panels"},
        {"no overview told", selected + "\n" + quick, "the log does not say what the hero overview drew"},
        {"never shown",
         selected + "\n" + quick +
             "\nHero overview showed in 0 of the 300 frames that showed the HUD, 0 of them with its left side's 16 "
             "attribute rows drawn with their values, the first \"\"",
         "the HUD test state 7 never showed the hero overview"},
        {"rows without values",
         selected + "\n" + quick +
             "\nHero overview showed in 280 of the 300 frames that showed the HUD, 0 of them with its left side's 16 "
             "attribute rows drawn with their values, the first \"\"",
         "the hero overview never drew its attribute rows with their values"},
        {"the own hero as zeroes",
         selected + "\n" + quick +
             "\nHero overview showed in 280 of the 300 frames that showed the HUD, 280 of them with its left side's "
             "16 attribute rows drawn with their values, the first \"0\"",
         "the hero overview showed the client's hero without health"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        ProgramRun run = KeptStressRun("CleanStress.txt");
        run.isShortStress = true;
        run.showsHeroOverview = true;
        // A copy, because the rows are const and the stamps are inserted into the text itself.
        std::string lines = row.lines;
        // Puts a stamp after each newline inside the text. The step of 1 moves past the newline
        // just handled, without which find would return the same one for ever. The text "a"
        // newline "b" becomes "a", newline, stamp, "b". A row without a newline would pass through
        // unchanged.
        for (size_t at = 0; (at = lines.find('\n', at)) != std::string::npos; at += 1)
            lines.replace(at, 1, "\n[0:00:48] ");
        // Supplies what the loop does not: the stamp of the first line and the newline that ends
        // the last one.
        run.log += "[0:00:48] " + lines + "\n";
        const ProgramRunReader reader(run, Limits());
        if (row.fault[0] == '\0')
        {
            EXPECT_TRUE(reader.Faults().empty()) << reader.Summary();
            continue;
        }
        ASSERT_EQ(reader.Faults().size(), 1u) << reader.Summary();
        EXPECT_NE(reader.Faults()[0].find(row.fault), std::string::npos) << reader.Faults()[0];
    }
}

// The overlay must draw in each frame of the match whose debug pass drew a world, so 239 of 240
// fails just as 0 of 240 does, and with the same text. 0 of 0 has equal counts but proves nothing
// was drawn, and so it has a fault of its own.
TEST(ProgramRunReaderTest, ARunWithTheNavigationMeshSwitchMustDrawTheMeshInEveryFrameOfTheMatch)
{
    const struct
    {
        const char* name;
        const char* line;
        const char* fault;
    } cases[] = {
        {"every frame", "Navigation mesh overlay drew its triangle batch in 240 of the 240 frames", ""},
        {"not told", "", "the log does not say how often the navigation mesh overlay drew"},
        {"no match drawn", "Navigation mesh overlay drew its triangle batch in 0 of the 0 frames",
         "the main view's debug pass never drew a world"},
        {"a frame missed", "Navigation mesh overlay drew its triangle batch in 239 of the 240 frames",
         "the navigation mesh overlay missed frames of the match"},
        {"never drawn", "Navigation mesh overlay drew its triangle batch in 0 of the 240 frames",
         "the navigation mesh overlay missed frames of the match"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        ProgramRun run = KeptStressRun("CleanStress.txt");
        run.isShortStress = true;
        run.showsNavMesh = true;
        // The closing words are common to the rows and are added here. The row "not told" adds
        // nothing and leaves the log without the overlay's line.
        if (row.line[0] != '\0')
            run.log += std::string("[0:00:48] ") + row.line + " whose debug pass drew a world\n";
        const ProgramRunReader reader(run, Limits());
        if (row.fault[0] == '\0')
        {
            EXPECT_TRUE(reader.Faults().empty()) << reader.Summary();
            continue;
        }
        ASSERT_EQ(reader.Faults().size(), 1u) << reader.Summary();
        EXPECT_NE(reader.Faults()[0].find(row.fault), std::string::npos) << reader.Faults()[0];
    }
    // A run without the switch is not asked.
    const ProgramRunReader plain(KeptStressRun("CleanStress.txt"), Limits());
    EXPECT_TRUE(plain.Faults().empty()) << plain.Summary();
}

// Needs three lines in the log: that the death summary opened, what it drew, and what the vote
// window drew. A row leaves one out or spoils its figures. The summary's bars must be drawn as
// often as its rows, so 12 against 240 is a fault.
TEST(ProgramRunReaderTest, ARunInTheHudTestStateEightMustDrawTheDeathSummarysRowsAndTheVoteWindow)
{
    // Tells that the summary was opened at all. Without this line the good figures of the summary
    // do not help, and the run fails with the fault that it never opened.
    const std::string opened = "HUD test state 8: the death summary opened after the hero's first death";
    const std::string summary = "Death summary holds 3 rows, drawn 240 times with their bars drawn 240 times";
    const std::string vote = "Surrender vote window drew its countdown bar 60 times and 240 voter slots";
    const struct
    {
        const char* name;
        std::string lines;
        const char* fault;
    } cases[] = {
        {"drawn whole", opened + "\n" + summary + "\n" + vote, ""},
        {"no death", summary + "\n" + vote, "the HUD test state 8 never opened the death summary"},
        {"summary not told", opened + "\n" + vote, "the log does not say what the death summary drew"},
        {"no row", opened + "\nDeath summary holds 0 rows, drawn 0 times with their bars drawn 0 times\n" + vote,
         "the death summary drew no attacker row"},
        {"rows without bars",
         opened + "\nDeath summary holds 3 rows, drawn 240 times with their bars drawn 12 times\n" + vote,
         "the death summary drew rows without their bars"},
        {"vote not told", opened + "\n" + summary, "the log does not say what the surrender vote window drew"},
        {"no vote shown",
         opened + "\n" + summary + "\nSurrender vote window drew its countdown bar 0 times and 0 voter slots",
         "the surrender vote window never drew its countdown or a voter slot"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        ProgramRun run = KeptStressRun("CleanStress.txt");
        run.isShortStress = true;
        run.showsDeathSummaryAndVote = true;
        // Cuts the row's text at its newlines and gives each piece a stamp and a newline of its
        // own. The pointer walks through the row's own string, which stays unchanged during the
        // loop, so it remains valid while the log grows.
        for (const char* at = row.lines.c_str(); *at != '\0';)
        {
            const char* end = std::strchr(at, '\n');
            // The last piece has no newline after it, so strchr gives null and the rest of the
            // text is taken.
            const std::string line = end != nullptr ? std::string(at, end) : std::string(at);
            run.log += "[0:01:12] " + line + "\n";
            // Steps over the newline, or after the last piece onto the closing zero, which ends
            // the loop. For "a" newline "b" the pointer goes from "a" to "b" and then to the end,
            // and two lines are added.
            at = end != nullptr ? end + 1 : at + line.size();
        }
        const ProgramRunReader reader(run, Limits());
        if (row.fault[0] == '\0')
        {
            EXPECT_TRUE(reader.Faults().empty()) << reader.Summary();
            continue;
        }
        ASSERT_EQ(reader.Faults().size(), 1u) << reader.Summary();
        EXPECT_NE(reader.Faults()[0].find(row.fault), std::string::npos) << reader.Faults()[0];
    }
    // A run not started in that state is not asked.
    const ProgramRunReader plain(KeptStressRun("CleanStress.txt"), Limits());
    // The clean log holds none of the three lines, so it passes only because the flag is not set.
    EXPECT_TRUE(plain.Faults().empty()) << plain.Summary();
}

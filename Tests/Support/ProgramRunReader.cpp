/*
 * Judges a finished run of the program from its exit code, stop time, log, output, last picture
 * and analysis report. The constructor runs the checks one after another; they append to two
 * shared lists, faults for what went wrong and figures for what was measured, and Summary() prints
 * the faults first. A typical check takes the last log line that holds a known wording, reads its
 * numbers with sscanf and compares them. A line that is absent or reads differently is itself a
 * fault, so a report that silently stops being logged does not pass. The wordings here must
 * therefore change together with the text the program logs.
 */
#include "Support/ProgramRunReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <utility>

namespace
{
// The reports a summary shows of each kind; the count says how many there were.
constexpr size_t kShownLines = 5;

// A report's log line: "<file>(<line>): assert(<expression>)" or "<file>(<line>): Error - <text>".
const std::vector<std::string> kReportTexts = {"): assert(", "): Error - "};
// The search is case-sensitive and takes plain substrings, so the two wordings are listed apart; a
// line that holds either one counts as one mismatch.
const std::vector<std::string> kMismatchTexts = {"checksum does not match", "Checksum mismatch"};
const std::vector<std::string> kKickTexts = {"kicking client"};
// What the sanitizers, the crash handler and the C library print of a crash.
const std::vector<std::string> kCrashTexts = {
    "ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "WARNING: ThreadSanitizer",
    "runtime error:",          "Tracer caught signal", "MiniDump",
    "Segmentation fault",      "terminate called"};

// The line texts from here on are search keys, and a line found by one is cut to begin at it.
// Where a check then reads numbers, its sscanf format repeats the key word for word, so a changed
// key needs the same change in the format. Each key must also be long enough to tell its line from
// its neighbours: several lines begin with "Hero bottom bar", and a shorter key would pick
// whichever came last.
constexpr const char* kLoopLine = "Frame loop ran ";
constexpr const char* kCursorIconsLine = "CursorIcons::Setup loaded ";
constexpr const char* kHostLine = "StressTest host ran ";
constexpr const char* kDrawLine = "Draws under ";
// Only looked for, not parsed: one log line with this text anywhere in it is the proof that a
// client rejoined.
constexpr const char* kRejoinSaveText = "Rejoin-Client";
constexpr const char* kPictureLine = "Last frame saved: ";
constexpr const char* kRootWindowsLine = "Root windows : ";
constexpr const char* kMainViewLine = "Main view window drew ";
constexpr const char* kHudFrameLine = "HUD frame panel drew its underlay in ";
constexpr const char* kMiniMapLine = "Minimap drew ";
constexpr const char* kCursorIconLine = "Cursor action selected an icon in ";
constexpr const char* kTopBarLine = "Top bar team windows drew ";
constexpr const char* kHeroStatusLine = "Hero status window drew its underlay in ";
constexpr const char* kHeroPortraitLine = "Hero portrait in the status window drew in ";
constexpr const char* kNonHeroBarsLine = "Non-hero composite bars: ";
constexpr const char* kBottomBarLine = "Hero bottom bar painted its ability buttons in ";
constexpr const char* kBottomBarPartsLine = "Hero bottom bar drew its health bar in ";
constexpr const char* kBottomBarResourcesLine = "Hero bottom bar drew its hero's resources as one bar in ";
// The root window's children the program attaches, in the order they draw: the world's window
// first, the HUD over it, the tips below the one info card, the debug overlay above everything.
const std::vector<std::string> kRootWindowsInDrawingOrder = {"MainView",    "Hud",          "FrontEnd",
                                                             "UiTipWindow", "GameInfoCard", "DebugOverlayWindow"};
constexpr const char* kLoadingScreenLine = "Loading screen drew its clear fill in ";
constexpr const char* kMessageDialogLine = "Message dialog drew its frame and text in ";
// Looked for in a plain start only, where it decides whether the message dialog has to have drawn.
constexpr const char* kLoginFailedLine = "QorLogin : FAILED : ";
constexpr const char* kScoreWindowLine = "Score window drew ";
constexpr const char* kShopWindowLine = "Shop window drew ";
constexpr const char* kShopRecipeViewsLine = "Shop recipe views drew ";
constexpr const char* kLanPanelLine = "LAN panel drew its backdrop in ";
constexpr const char* kMajorAlertsLine = "Major alerts window started ";
constexpr const char* kChatLine = "Chat drew a receive list's first line in ";
constexpr const char* kSelectedUnitLine = "Selected unit window drew its underlay in ";
constexpr const char* kQuickOverviewLine = "Hero quick overview drew its six stat panels in ";
constexpr const char* kHeroOverviewLine = "Hero overview showed in ";
constexpr const char* kPingsLine = "Pings were refreshed in ";
constexpr const char* kNavMeshOverlayLine = "Navigation mesh overlay drew its triangle batch in ";
// Found or not found is all that matters here; the numbers of the death summary come from the next
// line.
constexpr const char* kDeathSummaryOpenedLine = "HUD test state 8: the death summary opened";
constexpr const char* kDeathSummaryLine = "Death summary holds ";
constexpr const char* kSurrenderVoteLine = "Surrender vote window drew its countdown bar ";
constexpr const char* kQuestWindowLine = "Quest window drew its time bar in ";

// What a person must see in a stress match's frame, by the shaders that draw it. A kind marked
// anyFrame may be out of sight in the last frame but must have drawn in some frame of the run:
// the camera starts on the first client's hero and stays there while the hero walks off at random,
// so the units, props and effects it saw at first may all be behind it by the end. The water is
// only told: no pond lies in sight of the base the camera starts over (the main view's picture
// tests draw it).
struct DrawKind
{
    const char* name;
    // Compared with the start of a shader's name. The draws of all shaders that match are added up
    // for the kind, so no prefix of a kind may be the beginning of another one of the same kind,
    // or a shader would be added twice.
    std::vector<std::string> shaderPrefixes;
    // Takes the last frame's draws from the scene colour count instead of the count of all draws.
    // The number of frames the kind drew in is not affected by it.
    bool countsSceneColorsOnly;
    bool anyFrame;
    // Entries that leave it out are required. When false, the kind still gets its figure but
    // cannot cause a fault.
    bool isRequired = true;
};

// As the table stands, terrain, brushes and text must have drawn in the last frame, while unit
// meshes, props and particles need just one frame of the whole run. For the unit meshes the scene
// colour count thus shapes the printed figure, not the verdict.
const std::vector<DrawKind> kDrawKinds = {
    {"unit meshes", {"Mesh_Skinned"}, true, true},
    {"terrain", {"TerrainSurface"}, false, false},
    {"props", {"Mesh_Tree", "Mesh_Foliage", "Mesh_GrassSSS", "Mesh_Static"}, false, true},
    {"particles", {"Billboard_"}, false, true},
    {"status bars and other brushes", {"Prim2DBrushState"}, false, false},
    {"text (floating texts and the overlay's)", {"Font"}, false, false},
    {"water", {"Water"}, false, true, false},
};

// The numbers of one "Draws under" line of the log.
struct ShaderDraws
{
    std::string shader;
    // All draws the shader made in the last frame; the next field is the part of them that went to
    // the scene colours.
    int64_t lastFrame = 0;
    int64_t lastFrameSceneColors = 0;
    // In how many frames of the run the shader drew, which is what the kinds marked anyFrame are
    // judged by.
    int64_t frames = 0;
};

// Splits at line feeds and keeps empty lines. A line feed at the end of the text adds no empty
// line after it: "a\r\nb\n" gives "a" and "b", and an empty text gives no lines at all.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
    {
        // A log with CRLF ends leaves a carriage return on each line. Kept, it would stick to the
        // last name of the root window list, which then would not equal the expected name, and it
        // would end up in the summary's text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The text after the log's "[h:mm:ss] " time of a line; the line itself without one.
std::string WithoutTime(const std::string& line)
{
    // "[0:01:02] text" becomes "text". Without the time, the same report made at two moments is
    // the same string, which is what lets AddFault() fold repeats. A line that opens with a
    // bracket but has no "] " is left whole.
    if (line.size() > 2 && line[0] == '[')
    {
        const size_t close = line.find("] ");
        if (close != std::string::npos)
            return line.substr(close + 2);
    }
    return line;
}

// The last line holding text, from text on; empty when none does.
std::string LastLineWith(const std::string& log, const char* text)
{
    // Each later match overwrites the one before, so a line logged several times counts with its
    // newest numbers. Cutting the line at the text drops the time and anything else before it, so
    // that an sscanf format can begin with the text itself.
    std::string found;
    for (const std::string& line : SplitLines(log))
    {
        const size_t at = line.find(text);
        if (at != std::string::npos)
            found = line.substr(at);
    }
    return found;
}

// One entry for each draws line that reads completely, in log order. Unlike LastLineWith() it
// keeps all such lines, since the log has one for each shader. A line with the key but another
// layout is passed over, and if no line reads, the empty result makes ReadLastFrame() report a
// fault.
std::vector<ShaderDraws> ReadDraws(const std::string& log)
{
    std::vector<ShaderDraws> draws;
    for (const std::string& line : SplitLines(log))
    {
        const size_t at = line.find(kDrawLine);
        if (at == std::string::npos)
            continue;
        // One character larger than the 127 the format may store, for the terminating null.
        char shader[128] = {};
        long long lastFrame = 0;
        long long sceneColors = 0;
        long long frameCount = 0;
        // The name runs up to the first colon, so a shader name may hold spaces but no colon.
        // "Draws under Water: 12 in the last frame (8 of its scene colours), in 340 frames" gives
        // Water, 12, 8 and 340. Four values read means that the line matched at least as far as
        // the frame count.
        if (std::sscanf(line.c_str() + at,
                        "Draws under %127[^:]: %lld in the last frame (%lld of its scene colours), "
                        "in %lld frames",
                        shader, &lastFrame, &sceneColors, &frameCount) == 4)
            draws.push_back({shader, lastFrame, sceneColors, frameCount});
    }
    return draws;
}

std::string Figure(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.1f", value);
    return text;
}
} // namespace

// Does all the work at construction; afterwards the object just holds the results. A failed check
// does not stop the ones after it, so one summary shows everything wrong with the run. The order
// of the calls is the order of the entries in the summary, with crashes and logged reports at the
// top because they often explain the faults below.
ProgramRunReader::ProgramRunReader(const ProgramRun& run, const ProgramRunLimits& limits)
{
    ReadReports(run);
    ReadEnd(run, limits);
    ReadSetup(run, limits);
    ReadFigures(run, limits);
    ReadRootWindows(run);
    ReadFrontEnd(run);
    // These checks expect things that take a match some time to show, such as a rejoined client,
    // an alert or a chat line, so a short stress run is spared them. The general checks above
    // still apply to it.
    if (run.isStress && !run.isShortStress)
    {
        ReadStress(run);
        ReadWindows(run);
        ReadMajorAlerts(run);
        ReadQuestWindow(run);
        ReadChat(run);
        ReadPings(run);
        ReadLastFrame(run);
        ReadAnalysisReport(run);
    }
    // The checks from here on depend on what the run was set to show, not on whether it is a
    // stress run, and each flag works on its own.
    if (run.showsScoreWindow)
        ReadScoreWindow(run);
    if (run.showsShopWindow)
    {
        ReadShopWindow(run);
        ReadShopRecipeViews(run);
    }
    if (run.showsHeroOverview)
        ReadHeroOverview(run);
    if (run.showsNavMesh)
        ReadNavMeshOverlay(run);
    if (run.showsDeathSummaryAndVote)
        ReadDeathSummaryAndVote(run);
}

// Puts "FAULT: " before each fault, so a reader can search for it. A fault made by AddFault()
// spans several lines, of which just the first carries the mark.
std::string ProgramRunReader::Summary() const
{
    std::string text;
    for (const std::string& fault : faults)
        text += "FAULT: " + fault + "\n";
    for (const std::string& figure : figures)
        text += figure + "\n";
    return text;
}

// Collects, in order, the lines that hold at least one of the needles. The needles are sought in
// the whole line, and the time is cut off only from the result. No needles, or an empty text, give
// an empty list.
std::vector<std::string> ProgramRunReader::LinesWith(const std::string& text, const std::vector<std::string>& needles)
{
    std::vector<std::string> found;
    for (const std::string& line : SplitLines(text))
    {
        for (const std::string& needle : needles)
        {
            if (line.find(needle) != std::string::npos)
            {
                found.push_back(WithoutTime(line));
                // One match is enough: without the break, a line that holds two needles would be
                // listed twice and raise the count in the fault.
                break;
            }
        }
    }
    return found;
}

// Adds one fault for a whole group of lines: the count of all of them, repeats included, then up
// to kShownLines different ones. Callers check beforehand that the list is not empty; an empty one
// would add a fault with the count 0.
void ProgramRunReader::AddFault(const std::string& what, const std::vector<std::string>& lines)
{
    std::string fault = what + ": " + std::to_string(lines.size());
    // The distinct reports first: a flood of one report shows once, with the others beside it.
    std::vector<std::string> shown;
    // Remembers which lines are shown already; the vector beside it keeps them in the order they
    // came, which the sorted set would lose.
    std::set<std::string> seen;
    for (const std::string& line : lines)
    {
        // Tested before the insertion, so that seen ends up with just the lines that are shown.
        // The comparison after the loop relies on this.
        if (shown.size() == kShownLines)
            break;
        if (seen.insert(line).second)
            shown.push_back(line);
    }
    for (const std::string& line : shown)
        fault += "\n    " + line;
    // The dots say that the list is shorter than the count, because lines repeat or because there
    // were too many. Seven lines of two kinds show two and the dots, six different lines show five
    // and the dots, and five different lines show all five without dots.
    if (seen.size() < lines.size())
        fault += "\n    ...";
    faults.push_back(fault);
}

// Looks for text that must not occur at all, so here a missing line is the good case and adds
// neither a fault nor a figure. A line may fall into several of the groups and is then counted in
// each of them.
void ProgramRunReader::ReadReports(const ProgramRun& run)
{
    // The log holds every report from its opening on; the output also those before it.
    const std::vector<std::string> reports = LinesWith(run.log, kReportTexts);
    if (!reports.empty())
        AddFault("reports in the log", reports);
    const std::vector<std::string> mismatches = LinesWith(run.log, kMismatchTexts);
    if (!mismatches.empty())
        AddFault("checksum mismatches", mismatches);
    const std::vector<std::string> kicks = LinesWith(run.log, kKickTexts);
    if (!kicks.empty())
        AddFault("kicked clients", kicks);
    // Crash texts are sought in the output as well as in the log, as a sanitizer or the C library
    // writes to the standard error stream and knows nothing of the log. A line found in both
    // counts twice, but AddFault() shows it once if the texts are equal.
    std::vector<std::string> crashes = LinesWith(run.output, kCrashTexts);
    const std::vector<std::string> loggedCrashes = LinesWith(run.log, kCrashTexts);
    crashes.insert(crashes.end(), loggedCrashes.begin(), loggedCrashes.end());
    if (!crashes.empty())
        AddFault("crash or sanitizer reports", crashes);
}

// Checks what lies over or before the match: the loading screen, the LAN panel and the message
// dialog. The last two have opposite rules for the two sorts of run, since a stress match must not
// be covered while a plain start has to show its front end.
void ProgramRunReader::ReadFrontEnd(const ProgramRun& run)
{
    const std::string load = LastLineWith(run.log, kLoadingScreenLine);
    int fills = 0;
    // The part of the fills that came before the match started. A stress run needs at least one of
    // these; 40 fills with 0 of them before the game are a fault. In a plain start the line is
    // just noted, even with zeros.
    int fillsBeforeGame = 0;
    if (load.empty() || std::sscanf(load.c_str(), "Loading screen drew its clear fill in %d frames, %d of them", &fills,
                                    &fillsBeforeGame) != 2)
        faults.push_back("the log does not say how often the loading screen drew its clear fill (\"" +
                         std::string(kLoadingScreenLine) + "\")");
    else if (run.isStress && fillsBeforeGame == 0)
        faults.push_back("the loading screen drew no clear fill before the stress match started: " + load);
    else
        figures.push_back(load);
    // A plain start shows the LAN page, beside the message dialog; the stress match shows none.
    const std::string lan = LastLineWith(run.log, kLanPanelLine);
    // Must be 0 in a stress run and above 0 in a plain start. The number is judged only after the
    // branch that tests whether it was read, so the initial 0 cannot pass for a measurement.
    int lanFrames = 0;
    if (lan.empty() || std::sscanf(lan.c_str(), "LAN panel drew its backdrop in %d frames", &lanFrames) != 1)
        faults.push_back("the log does not say in how many frames the LAN panel drew (\"" + std::string(kLanPanelLine) +
                         "\")");
    else if (run.isStress && lanFrames != 0)
        faults.push_back("the LAN panel covered the stress match: " + lan);
    else if (!run.isStress && lanFrames == 0)
        faults.push_back("the LAN panel never drew its backdrop in a plain start: " + lan);
    else
        figures.push_back(lan);
    const std::string message = LastLineWith(run.log, kMessageDialogLine);
    // A plain start without a failed log-in puts no demand on this number: 0 frames are then
    // simply noted as a figure.
    int messageFrames = 0;
    if (message.empty() ||
        std::sscanf(message.c_str(), "Message dialog drew its frame and text in %d frames", &messageFrames) != 1)
    {
        faults.push_back("the log does not say in how many frames the message dialog drew (\"" +
                         std::string(kMessageDialogLine) + "\")");
        return;
    }
    // The stress match is played without a front end: nothing may cover it. A plain start whose
    // log-in failed tells the player so in the message dialog.
    if (run.isStress && messageFrames != 0)
        faults.push_back("a message dialog covered the stress match: " + message);
    else if (!run.isStress && !LinesWith(run.log, {kLoginFailedLine}).empty() && messageFrames == 0)
        faults.push_back("the log-in failed but the message dialog never drew its frame and text: " + message);
    else
        figures.push_back(message);
}

// Checks the order in which the root window's children are drawn, from one log line that lists
// them from the lowest to the topmost. Windows that are not in the expected list are ignored,
// wherever they stand.
void ProgramRunReader::ReadRootWindows(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kRootWindowsLine);
    // LastLineWith() returns text that begins with the key, so this is 0 when the line exists, and
    // npos when the line is empty.
    const size_t namesAt = line.find(kRootWindowsLine);
    if (namesAt == std::string::npos)
    {
        faults.push_back("the log does not name the root window's children (\"" + std::string(kRootWindowsLine) +
                         "\")");
        return;
    }
    std::vector<std::string> names;
    // Splits what follows the key at the commas and strips the blanks before each name: "MainView,
    // Hud, FrontEnd" gives three names that can be compared exactly. Blanks after a name would
    // stay part of it.
    std::istringstream list(line.substr(namesAt + std::string(kRootWindowsLine).size()));
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name.substr(name.find_first_not_of(' ')));
    // Compares each expected window with the ones that should come after it. This reports each
    // wrongly ordered pair by name instead of just saying that the order differs, and other
    // windows in between do no harm.
    for (auto expected = kRootWindowsInDrawingOrder.begin(); expected != kRootWindowsInDrawingOrder.end(); ++expected)
    {
        const auto at = std::find(names.begin(), names.end(), *expected);
        if (at == names.end())
        {
            faults.push_back(*expected + " is not attached: " + line);
            // A window that is not there has no place to compare. When an earlier window's turn
            // looks for it, it is not found either, so it is reported once, as not attached.
            continue;
        }
        for (auto above = expected + 1; above != kRootWindowsInDrawingOrder.end(); ++above)
        {
            // Searches just the names before this window; find returns the end of that range, at,
            // when there is no match. With "Hud, MainView" the turn of MainView finds Hud before
            // it and reports that MainView is drawn above Hud.
            if (std::find(names.begin(), at, *above) != at)
                faults.push_back(*expected + " is drawn above " + *above + ": " + line);
        }
    }
}

// Judges how the process ended. A negative exit code stands for an end by a signal or a kill, so
// it is put into words instead of being printed as a number.
void ProgramRunReader::ReadEnd(const ProgramRun& run, const ProgramRunLimits& limits)
{
    if (run.exitCode != 0)
        faults.push_back("the program ended with " + (run.exitCode < 0 ? std::string("a signal or a kill")
                                                                       : "exit code " + std::to_string(run.exitCode)));
    // Exactly the allowed time still passes.
    if (run.stopSeconds > limits.maxStopSeconds)
        faults.push_back("the stop took " + Figure(run.stopSeconds) + " s after the signal, more than " +
                         Figure(limits.maxStopSeconds) + " s");
    // Noted even when it is also a fault, so the stop time can be compared between runs.
    figures.push_back("stop: " + Figure(run.stopSeconds) + " s");
}

// Compares the number of cursor icons loaded at set-up with the number the caller expects.
void ProgramRunReader::ReadSetup(const ProgramRun& run, const ProgramRunLimits& limits)
{
    // A negative count means that the caller has no expectation. The check is then left out
    // entirely, and a log without the line is no fault.
    if (limits.cursorIconCount < 0)
        return;
    const std::string line = LastLineWith(run.log, kCursorIconsLine);
    int loaded = 0;
    // Read so that the line is matched through its second number, and not compared with anything;
    // the expected count comes from the limits.
    int typeCount = 0;
    if (line.empty() || std::sscanf(line.c_str(), "CursorIcons::Setup loaded %d of %d icons", &loaded, &typeCount) != 2)
    {
        faults.push_back("the log does not say how many cursor icons the set-up loaded (\"" +
                         std::string(kCursorIconsLine) + "\")");
        return;
    }
    // Added before the comparison, so that a wrong count shows both the program's own line and the
    // fault.
    figures.push_back(line);
    if (loaded != limits.cursorIconCount)
        faults.push_back("the set-up loaded " + std::to_string(loaded) + " cursor icons, not the " +
                         std::to_string(limits.cursorIconCount) + " the program ships");
}

// Reads the frame loop's closing line into loopSeconds, frames and steps, then checks that the
// loop drew and stepped often enough for the time it ran. The line is taken as the sign of an
// orderly end, so its absence is reported as a run that did not get there.
void ProgramRunReader::ReadFigures(const ProgramRun& run, const ProgramRunLimits& limits)
{
    const std::string line = LastLineWith(run.log, kLoopLine);
    // Locals of the exact type that %lld writes to; they are copied to the members once all three
    // values were read.
    long long frameCount = 0;
    long long stepCount = 0;
    if (line.empty() || std::sscanf(line.c_str(), "Frame loop ran %lf s: %lld frames drawn, %lld steps run",
                                    &loopSeconds, &frameCount, &stepCount) != 3)
    {
        // sscanf writes the seconds straight into the member, so a line that breaks off after them
        // would leave a value behind. Setting -1 marks the figures as not read in that case too.
        loopSeconds = -1.0;
        faults.push_back("the log does not say how many frames and steps the frame loop ran (\"" +
                         std::string(kLoopLine) + "\"): the run did not reach its orderly end");
        return;
    }
    frames = frameCount;
    steps = stepCount;
    figures.push_back(line);
    // The goal grows with the measured time, not with a planned one: at 30 frames a second a loop
    // of 20 s has to draw 600 frames, and 599 are a fault.
    const double frameGoal = limits.minFramesPerSecond * loopSeconds;
    if (static_cast<double>(frames) < frameGoal)
        faults.push_back("too few frames: " + std::to_string(frames) + " in " + Figure(loopSeconds) + " s, at least " +
                         Figure(frameGoal) + " (" + Figure(limits.minFramesPerSecond) + " a second)");
    // With these two constants, a program that draws fewer than 20 frames a second cannot reach
    // 100 steps a second, because one frame takes at most five of them.
    constexpr double kStepsPerSecond = 100.0;
    constexpr double kMaxStepsPerFrame = 5.0;
    // The smaller bound is what the loop could have run. In 20 s the clock gives 2000 steps, but
    // 300 frames can take 1500, so 1500 are due; with a share of 0.9 the goal is 1350. Without the
    // bound by frames, a slow machine would be blamed for missing steps as well as for missing
    // frames.
    const double stepsDue = std::min(kStepsPerSecond * loopSeconds, kMaxStepsPerFrame * static_cast<double>(frames));
    const double stepGoal = limits.minShareOfStepsDue * stepsDue;
    if (static_cast<double>(steps) < stepGoal)
        faults.push_back("too few steps: " + std::to_string(steps) + " in " + Figure(loopSeconds) + " s and " +
                         std::to_string(frames) + " frames, at least " + Figure(stepGoal) +
                         ": the frame loop does not take the steps its clock gives");
}

// Checks the two things a full stress match must have done: its host ran ticks, and a client came
// back by way of a rejoin.
void ProgramRunReader::ReadStress(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kHostLine);
    long long ticks = 0;
    if (line.empty() || std::sscanf(line.c_str(), "StressTest host ran %lld ticks", &ticks) != 1)
    {
        faults.push_back("the log does not say how many ticks the stress test's host ran (\"" + std::string(kHostLine) +
                         "\")");
    }
    else
    {
        hostTicks = ticks;
        figures.push_back(line);
        // The line is already among the figures here, so a run without ticks shows both the line
        // and the fault.
        if (hostTicks <= 0)
            faults.push_back("the stress test's host ran no tick");
    }
    // Checked whether or not the host's line was found, as it rests on other lines of the log.
    if (LinesWith(run.log, {kRejoinSaveText}).empty())
        faults.push_back("no client rejoined: the log names no rejoined client's save (\"" +
                         std::string(kRejoinSaveText) + "\")");
}

// Goes through the windows of a stress match one by one, with one log line each. The demands
// differ: what belongs to the screen itself must have drawn in every frame counted, while what
// depends on a hero, on units in sight or on the game having started needs just some frame.
void ProgramRunReader::ReadWindows(const ProgramRun& run)
{
    const std::string mainView = LastLineWith(run.log, kMainViewLine);
    int drawn = 0;
    // Reused by the checks below, and drawn by some of them. No check sees the number of an
    // earlier one, because the first branch tests that sscanf filled all the values before a later
    // branch compares them.
    int shown = 0;
    if (mainView.empty() ||
        std::sscanf(mainView.c_str(), "Main view window drew %d of the %d frames that showed a match", &drawn,
                    &shown) != 2)
        faults.push_back("the log does not say how many frames the main view window drew (\"" +
                         std::string(kMainViewLine) + "\")");
    else if (shown == 0)
        faults.push_back("no frame showed the match: " + mainView);
    else if (drawn != shown)
        faults.push_back("the main view window did not draw every frame of the match: " + mainView);
    else
        figures.push_back(mainView);
    // No frames with the HUD and too few underlays share one message; the line printed with it
    // tells which of the two it was.
    const std::string frame = LastLineWith(run.log, kHudFrameLine);
    if (frame.empty() ||
        std::sscanf(frame.c_str(), "HUD frame panel drew its underlay in %d of the %d frames that showed the HUD",
                    &drawn, &shown) != 2)
        faults.push_back("the log does not say in how many frames the HUD's frame drew its underlay (\"" +
                         std::string(kHudFrameLine) + "\")");
    else if (shown == 0 || drawn != shown)
        faults.push_back("the HUD's frame did not draw its underlay in every frame that showed the HUD: " + frame);
    else
        figures.push_back(frame);
    // The hero status window's underlay and overlay show with the HUD; its experience bar needs the
    // shown client's hero, which the first frames may come before.
    const std::string status = LastLineWith(run.log, kHeroStatusLine);
    // The underlay and the overlay are compared with the number of HUD frames, the experience bar
    // just with 0. With 500 HUD frames, 500 underlays, 500 overlays and 480 experience bars pass;
    // 499 overlays do not.
    int underlays = 0;
    int overlays = 0;
    int experienceBars = 0;
    if (status.empty() || std::sscanf(status.c_str(),
                                      "Hero status window drew its underlay in %d, its overlay in %d and its "
                                      "experience bar in %d of the %d frames that showed the HUD",
                                      &underlays, &overlays, &experienceBars, &shown) != 4)
        faults.push_back("the log does not say in how many frames the hero status window drew (\"" +
                         std::string(kHeroStatusLine) + "\")");
    else if (shown == 0 || underlays != shown || overlays != shown)
        faults.push_back("the hero status window did not draw its underlay and overlay in every frame that showed the "
                         "HUD: " +
                         status);
    else if (experienceBars == 0)
        faults.push_back("the hero status window never drew its experience bar: " + status);
    else
        figures.push_back(status);
    // The hero's portrait needs the shown client's hero and its skin's shipped icon.
    const std::string portrait = LastLineWith(run.log, kHeroPortraitLine);
    // More than 0 is enough, for the same reason as with the experience bar.
    int heroPortraits = 0;
    if (portrait.empty() ||
        std::sscanf(portrait.c_str(),
                    "Hero portrait in the status window drew in %d of the %d frames that showed the HUD",
                    &heroPortraits, &shown) != 2)
        faults.push_back("the log does not say in how many frames the hero status window drew the hero's portrait (\"" +
                         std::string(kHeroPortraitLine) + "\")");
    else if (heroPortraits == 0)
        faults.push_back("the hero status window never drew the hero's portrait: " + portrait);
    else
        figures.push_back(portrait);
    // The minimap over the world view: the units' portraits in some frame, and the game length
    // clock under it in every frame that showed the HUD.
    const std::string miniMap = LastLineWith(run.log, kMiniMapLine);
    // Counts portraits over the whole run and can exceed the number of frames many times, hence
    // the wider type; portraitFrames counts the frames that had at least one.
    long long portraits = 0;
    int portraitFrames = 0;
    int clockFrames = 0;
    if (miniMap.empty() ||
        std::sscanf(miniMap.c_str(),
                    "Minimap drew %lld portraits in %d of the %d frames that showed the HUD, and the game length "
                    "clock in %d",
                    &portraits, &portraitFrames, &shown, &clockFrames) != 4)
        faults.push_back("the log does not say what the minimap drew (\"" + std::string(kMiniMapLine) + "\")");
    else if (portraits == 0 || portraitFrames == 0)
        faults.push_back("the minimap drew no unit portrait: " + miniMap);
    else if (shown == 0 || clockFrames != shown)
        faults.push_back("the minimap's game length clock was not written in every frame that showed the HUD: " +
                         miniMap);
    else
        figures.push_back(miniMap);
    // The match mode's top bar with both teams' members, and the day-night indicator's turning hand
    // beside the minimap.
    const std::string topBar = LastLineWith(run.log, kTopBarLine);
    // A total over the run, like the minimap's portraits. Together with the day-night hand it is
    // judged by "some", not by "every frame".
    long long memberPortraits = 0;
    int handFrames = 0;
    if (topBar.empty() ||
        std::sscanf(topBar.c_str(),
                    "Top bar team windows drew %lld member portraits, and the day-night indicator its rotating brush "
                    "in %d of the %d frames that showed the HUD",
                    &memberPortraits, &handFrames, &shown) != 3)
        faults.push_back("the log does not say what the top bar's team windows and the day-night indicator drew (\"" +
                         std::string(kTopBarLine) + "\")");
    else if (memberPortraits == 0)
        faults.push_back("the top bar's team windows drew no member: " + topBar);
    else if (handFrames == 0)
        faults.push_back("the day-night indicator never drew its rotating brush: " + topBar);
    else
        figures.push_back(topBar);
    // The selected icon has to be there in each frame that showed a match, so a single frame
    // without one is a fault.
    const std::string icon = LastLineWith(run.log, kCursorIconLine);
    if (icon.empty() ||
        std::sscanf(icon.c_str(), "Cursor action selected an icon in %d of the %d frames that showed a match", &drawn,
                    &shown) != 2)
        faults.push_back("the log does not say in how many frames the cursor action selected an icon (\"" +
                         std::string(kCursorIconLine) + "\")");
    else if (shown == 0 || drawn != shown)
        faults.push_back("the cursor action did not select an icon in every frame of the match: " + icon);
    else
        figures.push_back(icon);
    // The minions', monsters' and towers' bars over the world view: some frame draws them (a
    // camera over an empty stretch of the map draws none), each with its brushes.
    const std::string bars = LastLineWith(run.log, kNonHeroBarsLine);
    // Counts bars, not frames, and is compared with barsWithBrushes below: 900 bars of which 899
    // had their brushes are a fault, as each bar must be complete.
    int barCount = 0;
    int barFrames = 0;
    int barsWithBrushes = 0;
    if (bars.empty() ||
        std::sscanf(bars.c_str(),
                    "Non-hero composite bars: %d drawn in %d of the %d frames that showed a match, %d with their "
                    "brushes",
                    &barCount, &barFrames, &shown, &barsWithBrushes) != 4)
        faults.push_back("the log does not say how many non-hero composite bars were drawn (\"" +
                         std::string(kNonHeroBarsLine) + "\")");
    else if (barCount == 0 || barFrames == 0)
        faults.push_back("no non-hero composite bar was drawn over the world view: " + bars);
    else if (barsWithBrushes != barCount)
        faults.push_back("non-hero composite bars were drawn without their brushes: " + bars);
    else
        figures.push_back(bars);
    // The first client's hero bottom bar: its ability and item buttons each painted their batch
    // in some frame that showed the HUD (not in those before the game started).
    const std::string bottomBar = LastLineWith(run.log, kBottomBarLine);
    // Both counts have to be above 0. They share one message, and the line printed after it shows
    // which button row is missing.
    int abilityFrames = 0;
    int itemFrames = 0;
    if (bottomBar.empty() ||
        std::sscanf(bottomBar.c_str(),
                    "Hero bottom bar painted its ability buttons in %d and its item buttons in %d of the %d frames "
                    "that showed the HUD",
                    &abilityFrames, &itemFrames, &shown) != 3)
        faults.push_back("the log does not say in how many frames the hero bottom bar painted its buttons (\"" +
                         std::string(kBottomBarLine) + "\")");
    else if (abilityFrames == 0 || itemFrames == 0)
        faults.push_back("the hero bottom bar painted no ability or no item button: " + bottomBar);
    else
        figures.push_back(bottomBar);
    // Its health bar with its brushes, its gold summary's amount in its font and its shop button
    // with its underlay, each in some frame that showed the HUD.
    const std::string parts = LastLineWith(run.log, kBottomBarPartsLine);
    // Each of the three parts is judged on its own below, so that the fault can name just those
    // that did not draw.
    int healthBarFrames = 0;
    int goldTextFrames = 0;
    int shopButtonFrames = 0;
    if (parts.empty() || std::sscanf(parts.c_str(),
                                     "Hero bottom bar drew its health bar in %d, its gold text in %d and its shop "
                                     "button in %d of the %d frames that showed the HUD",
                                     &healthBarFrames, &goldTextFrames, &shopButtonFrames, &shown) != 4)
    {
        faults.push_back("the log does not say in how many frames the hero bottom bar drew its health bar, gold and "
                         "shop button (\"" +
                         std::string(kBottomBarPartsLine) + "\")");
        // Ends the whole method, so without this line the resource bars and the level-up row below
        // are not looked at either.
        return;
    }
    // Becomes a list for the message: with 0 health bar frames and 0 shop button frames it reads
    // "health bar, shop button". It stays empty when all parts drew, and the line is then a
    // figure.
    std::string missing;
    const std::pair<int, const char*> partFrames[] = {
        {healthBarFrames, "health bar"}, {goldTextFrames, "gold text"}, {shopButtonFrames, "shop button"}};
    // The name frames means the count of the pair here and hides the member that ReadFigures()
    // sets.
    for (const auto& [frames, part] : partFrames)
    {
        if (frames == 0)
            missing += std::string(missing.empty() ? "" : ", ") + part;
    }
    if (!missing.empty())
        faults.push_back("the hero bottom bar never drew its " + missing + ": " + parts);
    else
        figures.push_back(parts);
    // Its hero's resource bars, one wide bar or two narrow ones (every shipped hero has a resource),
    // and the level-up row, which shows while the hero has a point to spend: it has one from the
    // start of the match.
    const std::string resources = LastLineWith(run.log, kBottomBarResourcesLine);
    // Either form of the resource bars will do, so it is a fault only if both counts are 0. The
    // level-up row is tested after that and is not reported when the bars are missing.
    int oneBarFrames = 0;
    int twoBarFrames = 0;
    int levelUpFrames = 0;
    if (resources.empty() ||
        std::sscanf(resources.c_str(),
                    "Hero bottom bar drew its hero's resources as one bar in %d and as two bars in %d, and showed its "
                    "level-up row in %d of the %d frames that showed the HUD",
                    &oneBarFrames, &twoBarFrames, &levelUpFrames, &shown) != 4)
        faults.push_back("the log does not say in how many frames the hero bottom bar drew its resource bars (\"" +
                         std::string(kBottomBarResourcesLine) + "\")");
    else if (oneBarFrames == 0 && twoBarFrames == 0)
        faults.push_back("the hero bottom bar never drew its hero's resource bars: " + resources);
    else if (levelUpFrames == 0)
        faults.push_back("the hero bottom bar never showed its level-up row: " + resources);
    else
        figures.push_back(resources);
}

// Separates two ways to fail: no alert was started at all, or alerts started but their text did
// not reach the screen. The second is tested only once the first has passed.
void ProgramRunReader::ReadMajorAlerts(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kMajorAlertsLine);
    int started = 0;
    int textFrames = 0;
    if (line.empty() ||
        std::sscanf(line.c_str(), "Major alerts window started %d alerts and drew their text in %d frames", &started,
                    &textFrames) != 2)
        faults.push_back("the log does not say what the major alerts window showed (\"" +
                         std::string(kMajorAlertsLine) + "\")");
    else if (started == 0)
        faults.push_back("no major alert started, not even the mode's welcome: " + line);
    else if (textFrames == 0)
        faults.push_back("the major alerts window never drew an alert's text in its font: " + line);
    else
        figures.push_back(line);
}

// The skirmish's quest window in the top bar: the stress match shows its countdown to the first
// quest and the row of coming quests from the start.
void ProgramRunReader::ReadQuestWindow(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kQuestWindowLine);
    int timeBarFrames = 0;
    int slotFrames = 0;
    // Needed to read the line to its last number, but not judged: the time bar and the slots need
    // just one frame each.
    int shown = 0;
    if (line.empty() || std::sscanf(line.c_str(),
                                    "Quest window drew its time bar in %d and its five sequence slots in %d of the %d "
                                    "frames that showed the HUD",
                                    &timeBarFrames, &slotFrames, &shown) != 3)
        faults.push_back("the log does not say what the quest window drew (\"" + std::string(kQuestWindowLine) + "\")");
    else if (timeBarFrames == 0)
        faults.push_back("the quest window never drew its time bar: " + line);
    else if (slotFrames == 0)
        faults.push_back("the quest window never drew its five sequence slots: " + line);
    else
        figures.push_back(line);
}

// Wants at least one drawn chat line, and wants the top bar to stay away while no channel is
// active.
void ProgramRunReader::ReadChat(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kChatLine);
    int firstLineFrames = 0;
    int shown = 0;
    // Read to reach the number behind it and shown in the figure. That the top bar was never drawn
    // with an active channel is not a fault.
    int topBarFrames = 0;
    // Here any number above 0 is the fault, the reverse of the counts around it.
    int idleTopBarFrames = 0;
    if (line.empty() || std::sscanf(line.c_str(),
                                    "Chat drew a receive list's first line in %d of the %d frames that showed the "
                                    "HUD, and its top bar in %d frames with a channel active and %d without",
                                    &firstLineFrames, &shown, &topBarFrames, &idleTopBarFrames) != 4)
        faults.push_back("the log does not say what the chat drew (\"" + std::string(kChatLine) + "\")");
    else if (firstLineFrames == 0)
        faults.push_back("the chat never drew a receive list's first line: " + line);
    else if (idleTopBarFrames != 0)
        faults.push_back("the chat drew its top bar while no channel was active: " + line);
    else
        figures.push_back(line);
}

// Compares two counts with the number of match frames by "fewer than" instead of "unequal", so
// pings refreshed more often than the match was shown are accepted.
void ProgramRunReader::ReadPings(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kPingsLine);
    int refreshed = 0;
    int allPasses = 0;
    int shown = 0;
    if (line.empty() || std::sscanf(line.c_str(),
                                    "Pings were refreshed in %d and drawn in all three main view passes in %d of the "
                                    "%d frames that showed a match",
                                    &refreshed, &allPasses, &shown) != 3)
        faults.push_back("the log does not say how often the pings were refreshed and drawn (\"" +
                         std::string(kPingsLine) + "\")");
    else if (shown == 0 || refreshed < shown)
        faults.push_back("the pings were not refreshed in every frame that showed the match: " + line);
    else if (allPasses < shown)
        faults.push_back("the pings' three main view passes did not all run in every frame of the match: " + line);
    else
        figures.push_back(line);
}

// Judges the last frame twice and independently: by the draws the log lists for each shader, and
// by the saved picture. The draws tell what was submitted, the picture whether it left anything to
// see.
void ProgramRunReader::ReadLastFrame(const ProgramRun& run)
{
    const std::vector<ShaderDraws> draws = ReadDraws(run.log);
    if (draws.empty())
    {
        faults.push_back("the log tells no draws of the last frame (\"" + std::string(kDrawLine) +
                         "\"): is \"logLastFrameDrawsAtExit\" on?");
    }
    else
    {
        // Adds up each kind over its shaders. Its figure is written in any case, so a kind that is
        // not required, like the water, still shows up in the summary.
        for (const DrawKind& kind : kDrawKinds)
        {
            int64_t lastFrame = 0;
            int64_t frameCount = 0;
            for (const ShaderDraws& shader : draws)
            {
                for (const std::string& prefix : kind.shaderPrefixes)
                {
                    // rfind with the position 0 tests the start of the name only. A shader with
                    // the prefix somewhere further on does not belong to the kind.
                    if (shader.shader.rfind(prefix, 0) != 0)
                        continue;
                    // Draws of different shaders are different draws, so they can be added.
                    lastFrame += kind.countsSceneColorsOnly ? shader.lastFrameSceneColors : shader.lastFrame;
                    // The frames of two shaders may be the same frames, so a sum would count them
                    // twice. The largest count is a number the kind has surely reached: 200 frames
                    // with trees and 350 with static meshes give 350.
                    frameCount = std::max(frameCount, shader.frames);
                }
            }
            figures.push_back(std::string(kind.name) + ": " + std::to_string(lastFrame) + " draws in the last frame, " +
                              "drawn in " + std::to_string(frameCount) + " frames");
            // Terrain with 0 draws in the last frame is a fault even if it drew in 500 earlier
            // ones; particles with 0 in the last frame pass if they drew in 12 others.
            if (kind.isRequired && (kind.anyFrame ? frameCount == 0 : lastFrame == 0))
                faults.push_back(std::string("no ") + kind.name +
                                 (kind.anyFrame ? " drawn in any frame" : " drawn in the last frame"));
        }
    }
    // A picture of one colour is a frame that drew nothing a person would see.
    const std::string picture = LastLineWith(run.log, kPictureLine);
    // Both the log line and the file's bytes are needed: a line without a file, or a file the log
    // does not mention, counts as no picture.
    if (picture.empty() || run.lastFramePicture.empty())
    {
        faults.push_back("no picture of the last frame (\"" + std::string(kPictureLine) + "\" and its file)");
        return;
    }
    figures.push_back(picture);
    // The pixels of a bitmap with the usual headers begin here, after 14 bytes of file header and
    // 40 of info header. Starting earlier would take header bytes for colours and let a blank
    // picture pass.
    constexpr size_t kPixelsAt = 54;
    // A set, so that equal pixels collapse into one entry and its size is the number of different
    // colours found.
    std::set<uint32_t> colors;
    // Takes three bytes as one colour and stops at the second colour, so a normal picture is
    // decided after a few pixels and just a blank one is read to its end. The cast to uint8_t
    // comes first because a plain char may be signed, and a byte of 0xFF would otherwise fill the
    // upper bits too.
    for (size_t i = kPixelsAt; i + 2 < run.lastFramePicture.size() && colors.size() < 2; i += 3)
        colors.insert(static_cast<uint32_t>(static_cast<uint8_t>(run.lastFramePicture[i])) |
                      static_cast<uint32_t>(static_cast<uint8_t>(run.lastFramePicture[i + 1])) << 8 |
                      static_cast<uint32_t>(static_cast<uint8_t>(run.lastFramePicture[i + 2])) << 16);
    // The two letters open each bitmap file. They are tested as well as the colours, because other
    // data would easily give two different values. A file too short for one whole pixel has no
    // colours and fails here.
    if (run.lastFramePicture.rfind("BM", 0) != 0 || colors.size() < 2)
        faults.push_back("the picture of the last frame is not a bitmap of more than one colour");
}

// The nine headers must be there in each frame the window drew, while the bars need one in the
// run. A window that was not shown is reported first, as the other numbers say nothing then.
void ProgramRunReader::ReadScoreWindow(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kScoreWindowLine);
    int frameCount = 0;
    int headerFrames = 0;
    int bars = 0;
    if (line.empty() || std::sscanf(line.c_str(),
                                    "Score window drew %d frames, %d of them with its nine headers, and %d statistic "
                                    "bars with their brushes",
                                    &frameCount, &headerFrames, &bars) != 3)
        faults.push_back("the log does not say what the score window drew (\"" + std::string(kScoreWindowLine) + "\")");
    else if (frameCount == 0)
        faults.push_back("the HUD test state 1 never showed the score window: " + line);
    else if (headerFrames != frameCount)
        faults.push_back("the score window drew frames without its nine headers: " + line);
    else if (bars == 0)
        faults.push_back("the score window drew no statistic bar with its brush: " + line);
    else
        figures.push_back(line);
}

// Takes one row out of the analysis report. An empty report is a fault, but a report without that
// row adds neither a fault nor a figure.
void ProgramRunReader::ReadAnalysisReport(const ProgramRun& run)
{
    if (run.analysisReport.empty())
    {
        faults.push_back("no analysis report (is \"GameAnalyze\" \"isEnabled\" on?)");
        return;
    }
    // The drawn props' counter: its maximum over the run, beside the draws.
    for (const std::string& line : SplitLines(run.analysisReport))
    {
        // Each buffer has room for the width in the format and the terminating null: 63 and 1 for
        // the name, 31 and 1 for the numbers. The numbers stay text, as the maximum is passed on
        // without any calculation.
        char name[64] = {};
        char minText[32] = {};
        char maxText[32] = {};
        // A blank in the format matches any run of white space, so the columns may be padded
        // freely. "   Prop Meshes 0 412" gives the name Meshes and the maximum 412; the minimum is
        // read just to get past it. Other rows of the Prop group are dropped by the comparison of
        // the name.
        if (std::sscanf(line.c_str(), "   Prop %63s %31s %31s", name, minText, maxText) == 3 &&
            std::string(name) == "Meshes")
        {
            // A figure only: the counter follows the game's own client, not a stress client drawn.
            figures.push_back("analysis report: \"Prop Meshes\" at most " + std::string(maxText));
            // The first matching row decides; later ones are not read.
            return;
        }
    }
}

void ProgramRunReader::ReadShopWindow(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kShopWindowLine);
    int frameCount = 0;
    // Frames in which the shop's frame, search box and trait buttons all drew. It must equal the
    // number of all the shop's frames, so one incomplete frame is a fault.
    int framedCount = 0;
    long long tiles = 0;
    long long rows = 0;
    if (line.empty() || std::sscanf(line.c_str(),
                                    "Shop window drew %d frames, %d of them with its frame, search box and trait "
                                    "buttons, %lld item tiles and %lld list rows",
                                    &frameCount, &framedCount, &tiles, &rows) != 4)
        faults.push_back("the log does not say what the shop drew (\"" + std::string(kShopWindowLine) + "\")");
    else if (frameCount == 0)
        faults.push_back("the HUD test state 6 never showed the shop: " + line);
    else if (framedCount != frameCount)
        faults.push_back("the shop drew frames without its frame, search box or trait buttons: " + line);
    else if (tiles == 0 || rows == 0)
        faults.push_back("the shop drew no item tile or no list row: " + line);
    else
        figures.push_back(line);
}

// Needs at least one of each of the four kinds, in two groups with a message each: the recipe of
// the selected item, then the hints and owned items. If the first group fails, the second is not
// reported.
void ProgramRunReader::ReadShopRecipeViews(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kShopRecipeViewsLine);
    long long nodes = 0;
    long long arrows = 0;
    long long hints = 0;
    long long slots = 0;
    if (line.empty() || std::sscanf(line.c_str(),
                                    "Shop recipe views drew %lld recipe nodes, %lld arrow pieces, %lld item hints "
                                    "and %lld owned-item slots",
                                    &nodes, &arrows, &hints, &slots) != 4)
        faults.push_back("the log does not say what the shop's recipe views drew (\"" +
                         std::string(kShopRecipeViewsLine) + "\")");
    else if (nodes == 0 || arrows == 0)
        faults.push_back("the shop drew no recipe node or no arrow of the selected item: " + line);
    else if (hints == 0 || slots == 0)
        faults.push_back("the shop drew no item hint or no owned-item slot: " + line);
    else
        figures.push_back(line);
}

// Checks three views of the client's hero, each with its own log line: the selected unit window,
// the quick overview and the full overview. A fault in one does not keep the others from being
// read.
void ProgramRunReader::ReadHeroOverview(const ProgramRun& run)
{
    const std::string selected = LastLineWith(run.log, kSelectedUnitLine);
    int underlays = 0;
    int healthBars = 0;
    int resourceBars = 0;
    if (selected.empty() || std::sscanf(selected.c_str(),
                                        "Selected unit window drew its underlay in %d frames, its health bar %d times "
                                        "and its resource bars %d times",
                                        &underlays, &healthBars, &resourceBars) != 3)
        faults.push_back("the log does not say what the selected unit window drew (\"" +
                         std::string(kSelectedUnitLine) + "\")");
    else if (underlays == 0 || healthBars == 0 || resourceBars == 0)
        faults.push_back("the selected unit window never drew its underlay, health bar or resource bars with the "
                         "client's hero selected: " +
                         selected);
    else
        figures.push_back(selected);
    const std::string quick = LastLineWith(run.log, kQuickOverviewLine);
    int statPanelFrames = 0;
    // Filled by the quick overview and again by the hero overview, and judged in neither; it is
    // there so that the lines are read to the end.
    int shown = 0;
    if (quick.empty() ||
        std::sscanf(quick.c_str(), "Hero quick overview drew its six stat panels in %d of the %d frames",
                    &statPanelFrames, &shown) != 2)
        faults.push_back("the log does not say what the hero quick overview drew (\"" +
                         std::string(kQuickOverviewLine) + "\")");
    else if (statPanelFrames == 0)
        faults.push_back("the hero quick overview never drew its six stat panels: " + quick);
    else
        figures.push_back(quick);
    const std::string overview = LastLineWith(run.log, kHeroOverviewLine);
    int overviewFrames = 0;
    int rowFrames = 0;
    int rowCount = 0;
    // Filled with nulls, so it is an empty string when sscanf stores nothing in it. The test for a
    // hero without health depends on that.
    char firstValue[64] = {};
    // The first value may be empty: "%63[^\"]" then reads nothing.
    const int read = overview.empty()
                         ? 0
                         : std::sscanf(overview.c_str(),
                                       "Hero overview showed in %d of the %d frames that showed the HUD, %d "
                                       "of them with its left side's %d attribute rows drawn with their "
                                       "values, the first \"%63[^\"]\"",
                                       &overviewFrames, &shown, &rowFrames, &rowCount, firstValue);
    // Four values are the numbers the line must have; the fifth, the quoted text, may be absent. A
    // line that ends in "612" in quotes reads 5 values and passes, one that ends in empty quotes
    // reads 4, gets past this branch and is then reported as a hero without health, like a value
    // of "0".
    if (read < 4)
        faults.push_back("the log does not say what the hero overview drew (\"" + std::string(kHeroOverviewLine) +
                         "\")");
    else if (overviewFrames == 0)
        faults.push_back("the HUD test state 7 never showed the hero overview: " + overview);
    else if (rowFrames == 0)
        faults.push_back("the hero overview never drew its attribute rows with their values: " + overview);
    else if (std::string(firstValue).empty() || std::string(firstValue) == "0")
        faults.push_back("the hero overview showed the client's hero without health: " + overview);
    else
        figures.push_back(overview);
}

// The overlay has to draw in each frame whose debug pass drew a world. No such frame at all is
// reported separately, because 0 of 0 would otherwise count as equal.
void ProgramRunReader::ReadNavMeshOverlay(const ProgramRun& run)
{
    const std::string line = LastLineWith(run.log, kNavMeshOverlayLine);
    int drawn = 0;
    int frameCount = 0;
    if (line.empty() || std::sscanf(line.c_str(),
                                    "Navigation mesh overlay drew its triangle batch in %d of the %d frames whose "
                                    "debug pass drew a world",
                                    &drawn, &frameCount) != 2)
        faults.push_back("the log does not say how often the navigation mesh overlay drew (\"" +
                         std::string(kNavMeshOverlayLine) + "\")");
    else if (frameCount == 0)
        faults.push_back("the main view's debug pass never drew a world: " + line);
    else if (drawn != frameCount)
        faults.push_back("the navigation mesh overlay missed frames of the match: " + line);
    else
        figures.push_back(line);
}

// Checks the death summary and the surrender vote, which share one run. The checks do not depend
// on each other, so a run in which the hero did not die can get a fault for the summary not
// opening and another for its missing rows.
void ProgramRunReader::ReadDeathSummaryAndVote(const ProgramRun& run)
{
    if (LinesWith(run.log, {kDeathSummaryOpenedLine}).empty())
        faults.push_back("the HUD test state 8 never opened the death summary (\"" +
                         std::string(kDeathSummaryOpenedLine) + "\"): the client's hero did not die in the run");
    const std::string summary = LastLineWith(run.log, kDeathSummaryLine);
    int rows = 0;
    long long rowDraws = 0;
    // Compared with rowDraws by "fewer than": 300 rows with 300 bars pass, as would more bars than
    // rows, while 299 bars mean that a row was drawn without one.
    long long barDraws = 0;
    if (summary.empty() ||
        std::sscanf(summary.c_str(), "Death summary holds %d rows, drawn %lld times with their bars drawn %lld times",
                    &rows, &rowDraws, &barDraws) != 3)
        faults.push_back("the log does not say what the death summary drew (\"" + std::string(kDeathSummaryLine) +
                         "\")");
    else if (rows == 0 || rowDraws == 0)
        faults.push_back("the death summary drew no attacker row: " + summary);
    else if (barDraws < rowDraws)
        faults.push_back("the death summary drew rows without their bars: " + summary);
    else
        figures.push_back(summary);
    const std::string vote = LastLineWith(run.log, kSurrenderVoteLine);
    // Counts how often the bar was drawn, and the next number how many voter slots were. One of
    // each is enough.
    int countdowns = 0;
    long long slots = 0;
    if (vote.empty() ||
        std::sscanf(vote.c_str(), "Surrender vote window drew its countdown bar %d times and %lld voter slots",
                    &countdowns, &slots) != 2)
        faults.push_back("the log does not say what the surrender vote window drew (\"" +
                         std::string(kSurrenderVoteLine) + "\")");
    else if (countdowns == 0 || slots == 0)
        faults.push_back("the surrender vote window never drew its countdown or a voter slot: " + vote);
    else
        figures.push_back(vote);
}

// Reads what one run of the program left (its log, what it wrote to its standard output and
// error, its end, the analysis report and the picture of its last frame) and tells every fault
// found in it, each on a line a person can act on: reports (with the first few of them and their
// count), checksum mismatches and kicks, crashes and sanitizer reports, a slow stop, fewer cursor
// icons loaded at the set-up than the program ships, fewer frames or steps than the frame loop's time
// allows, a root window missing from the root window's children or out of its drawing order (the
// main view window, the HUD, the tips, the info card, the debug overlay) and, for a stress match, a
// frame of the match the main view window did not draw or the HUD's frame drew without its underlay,
// and what its last frame failed to draw; for a run in the HUD test state 1, a score window that
// never drew its headers or its rows' statistic bars; for a run in the HUD test state 6, a shop
// that never drew, drew without its frame, search box or trait buttons, or drew no item tile or no
// list row; for a run in the HUD test state 7, a selected-unit window that never drew its underlay,
// health bar or resource bars, a quick overview that never drew its six stat panels, and a hero
// overview that never showed, never drew its attribute rows with their values, or showed a health of
// 0; for a run with the navigation mesh's debug switch on, a frame of the match whose debug pass
// drew no navigation mesh triangle; for a run in the HUD test state 8, a death summary that never
// opened or drew no row or bar, and a surrender vote window that never drew its countdown or a voter
// slot. Apart from any
// process, so that kept logs test it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the check gathered of one run.
struct ProgramRun
{
    std::string log;
    std::string output;
    // The exit code; -1 for an end by a signal or a kill.
    int32_t exitCode = 0;
    // From the termination signal to the end of the process.
    double stopSeconds = 0.0;
    // A stress match: its host's ticks, its rejoin and its last frame's draws are read too.
    bool isStress = false;
    // A stress match stopped soon after it began to play: its host's ticks, rejoin, windows and last
    // frame are not asked.
    bool isShortStress = false;
    // Started in the HUD test state 1: the score window must have drawn its headers and the rows'
    // statistic bars.
    bool showsScoreWindow = false;
    // Started in the HUD test state 6: the shop must have drawn its frame, search box and trait
    // buttons in every frame it drew, and item tiles and list rows.
    bool showsShopWindow = false;
    // Started in the HUD test state 7: the client's hero selected and the hero overview open on it.
    bool showsHeroOverview = false;
    // Started with the debug switch "showNavMesh": every frame whose debug pass drew the match drew
    // the navigation mesh's triangle batch.
    bool showsNavMesh = false;
    // Started in the HUD test state 8: the death summary after the hero's first death, then the vote.
    bool showsDeathSummaryAndVote = false;
    // The analysis report's text; empty when the run wrote none.
    std::string analysisReport;
    // The bytes of the picture of the last frame; empty when none was found.
    std::string lastFramePicture;
};

// What a run must reach.
struct ProgramRunLimits
{
    double maxStopSeconds = 5.0;
    // Of the frame loop's time.
    double minFramesPerSecond = 0.0;
    // Of the steps due: a 10 ms step for every 10 ms of the loop's time, but at most five a frame,
    // as the frame clock takes them.
    double minShareOfStepsDue = 0.0;
    // The cursor icons the set-up must say it loaded; -1: not asked.
    int32_t cursorIconCount = -1;
};

class ProgramRunReader
{
public:
    ProgramRunReader(const ProgramRun& run, const ProgramRunLimits& limits);

    // Every fault found, in the order above; empty for a clean run.
    const std::vector<std::string>& Faults() const { return faults; }
    // The faults, one a line, then the figures read; for a failed check's message.
    std::string Summary() const;

    // The figures of the log's end line; -1 when the log lacks it.
    double LoopSeconds() const { return loopSeconds; }
    int64_t Frames() const { return frames; }
    int64_t Steps() const { return steps; }
    int64_t HostTicks() const { return hostTicks; }

private:
    // The lines of the log and of the output that hold any of the texts.
    static std::vector<std::string> LinesWith(const std::string& text, const std::vector<std::string>& needles);
    void ReadReports(const ProgramRun& run);
    void ReadEnd(const ProgramRun& run, const ProgramRunLimits& limits);
    void ReadSetup(const ProgramRun& run, const ProgramRunLimits& limits);
    // The root window's children as the program logs them: each of the program's among them, in
    // their drawing order.
    // The loading screen's clear fills (before the stress match starts) and the message dialog's
    // frames (none over the stress match; some after a failed log-in).
    void ReadFrontEnd(const ProgramRun& run);
    void ReadRootWindows(const ProgramRun& run);
    void ReadFigures(const ProgramRun& run, const ProgramRunLimits& limits);
    void ReadStress(const ProgramRun& run);
    // The main view window drew every frame that showed the match, and the HUD's frame its underlay
    // in every frame that showed the HUD.
    void ReadWindows(const ProgramRun& run);
    // Some major alert (the mode's welcome a second into the match) started and drew its text.
    void ReadMajorAlerts(const ProgramRun& run);
    void ReadQuestWindow(const ProgramRun& run);
    // The chat drew a receive list's first line in some frame that showed the HUD (the notice
    // posted when the game starts), and no container's top bar while no channel was active.
    void ReadChat(const ProgramRun& run);
    // The pings' frame refresh and all three of their main view passes ran in every frame that
    // showed the match.
    void ReadPings(const ProgramRun& run);
    void ReadLastFrame(const ProgramRun& run);
    void ReadScoreWindow(const ProgramRun& run);
    void ReadShopWindow(const ProgramRun& run);
    // The selected item's recipe nodes and arrows, the item hints and the owned-item slots drawn.
    void ReadShopRecipeViews(const ProgramRun& run);
    void ReadHeroOverview(const ProgramRun& run);
    void ReadNavMeshOverlay(const ProgramRun& run);
    void ReadDeathSummaryAndVote(const ProgramRun& run);
    void ReadAnalysisReport(const ProgramRun& run);
    void AddFault(const std::string& what, const std::vector<std::string>& lines);

    std::vector<std::string> faults;
    std::vector<std::string> figures;
    double loopSeconds = -1.0;
    int64_t frames = -1;
    int64_t steps = -1;
    int64_t hostTicks = -1;
};

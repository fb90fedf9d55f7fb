// The debug tools' HUD test state: a debug setting ("hudTestState" of the group "Debug", 0 by
// default, stored with the user's settings so that a run can be started in it) that puts HUD windows into a state to
// look at (1 shows the score window, 2 shows the quit-match dialog with the test progress as its timer bar's
// fixed fraction, 3 opens the game over window, 4 shows the ability use bar with the test progress
// and text below, 5 shows the surrender vote window with the sample vote below, 6 keeps the shop open over a match
// with a hero, its grid and its list shown in turn, 7 selects the client's hero and keeps the hero
// overview open on it, 8 opens the death summary after the client's hero first dies and then starts a
// surrender vote of the client's team, as the summary's key and the chat's surrender command do). Every change of the
// value raises the game signal DebugHudTestStateChanged with the previous and the new value. Main thread only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/FixedArray.h"
#include "Core/Utility/Setting.h"
#include "Game/World/Surrender/TeamMemberSurrenderVote.h"

#include <cstdint>

class DebugHudTestState final : public SettingChangedCallback
{
public:
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kScoreWindow = 1;
    static constexpr int32_t kQuitMatchDialog = 2;
    static constexpr int32_t kGameOverWindow = 3;
    static constexpr int32_t kAbilityUseBar = 4;
    static constexpr int32_t kSurrenderVoteWindow = 5;
    static constexpr int32_t kSampleSurrenderVoteCount = 5;
    // 11 is the in-match player assembly's preview.
    static constexpr int32_t kShopWindow = 6;
    static constexpr int32_t kHeroOverview = 7;
    static constexpr int32_t kDeathSummaryAndSurrenderVote = 8;

    explicit DebugHudTestState(const char* groupName);
    ~DebugHudTestState();
    DebugHudTestState(const DebugHudTestState&) = delete;
    DebugHudTestState& operator=(const DebugHudTestState&) = delete;

    // Assigns and notifies; the same value again changes nothing and raises nothing.
    void Set(int32_t newValue);
    int32_t Get() const { return state.GetValue(); }

    // Sends DebugHudTestStateChanged when the value differs from the one last told.
    void OnSettingChanged(SettingBase& setting) override;

    Setting<int32_t> state;
    // What the score window draws for computer seats: their mute buttons, and those buttons as
    // muted. Neither mutes anything: a computer seat has no account.
    bool showComputerMuteButtons = false;
    bool showComputersAsMuted = false;
    // What the ability use bar shows in state 4: its progress (0 to 1) and its text; the progress is
    // also the quit-match dialog's timer bar fraction in state 2.
    float testProgress = 0.0f;
    DynamicString testText;
    // The vote the surrender vote window shows in state 5: its voters, their entries (answered by
    // clicks on the window's slots) and whether the local player has answered.
    int32_t sampleSurrenderVotingPlayerCount = kSampleSurrenderVoteCount;
    FixedArray<TeamMemberSurrenderVote, kSampleSurrenderVoteCount> sampleSurrenderVotes;
    bool sampleSurrenderHasAnswered = false;
    // The ping wheels add the cursor's angle and distance from their centre over themselves.
    bool showPingWheelAngles = false;
    // What state 8 has done in this run: each only once.
    bool hasOpenedDeathSummary = false;
    bool hasStartedSurrenderVote = false;

private:
    int32_t toldValue = kNone;
};

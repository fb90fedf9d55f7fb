// The HUD's surrender vote window ("SurrenderVoteWindow"): shown while the local player's team
// holds a surrender vote (never for the enemy's, never in cinematic mode, only while the client is
// set up for a match), with a title, the countdown of the time left to vote, one slot per voting
// member and the buttons to accept or decline. Once the local player has answered, the title and
// the buttons hide and the window shrinks to its answered size, its right edge staying on the
// HUD's anchor. A press sends one surrender vote command; the world's vote decides the rest, and a
// refused command reaches the player as its own feedback. The debug tools' HUD test state 5 shows
// it with their sample vote. It shows and hides itself in its step; owned by the HUD, main thread
// only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindowDef.h"
#include "Game/Window/Hud/SurrenderVoteWindow/VoteStatePanel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>

class Entity;
class Hud;

class SurrenderVoteWindow : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "SurrenderVoteWindow";

    // hud: outlives the window; its client is the one shown.
    explicit SurrenderVoteWindow(const Hud& hud);
    ~SurrenderVoteWindow() override;

    // The HUD's step: shown exactly while a vote is active, laid out again when first shown and
    // whenever the local player's answered state changed.
    void Update();

    // Whether the debug tools' HUD test state previews this window.
    static bool IsPreviewing();
    // The active player's team, or -1.
    int32_t ActiveTeamIndex() const;
    bool IsVoteActive() const;
    bool HasActivePlayerVoted() const;
    // 1 to 0 over the vote's time; 1 without an active player's team.
    float VoteTimeRemainingFraction() const;
    // Sends the active player's answer; nothing without a client or an active player.
    void SendVote(bool desiresSurrender);

    bool IsLaidOut() const { return isLaidOut; }
    bool IsLaidOutAnswered() const { return isLaidOutAnswered; }
    const Hud& GetHud() const { return hud; }
    SurrenderVoteWindowDef& GetDef() { return def; }
    ScreenLabel& GetTitleLabel() { return titleLabel; }
    VoteStatePanel& GetVoteStatePanel() { return voteStatePanel; }
    ScreenPanel& GetButtonsPanel() { return buttonsPanel; }
    ScreenButton& GetAcceptButton() { return acceptButton; }
    ScreenButton& GetDeclineButton() { return declineButton; }

    // A change of the HUD's area places the window again at its anchor.
    void OnParentAreaChanged() override;
    // Shown: the slots forget the earlier vote and the sound plays.
    void OnVisibleChanged() override;
    Brush* UnderlayBrush() override;

    // The children's visibility and the buttons' enabled state; asked of another window, reported.
    bool IsChildVisible(const Window& window) const;
    bool IsButtonEnabled(const Window& window) const;
    void OnButtonPressed(Button& button, ButtonPressType pressType);

private:
    // Sized by the answered state, its right edge on the HUD's anchor.
    void Layout();
    // The client's active player, or null.
    Entity* ActivePlayer() const;

    const Hud& hud;
    bool isLaidOut = false;
    bool hasAnswered = false;
    bool isLaidOutAnswered = false;
    WindowFlagMethod<&SurrenderVoteWindow::IsChildVisible> childVisibleCallback{*this};
    WindowFlagMethod<&SurrenderVoteWindow::IsButtonEnabled> buttonEnabledCallback{*this};
    ButtonPressedMethod<&SurrenderVoteWindow::OnButtonPressed> buttonPressedCallback{*this};
    ScreenLabel titleLabel{"titleLabel"};
    VoteStatePanel voteStatePanel{*this};
    ScreenPanel buttonsPanel{"buttonsPanel"};
    ScreenButton acceptButton{"acceptButton"};
    ScreenButton declineButton{"declineButton"};
    SurrenderVoteWindowDef def;
};

/*
 * Runs the surrender vote window of the local player's team. Update is the driver: it compares the
 * window's visibility with the world's vote, reads whether the player has answered, and lays the
 * window out again when that answer no longer matches the last layout. The children and buttons
 * ask the window for their state through shared callbacks, and a press becomes a command through
 * SendVote. Nothing here records the vote itself; the answered state is read back from the world,
 * or from the debug sample while previewing.
 */
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindow.h"

#include "Core/Utility/Output.h"
#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Core/GameSettings.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// Without game settings the mode counts as off.
bool IsCinematicMode()
{
    return g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue();
}

bool IsTeamIndexValid(int32_t team)
{
    return team >= 0 && team < WorldSurrender::kTeamCount;
}
} // namespace

// Members are built in the order of their declaration, so the callbacks exist before the children
// that point at them, and def, declared last, can bind the definitions of children already built.
SurrenderVoteWindow::SurrenderVoteWindow(const Hud& hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , def(titleLabel.GetDef(), voteStatePanel.GetStateDef(), buttonsPanel.GetDef(), acceptButton.GetDef(),
          declineButton.GetDef())
{
    // One callback serves the three children; IsChildVisible tells them apart by address, so a
    // child hooked up here needs a branch there.
    titleLabel.SetVisibleCallback(&childVisibleCallback);
    buttonsPanel.SetVisibleCallback(&childVisibleCallback);
    voteStatePanel.SetVisibleCallback(&childVisibleCallback);
    for (ScreenButton* button : {&acceptButton, &declineButton})
    {
        button->SetEnabledCallback(&buttonEnabledCallback);
        button->SetPressedCallback(&buttonPressedCallback);
    }
    AddChild(titleLabel);
    AddChild(voteStatePanel);
    AddChild(buttonsPanel);
    buttonsPanel.AddChild(declineButton);
    buttonsPanel.AddChild(acceptButton);
    // Hidden until a vote of the local team runs; each step shows or hides it.
    SetVisible(false);
}

SurrenderVoteWindow::~SurrenderVoteWindow()
{
    // The children are members, not heap objects, so they are taken out of the tree before their
    // own destructors run. The inner panel is emptied before it is itself removed.
    buttonsPanel.RemoveAllChildren();
    RemoveAllChildren();
    // A button's pressed callback is set once for its life; the buttons go with the window.
    for (ScreenButton* button : {&acceptButton, &declineButton})
        button->SetEnabledCallback(nullptr);
    titleLabel.SetVisibleCallback(nullptr);
    buttonsPanel.SetVisibleCallback(nullptr);
    voteStatePanel.SetVisibleCallback(nullptr);
}

bool SurrenderVoteWindow::IsPreviewing()
{
    return g_debug != nullptr && g_debug->GetHudTestState().Get() == DebugHudTestState::kSurrenderVoteWindow;
}

Entity* SurrenderVoteWindow::ActivePlayer() const
{
    WorldClient* client = hud.GetWorldClient();
    return client != nullptr ? client->GetActivePlayer().GetPlayer() : nullptr;
}

// The -1 for a missing player fails IsTeamIndexValid, so callers need only that one check before
// they use the index.
int32_t SurrenderVoteWindow::ActiveTeamIndex() const
{
    const Entity* player = ActivePlayer();
    return player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->teamIndex : -1;
}

bool SurrenderVoteWindow::IsVoteActive() const
{
    // The preview is tested first, so it shows the window even in cinematic mode or without a
    // client.
    if (IsPreviewing())
        return true;
    if (IsCinematicMode())
        return false;
    WorldClient* client = hud.GetWorldClient();
    if (client == nullptr || !client->IsSetup() || client->GetWorld() == nullptr)
        return false;
    const int32_t team = ActiveTeamIndex();
    return IsTeamIndexValid(team) && client->GetWorld()->Surrender().IsVoteActive(team);
}

bool SurrenderVoteWindow::HasActivePlayerVoted() const
{
    if (IsPreviewing())
        return g_debug->GetHudTestState().sampleSurrenderHasAnswered;
    const Entity* player = ActivePlayer();
    WorldClient* client = hud.GetWorldClient();
    // The client needs no null check here: ActivePlayer returns a player only when there is a
    // client.
    if (player == nullptr || player->IPlayer() == nullptr || client->GetWorld() == nullptr)
        return false;
    const IPlayer& part = *player->IPlayer();
    // A player without a seat on a team has no entry to have voted with.
    if (!IsTeamIndexValid(part.teamIndex) || part.playerIndexOnTeam == -1)
        return false;
    return client->GetWorld()->Surrender().HasPlayerVoted(part.teamIndex, part.playerIndexOnTeam);
}

float SurrenderVoteWindow::VoteTimeRemainingFraction() const
{
    const int32_t team = ActiveTeamIndex();
    WorldClient* client = hud.GetWorldClient();
    // A valid team implies a client, since ActiveTeamIndex yields -1 without one. The team is
    // therefore tested before the client is used.
    if (!IsTeamIndexValid(team) || client->GetWorld() == nullptr)
        return 1.0f;
    return client->GetWorld()->Surrender().GetTimeRemainingPercentage(team);
}

// Only sends the command and changes no state here, so the title and buttons stay until
// HasActivePlayerVoted sees the answer in the world.
void SurrenderVoteWindow::SendVote(bool desiresSurrender)
{
    const Entity* player = ActivePlayer();
    if (player == nullptr)
        return;
    SurrenderVoteCommand command;
    command.playerId = EntityReference(player->GetId());
    command.desiresSurrender = desiresSurrender;
    // The host counts the team's voters itself.
    command.votingPlayerCount = 0;
    hud.GetWorldClient()->SendCommand(command);
}

void SurrenderVoteWindow::Update()
{
    // Toggles only on a mismatch, so the showing sound and the slot reset happen once per vote and
    // not at each step.
    if (IsVisible() != IsVoteActive())
        ToggleVisible();
    // Read after the toggle, because OnVisibleChanged clears hasAnswered when the window appears;
    // a player who has already voted gets the right state back at once.
    hasAnswered = HasActivePlayerVoted();
    if (isLaidOut && hasAnswered == isLaidOutAnswered)
        return;
    Layout();
}

// Grows the window left and up from its bottom right corner. With an anchor of (800, 600), a size
// of 200 by 100, a bottomOffset of 20 and a scale of 1.5, the width is 300, the height 150 and the
// bottom 630, giving the area (500, 480, 800, 630). Fractions are cut off, not rounded.
void SurrenderVoteWindow::Layout()
{
    // Remembers which state this layout was made for; Update compares against it to decide whether
    // another is due.
    isLaidOutAnswered = hasAnswered;
    const Size& size = isLaidOutAnswered ? def.answeredSize : def.unansweredSize;
    const float scale = LayoutScale();
    const int32_t width = static_cast<int32_t>(static_cast<float>(size.width) * scale);
    const int32_t height = static_cast<int32_t>(static_cast<float>(size.height) * scale);
    const Point anchor = hud.SurrenderVoteAnchor();
    const int32_t bottom =
        static_cast<int32_t>(static_cast<float>(def.bottomOffset) * scale + static_cast<float>(anchor.y));
    SetArea(Rect(anchor.x - width, bottom - height, anchor.x, bottom));
    isLaidOut = true;
}

void SurrenderVoteWindow::OnParentAreaChanged()
{
    // Placed by code at the HUD's anchor, never by its layout.
    if (Parent() != nullptr)
        Layout();
}

void SurrenderVoteWindow::OnVisibleChanged()
{
    ScreenPanel::OnVisibleChanged();
    // Hiding resets nothing; the slots keep the old vote's answers until the window is next shown.
    if (!IsVisible())
        return;
    voteStatePanel.GetSlotsPanel().ResetSlots();
    hasAnswered = false;
    def.onIsVisibleSound.PlaySound2d();
}

Brush* SurrenderVoteWindow::UnderlayBrush()
{
    // Follows the state last laid out, not the live vote, so the underlay matches the window's
    // current size even if the answer arrives between two steps.
    return isLaidOutAnswered ? def.answeredUnderlay.GetBrush() : def.unansweredUnderlay.GetBrush();
}

bool SurrenderVoteWindow::IsChildVisible(const Window& window) const
{
    // These ask the live vote, or the preview's sample, rather than the state stored by Update.
    if (&window == &titleLabel || &window == &buttonsPanel)
        return !HasActivePlayerVoted();
    if (&window == &voteStatePanel)
        return IsVoteActive();
    ASSERT_AS(false, "false");
    return false;
}

bool SurrenderVoteWindow::IsButtonEnabled(const Window& window) const
{
    if (!ASSERT_AS(&window == &acceptButton || &window == &declineButton, "false"))
        return false;
    return !HasActivePlayerVoted();
}

// Both buttons share this handler and are told apart by address; the kind of press makes no
// difference.
void SurrenderVoteWindow::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &acceptButton)
        SendVote(true);
    else if (&button == &declineButton)
        SendVote(false);
    else
        ASSERT_AS(false, "false");
}

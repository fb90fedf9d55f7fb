/*
 * Joins the viewpoint window, the time window and the HUD button into the replay bar and answers
 * the flag questions of the bar and its button from the current playback. A press flips the
 * playbacker's flag, which HudShownCallback reads back, so the button has no copy to keep in step.
 */
#include "Game/Window/Hud/Playback/PlaybackBottomBar.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/Hud/Playback/PlaybackTarget.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"

bool PlaybackBottomBar::VisibleCallback::Answer(const Window& window) const
{
    if (!ASSERT_AS(&window == &owner, "false"))
        return false;
    // Missing settings count as cinematic mode being off.
    const bool isCinematic = g_gameSettings != nullptr && g_gameSettings->cinematicModeEnabled.GetValue();
    return PlaybackTarget::PlayingBack(owner.hud) != nullptr && !isCinematic;
}

bool PlaybackBottomBar::HudShownCallback::Answer(const Window& window) const
{
    if (!ASSERT_AS(&window == &owner.hudButton, "false"))
        return false;
    const WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(owner.hud);
    return playbacker != nullptr && playbacker->IsControlBarVisible();
}

// The definition is built from those of the three children, so they must stay declared before it
// in the class.
PlaybackBottomBar::PlaybackBottomBar(const Hud& hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , heroWindow(hud_)
    , timeWindow(hud_)
    , def(heroWindow.GetDef(), timeWindow.GetDef(), hudButton.GetDef())
{
    hudButton.SetSimpleCard(GameInfoCardAnchorType::Top, GameInfoCardTitleType::Standard,
                            static_cast<int32_t>(GameInputId::ToggleCinematicMode));
    hudButton.SetActiveCallback(&hudShown);
    hudButton.SetPressedCallback(&hudButtonPressed);
    SetVisibleCallback(&visible);
    AddChild(heroWindow);
    AddChild(timeWindow);
    AddChild(hudButton);
}

PlaybackBottomBar::~PlaybackBottomBar()
{
    // The members die before the base panel, so callbacks and children are detached while they
    // still exist.
    SetVisibleCallback(nullptr);
    hudButton.SetActiveCallback(nullptr);
    RemoveAllChildren();
}

void PlaybackBottomBar::PressHudButton(Button& button, ButtonPressType)
{
    if (!ASSERT_AS(&button == &hudButton, "false"))
        return;
    WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(hud);
    if (playbacker == nullptr)
        return;
    playbacker->SetControlBarVisible(!playbacker->IsControlBarVisible());
    // Sent after the change, so that a receiver asking the playbacker finds the new value.
    SendGameSignal(GameSignal(GameSignalType::PlaybackToggleChanged));
}

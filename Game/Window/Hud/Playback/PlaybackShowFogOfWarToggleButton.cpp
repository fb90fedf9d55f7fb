/*
 * Reads and flips the playbacker's own fog setting, so the button holds no copy that could fall
 * out of step. Without a running playback the fog counts as shown and a press does nothing.
 */
#include "Game/Window/Hud/Playback/PlaybackShowFogOfWarToggleButton.h"

#include "Game/Window/Hud/Playback/PlaybackTarget.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"

PlaybackShowFogOfWarToggleButton::PlaybackShowFogOfWarToggleButton(const Hud& hud_)
    : ScreenToggleButton(kWindowName)
    , hud(hud_)
{
    SetSimpleCard(GameInfoCardAnchorType::Top);
    SetActiveCallback(&active);
    SetPressedCallback(&pressed);
}

PlaybackShowFogOfWarToggleButton::~PlaybackShowFogOfWarToggleButton()
{
    // Withdrawn here because the base button is destroyed after the member this callback points
    // to.
    SetActiveCallback(nullptr);
}

bool PlaybackShowFogOfWarToggleButton::IsFogShown() const
{
    const WorldRecordPlaybacker* playbacker = PlaybackTarget::PlayingBack(hud);
    return playbacker == nullptr || playbacker->IsShowingActivePlayerFogOfWar();
}

void PlaybackShowFogOfWarToggleButton::Press(ButtonPressType)
{
    WorldRecordPlaybacker* playbacker = PlaybackTarget::PlayingBack(hud);
    if (playbacker != nullptr)
        playbacker->ToggleActivePlayerFogOfWar();
}

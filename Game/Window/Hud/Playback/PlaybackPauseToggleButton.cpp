/*
 * Asks the HUD's playbacker afresh at each press, icon request and card fill, so the button keeps
 * no pause state of its own. The constructor registers the handlers; the destructor takes the icon
 * and card callbacks back.
 */
#include "Game/Window/Hud/Playback/PlaybackPauseToggleButton.h"

#include "Game/Input/GameInputId.h"
#include "Game/Window/Hud/Playback/PlaybackSpeedCard.h"
#include "Game/Window/Hud/Playback/PlaybackTarget.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"

PlaybackPauseToggleButton::PlaybackPauseToggleButton(const Hud& hud_)
    : ScreenButton(kWindowName, def)
    , hud(hud_)
{
    SetSimpleCard(GameInfoCardAnchorType::Top, GameInfoCardTitleType::Standard,
                  static_cast<int32_t>(GameInputId::TogglePaused));
    SetPressedCallback(&pressed);
    SetIconCallback(this);
    SetInfoCardCallback(this);
}

PlaybackPauseToggleButton::~PlaybackPauseToggleButton()
{
    // The ScreenButton base is destroyed after the callback bases, so it must not keep pointers to
    // them.
    SetIconCallback(nullptr);
    SetInfoCardCallback(nullptr);
}

void PlaybackPauseToggleButton::Press(ButtonPressType)
{
    WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(hud);
    if (playbacker != nullptr)
        playbacker->SetPaused(!playbacker->IsPaused());
}

Brush* PlaybackPauseToggleButton::AnswerBrush(const Window&) const
{
    const WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(hud);
    if (playbacker == nullptr)
        return nullptr;
    // Tested before the speed, so a paused replay shows pausedIcon whatever speed it is set to.
    if (playbacker->IsPaused())
        return def.pausedIcon.GetBrush();
    const int32_t speed = static_cast<int32_t>(playbacker->GetSpeed());
    // A speed without an entry in the icons gives no brush.
    return def.speedIcons.IsIndexValid(speed) ? def.speedIcons[speed].GetBrush() : nullptr;
}

void PlaybackPauseToggleButton::FillGameInfoCard(Window&, GameInfoCard& card, const Point&)
{
    PlaybackSpeedCard::Fill(hud, *this, def.speedLabel, static_cast<int32_t>(GameInputId::TogglePaused), card);
}

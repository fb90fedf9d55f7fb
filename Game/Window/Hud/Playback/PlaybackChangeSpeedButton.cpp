/*
 * Steps the replay's speed by one for each press and fills the button's info card. The direction
 * fixed at construction decides both the step and the input named on the card. The speed is read
 * from the playbacker at the press, so the slower and faster buttons need not know of each other.
 */
#include "Game/Window/Hud/Playback/PlaybackChangeSpeedButton.h"

#include "Game/Input/GameInputId.h"
#include "Game/Window/Hud/Playback/PlaybackSpeedCard.h"
#include "Game/Window/Hud/Playback/PlaybackTarget.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"

#include <algorithm>

PlaybackChangeSpeedButton::PlaybackChangeSpeedButton(const Hud& hud_, bool isIncrease_)
    : ScreenButton(kWindowName, def)
    , hud(hud_)
    , isIncrease(isIncrease_)
{
    SetSimpleCard(GameInfoCardAnchorType::Top, GameInfoCardTitleType::Standard, InputId());
    SetPressedCallback(&pressed);
    SetInfoCardCallback(this);
}

PlaybackChangeSpeedButton::~PlaybackChangeSpeedButton()
{
    // The callback base is destroyed before ScreenButton, which must not be left pointing to it.
    SetInfoCardCallback(nullptr);
}

int32_t PlaybackChangeSpeedButton::InputId() const
{
    return static_cast<int32_t>(isIncrease ? GameInputId::IncreaseRecordedGameSpeed
                                           : GameInputId::DecreaseRecordedGameSpeed);
}

void PlaybackChangeSpeedButton::Press(ButtonPressType)
{
    WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(hud);
    if (playbacker == nullptr)
        return;
    const int32_t current = static_cast<int32_t>(playbacker->GetSpeed());
    // Relies on speeds numbered from 0 without gaps, slowest first: at 0 the slower button gets
    // -1, clamped back to 0.
    const int32_t next = std::clamp(current + (isIncrease ? 1 : -1), 0, kWorldRecordPlaybackSpeedCount - 1);
    // At either end the speed, and so the log, stays as it is.
    if (next != current)
        playbacker->SetSpeed(static_cast<WorldRecordPlaybackSpeed>(next));
}

void PlaybackChangeSpeedButton::FillGameInfoCard(Window&, GameInfoCard& card, const Point&)
{
    PlaybackSpeedCard::Fill(hud, *this, def.speedLabel, InputId(), card);
}

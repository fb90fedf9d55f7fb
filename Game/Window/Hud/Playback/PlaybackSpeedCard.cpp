/*
 * Writes the card through its renderer, where the anchor is set first and each later call adds the
 * next part. The speed is read at the moment of the fill, so the card names the speed in force
 * then.
 */
#include "Game/Window/Hud/Playback/PlaybackSpeedCard.h"

#include "Core/String/StringId.h"
#include "Game/Window/Hud/Playback/PlaybackTarget.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/World/Record/WorldRecordPlaybacker.h"
#include "Game/World/WorldConst.h"

void PlaybackSpeedCard::Fill(const Hud& hud, ScreenButton& button, const StringId& speedLabel, int32_t inputId,
                             GameInfoCard& card)
{
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::Top, button.Area());
    GameInfoCardRenderer::RenderSimpleCard(button.GetDef().simpleCardDef,
                                           {renderer, GameInfoCardTitleType::Standard, inputId});
    // The speed line is added in every case; its value stays empty without a playbacker, without
    // the world constants or for a speed that has no string.
    const char* speedText = "";
    const WorldRecordPlaybacker* playbacker = PlaybackTarget::Playbacker(hud);
    if (playbacker != nullptr && g_worldConst != nullptr)
    {
        // The speed's numeric value is the index of its string.
        const int32_t speed = static_cast<int32_t>(playbacker->GetSpeed());
        const auto& strings = g_worldConst->userInterface.recordPlaybackSpeedStrings;
        if (strings.IsIndexValid(speed))
            speedText = strings[speed].GetText();
    }
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, speedLabel.GetText(), speedText);
    renderer.AddSectionGap();
}

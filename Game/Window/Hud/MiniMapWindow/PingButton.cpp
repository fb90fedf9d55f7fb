/*
 * Builds a ping button's card from the world constants' chat data, looked up by the button's ping
 * type, and from its game input.
 */
#include "Game/Window/Hud/MiniMapWindow/PingButton.h"

#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardInputMappingRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/World/WorldConst.h"

PingButton::PingButton(const char* name_, const Hud& owner_, WorldPingType pingType_, GameInputId gameInputId_)
    : ScreenButton(name_)
    , owner(owner_)
    , pingType(pingType_)
    , gameInputId(gameInputId_)
{
}

void PingButton::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // The ping type indexes worldPingChatDatas, so it must lie in 0 to kWorldPingTypeCount - 1.
    // For any other value, or without world constants, the card is left untouched.
    const int32_t index = static_cast<int32_t>(pingType);
    if (pingType == WorldPingType::Invalid || index < 0 || index >= kWorldPingTypeCount || g_worldConst == nullptr)
        return;
    const WorldPingChatData& data = g_worldConst->userInterface.worldPingChatDatas[index];
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // The cursor point is ignored: the card's place does not depend on where over the button the
    // mouse is.
    renderer.SetAnchor(GameInfoCardAnchorType::MainViewBottomRight, Area());
    renderer.AddTitle(GameInfoCardTitleType::Standard, IconBrush(), data.name.GetText());
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              data.desc.GetText());
    renderer.AddSectionGap();
    GameInfoCardInputMappingRenderer::AddInputMapping(renderer, static_cast<int32_t>(gameInputId));
}

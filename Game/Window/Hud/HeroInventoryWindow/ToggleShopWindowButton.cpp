/*
 * Draws a screen button whose glow depends on the active player's inventory. Each render first
 * looks for an owned item, then draws through ScreenButton, then counts the drawing if there was a
 * painter and an underlay brush.
 */
#include "Game/Window/Hud/HeroInventoryWindow/ToggleShopWindowButton.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Input/GameInputId.h"
#include "Game/Window/InfoCard/GameInfoCardEnums.h"
#include "Game/WorldClient/WorldClient.h"

ToggleShopWindowButton::ToggleShopWindowButton()
    : ScreenButton(kWindowName)
{
    SetGlowing(true);
    SetSimpleCard(GameInfoCardAnchorType::MainViewBottomRight, GameInfoCardTitleType::Standard,
                  static_cast<int32_t>(GameInputId::ToggleShopWindow));
}

void ToggleShopWindowButton::EndGlowOnceAnItemIsOwned()
{
    Entity* player = worldClient != nullptr ? worldClient->GetActivePlayer().GetPlayer() : nullptr;
    if (IsGlowing() && player != nullptr && player->IPlayer() != nullptr)
    {
        const auto& inventory = player->IPlayer()->items.inventoryItems;
        for (int32_t i = 0; i < PlayerItems::kInventorySlotCount; ++i)
        {
            // One filled slot is enough, so the search stops at the first; with all slots empty
            // the glow stays.
            if (inventory.GetItemAtButton(i) != nullptr)
            {
                SetGlowing(false);
                break;
            }
        }
    }
}

void ToggleShopWindowButton::OnRender(const WindowRenderContext& context)
{
    // Must come before the base drawing, or the button would glow for one more frame.
    EndGlowOnceAnItemIsOwned();
    ScreenButton::OnRender(context);
    if (context.painter != nullptr && UnderlayBrush() != nullptr)
        ++drawnCount;
}

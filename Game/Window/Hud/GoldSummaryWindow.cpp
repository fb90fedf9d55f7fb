/*
 * Shows the active player's gold as an icon and a text over the styled panel. OnRender lets the
 * base panel draw first, then asks AmountText, whose result decides whether anything more is
 * drawn. The amount is read anew on each call, so nothing has to be told when the gold changes.
 */
#include "Game/Window/Hud/GoldSummaryWindow.h"

#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Const/UserInterfaceConstData.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

#include <cmath>

GoldSummaryWindow::GoldSummaryWindow()
    : ScreenPanel(kWindowName, goldDef)
{
}

bool GoldSummaryWindow::AmountText(FixedString<64>& out) const
{
    if (worldClient == nullptr)
        return false;
    const Entity* player = worldClient->GetActivePlayer().GetPlayer();
    if (player == nullptr || player->IPlayer() == nullptr)
        return false;
    const World* world = worldClient->GetWorld();
    // Checked after the player, so a spectator gets no text in this mode either.
    if (world != nullptr && world->GetScript() != nullptr && world->GetScript()->GetTryHeroWorldScript() != nullptr)
    {
        out = g_worldConst != nullptr ? g_worldConst->userInterface.tryHeroModeAssetAmountText.GetText() : "";
        return true;
    }
    const float amount = assetIndex == kGoldAssetIndex ? player->IPlayer()->economy.GetAssets().GetGold() : 0.0f;
    // The floor is needed because "%.0f" rounds to nearest: 349.9 would read 350, more than the
    // player can spend.
    out.Format("%.0f", std::floor(static_cast<double>(amount)));
    return true;
}

void GoldSummaryWindow::OnRender(const WindowRenderContext& context)
{
    ScreenPanel::OnRender(context);
    FixedString<64> text;
    if (context.painter == nullptr || !AmountText(text))
        return;
    if (goldDef.iconLayout.isValid)
        RenderBrushInRect(context, goldDef.assetIcon.GetBrush(),
                          goldDef.iconLayout.CalculateArea(Area(), LayoutScale()));
    if (goldDef.textLayout.isValid)
    {
        RenderText(goldDef.textLayout.CalculateArea(Area(), LayoutScale()), goldDef.font, context, text.GetBuffer());
        // Counted only if the font resolves, so the figure does not grow for text without a font.
        if (goldDef.font.fontId.GetFont() != nullptr)
            ++drawnTextCount;
    }
}

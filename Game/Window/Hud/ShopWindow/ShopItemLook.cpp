/*
 * Turns an item's purchase state into the brush state, cost text and cooldown sweep that the
 * shop's item views paint. Nothing is kept between calls: callers pass the state in and get back a
 * value, a filled text or entries added to their batch. The world constants may be absent; the
 * free-item text is then empty and the cooldown draws no sweep.
 */
#include "Game/Window/Hud/ShopWindow/ShopItemLook.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/String/StringId.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/UserInterface/CooldownOverlay.h"
#include "Game/UserInterface/CooldownOverlayRenderParams.h"
#include "Game/Window/Hud/ShopWindow/ShopItemPurchaseState.h"
#include "Game/World/WorldConst.h"

#include <cmath>

int32_t ShopItemLook::BrushStateOf(const ShopItemPurchaseState& state, bool isMarked)
{
    // Tested before the mark, so a marked item that can't be bought still looks Disabled.
    if (!state.canPurchase)
        return static_cast<int32_t>(BrushState::Disabled);
    return static_cast<int32_t>(isMarked ? BrushState::CursorOver : BrushState::Normal);
}

bool ShopItemLook::CostText(const IItemDef& def, const ShopItemPurchaseState& state, bool areCostsWaived,
                            const StringId& upgradeTransformationText, Text& out)
{
    out = "";
    switch (def.gainType)
    {
    case ItemGainType::Purchase:
        // The negated test makes a NaN cost count as free too. For a real cost, floor keeps the
        // format from rounding up: 1249.6 gives 1249, not 1250.
        if (areCostsWaived || !(state.cost > 0.0f))
            out = g_worldConst != nullptr ? g_worldConst->userInterface.noCostPriceText.GetText() : "";
        else
            out.Format("%.0f", static_cast<double>(std::floor(state.cost)));
        return true;
    case ItemGainType::UpgradeTransformation:
        out = upgradeTransformationText.GetText();
        return true;
    default:
        ASSERT(false);
        return false;
    }
}

void ShopItemLook::AddCooldown(PaintBatch& batch, const Rect& area, const ShopItemPurchaseState& state,
                               float cooldownTime, float layoutScale, float textScale, float alpha)
{
    // A fraction from outside 0..1 would sweep past the full circle.
    const float fraction = state.cooldownFraction > 1.0f ? 1.0f : state.cooldownFraction;
    // Negated so that a NaN fraction, like 0 or a negative one, gets the empty entries instead of
    // a sweep.
    if (!(fraction > 0.0f) || g_worldConst == nullptr)
    {
        CooldownOverlay::AddEmpty(batch);
        return;
    }
    CooldownOverlayRenderParams params(area, g_worldConst->userInterface.smallAbilityCooldownOverlayRenderData,
                                       "ItemCooldownOverlay");
    params.layoutScale = layoutScale;
    params.textScale = textScale;
    params.alpha = alpha;
    const FixedString<256> timeLeft = UserInterfaceConstData::FormatTime(cooldownTime, fraction);
    CooldownOverlay::AddSweep(batch, params, timeLeft, fraction);
}

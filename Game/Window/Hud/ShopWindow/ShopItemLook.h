// What the shop's grid tiles and list rows draw alike: the brush state of an item (Disabled unless
// it can be bought; CursorOver when it is marked, Normal otherwise), the cost text of its gain type
// (the waived-cost text for a waived or free purchase, else the whole gold at or below the cost;
// the definition's text for an upgrade transformation) and its cooldown sweep with the time left.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class IItemDef;
class StringId;
struct PaintBatch;
struct ShopItemPurchaseState;

class ShopItemLook
{
public:
    using Text = FixedString<64>;
    // Every brush of the views is stretched over its rectangle.
    static constexpr int32_t kBrushMode = PaintBrush::kModeWithRotation;

    static int32_t BrushStateOf(const ShopItemPurchaseState& state, bool isMarked);
    // False, after the report "false", for a gain type of neither kind; out is then empty.
    static bool CostText(const IItemDef& def, const ShopItemPurchaseState& state, bool areCostsWaived,
                         const StringId& upgradeTransformationText, Text& out);
    // The sweep of the state's cooldown (clamped to 0..1) over area, with the time left of
    // cooldownTime; the two empty entries without one.
    static void AddCooldown(PaintBatch& batch, const Rect& area, const ShopItemPurchaseState& state, float cooldownTime,
                            float layoutScale, float textScale, float alpha);
};

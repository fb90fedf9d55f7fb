// The recipe tree's definition ("itemPrerequisitesWindow" of the shop): its place and underlay,
// where the root and an upgrade transformation sit, the nodes' size and strides, the arrow pieces'
// sizes and brushes, the node overlays, icon and cost text, then per depth 0 to 2 at most four
// component placements ("Level%dItemLayoutOffsetCount", "itemLayoutOffset"). A longer list is
// reported and that depth keeps the placements it had.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Render/Color.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Window/FontRef.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Hud/ShopWindow/ItemLayoutOffset.h"

#include <cstdint>

class ItemPrerequisitesWindowDef : public WindowDef, public Archivable
{
public:
    // Sizes the label table, the loop in Visit and layoutOffsets together. Raising it needs a
    // further label too, since entries without an initialiser would be null pointers.
    static constexpr int32_t kLevelCount = 3;
    // A limit per parent, not for the whole tree: four components with four each would make 1 + 4
    // + 16 = 21 nodes, more than the 13 the window stores, so placements that load in full can
    // still describe a tree that doesn't fit.
    static constexpr int32_t kMaxOffsetsPerLevel = 4;
    // Indexed by depth. These are keys of the archived data, so changing one also changes the data
    // format.
    static constexpr const char* kOffsetCountLabels[kLevelCount] = {
        "Level0ItemLayoutOffsetCount", "Level1ItemLayoutOffsetCount", "Level2ItemLayoutOffsetCount"};

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        // The quoted labels are the archive's keys and are independent of the member names. A new
        // member needs its own line here, otherwise it keeps its initial value whatever the data
        // holds.
        io.Object("layout", layout);
        io.Field("underlay", underlay);
        io.Object("rootItemLayout", rootItemLayout);
        io.Int("transformationUpgradeItemHorizontalStride", transformationUpgradeItemHorizontalStride);
        io.Int("transformationUpgradeItemArrowVerticalOffset", transformationUpgradeItemArrowVerticalOffset);
        io.Field("upgradeTransformationCostText", upgradeTransformationCostText);
        io.Point("itemAreaSize", itemAreaSize);
        io.Int("verticalStride", verticalStride);
        io.Int("verticalArrowWidth", verticalArrowWidth);
        io.Int("horizontalArrowHeight", horizontalArrowHeight);
        io.Int("horizontalArrowWidthAdjust", horizontalArrowWidthAdjust);
        io.Field("verticalArrowTopIcon", verticalArrowTopIcon);
        io.Field("verticalArrowBottomIcon", verticalArrowBottomIcon);
        io.Field("horizontalArrowIcon", horizontalArrowIcon);
        io.Field("upgradeArrowIcon", upgradeArrowIcon);
        io.Color("satisfiedPrerequisiteColor", satisfiedPrerequisiteColor);
        io.Field("selectedItemOverlay", selectedItemOverlay);
        io.Object("itemSelectedOverlayLayout", itemSelectedOverlayLayout);
        io.Object("itemPurchasedOverlayLayout", itemPurchasedOverlayLayout);
        io.Object("itemIconLayout", itemIconLayout);
        io.Object("itemTextLayout", itemTextLayout);
        io.Object("remainingCostTextLayout", remainingCostTextLayout);
        io.Object("remainingCostFont", remainingCostFont);
        io.Color("remainingCostColor", remainingCostColor);
        io.Color("satisfiedCostColor", satisfiedCostColor);
        io.Object("remainingCostGoldIconLayout", remainingCostGoldIconLayout);
        io.Field("remainingCostGoldIcon", remainingCostGoldIcon);
        // The element label is the same for each depth, so the count label alone tells the lists
        // apart: "Level1ItemLayoutOffsetCount" fills layoutOffsets[1].
        for (int32_t level = 0; level < kLevelCount; ++level)
            io.List(kOffsetCountLabels[level], "itemLayoutOffset", layoutOffsets[level], true);
    }

    // A layout holds no screen position. It becomes a rectangle when it is applied to a containing
    // area and a scale.
    WindowLayout layout;
    BrushId underlay;
    WindowLayout rootItemLayout;
    int32_t transformationUpgradeItemHorizontalStride = 0;
    int32_t transformationUpgradeItemArrowVerticalOffset = 0;
    StringId upgradeTransformationCostText;
    Point itemAreaSize;
    int32_t verticalStride = 0;
    int32_t verticalArrowWidth = 0;
    int32_t horizontalArrowHeight = 0;
    int32_t horizontalArrowWidthAdjust = 0;
    BrushId verticalArrowTopIcon;
    BrushId verticalArrowBottomIcon;
    BrushId horizontalArrowIcon;
    BrushId upgradeArrowIcon;
    Color satisfiedPrerequisiteColor;
    BrushId selectedItemOverlay;
    WindowLayout itemSelectedOverlayLayout;
    WindowLayout itemPurchasedOverlayLayout;
    WindowLayout itemIconLayout;
    WindowLayout itemTextLayout;
    WindowLayout remainingCostTextLayout;
    FontRef remainingCostFont;
    Color remainingCostColor;
    Color satisfiedCostColor;
    WindowLayout remainingCostGoldIconLayout;
    BrushId remainingCostGoldIcon;
    // The outer index is the depth, the inner one a placement at that depth. The three outer
    // entries exist even when nothing was loaded, but an inner list may hold fewer than four: with
    // two placements just 0 and 1 are valid, so test its size before indexing.
    FixedArray<FixedVector<ItemLayoutOffset, kMaxOffsetsPerLevel>, kLevelCount> layoutOffsets;
};

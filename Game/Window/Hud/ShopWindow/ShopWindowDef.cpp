/*
 * Carries the shop's definition to and from an archive through a single field list. Read and Write
 * differ only in the helper they wrap around the archive; both hand it to Visit, so the two
 * directions share the same labels in the same order. The shared looks are members of this class,
 * while the windows' definitions are reached through the pointers in parts. Visit dereferences
 * those pointers unchecked, so all of them must be set before either call.
 */
#include "Game/Window/Hud/ShopWindow/ShopWindowDef.h"

#include "Core/String/FixedString.h"

namespace
{
// The longer suffix, "ItemTraitButton", takes 15 of these 64 characters, which leaves 49 for the
// enum's name and any terminator.
constexpr int32_t kLabelCapacity = 64;
} // namespace

void ShopWindowDef::Read(Archive& archive)
{
    FieldReader reader{archive};
    Visit(reader);
}

void ShopWindowDef::Write(Archive& archive)
{
    FieldWriter writer{archive};
    Visit(writer);
}

template <typename Io>
void ShopWindowDef::Visit(Io& io)
{
    // Passed without a label, unlike the objects below, so the dialog's keys sit directly among
    // the shop's own.
    io.Inline(*parts.dialog);
    io.Object("dialogFrameLayouts", dialogFrameLayouts);
    io.Object("itemCommonDef", itemCommonDef);
    io.Object("ownedItemButtonCommonDef", ownedItemButtonCommonDef);
    io.Object("traitSectionTitlePanelCommonDef", traitSectionTitlePanelCommonDef);
    io.Object("itemSectionTitlePanelCommonDef", itemSectionTitlePanelCommonDef);
    io.Object("navPanel", *parts.navPanel);
    for (int32_t group = 0; group < kItemTraitGroupCount; ++group)
    {
        // The key comes from the enum's ToString, so changing a name there changes the key looked
        // up in the data. The buffer lives for one pass of the loop only.
        const FixedString<kLabelCapacity> label("%sTitlePanel", ToString(static_cast<ItemTraitGroup>(group)));
        io.Object(label.GetBuffer(), *parts.traitGroupTitles[group]);
    }
    for (int32_t trait = 0; trait < kItemTraitCount; ++trait)
    {
        const FixedString<kLabelCapacity> label("%sItemTraitButton", ToString(static_cast<ItemTrait>(trait)));
        io.Object(label.GetBuffer(), *parts.traitButtons[trait]);
    }
    io.Object("mainContentPanel", *parts.mainContentPanel);
    io.Object("leftPanel", *parts.leftPanel);
    io.Object("searchFilterTextEntry", *parts.searchFilterTextEntry);
    io.Object("toggleSortOrderButton", *parts.toggleSortOrderButton);
    io.Object("toggleItemListViewButton", *parts.toggleItemListViewButton);
    io.Object("hudItemListPanel", *parts.hudItemListPanel);
    io.Object("frontEndItemListPanel", *parts.frontEndItemListPanel);
    io.Object("shopItemListBox", *parts.shopItemListBox);
    io.Object("shopItemGridBox", *parts.shopItemGridBox);
    io.Object("purchaseItemButton", *parts.purchaseItemButton);
    io.Object("undoTransactionButton", *parts.undoTransactionButton);
    io.Object("rightPanel", *parts.rightPanel);
    io.Object("upgradePanel", *parts.upgradePanel);
    io.Object("upgradeTitle", *parts.upgradeTitle);
    io.Object("futureItemsWindow", *parts.futureItemsWindow);
    io.Object("itemPrerequisitesWindow", *parts.itemPrerequisitesWindow);
    io.Object("guidePanel", *parts.guidePanel);
    io.Object("guideTitle", *parts.guideTitle);
    io.Object("itemHintsWindow", *parts.itemHintsWindow);
    io.Object("inventoryPanel", *parts.inventoryPanel);
    io.Object("inventoryTitle", *parts.inventoryTitle);
    io.Object("ownedItemsPanel", *parts.ownedItemsPanel);
    io.Object("goldSummaryWindow", *parts.goldSummaryWindow);
    io.Object("sellItemButton", *parts.sellItemButton);
    io.Object("itemGuidesEditWindow", *parts.itemGuidesEditWindow);
    io.Point("itemGuideItemDragIconSize", itemGuideItemDragIconSize);
}

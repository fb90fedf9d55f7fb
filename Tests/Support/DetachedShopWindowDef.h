// The shop's definition with every window's part held here instead of by the shop's windows, for
// tests and fuzz targets of "ShopWindow.window" that need no window tree: the dialog's keys, the
// panels, the twenty trait buttons and each child's own definition, wired as the shop wires them.
#pragma once

#include "Game/Window/Hud/GoldSummaryWindowDef.h"
#include "Game/Window/Hud/ShopWindow/FutureItemsWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ItemGuidesEditWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ItemHintsWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ItemPrerequisitesWindowDef.h"
#include "Game/Window/Hud/ShopWindow/ItemShopGridBoxDef.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemsPanelDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemListBoxDef.h"
#include "Game/Window/Hud/ShopWindow/ShopPurchaseItemButtonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopSectionTitlePanelDef.h"
#include "Game/Window/Hud/ShopWindow/ShopSellItemButtonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopWindowDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenGridBoxDef.h"
#include "Game/Window/Screen/ScreenListBoxDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"
#include "Game/Window/Screen/ScreenTextEntryDef.h"
#include "Game/Window/Screen/ScreenToggleButtonDef.h"

#include <cstdint>

// Owns each part by value and hands def their addresses, so the whole set lives and dies together.
// Declaration order matters: members are built from top to bottom, and some take earlier ones as
// constructor arguments or by address.
class DetachedShopWindowDef
{
public:
    DetachedShopWindowDef()
    {
        // The body runs after all members are built, def included, so both flags are set on parts
        // whose addresses def has already been given. Code in ShopWindowDef's constructor would
        // still see their defaults.
        dialog.omitDialogFrameLayoutKey = true;
        // Of the section titles held here, only the guide's gets this flag; the trait group,
        // upgrade and inventory titles keep their default.
        guideTitle.hasTitleTextCallback = true;
    }
    // The wiring consists of addresses inside this object, so a memberwise copy could refer to the
    // source's parts and outlive them. Declaring the copy operations deleted also leaves the class
    // without implicit moves.
    DetachedShopWindowDef(const DetachedShopWindowDef&) = delete;
    DetachedShopWindowDef& operator=(const DetachedShopWindowDef&) = delete;

    ScreenModalDialogDef dialog;
    ScreenPanelDef navPanel;
    FixedArray<ShopSectionTitlePanelDef, kItemTraitGroupCount> traitGroupTitles;
    // Sized by the same constant that bounds the loop in Wired, so each button gets its entry at
    // the same index.
    FixedArray<ScreenButtonDef, kItemTraitCount> traitButtons;
    ScreenPanelDef mainContentPanel;
    ScreenPanelDef leftPanel;
    ScreenTextEntryDef searchFilterTextEntry;
    ScreenToggleButtonDef toggleSortOrderButton;
    ScreenToggleButtonDef toggleItemListViewButton;
    ScreenPanelDef hudItemListPanel;
    ScreenPanelDef frontEndItemListPanel;
    ScreenListBoxDef shopItemListBoxKeys;
    // Built from shopItemListBoxKeys, which therefore has to be declared before it. Wired passes
    // on only this object; the keys have no entry of their own in Parts.
    ShopItemListBoxDef shopItemListBox{shopItemListBoxKeys};
    ScreenGridBoxDef shopItemGridBoxKeys;
    // Paired like the list box: the keys come first, and only the grid box itself is wired.
    ItemShopGridBoxDef shopItemGridBox{shopItemGridBoxKeys};
    ShopPurchaseItemButtonDef purchaseItemButton;
    ScreenButtonDef undoTransactionButton;
    ScreenPanelDef rightPanel;
    ScreenPanelDef upgradePanel;
    ShopSectionTitlePanelDef upgradeTitle;
    FutureItemsWindowDef futureItemsWindow;
    ItemPrerequisitesWindowDef itemPrerequisitesWindow;
    ScreenPanelDef guidePanel;
    ShopSectionTitlePanelDef guideTitle;
    ItemHintsWindowDef itemHintsWindow;
    ScreenPanelDef inventoryPanel;
    ShopSectionTitlePanelDef inventoryTitle;
    OwnedItemsPanelDef ownedItemsPanel;
    GoldSummaryWindowDef goldSummaryWindow;
    ShopSellItemButtonDef sellItemButton;
    ItemGuidesEditWindowDef itemGuidesEditWindow;
    // Stays the last member: its initializer calls Wired on an object still under construction,
    // and by then every part above exists. Destruction runs in reverse, so def goes before the
    // parts it was given.
    ShopWindowDef def{Wired()};

private:
    // Takes addresses only and reads no part's value, so the result does not depend on the flags
    // set later in the constructor body. A new window part needs a member above def and a line
    // here; without the line, its entry keeps whatever Parts starts with.
    ShopWindowDef::Parts Wired()
    {
        ShopWindowDef::Parts parts;
        parts.dialog = &dialog;
        parts.navPanel = &navPanel;
        for (int32_t i = 0; i < kItemTraitGroupCount; ++i)
            parts.traitGroupTitles[i] = &traitGroupTitles[i];
        for (int32_t i = 0; i < kItemTraitCount; ++i)
            parts.traitButtons[i] = &traitButtons[i];
        parts.mainContentPanel = &mainContentPanel;
        parts.leftPanel = &leftPanel;
        parts.searchFilterTextEntry = &searchFilterTextEntry;
        parts.toggleSortOrderButton = &toggleSortOrderButton;
        parts.toggleItemListViewButton = &toggleItemListViewButton;
        parts.hudItemListPanel = &hudItemListPanel;
        parts.frontEndItemListPanel = &frontEndItemListPanel;
        parts.shopItemListBox = &shopItemListBox;
        parts.shopItemGridBox = &shopItemGridBox;
        parts.purchaseItemButton = &purchaseItemButton;
        parts.undoTransactionButton = &undoTransactionButton;
        parts.rightPanel = &rightPanel;
        parts.upgradePanel = &upgradePanel;
        parts.upgradeTitle = &upgradeTitle;
        parts.futureItemsWindow = &futureItemsWindow;
        parts.itemPrerequisitesWindow = &itemPrerequisitesWindow;
        parts.guidePanel = &guidePanel;
        parts.guideTitle = &guideTitle;
        parts.itemHintsWindow = &itemHintsWindow;
        parts.inventoryPanel = &inventoryPanel;
        parts.inventoryTitle = &inventoryTitle;
        parts.ownedItemsPanel = &ownedItemsPanel;
        parts.goldSummaryWindow = &goldSummaryWindow;
        parts.sellItemButton = &sellItemButton;
        parts.itemGuidesEditWindow = &itemGuidesEditWindow;
        return parts;
    }
};

// The shop's definition, the root of "ShopWindow": the modal dialog's keys, the frame's layout per
// context ("dialogFrameLayouts", under "FrontEnd" and "Hud"), the looks its views share
// ("itemCommonDef", "ownedItemButtonCommonDef" and the two kinds of section titles), then its
// windows in the order of its tree: the trait navigation ("navPanel", four "%sTitlePanel", twenty
// "%sItemTraitButton"), the catalogue's side, the recipe and upgrade side, the guide and inventory
// sides of the HUD and the guides editor of the front end, and last the size of the dragged icon
// ("itemGuideItemDragIconSize"). Every context's windows are in the file. The windows own their
// definitions; the shared ones are this one's.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Point.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowDef.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemButtonCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopItemCommonDef.h"
#include "Game/Window/Hud/ShopWindow/ShopSectionTitlePanelCommonDef.h"

#include <cstdint>

class ShopWindowDef : public WindowDef, public Archivable
{
public:
    // The definitions of the shop's windows, in the file's order; none may be null.
    struct Parts
    {
        Archivable* dialog = nullptr;
        Archivable* navPanel = nullptr;
        FixedArray<Archivable*, kItemTraitGroupCount> traitGroupTitles{};
        FixedArray<Archivable*, kItemTraitCount> traitButtons{};
        Archivable* mainContentPanel = nullptr;
        Archivable* leftPanel = nullptr;
        Archivable* searchFilterTextEntry = nullptr;
        Archivable* toggleSortOrderButton = nullptr;
        Archivable* toggleItemListViewButton = nullptr;
        Archivable* hudItemListPanel = nullptr;
        Archivable* frontEndItemListPanel = nullptr;
        Archivable* shopItemListBox = nullptr;
        Archivable* shopItemGridBox = nullptr;
        Archivable* purchaseItemButton = nullptr;
        Archivable* undoTransactionButton = nullptr;
        Archivable* rightPanel = nullptr;
        Archivable* upgradePanel = nullptr;
        Archivable* upgradeTitle = nullptr;
        Archivable* futureItemsWindow = nullptr;
        Archivable* itemPrerequisitesWindow = nullptr;
        Archivable* guidePanel = nullptr;
        Archivable* guideTitle = nullptr;
        Archivable* itemHintsWindow = nullptr;
        Archivable* inventoryPanel = nullptr;
        Archivable* inventoryTitle = nullptr;
        Archivable* ownedItemsPanel = nullptr;
        Archivable* goldSummaryWindow = nullptr;
        Archivable* sellItemButton = nullptr;
        Archivable* itemGuidesEditWindow = nullptr;
    };

    // Each part outlives this.
    explicit ShopWindowDef(const Parts& parts_)
        : parts(parts_)
    {
    }

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EnumIndexedArray<ShopWindowContext, WindowLayout, kShopWindowContextCount> dialogFrameLayouts;
    ShopItemCommonDef itemCommonDef;
    OwnedItemButtonCommonDef ownedItemButtonCommonDef;
    ShopSectionTitlePanelCommonDef traitSectionTitlePanelCommonDef;
    ShopSectionTitlePanelCommonDef itemSectionTitlePanelCommonDef;
    Point itemGuideItemDragIconSize;

private:
    template <typename Io>
    void Visit(Io& io);

    Parts parts;
};

// The item shop ("ShopWindow"): a modal dialog serving two places told apart by its context. In the
// HUD (context Hud) the player browses the catalogue, buys, sells and undoes; in the front end
// (context FrontEnd) the same catalogue feeds the item guides editor and nothing is bought. Its
// content panel holds the trait navigation (four group titles, twenty trait buttons), the
// catalogue's side (search entry of at most 20 characters, sort and view toggles, the panel of
// the place's item views holding the grid and the list, and in the HUD the purchase and undo
// buttons) and the upgrade side, followed in the HUD by the guide and inventory sections (the
// gold and the sell button). The windows of the other place are made too, never added. The shop
// keeps what its children share: the selected item, the catalogue's trait, search text and order,
// the view shown and the drag of an item towards a guide. It never changes the world itself:
// purchases, sales and undos are commands sent through the world client. In the HUD its layout
// and text scale are the HUD's shop scale; in the front end the parent's (1 without one). Its
// definition "ShopWindow" is read and written whole. In the front end, with the hero kit model it
// was opened with, Ctrl+C and Ctrl+V (also with Alt, Shift or both) exchange the kit's item guides
// with the clipboard as JSON text; a drag of an item towards a guide starts once the cursor has
// left the press far enough, shows the item's icon under the cursor and drops on the left release.
// Created hidden; main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/TextEntryCallback.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Entity/Item/ItemEnums.h"
#include "Game/Window/Hud/GoldSummaryWindow.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/Hud/ShopWindow/FutureItemsWindow.h"
#include "Game/Window/Hud/ShopWindow/ItemGuideItemDragContext.h"
#include "Game/Window/Hud/ShopWindow/ItemGuidesEditWindow.h"
#include "Game/Window/Hud/ShopWindow/ItemHintsWindow.h"
#include "Game/Window/Hud/ShopWindow/ItemPrerequisitesWindow.h"
#include "Game/Window/Hud/ShopWindow/ItemShopGridBox.h"
#include "Game/Window/Hud/ShopWindow/OwnedItemsPanel.h"
#include "Game/Window/Hud/ShopWindow/ShopCatalogue.h"
#include "Game/Window/Hud/ShopWindow/ShopCatalogueEntry.h"
#include "Game/Window/Hud/ShopWindow/ShopItemListBox.h"
#include "Game/Window/Hud/ShopWindow/ShopItemTraitButton.h"
#include "Game/Window/Hud/ShopWindow/ShopItemViewHost.h"
#include "Game/Window/Hud/ShopWindow/ShopPurchaseItemButton.h"
#include "Game/Window/Hud/ShopWindow/ShopSectionTitlePanel.h"
#include "Game/Window/Hud/ShopWindow/ShopSellItemButton.h"
#include "Game/Window/Hud/ShopWindow/ShopWindowDef.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenModalDialog.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenTextCallback.h"
#include "Game/Window/Screen/ScreenTextEntry.h"
#include "Game/Window/Screen/ScreenToggleButton.h"
#include "Game/Window/UiTips/UiTipEnums.h"

#include <cstdint>
#include <initializer_list>

class Entity;
class EntityList;
class HeroKitWindowModel;
class Hud;
class UiTipHighlightAreaQuery;
class UiTipSystem;
class World;
class WorldClient;

class ShopWindow : public ScreenModalDialog, public ShopItemViewHost
{
public:
    static constexpr const char* kWindowName = "ShopWindow";
    static constexpr const char* kSetName = "ShopWindow";
    static constexpr int32_t kSearchTextMaxLength = 20;

    // hud: the HUD that holds the shop in context Hud (outlives it), null in the front end.
    ShopWindow(Hud* hud, ShopWindowContext context);
    ~ShopWindow() override;
    ShopWindow(const ShopWindow&) = delete;
    ShopWindow& operator=(const ShopWindow&) = delete;

    // The client the front end's shop reads (the HUD's shop reads the HUD's); not owned, may be null.
    void SetWorldClient(WorldClient* client) { frontEndClient = client; }
    // The tips the HUD's shop asks for in a tutorial match; not owned, may be null.
    void SetUiTipSystem(UiTipSystem* system) { uiTipSystem = system; }

    // Back to no selection, no trait, no search text and no drag, the catalogue rebuilt at the next
    // Open; the order and the view shown stay.
    void Reset();
    // The catalogue rebuilt first when a reset left it stale; shown when hidden. model: the hero kit
    // model whose item guides the front end's editors edit (not owned; null for none).
    void Open(HeroKitWindowModel* model = nullptr);
    // The recipe tree watches the entity definitions' load and the inventory, the owned items the
    // inventory.
    void ConnectSlots();
    void DisconnectSlots();
    // The model's item guides as JSON text on the clipboard; nothing there when the text cannot be
    // converted.
    void CopyItemGuides();
    // The clipboard's text read into the model as item guides, the editors' names refreshed; text
    // longer than the shop reads is refused whole.
    void PasteItemGuides();
    // Both views refilled from the catalogue, in its order.
    void RefreshItems();
    // The text as typed; a text that is not empty ends the trait filter. Nothing is rebuilt.
    void OnSearchTextChanged(const char* utf8);
    // The search text and the search entry emptied.
    void ClearSearchText();
    void SelectTrait(int32_t trait);
    void ToggleSortOrder();
    void ToggleItemListView() { gridView = !gridView; }

    void UndoLastShopTransaction();
    bool CanUndoLastShopTransaction() const;
    void GetOwnedProxyItems(EntityList& items) const override;
    // Whether the Debug trait's items and button show: the client world's debug state says so.
    bool AreDebugItemsShown() const;
    // The areas of the shop's tipped controls, in the HUD only.
    void FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const;
    // The HUD test state's shop: opened when hidden, the grid and the list shown in turn, each for
    // kTestStateViewFrames drawn frames.
    void ShowForTestState();

    static constexpr int32_t kTestStateViewFrames = 60;
    // What the shop drew, for the program's figures: the frames it drew, those of them in which
    // its dialog frame, its search box and every trait button shown had their looks, and the
    // item tiles and list rows painted.
    int32_t DrawnFrameCount() const { return drawnFrameCount; }
    int32_t FramedFrameCount() const { return framedFrameCount; }
    int64_t DrawnTileCount() const { return shopItemGridBox.DrawnTileCount(); }
    int64_t DrawnRowCount() const { return shopItemListBox.DrawnRowCount(); }

    ShopWindowContext GetContext() const { return context; }
    bool IsItemsDirty() const { return itemsDirty; }
    bool IsGridView() const { return gridView; }
    bool IsSortReversed() const { return catalogue.IsSortReversed(); }
    int32_t SelectedTrait() const { return catalogue.SelectedTrait(); }
    const char* SearchText() const { return catalogue.SearchText(); }
    // The items the views show now, in order.
    const DynamicVector<ShopCatalogueEntry>& Items() const { return entries; }

    ShopWindowDef& GetShopDef() { return shopDef; }
    ScreenPanel& GetNavPanel() { return navPanel; }
    ShopSectionTitlePanel& GetTraitGroupTitle(int32_t group) { return traitGroupTitles[group]; }
    ShopItemTraitButton& GetTraitButton(int32_t trait) { return traitButtons[trait]; }
    ScreenPanel& GetMainContentPanel() { return mainContentPanel; }
    ScreenPanel& GetLeftPanel() { return leftPanel; }
    ScreenTextEntry& GetSearchFilterTextEntry() { return searchFilterTextEntry; }
    ScreenToggleButton& GetToggleSortOrderButton() { return toggleSortOrderButton; }
    ScreenToggleButton& GetToggleItemListViewButton() { return toggleItemListViewButton; }
    ScreenPanel& GetHudItemListPanel() { return hudItemListPanel; }
    ScreenPanel& GetFrontEndItemListPanel() { return frontEndItemListPanel; }
    ShopItemListBox& GetShopItemListBox() { return shopItemListBox; }
    ItemShopGridBox& GetShopItemGridBox() { return shopItemGridBox; }
    ShopPurchaseItemButton& GetPurchaseItemButton() { return purchaseItemButton; }
    ScreenButton& GetUndoTransactionButton() { return undoTransactionButton; }
    ScreenPanel& GetRightPanel() { return rightPanel; }
    ScreenPanel& GetUpgradePanel() { return upgradePanel; }
    ShopSectionTitlePanel& GetUpgradeTitle() { return upgradeTitle; }
    ScreenPanel& GetGuidePanel() { return guidePanel; }
    ShopSectionTitlePanel& GetGuideTitle() { return guideTitle; }
    ScreenPanel& GetInventoryPanel() { return inventoryPanel; }
    ShopSectionTitlePanel& GetInventoryTitle() { return inventoryTitle; }
    GoldSummaryWindow& GetGoldSummaryWindow() { return goldSummaryWindow; }
    FutureItemsWindow& GetFutureItemsWindow() { return futureItemsWindow; }
    ItemPrerequisitesWindow& GetItemPrerequisitesWindow() { return itemPrerequisitesWindow; }
    ItemHintsWindow& GetItemHintsWindow() { return itemHintsWindow; }
    OwnedItemsPanel& GetOwnedItemsPanel() { return ownedItemsPanel; }
    ItemGuidesEditWindow& GetItemGuidesEditWindow() { return itemGuidesEditWindow; }
    HeroKitWindowModel* ItemGuidesModel() const { return itemGuidesModel; }
    ShopSellItemButton& GetSellItemButton() { return sellItemButton; }

    // ShopItemViewHost.
    ShopWindowContext Context() const override { return context; }
    Rect ShopArea() const override { return DialogFrameArea(); }
    Entity* GetSelectedProxyItem() const override { return selectedProxyItem; }
    // Buyable, the cost and the part of a released item's cooldown still to run (within 0..1). With
    // no active player (the front end) every item is buyable at its whole price.
    ShopItemPurchaseState GetItemPurchaseState(Entity* proxyItem) const override;
    bool AreItemCostsWaived() const override;
    float ItemCooldownTime(Entity* proxyItem) const override;
    Entity* ActivePlayer() const override;
    WorldClient* GetWorldClient() const override;
    // A world item selects its definition's proxy; ownedSlot goes to the sell button.
    void SelectItem(Entity* item, int32_t ownedSlot, int32_t recipeNode) override;
    void PurchaseItem(Entity* proxyItem) override;
    ItemGuideItemDragContext& DragContext() override { return drag; }
    ShopItemCommonDef& ItemCommonDef() override { return shopDef.itemCommonDef; }
    OwnedItemButtonCommonDef& OwnedItemButtonLooks() override { return shopDef.ownedItemButtonCommonDef; }

    // Window and dialog.
    float LayoutScale() const override;
    float TextScale() const override;
    const WindowLayout& DialogFrameLayout() const override;
    bool IsDismissable() const override { return true; }
    void OnRender(const WindowRenderContext& context) override;
    // The drag towards a guide starts and draws its icon.
    void OnRenderAfterChildren(const WindowRenderContext& context) override;
    bool OnKeyPressedAnywhere(const WindowKeyEvent& event) override;
    // The view shown scrolls wherever the cursor is over the shop.
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;
    // A left release ends the drag candidate, dropping a started drag on the guides editor.
    bool PreviewMouseButtonReleased(const MouseButtonEvent& event) override;
    void OnClosed() override;
    // The section titles take the shared looks of the definition.
    void OnDefsLoaded() override;

private:
    // The shop's answer to its text entry: each edit rebuilds the catalogue.
    class SearchTextChanged final : public TextEntryCallback
    {
    public:
        explicit SearchTextChanged(ShopWindow& owner_)
            : owner(owner_)
        {
        }
        void OnTextChanged(TextEntry& entry) override;

    private:
        ShopWindow& owner;
    };
    // The guide section's title: the name of the active hero's guide shown, empty for none.
    class GuideTitleText final : public ScreenTextCallback
    {
    public:
        explicit GuideTitleText(const ShopWindow& owner_)
            : owner(owner_)
        {
        }
        void FillText(const Window& window, char* buffer, int32_t capacity) const override;

    private:
        const ShopWindow& owner;
    };

    void BuildTree();
    void ClearSearchEntry();
    ShopWindowDef::Parts Wired();
    const World* ClientWorld() const;
    bool IsViewShown(const Window& window) const;
    // In context Hud with a tip system, while the client plays a tutorial match.
    bool IsTutorialShop() const;
    void QueueTutorialTips(std::initializer_list<UiTipType> tips) const;
    // The dialog frame, the search box and every trait button shown have their looks.
    bool IsFrameDrawn();
    bool IsToggleActive(const Window& window) const;
    void OnButtonPressed(Button& button, ButtonPressType pressType);

    Hud* hud;
    ShopWindowContext context;
    WorldClient* frontEndClient = nullptr;
    bool itemsDirty = true;
    bool gridView = false;
    Entity* selectedProxyItem = nullptr;
    HeroKitWindowModel* itemGuidesModel = nullptr;
    UiTipSystem* uiTipSystem = nullptr;
    int32_t drawnFrameCount = 0;
    int32_t framedFrameCount = 0;
    ShopCatalogue catalogue;
    DynamicVector<ShopCatalogueEntry> entries;
    ItemGuideItemDragContext drag;

    ScreenPanel navPanel{"navPanel"};
    ShopSectionTitlePanel traitGroupTitles[kItemTraitGroupCount];
    ShopItemTraitButton traitButtons[kItemTraitCount];
    ScreenPanel mainContentPanel{"mainContentPanel"};
    ScreenPanel leftPanel{"leftPanel"};
    ScreenTextEntry searchFilterTextEntry{"searchFilterTextEntry"};
    ScreenToggleButton toggleSortOrderButton{"toggleSortOrderButton"};
    ScreenToggleButton toggleItemListViewButton{"toggleItemListViewButton"};
    ScreenPanel hudItemListPanel{"hudItemListPanel"};
    ScreenPanel frontEndItemListPanel{"frontEndItemListPanel"};
    ItemShopGridBox shopItemGridBox{*this};
    ShopItemListBox shopItemListBox{*this};
    ShopPurchaseItemButton purchaseItemButton{*this};
    ScreenButton undoTransactionButton{"undoTransactionButton"};
    ScreenPanel rightPanel{"rightPanel"};
    ScreenPanel upgradePanel{"upgradePanel"};
    ShopSectionTitlePanel upgradeTitle;
    ScreenPanel guidePanel{"guidePanel"};
    ShopSectionTitlePanel guideTitle;
    ScreenPanel inventoryPanel{"inventoryPanel"};
    ShopSectionTitlePanel inventoryTitle;
    GoldSummaryWindow goldSummaryWindow;
    ShopSellItemButton sellItemButton{*this};
    FutureItemsWindow futureItemsWindow{*this};
    ItemPrerequisitesWindow itemPrerequisitesWindow{*this};
    ItemHintsWindow itemHintsWindow{*this};
    OwnedItemsPanel ownedItemsPanel{*this};
    ItemGuidesEditWindow itemGuidesEditWindow{*this};

    WindowFlagMethod<&ShopWindow::IsViewShown> viewShown{*this};
    WindowFlagMethod<&ShopWindow::IsToggleActive> toggleActive{*this};
    WindowFlagMethod<&ShopWindow::CanUndoLastShopTransaction> undoEnabled{*this};
    ButtonPressedMethod<&ShopWindow::OnButtonPressed> buttonPressed{*this};
    SearchTextChanged searchTextChanged{*this};
    GuideTitleText guideTitleText{*this};
    ShopWindowDef shopDef{Wired()};
};

/*
 * Runs the item shop dialog for both of its places: it links its member windows into a tree once,
 * at construction, and from then on passes input on to helpers and results on to its children.
 * Trait, search and sort input changes the catalogue, then RefreshItems collects the matching
 * entries and fills the grid and the list alike. A selection from any child arrives in SelectItem,
 * which spreads it to the sell button, the owned items and the recipe views. Questions and
 * commands about gold go through a short-lived ShopTransactions over the current client. Reset
 * only marks the items stale and Open rebuilds them, so a reset shop shows old entries until it is
 * opened.
 */
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/ShopWindow/ItemGuidesClipboard.h"
#include "Game/Window/Hud/ShopWindow/ShopTransactions.h"
#include "Game/Window/Screen/ModalDialogStyleDef.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientItemHints.h"
#include "Game/WorldClient/WorldClientSetupParams.h"

#include <algorithm>
#include <cmath>

namespace
{
// Layout and text share this one factor, so the HUD's shop grows and shrinks as a whole.
constexpr int32_t kHudScaleFactor = Hud::kShopScale;

float Clamped01(float fraction)
{
    // A fraction that is not a number sweeps nothing.
    if (!(fraction > 0.0f))
        return 0.0f;
    // Values above 0 alone get this far: 0.25 stays 0.25 and 1.5 becomes 1.
    return std::min(fraction, 1.0f);
}
} // namespace

// The text must reach the catalogue before the refresh, because the refresh filters by what the
// catalogue holds at that moment.
void ShopWindow::SearchTextChanged::OnTextChanged(TextEntry& entry)
{
    if (!ASSERT_AS(&entry == &owner.searchFilterTextEntry, "false"))
        return;
    // Zeroed, so the catalogue gets a valid empty string even if nothing is written into it.
    char text[TextEntry::kUtf8BufferSize] = {};
    entry.GetTextUtf8(text, static_cast<int32_t>(sizeof(text)));
    owner.OnSearchTextChanged(text);
    owner.RefreshItems();
}

void ShopWindow::GuideTitleText::FillText(const Window& window, char* buffer, int32_t capacity) const
{
    // Terminated before the checks, so each early return below leaves an empty title rather than
    // whatever the buffer held.
    if (capacity > 0)
        buffer[0] = '\0';
    if (!ASSERT_AS(&window == &owner.guideTitle, "false"))
        return;
    WorldClient* client = owner.GetWorldClient();
    if (client == nullptr || capacity <= 0)
        return;
    const DynamicVector<Qor::ItemGuide>& guides = client->GetItemHints().GetItemGuides();
    // The index belongs to the hints window and the guides to the client, so the two can disagree:
    // after a reset the index is 0, and with no guides 0 < 0 fails and the title stays empty.
    const int32_t index = owner.itemHintsWindow.GuideIndex();
    if (index >= 0 && index < guides.Count())
        StringCopy(buffer, static_cast<size_t>(capacity), guides[index].guideName.GetBuffer());
}

// The callbacks handed out here are members of the shop, each telling its windows apart by
// address, so one object can serve several windows. They are set before the tree is built, and the
// closing Reset leaves the items stale so that the first Open fills the views.
ShopWindow::ShopWindow(Hud* hud_, ShopWindowContext context_)
    : ScreenModalDialog(kWindowName)
    , hud(hud_)
    , context(context_)
{
    // The frame's layout comes from the shop's own definition, one for each context, through
    // DialogFrameLayout.
    GetDef().omitDialogFrameLayoutKey = true;
    guideTitle.SetTitleTextCallback(&guideTitleText);
    // A button's place in the array is its trait, and OnButtonPressed later asks the button for
    // it.
    for (int32_t trait = 0; trait < kItemTraitCount; ++trait)
    {
        traitButtons[trait].SetTrait(trait, *this);
        traitButtons[trait].SetPressedCallback(&buttonPressed);
    }
    searchFilterTextEntry.SetMaxLength(kSearchTextMaxLength);
    searchFilterTextEntry.SetTextChangedCallback(&searchTextChanged);
    toggleSortOrderButton.SetActiveCallback(&toggleActive);
    toggleItemListViewButton.SetActiveCallback(&toggleActive);
    toggleSortOrderButton.SetPressedCallback(&buttonPressed);
    toggleItemListViewButton.SetPressedCallback(&buttonPressed);
    undoTransactionButton.SetPressedCallback(&buttonPressed);
    undoTransactionButton.SetEnabledCallback(&undoEnabled);
    // Both views are always filled and share this callback, which shows one of them at a time;
    // switching views therefore needs no rebuild.
    shopItemListBox.SetVisibleCallback(&viewShown);
    shopItemGridBox.SetVisibleCallback(&viewShown);
    BuildTree();
    Reset();
}

ShopWindow::~ShopWindow()
{
    // Every window of both places is taken off, the children before their holders.
    for (Window* holder :
         {static_cast<Window*>(&inventoryPanel), static_cast<Window*>(&guidePanel), static_cast<Window*>(&upgradePanel),
          static_cast<Window*>(&rightPanel), static_cast<Window*>(&hudItemListPanel),
          static_cast<Window*>(&frontEndItemListPanel), static_cast<Window*>(&leftPanel),
          static_cast<Window*>(&mainContentPanel), static_cast<Window*>(&navPanel), &ContentPanel()})
        holder->RemoveAllChildren();
    // The recipe tree's root is cleared before the tree goes, as a reset clears it.
    itemPrerequisitesWindow.Clear();
    // The callback objects are declared after the windows and so are destroyed before them.
    // Without these lines the windows would hold pointers to dead objects while they are torn down
    // themselves.
    shopItemGridBox.SetVisibleCallback(nullptr);
    shopItemListBox.SetVisibleCallback(nullptr);
    undoTransactionButton.SetEnabledCallback(nullptr);
    toggleItemListViewButton.SetActiveCallback(nullptr);
    toggleSortOrderButton.SetActiveCallback(nullptr);
    searchFilterTextEntry.SetTextChangedCallback(nullptr);
    guideTitle.SetTitleTextCallback(nullptr);
    // The buttons keep their pressed callbacks: a button refuses to be given none, and both die
    // with the shop.
}

// Called once, from the constructor. The windows are members of the shop, so the tree merely links
// them; a window added here under a new holder needs that holder in the destructor's list as well.
void ShopWindow::BuildTree()
{
    const bool isHud = context == ShopWindowContext::Hud;
    ContentPanel().AddChild(navPanel);
    for (ShopSectionTitlePanel& title : traitGroupTitles)
        navPanel.AddChild(title);
    for (ShopItemTraitButton& button : traitButtons)
        navPanel.AddChild(button);
    ContentPanel().AddChild(mainContentPanel);
    mainContentPanel.AddChild(leftPanel);
    leftPanel.AddChild(searchFilterTextEntry);
    leftPanel.AddChild(toggleSortOrderButton);
    leftPanel.AddChild(toggleItemListViewButton);
    // One of the two panels enters the tree, and the same grid and list go under whichever it is.
    // The two places can then lay out the item views differently without a second pair of views.
    ScreenPanel& itemListPanel = isHud ? hudItemListPanel : frontEndItemListPanel;
    leftPanel.AddChild(itemListPanel);
    itemListPanel.AddChild(shopItemGridBox);
    itemListPanel.AddChild(shopItemListBox);
    // Buying and undoing belong to the HUD; in the front end these buttons exist but have no
    // parent.
    if (isHud)
    {
        leftPanel.AddChild(purchaseItemButton);
        leftPanel.AddChild(undoTransactionButton);
    }
    mainContentPanel.AddChild(rightPanel);
    rightPanel.AddChild(upgradePanel);
    upgradePanel.AddChild(upgradeTitle);
    upgradePanel.AddChild(futureItemsWindow);
    upgradePanel.AddChild(itemPrerequisitesWindow);
    // The right side differs most: the HUD shows the hero's guides and the inventory, the front
    // end the guides editor in their place.
    if (isHud)
    {
        rightPanel.AddChild(guidePanel);
        guidePanel.AddChild(guideTitle);
        guidePanel.AddChild(itemHintsWindow);
        rightPanel.AddChild(inventoryPanel);
        inventoryPanel.AddChild(inventoryTitle);
        inventoryPanel.AddChild(goldSummaryWindow);
        inventoryPanel.AddChild(sellItemButton);
        inventoryPanel.AddChild(ownedItemsPanel);
    }
    else
        rightPanel.AddChild(itemGuidesEditWindow);
}

// Runs while shopDef is being initialised. That member is declared last, so every window whose
// definition is taken here is already constructed; moving shopDef above the windows would take
// definitions from objects not yet made. The windows of both contexts are listed, so one
// definition covers the shop whichever place it serves.
ShopWindowDef::Parts ShopWindow::Wired()
{
    ShopWindowDef::Parts parts;
    parts.dialog = &GetDef();
    parts.navPanel = &navPanel.GetDef();
    // Positions in the parts' arrays follow the group and trait indices, the same ones the shop's
    // own arrays use.
    for (int32_t group = 0; group < kItemTraitGroupCount; ++group)
        parts.traitGroupTitles[group] = &traitGroupTitles[group].GetDef();
    for (int32_t trait = 0; trait < kItemTraitCount; ++trait)
        parts.traitButtons[trait] = &traitButtons[trait].GetDef();
    parts.mainContentPanel = &mainContentPanel.GetDef();
    parts.leftPanel = &leftPanel.GetDef();
    parts.searchFilterTextEntry = &searchFilterTextEntry.GetDef();
    parts.toggleSortOrderButton = &toggleSortOrderButton.GetDef();
    parts.toggleItemListViewButton = &toggleItemListViewButton.GetDef();
    parts.hudItemListPanel = &hudItemListPanel.GetDef();
    parts.frontEndItemListPanel = &frontEndItemListPanel.GetDef();
    parts.shopItemListBox = &shopItemListBox.GetShopDef();
    parts.shopItemGridBox = &shopItemGridBox.GetShopDef();
    parts.purchaseItemButton = &purchaseItemButton.GetPurchaseDef();
    parts.undoTransactionButton = &undoTransactionButton.GetDef();
    parts.rightPanel = &rightPanel.GetDef();
    parts.upgradePanel = &upgradePanel.GetDef();
    parts.upgradeTitle = &upgradeTitle.GetDef();
    parts.futureItemsWindow = &futureItemsWindow.GetDef();
    parts.itemPrerequisitesWindow = &itemPrerequisitesWindow.GetDef();
    parts.guidePanel = &guidePanel.GetDef();
    parts.guideTitle = &guideTitle.GetDef();
    parts.itemHintsWindow = &itemHintsWindow.GetHintsDef();
    parts.inventoryPanel = &inventoryPanel.GetDef();
    parts.inventoryTitle = &inventoryTitle.GetDef();
    parts.ownedItemsPanel = &ownedItemsPanel.GetPanelDef();
    parts.goldSummaryWindow = &goldSummaryWindow.GetGoldDef();
    parts.sellItemButton = &sellItemButton.GetSellDef();
    parts.itemGuidesEditWindow = &itemGuidesEditWindow.GetEditDef();
    return parts;
}

void ShopWindow::OnDefsLoaded()
{
    ScreenModalDialog::OnDefsLoaded();
    // Handed out after the load, because before it the common definitions still have the values
    // shopDef was made with.
    for (ShopSectionTitlePanel& title : traitGroupTitles)
        title.commonDef = shopDef.traitSectionTitlePanelCommonDef;
    for (ShopSectionTitlePanel* title : {&upgradeTitle, &guideTitle, &inventoryTitle})
        title->commonDef = shopDef.itemSectionTitlePanelCommonDef;
}

// Leaves the entries and both views as they are: the flag set here makes the next Open rebuild
// them. Slot -1 stands for no owned slot, so the sell button and the owned items lose their
// selection together with the shop.
void ShopWindow::Reset()
{
    selectedProxyItem = nullptr;
    itemsDirty = true;
    catalogue.Reset();
    ClearSearchEntry();
    drag.Clear();
    sellItemButton.SetSelectedSlot(-1);
    ownedItemsPanel.SetSelectedSlot(-1);
    itemPrerequisitesWindow.Clear();
    futureItemsWindow.SetPageIndex(0);
    itemHintsWindow.SetGuideIndex(0);
}

// The model is replaced at each opening, also by null, and the editors' names are read again after
// it, since they depend on the model.
void ShopWindow::Open(HeroKitWindowModel* model)
{
    itemGuidesModel = model;
    itemGuidesEditWindow.SetModel(model);
    itemGuidesEditWindow.RefreshNames();
    // The flag is raised by Reset, so closing and opening again without one keeps the lists, the
    // selection and the filters.
    if (itemsDirty)
    {
        RefreshItems();
        itemsDirty = false;
    }
    if (!IsVisible())
        SetVisible(true);
    QueueTutorialTips(
        {UiTipType::ShopWindowItemSearchBox, UiTipType::ShopWindowRecommendedItems, UiTipType::ShopWindowInventory});
}

bool ShopWindow::IsTutorialShop() const
{
    if (context != ShopWindowContext::Hud || uiTipSystem == nullptr)
        return false;
    const WorldClient* client = GetWorldClient();
    // The order of the tests matters: the setup parameters are read only from a client that exists
    // and is set up.
    return client != nullptr && client->IsSetup() &&
           client->GetSetupParams().SetupType == WorldClientSetupType::Tutorial;
}

// Callers name their tips without asking where the shop is; outside a tutorial the call does
// nothing. Passing the test also proves that the tip system is not null.
void ShopWindow::QueueTutorialTips(std::initializer_list<UiTipType> tips) const
{
    if (!IsTutorialShop())
        return;
    for (UiTipType tip : tips)
        uiTipSystem->QueueTip(tip);
}

// Null without a client or while the client has no world, so each user has to test the result.
const World* ShopWindow::ClientWorld() const
{
    WorldClient* client = GetWorldClient();
    return client != nullptr ? client->GetWorld() : nullptr;
}

// Collect works out the filtered, ordered entries once and both views are filled from them, so the
// grid and the list cannot show different items. Any change to the trait, the text or the order
// stays unseen until this runs.
void ShopWindow::RefreshItems()
{
    catalogue.Collect(context, ClientWorld(), entries);
    shopItemListBox.BeginRefreshItems();
    shopItemGridBox.ClearItems();
    for (int32_t i = 0; i < entries.Count(); ++i)
    {
        const ShopCatalogueEntry& entry = entries[i];
        shopItemGridBox.AddItem(entry.defIndex, 0, nullptr);
        // Both views know an item by the same definition index; the list also needs its name as
        // text.
        shopItemListBox.AddItemWithText(entry.item->IItem()->Def()->name.GetText(), entry.defIndex);
    }
    shopItemListBox.EndRefreshItems(false);
}

// The text entry's callback follows this with RefreshItems. Another caller has to do the same
// before the views show the new filter.
void ShopWindow::OnSearchTextChanged(const char* utf8)
{
    catalogue.SetSearchText(utf8);
}

// The catalogue and the entry each keep a text of their own. Emptying just one would leave a
// filter at work that the box does not show, or a text in the box that filters nothing.
void ShopWindow::ClearSearchText()
{
    catalogue.ClearSearchText();
    ClearSearchEntry();
}

void ShopWindow::ClearSearchEntry()
{
    // An empty entry is left alone: setting a text lays out its caret in the style's text area.
    if (searchFilterTextEntry.TextLength() > 0)
        searchFilterTextEntry.SetTextUtf8("");
}

// Trait and search do not combine: picking a trait empties the search, as typing ends the trait.
// Trait -1 means none and leaves the search text in place. The single refresh comes last, when
// both filters have settled.
void ShopWindow::SelectTrait(int32_t trait)
{
    catalogue.SelectTrait(trait);
    if (trait != -1)
        ClearSearchText();
    RefreshItems();
}

// The catalogue merely records the new order, so the views have to be refilled, unlike the view
// toggle, which flips a flag.
void ShopWindow::ToggleSortOrder()
{
    catalogue.ToggleSortOrder();
    RefreshItems();
}

bool ShopWindow::AreDebugItemsShown() const
{
    const World* world = ClientWorld();
    return world != nullptr && world->GetDebugWorldState().includeDebugShopItems;
}

// Meant to be called again and again. The loop runs only while nothing is selected and ends
// through SelectItem, which sets the selection.
void ShopWindow::ShowForTestState()
{
    if (!IsVisible())
        Open();
    // An item of a recipe is selected, so the recipe views have something to show.
    for (int32_t i = 0; selectedProxyItem == nullptr && i < entries.Count(); ++i)
    {
        const IItemDef* def = entries[i].item->IItem()->Def();
        // The first item with prerequisites is taken, or else the last one: of three entries
        // without any, the third is selected at i = 2.
        if (!def->itemPrerequisites.ids.IsEmpty() || i + 1 == entries.Count())
            SelectItem(entries[i].item, -1, -1);
    }
    // Drawn frames 0 to 59 show the list, 60 to 119 the grid, then the list again. Each call sets
    // the view anew, so a press of the view toggle does not last in this state.
    gridView = (drawnFrameCount / kTestStateViewFrames) % 2 == 1;
}

// The parameter hides the member of the same name: in here context is the render context, not the
// shop's place.
void ShopWindow::OnRender(const WindowRenderContext& context)
{
    ScreenModalDialog::OnRender(context);
    ++drawnFrameCount;
    if (IsFrameDrawn())
        ++framedFrameCount;
}

// The frame must have a real area, so right equal to left already fails.
bool ShopWindow::IsFrameDrawn()
{
    const ModalDialogStyleDef* style = DialogStyle();
    const Rect& frame = DialogFrame().Area();
    if (style == nullptr || style->dialogFrameUnderlay.GetBrush() == nullptr || frame.right <= frame.left ||
        frame.bottom <= frame.top || !searchFilterTextEntry.IsVisible())
        return false;
    for (ShopItemTraitButton& button : traitButtons)
    {
        // A hidden button, such as one whose trait is not on offer, does not count against the
        // frame.
        if (button.IsVisible() && button.UnderlayBrush() == nullptr)
            return false;
    }
    return true;
}

// For the two views the answers are opposite, so exactly one is shown; any other window given this
// callback stays visible.
bool ShopWindow::IsViewShown(const Window& window) const
{
    if (&window == &shopItemGridBox)
        return gridView;
    if (&window == &shopItemListBox)
        return !gridView;
    return true;
}

// Active means reversed order for the one toggle and the grid for the other, so in the default
// state of the view its toggle is inactive.
bool ShopWindow::IsToggleActive(const Window& window) const
{
    if (&window == &toggleSortOrderButton)
        return catalogue.IsSortReversed();
    if (&window == &toggleItemListViewButton)
        return gridView;
    ASSERT(false);
    return false;
}

// One handler serves the toggles, the undo button and the trait buttons, told apart by address. A
// button that matches none of them is ignored.
void ShopWindow::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &toggleSortOrderButton)
        ToggleSortOrder();
    else if (&button == &toggleItemListViewButton)
        ToggleItemListView();
    else if (&button == &undoTransactionButton)
        UndoLastShopTransaction();
    else
    {
        for (ShopItemTraitButton& traitButton : traitButtons)
        {
            if (&button == &traitButton)
            {
                SelectTrait(traitButton.Trait());
                return;
            }
        }
    }
}

// Looked up at every call and never kept, so a client that changes in the HUD or through
// SetWorldClient is used from the next call on. A HUD shop ignores the front end's client.
WorldClient* ShopWindow::GetWorldClient() const
{
    if (context == ShopWindowContext::Hud)
        return hud != nullptr ? hud->GetWorldClient() : nullptr;
    return frontEndClient;
}

// This and the three transaction methods below build a ShopTransactions for the one call; it holds
// just the client pointer, so there is no state to keep in step.
Entity* ShopWindow::ActivePlayer() const
{
    return ShopTransactions(GetWorldClient()).ActivePlayer();
}

void ShopWindow::PurchaseItem(Entity* proxyItem)
{
    ShopTransactions(GetWorldClient()).PurchaseItem(proxyItem);
}

void ShopWindow::UndoLastShopTransaction()
{
    ShopTransactions(GetWorldClient()).UndoLastShopTransaction();
}

bool ShopWindow::CanUndoLastShopTransaction() const
{
    return ShopTransactions(GetWorldClient()).CanUndoLastShopTransaction();
}

// The world's script decides for this player. Without a player, a world or a script the answer is
// false and ordinary prices apply.
bool ShopWindow::AreItemCostsWaived() const
{
    const Entity* player = ActivePlayer();
    const World* world = ClientWorld();
    return player != nullptr && world != nullptr && world->GetScript() != nullptr &&
           world->GetScript()->IgnoreCostsWhenPurchasingItems(player);
}

// Three cases give the cost: the definition's total price without a player, zero while costs are
// waived, and otherwise the price from the player's purchase query. The cooldown is added in the
// last two and does not touch canPurchase.
ShopItemPurchaseState ShopWindow::GetItemPurchaseState(Entity* proxyItem) const
{
    ShopItemPurchaseState state;
    if (!ASSERT_AS(proxyItem != nullptr && proxyItem->IItem() != nullptr, "item != NULL && item->IItem() != NULL"))
        return state;
    Entity* player = ActivePlayer();
    if (player == nullptr)
    {
        state.canPurchase = true;
        state.cost = proxyItem->IItem()->Def()->TotalPrice().GetGold();
        return state;
    }
    PlayerItems& items = player->IPlayer()->items;
    // Waived costs skip the query altogether, so the slot and the gold play no part in whether the
    // item shows as buyable.
    if (AreItemCostsWaived())
    {
        state.canPurchase = true;
        state.cost = 0.0f;
    }
    else
    {
        // The query is asked with the slot the item would take, found by the same inventory; both
        // the verdict and the price come from it and so agree.
        const PurchaseItemQuery query = items.CreatePurchaseQuery(proxyItem, items.FindFreeSlot(proxyItem));
        state.canPurchase = query.CanPurchaseAtCost();
        state.cost = query.cost.price.GetGold();
    }
    // An item without a released entry, or a client without a world to give the time, keeps the
    // state's initial fraction.
    const World* world = ClientWorld();
    const ReleasedItemCooldownInfo* released = items.FindReleasedItemCooldownInfo(proxyItem);
    if (released != nullptr && world != nullptr)
        state.cooldownFraction = Clamped01(released->GetRemainingCooldownFraction(world->GetTimeSeconds()));
    return state;
}

float ShopWindow::ItemCooldownTime(Entity* proxyItem) const
{
    Entity* player = ActivePlayer();
    const World* world = ClientWorld();
    if (player == nullptr || world == nullptr || proxyItem == nullptr)
        return 0.0f;
    const ReleasedItemCooldownInfo* released = player->IPlayer()->items.FindReleasedItemCooldownInfo(proxyItem);
    if (released == nullptr)
        return 0.0f;
    float total = 0.0f;
    // The wanted time is the one written into total; the call's own return value is not used.
    released->GetRemainingCooldown(world->GetTimeSeconds(), total);
    return total;
}

// Adds to the list without emptying it first. The front end owns nothing, even when its client has
// an active player.
void ShopWindow::GetOwnedProxyItems(EntityList& items) const
{
    const Entity* player = context == ShopWindowContext::Hud ? ActivePlayer() : nullptr;
    if (player != nullptr)
        player->IPlayer()->items.inventoryItems.GetItems(items, true);
}

// Every selection goes through here, so the children cannot disagree about it. A null item clears
// the selection, and ownedSlot is -1 when the item was not picked from the inventory. The order
// counts: the item is swapped for its proxy before anything stores it, and the recipe tree is set
// before its nodes are counted.
void ShopWindow::SelectItem(Entity* item, int32_t ownedSlot, int32_t recipeNode)
{
    // A world item stands for its definition in the catalogue and the recipe views.
    if (item != nullptr && item->GetId() != -1 && item->IItem() != nullptr)
        item = IItemDef::ProxyItemOf(item->Def()->entityDefId);
    selectedProxyItem = item;
    sellItemButton.SetSelectedSlot(ownedSlot);
    ownedItemsPanel.SetSelectedSlot(ownedSlot);
    itemPrerequisitesWindow.SetItem(item, recipeNode);
    // The page belonged to the previous item, and the new one may have fewer.
    futureItemsWindow.SetPageIndex(0);
    const IItemDef* def = item != nullptr && item->IItem() != nullptr ? item->IItem()->Def() : nullptr;
    if (def != nullptr && def->futureItems.ids.Count() > 0)
        QueueTutorialTips({UiTipType::ShopWindowFutureUpgrades});
    // A single node is a root with nothing under it, so there is no tree to explain.
    if (itemPrerequisitesWindow.Nodes().Count() > 1)
        QueueTutorialTips({UiTipType::ShopWindowUpgradeTree});
}

// In the HUD the parent's scale is left out entirely; the HUD's factor replaces it rather than
// multiplying it. A missing HUD asserts and gives 1.
float ShopWindow::LayoutScale() const
{
    if (context == ShopWindowContext::Hud)
        return ASSERT_AS(hud != nullptr, "hud != NULL") ? hud->ScaleFactor(kHudScaleFactor) : 1.0f;
    return Parent() != nullptr ? Parent()->LayoutScale() : 1.0f;
}

float ShopWindow::TextScale() const
{
    if (context == ShopWindowContext::Hud)
        return ASSERT_AS(hud != nullptr, "hud != NULL") ? hud->ScaleFactor(kHudScaleFactor) : 1.0f;
    return Parent() != nullptr ? Parent()->TextScale() : 1.0f;
}

// The context's value is the index into the layouts, so the enum's order and the array's order
// must match. An index outside the array asserts and falls back to the first layout.
const WindowLayout& ShopWindow::DialogFrameLayout() const
{
    const int32_t index = static_cast<int32_t>(context);
    if (!ASSERT_AS(index >= 0 && index < kShopWindowContextCount, "dialogFrameLayouts.IsIndexValid(context)"))
        return shopDef.dialogFrameLayouts[0];
    return shopDef.dialogFrameLayouts[index];
}

// The visibility callback lets one view through at a time, so the wheel reaches the one on screen
// and the order of the tests does not matter.
bool ShopWindow::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    if (shopItemListBox.IsVisible())
        return shopItemListBox.OnMouseWheelMoved(event);
    if (shopItemGridBox.IsVisible())
        return shopItemGridBox.OnMouseWheelMoved(event);
    return false;
}

// The flag is copied first because Clear wipes it, and the drop needs the drag still intact.
// Returning true just for a started drag leaves the release of a plain click to the buttons below.
bool ShopWindow::PreviewMouseButtonReleased(const MouseButtonEvent& event)
{
    if (event.button != MouseButton::Left)
        return false;
    const bool wasDragging = drag.isDragging;
    if (wasDragging)
        itemGuidesEditWindow.DropItem(drag, event.Cursor());
    drag.Clear();
    return wasDragging;
}

// The model is not owned and need not outlive the opening, so the shop and its editor both let go
// of it here, which also ends copying and pasting. Selection and filters are kept for the next
// Open.
void ShopWindow::OnClosed()
{
    drag.Clear();
    QueueTutorialTips({UiTipType::HudSpecialAbilities, UiTipType::HudUltimateAbility, UiTipType::HudPassiveAbility,
                       UiTipType::HudGlyphAbilities});
    itemGuidesModel = nullptr;
    itemGuidesEditWindow.SetModel(nullptr);
    itemGuidesEditWindow.RefreshNames();
}

void ShopWindow::FillUiTipHighlightArea(UiTipHighlightAreaQuery& query) const
{
    if (context != ShopWindowContext::Hud || !IsVisible())
        return;
    // Stays null for a tip that is not the shop's, and the query is then left as it came.
    const Window* window = nullptr;
    switch (query.Tip())
    {
    case UiTipType::ShopWindowInventory:
    case UiTipType::ShopWindowInventoryDragAndDrop:
        window = &inventoryPanel;
        break;
    case UiTipType::ShopWindowSellButton:
        window = &sellItemButton;
        break;
    case UiTipType::ShopWindowBuyButton:
        window = &purchaseItemButton;
        break;
    case UiTipType::ShopWindowGold:
        window = &goldSummaryWindow;
        break;
    case UiTipType::ShopWindowItemList:
        window = &shopItemListBox;
        break;
    case UiTipType::ShopWindowItemSearchBox:
        window = &searchFilterTextEntry;
        break;
    case UiTipType::ShopWindowCategoriesPanel:
        window = &navPanel;
        break;
    case UiTipType::ShopWindowUndoButton:
        window = &undoTransactionButton;
        break;
    case UiTipType::ShopWindowRecommendedItems:
        window = &itemHintsWindow;
        break;
    case UiTipType::ShopWindowFutureUpgrades:
        window = &futureItemsWindow;
        break;
    case UiTipType::ShopWindowUpgradeTree:
        window = &itemPrerequisitesWindow;
        break;
    default:
        break;
    }
    // This tip marks a part of the hints window, not a whole window, so it gives its own area and
    // stays out of the switch.
    if (query.Tip() == UiTipType::ShopWindowRecommendedItemArrows)
        query.SetHighlightArea(itemHintsWindow.GuideArrowsArea(), &itemHintsWindow);
    else if (window != nullptr)
        query.SetHighlightArea(window->Area(), window);
}

// The shop watches no signals itself; its two watching children are connected here and let go in
// DisconnectSlots.
void ShopWindow::ConnectSlots()
{
    itemPrerequisitesWindow.ConnectSlots();
    ownedItemsPanel.ConnectSlots();
}

void ShopWindow::DisconnectSlots()
{
    itemPrerequisitesWindow.StopWatchingSignals();
    ownedItemsPanel.StopWatchingSignals();
}

// Drawn after the children so that the dragged icon lies on top of them. The start of a drag is
// detected here too, as the render context carries the cursor; a child that was pressed has left
// its item and the press position in the drag. As in OnRender, the parameter hides the shop's
// context.
void ShopWindow::OnRenderAfterChildren(const WindowRenderContext& context)
{
    ScreenModalDialog::OnRenderAfterChildren(context);
    if (!drag.isDragging && drag._item != nullptr && g_worldConst != nullptr)
    {
        const float dx = static_cast<float>(context.cursorX - drag.pressPosition.x);
        const float dy = static_cast<float>(context.cursorY - drag.pressPosition.y);
        // With a distance of 5, a move of 3 and 4 gives 25 and does not start the drag, while 4
        // and 4 gives 32 and does.
        const float distance = g_worldConst->userInterface.draggableItemGuideButtonDragStartDistance;
        // Strictly farther than the distance: compared squared, as both sides are not negative.
        if (dx * dx + dy * dy > distance * distance)
            drag.isDragging = true;
    }
    // A drag started just above passes this test, so its icon appears in the same frame.
    if (!drag.isDragging || context.painter == nullptr)
        return;
    if (!ASSERT_AS(drag._item != nullptr && drag._item->IItem() != nullptr, "itemGuideItemDragContext._item != NULL"))
        return;
    const int32_t width =
        static_cast<int32_t>(static_cast<float>(shopDef.itemGuideItemDragIconSize.x) * context.layoutScale);
    const int32_t height =
        static_cast<int32_t>(static_cast<float>(shopDef.itemGuideItemDragIconSize.y) * context.layoutScale);
    // The right and bottom edges take what the halving leaves over, so odd sizes stay whole: width
    // 33 at cursor 100 spans 84 to 117.
    const int32_t left = context.cursorX - width / 2;
    const int32_t top = context.cursorY - height / 2;
    RenderBrushInRect(context, drag._item->IItem()->Def()->icon.GetBrush(),
                      Rect(left, top, context.cursorX + width - width / 2, context.cursorY + height - height / 2));
}

bool ShopWindow::OnKeyPressedAnywhere(const WindowKeyEvent& event)
{
    const KeyboardKey key = event.keyEvent.key;
    // Without a model the keys are not claimed and go on to the dialog like any others.
    if ((key == KeyboardKey::C || key == KeyboardKey::V) && event.modifiers.HasCtrl() && itemGuidesModel != nullptr)
    {
        if (key == KeyboardKey::C)
            CopyItemGuides();
        else
            PasteItemGuides();
        return true;
    }
    return ScreenModalDialog::OnKeyPressedAnywhere(event);
}

// Tested again here, since the method is public and can be called without the key handler's check.
void ShopWindow::CopyItemGuides()
{
    if (itemGuidesModel != nullptr)
        ItemGuidesClipboard::Copy(*itemGuidesModel);
}

void ShopWindow::PasteItemGuides()
{
    if (itemGuidesModel == nullptr)
        return;
    ItemGuidesClipboard::Paste(*itemGuidesModel);
    // The editors show names taken from the model, so they are read again once the paste is over,
    // whatever it brought.
    itemGuidesEditWindow.RefreshNames();
}

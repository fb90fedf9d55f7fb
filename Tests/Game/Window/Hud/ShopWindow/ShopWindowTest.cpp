// The shop window held by the HUD over the item match's client, and one of the front end's: both
// places' trees and the windows of the other place never added, the HUD's toggle, close input and
// teardown, a reset that keeps the order and the view, the trait buttons and the search, the
// toggles, the purchase state (the query's, waived costs, the front end's whole price), a world item selected as its
// definition with its slot, buying and undoing through the client, the drag candidate's end, Escape, the scales, the
// tip areas and the tips a tutorial match asks for.
#include "Game/Window/Hud/ShopWindow/ShopWindow.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Core/GameSettings.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeMatchClient.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/RecordingSoundSystem.h"
#include "Support/ScopedGlobal.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/TestPaths.h"
#include "Support/WindowChildNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

// The shipped "ShopWindow.window" read into a shop's definition; false after a report.
bool ReadShippedDefinition(ShopWindow& window)
{
    const std::string text = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Window/ShopWindow.window");
    const size_t version = text.find("versionNumber");
    if (version == std::string::npos)
        return false;
    // The text goes straight into the definition the window itself holds, so the tests work with
    // shipped sizes and labels. Whether the text was consumed to its end is not looked at here;
    // the definition's own test covers that.
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, text.substr(text.find('\n', version) + 1), window.GetShopDef());
    return result.IsClean() && !result.failed;
}

// Keeps a shop of the HUD and one of the front end side by side over the same match, so a test can
// make the same call on both and compare the answers. The active player is 2 on team 0 with 5000
// gold, well above the 1100 that the dearest item priced here costs.
class ShopWindowTest : public ItemMatch
{
protected:
    ShopWindowTest()
    {
        // The members are already built when this body runs, so the HUD and its shop were
        // constructed before the client received this world and hero. What the tests see of them
        // is therefore looked up after construction.
        client.world = &world;
        client.isGameStarted = true;
        client.activeTeamIndex = 0;
        client.heroUnit = Hero();
        client.SetActivePlayer(2, false);
        client.SetInputFeedbackSystem(&feedback);
        SetGold(5000.0f);
        sounds.AddSoundDefs(
            {{"ui_confirm", SoundType::UserInterface, false}, {"ui_click", SoundType::UserInterface, false}});
        library.Load(systems.Data());
        // The result is stored because a fatal gtest assertion cannot be used in a constructor;
        // the first test expects the flag. The second file read is skipped when the first one
        // fails.
        isShippedDefinitionRead = ReadShippedDefinition(shop) && ReadShippedDefinition(frontEndShop);
    }
    // The feedback system is declared after the client and so is destroyed before it. Detaching it
    // here keeps the client from holding a pointer to a destroyed object. The HUD and both shops
    // still exist while this body runs.
    ~ShopWindowTest() override
    {
        client.SetInputFeedbackSystem(nullptr);
        client.SetActivePlayer(-1, false);
        library.Teardown();
    }

    static MouseButtonEvent Release(MouseButton button)
    {
        MouseButtonEvent event;
        event.button = button;
        return event;
    }
    // Hands the window a new query for one tip and reports whether the window supplied an area.
    // The query is not reused, so an earlier answer cannot leak into the next check.
    static bool AnswersTip(const ShopWindow& window, UiTipType tip)
    {
        UiTipHighlightAreaQuery query(tip);
        window.FillUiTipHighlightArea(query);
        return query.HasHighlightArea();
    }
    // Empties the queue while copying it, so a call returns just the tips queued since the
    // previous call, in the order they would be shown. The tutorial test relies on this to tie
    // tips to single steps.
    static std::vector<UiTipType> TakeQueued(UiTipSystem& tips)
    {
        std::vector<UiTipType> queued;
        while (tips.GetFlow().Count() > 0)
            queued.push_back(tips.GetFlow().PopNext());
        return queued;
    }
    // Joins the names of the sent commands in order, each followed by a semicolon. The list is not
    // cleared between checks, so a later expectation repeats the earlier commands in front of the
    // new ones.
    std::string Sent() const
    {
        std::string text;
        for (const FakeMatchClient::SentCommand& command : client.sentCommands)
            text += std::string(ToString(command.id)) + ";";
        return text;
    }

    RecordingSoundSystem sounds;
    // Members are built in the order written and destroyed in reverse. The globals, the capture
    // and the client therefore have to stay above the HUD and the shops, which may use them while
    // being built or torn down.
    ScopedGlobal<SoundSystem> soundGlobal{g_soundSystem, &sounds};
    ShippedScreenLibrary library;
    OutputCapture capture;
    bool isShippedDefinitionRead = false;
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    FakeMatchClient client;
    InputFeedbackSystem feedback{&client};
    Hud hud{&client};
    // A reference to the shop inside the HUD, so hud must be declared before it. The front end's
    // shop below has no HUD and no parent, which is what makes its answers differ in several
    // tests.
    ShopWindow& shop = hud.GetShopWindow();
    ShopWindow frontEndShop{nullptr, ShopWindowContext::FrontEnd};
};
} // namespace

TEST_F(ShopWindowTest, EachPlaceBuildsItsTreeAndTheOtherPlacesWindowsAreNeverAdded)
{
    EXPECT_TRUE(isShippedDefinitionRead);
    const Names nav = ChildNamesOf(shop.GetNavPanel());
    // The panel holds one title for each trait group plus one button for each trait. The size is a
    // fatal check because front and back are read next.
    ASSERT_EQ(nav.size(), static_cast<size_t>(kItemTraitGroupCount + kItemTraitCount));
    EXPECT_EQ(nav.front(), "ShopSectionTitlePanel");
    EXPECT_EQ(nav.back(), "ShopItemTraitButton");
    // A button's index equals the numeric value of its trait. The other tests depend on this when
    // they cast an ItemTrait to fetch its button.
    for (int32_t trait = 0; trait < kItemTraitCount; ++trait)
        EXPECT_EQ(shop.GetTraitButton(trait).Trait(), trait);
    EXPECT_EQ(ChildNamesOf(shop.ContentPanel()), (Names{"navPanel", "mainContentPanel"}));
    EXPECT_EQ(ChildNamesOf(shop.GetMainContentPanel()), (Names{"leftPanel", "rightPanel"}));
    EXPECT_EQ(ChildNamesOf(shop.GetLeftPanel()),
              (Names{"searchFilterTextEntry", "toggleSortOrderButton", "toggleItemListViewButton", "hudItemListPanel",
                     "ShopPurchaseItemButton", "undoTransactionButton"}));
    // The grid and the list are both children all the time; switching the view changes which of
    // them is visible and not the tree.
    EXPECT_EQ(ChildNamesOf(shop.GetHudItemListPanel()), (Names{"ItemShopGridBox", "ShopItemListBox"}));
    EXPECT_EQ(ChildNamesOf(shop.GetRightPanel()), (Names{"upgradePanel", "guidePanel", "inventoryPanel"}));
    EXPECT_EQ(ChildNamesOf(shop.GetInventoryPanel()),
              (Names{"ShopSectionTitlePanel", "goldSummaryWindow", "ShopSellItemButton", "OwnedItemsPanel"}));
    EXPECT_EQ(ChildNamesOf(shop.GetUpgradePanel()),
              (Names{"ShopSectionTitlePanel", "FutureItemsWindow", "ItemPrerequisitesWindow"}));
    EXPECT_EQ(ChildNamesOf(shop.GetGuidePanel()), (Names{"ShopSectionTitlePanel", "ItemHintsWindow"}));
    EXPECT_EQ(shop.GetFrontEndItemListPanel().Parent(), nullptr);
    EXPECT_EQ(shop.GetSearchFilterTextEntry().MaxLength(), ShopWindow::kSearchTextMaxLength);

    EXPECT_EQ(ChildNamesOf(frontEndShop.GetLeftPanel()), (Names{"searchFilterTextEntry", "toggleSortOrderButton",
                                                                "toggleItemListViewButton", "frontEndItemListPanel"}));
    EXPECT_EQ(ChildNamesOf(frontEndShop.GetFrontEndItemListPanel()), (Names{"ItemShopGridBox", "ShopItemListBox"}));
    EXPECT_EQ(ChildNamesOf(frontEndShop.GetRightPanel()), (Names{"upgradePanel", "ItemGuidesEditWindow"}));
    // Both shops have all of these windows as members, so the getters work in either place and a
    // null parent is the sign that a window was left out. The casts are needed because a braced
    // list in a range loop must have a single element type.
    for (Window* absent :
         {static_cast<Window*>(&frontEndShop.GetPurchaseItemButton()),
          static_cast<Window*>(&frontEndShop.GetUndoTransactionButton()),
          static_cast<Window*>(&frontEndShop.GetGuidePanel()), static_cast<Window*>(&frontEndShop.GetInventoryPanel()),
          static_cast<Window*>(&frontEndShop.GetSellItemButton()),
          static_cast<Window*>(&frontEndShop.GetHudItemListPanel()),
          static_cast<Window*>(&frontEndShop.GetItemHintsWindow()),
          static_cast<Window*>(&frontEndShop.GetOwnedItemsPanel()),
          static_cast<Window*>(&shop.GetItemGuidesEditWindow())})
        EXPECT_EQ(absent->Parent(), nullptr) << absent->Name();

    EXPECT_FALSE(shop.IsVisible());
    EXPECT_FALSE(frontEndShop.IsVisible());
    // A new shop starts with its catalogue marked as out of date, and the building waits until the
    // shop is opened.
    EXPECT_TRUE(shop.IsItemsDirty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopWindowTest, TheHudTogglesTheShopClosesItAsTheTopWindowAndResetsItAtTeardown)
{
    ScreenButton& shopButton = hud.GetHeroBottomBar().GetInventoryWindow().GetToggleShopWindowButton();
    // The button glows until the shop has been opened; the check after the first toggle shows the
    // glow ending.
    ASSERT_TRUE(shopButton.IsGlowing());
    hud.ToggleShop();
    EXPECT_TRUE(shop.IsVisible());
    EXPECT_FALSE(shop.IsItemsDirty()) << "the catalogue was built as it opened";
    EXPECT_FALSE(shopButton.IsGlowing());
    EXPECT_TRUE(hud.IsPointOverHud(Point(5, 5)));
    hud.ToggleShop();
    EXPECT_FALSE(shop.IsVisible());

    hud.ToggleShop();
    // The return value tells whether a window was closed. The second call finds none and returns
    // false, so the caller can let the same input do something else.
    EXPECT_TRUE(hud.CloseTopWindow());
    EXPECT_FALSE(shop.IsVisible());
    EXPECT_FALSE(hud.CloseTopWindow()) << "nothing left to close";

    hud.ToggleShop();
    // Order, view, trait and selection are all moved away from their starting values first, so the
    // checks after the teardown can tell what is cleared from what is kept.
    shop.ToggleSortOrder();
    shop.ToggleItemListView();
    shop.SelectTrait(static_cast<int32_t>(ItemTrait::AttackPower));
    shop.SelectItem(Item("T_A"), -1, -1);
    hud.OnWorldClientTeardown();
    EXPECT_FALSE(shop.IsVisible());
    EXPECT_TRUE(shop.IsItemsDirty());
    EXPECT_EQ(shop.SelectedTrait(), -1);
    EXPECT_EQ(shop.GetSelectedProxyItem(), nullptr);
    EXPECT_TRUE(shop.IsSortReversed()) << "the order survives a reset";
    EXPECT_TRUE(shop.IsGridView()) << "and so does the view";

    // The hero is removed last because it is not put back: from here on the toggle leaves the shop
    // hidden.
    client.heroUnit = nullptr;
    hud.ToggleShop();
    EXPECT_FALSE(shop.IsVisible()) << "a player without a hero has no shop";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopWindowTest, ATraitPressEmptiesTheSearchTypingEndsTheTraitAndTheDebugTraitShowsOnlyWithItsSwitch)
{
    shop.Open();
    // The shop's filter text and the text in the entry box are separate copies. Both are filled,
    // so the trait press has to empty each of them, and both are checked afterwards.
    shop.OnSearchTextChanged("blade");
    shop.GetSearchFilterTextEntry().SetTextUtf8("blade");
    ShopItemTraitButton& attack = shop.GetTraitButton(static_cast<int32_t>(ItemTrait::AttackPower));
    attack.PressButton(ButtonPressType::Left);
    EXPECT_EQ(shop.SelectedTrait(), static_cast<int32_t>(ItemTrait::AttackPower));
    EXPECT_STREQ(shop.SearchText(), "");
    char typed[64] = {};
    shop.GetSearchFilterTextEntry().GetTextUtf8(typed, static_cast<int32_t>(sizeof(typed)));
    EXPECT_STREQ(typed, "") << "the search box is emptied too";
    EXPECT_TRUE(attack.IsTraitSelected());
    // Trait buttons do not work as toggles: a second press leaves the trait selected. Typing a
    // search is what ends it below, with -1 standing for no trait.
    attack.PressButton(ButtonPressType::Left);
    EXPECT_EQ(shop.SelectedTrait(), static_cast<int32_t>(ItemTrait::AttackPower)) << "pressed again, kept";

    shop.OnSearchTextChanged("s");
    EXPECT_EQ(shop.SelectedTrait(), -1);
    EXPECT_FALSE(attack.IsTraitSelected());

    ShopItemTraitButton& debug = shop.GetTraitButton(static_cast<int32_t>(ItemTrait::Debug));
    EXPECT_FALSE(debug.IsVisible());
    EXPECT_FALSE(debug.IsEnabled());
    EXPECT_TRUE(attack.IsVisible());
    // No refresh or reopening follows the change of the switch, so the button must read it from
    // the world's debug state each time its visibility or enabled state is asked for.
    world.GetDebugWorldState().includeDebugShopItems = true;
    EXPECT_TRUE(debug.IsVisible());
    EXPECT_TRUE(debug.IsEnabled());
    world.GetDebugWorldState().includeDebugShopItems = false;
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopWindowTest, TheTogglesFlipTheOrderAndTheViewShownAndAResetKeepsBoth)
{
    ScreenToggleButton& sort = shop.GetToggleSortOrderButton();
    ScreenToggleButton& view = shop.GetToggleItemListViewButton();
    EXPECT_TRUE(shop.GetShopItemListBox().IsVisible());
    EXPECT_FALSE(shop.GetShopItemGridBox().IsVisible());
    view.PressButton(ButtonPressType::Left);
    EXPECT_TRUE(shop.IsGridView());
    EXPECT_TRUE(view.IsActive());
    EXPECT_FALSE(shop.GetShopItemListBox().IsVisible());
    EXPECT_TRUE(shop.GetShopItemGridBox().IsVisible());
    // Pressing the view button must leave the order button alone; this is checked before the order
    // is flipped, while a mix-up between the two would still show.
    EXPECT_FALSE(sort.IsActive());
    sort.PressButton(ButtonPressType::Left);
    EXPECT_TRUE(shop.IsSortReversed());
    EXPECT_TRUE(sort.IsActive());

    shop.OnSearchTextChanged("x");
    // Slot 3 is passed along with the item so that the sell button has a slot to lose; after the
    // reset it must be back at -1.
    shop.SelectItem(Item("T_A"), 3, -1);
    // The drag candidate is written directly into the context, without mouse events, so that the
    // reset has one to drop.
    shop.DragContext()._item = Item("T_A");
    shop.Reset();
    EXPECT_STREQ(shop.SearchText(), "");
    EXPECT_EQ(shop.GetSelectedProxyItem(), nullptr);
    EXPECT_EQ(shop.GetSellItemButton().SelectedSlot(), -1);
    EXPECT_EQ(shop.DragContext()._item, nullptr);
    EXPECT_TRUE(shop.IsItemsDirty());
    EXPECT_TRUE(shop.IsSortReversed());
    EXPECT_TRUE(shop.IsGridView());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopWindowTest, ThePurchaseStateIsTheQueryUnlessCostsAreWaivedAndTheFrontEndPaysTheWholePrice)
{
    ShopItemPurchaseState state = shop.GetItemPurchaseState(Item("T_Target"));
    EXPECT_TRUE(state.canPurchase);
    EXPECT_FLOAT_EQ(state.cost, 1100.0f) << "with its components";
    EXPECT_EQ(state.cooldownFraction, 0.0f);
    // Owning T_A takes its share off the recipe: 1100 for the target with all components becomes
    // 800, a difference of 300.
    Give("T_A");
    EXPECT_FLOAT_EQ(shop.GetItemPurchaseState(Item("T_Target")).cost, 800.0f) << "an owned component counts";
    // Ten gold is far below the remaining 800, so the query refuses. The same low sum then shows
    // that waived costs allow the purchase and bring the price to exactly 0.
    SetGold(10.0f);
    EXPECT_FALSE(shop.GetItemPurchaseState(Item("T_Target")).canPurchase);
    script->ignoreCosts = true;
    state = shop.GetItemPurchaseState(Item("T_Target"));
    EXPECT_TRUE(state.canPurchase);
    EXPECT_EQ(state.cost, 0.0f);
    EXPECT_TRUE(shop.AreItemCostsWaived());
    script->ignoreCosts = false;

    // The hero still owns T_A and has 10 gold at this point, yet the front end allows the purchase
    // at the full 1100. Neither the gold nor the inventory of the match enters its answer.
    state = frontEndShop.GetItemPurchaseState(Item("T_Target"));
    EXPECT_TRUE(state.canPurchase);
    EXPECT_FLOAT_EQ(state.cost, 1100.0f) << "no player owns anything in the front end";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // Asking about no item raises an assert, so this comes after the check for clean output. The
    // call still returns a state, one that does not allow a purchase.
    state = shop.GetItemPurchaseState(nullptr);
    EXPECT_FALSE(state.canPurchase);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"item != NULL && item->IItem() != NULL"}));
}

TEST_F(ShopWindowTest, AWorldItemSelectsItsDefinitionWithItsSlotAndACatalogueItemDisablesTheSellButton)
{
    Entity* owned = Give("T_A", 2);
    // The owned entity is a different object from the definition of its item. The shop keeps the
    // definition as the selection and hands slot 2 to the sell button, which is enabled because
    // that slot holds an item.
    shop.SelectItem(owned, 2, -1);
    EXPECT_EQ(shop.GetSelectedProxyItem(), Item("T_A"));
    EXPECT_EQ(shop.GetSellItemButton().SelectedSlot(), 2);
    EXPECT_TRUE(shop.GetSellItemButton().IsEnabled());
    // Slot -1 marks a pick from the catalogue. The hero still owns T_A, but with no slot selected
    // there is nothing to sell.
    shop.SelectItem(Item("T_B"), -1, -1);
    EXPECT_EQ(shop.GetSelectedProxyItem(), Item("T_B"));
    EXPECT_FALSE(shop.GetSellItemButton().IsEnabled());

    EntityList items;
    // Owned items are listed by their definitions too, so they can be compared with catalogue
    // entries by pointer.
    shop.GetOwnedProxyItems(items);
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.GetAt(0), Item("T_A"));
    EntityList none;
    frontEndShop.GetOwnedProxyItems(none);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopWindowTest, BuyingAndUndoingGoThroughTheClientAndTheUndoButtonNeedsAnUndoableTransaction)
{
    EXPECT_FALSE(shop.GetUndoTransactionButton().IsEnabled()) << "nothing to undo";
    shop.PurchaseItem(Item("T_A"));
    EXPECT_EQ(Sent(), "PurchaseItem;");
    // The shop's call above merely sends a command to the client. The purchase is made here
    // directly on the hero's items, which creates the transaction that enables the undo button.
    ASSERT_TRUE(Items().PurchaseItem(Item("T_A"), Items().FindFreeSlot(Item("T_A"))));
    EXPECT_TRUE(shop.GetUndoTransactionButton().IsEnabled());
    shop.GetUndoTransactionButton().PressButton(ButtonPressType::Left);
    EXPECT_EQ(Sent(), "PurchaseItem;UndoLastShopTransaction;");
    frontEndShop.PurchaseItem(Item("T_A"));
    // Both front end calls must leave the list as it was, so the expected text is the same as
    // before them.
    frontEndShop.UndoLastShopTransaction();
    EXPECT_EQ(Sent(), "PurchaseItem;UndoLastShopTransaction;") << "the front end sends nothing";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopWindowTest, EscapeClosesTheShopAndALeftReleaseEndsTheDragCandidateWhileOthersKeepIt)
{
    shop.Open();
    WindowKeyEvent key;
    key.keyEvent.key = KeyboardKey::Escape;
    key.keyEvent.isDown = true;
    EXPECT_TRUE(shop.OnKeyPressedAnywhere(key));
    EXPECT_FALSE(shop.IsVisible());
    // The same event is used again with another key. Returning false leaves the key to other
    // windows, while Escape above was consumed by closing the shop.
    key.keyEvent.key = KeyboardKey::C;
    EXPECT_FALSE(shop.OnKeyPressedAnywhere(key)) << "no guides to copy in the HUD";

    ItemGuideItemDragContext& drag = frontEndShop.DragContext();
    drag._item = Item("T_A");
    drag.isDragging = true;
    // False lets the event travel on. Since the candidate and the dragging flag are both set here,
    // this shows that the button is what decides.
    EXPECT_FALSE(frontEndShop.PreviewMouseButtonReleased(Release(MouseButton::Right)));
    EXPECT_EQ(drag._item, Item("T_A")) << "a right release neither drops nor cancels";
    EXPECT_TRUE(frontEndShop.PreviewMouseButtonReleased(Release(MouseButton::Left)));
    EXPECT_EQ(drag._item, nullptr);
    EXPECT_FALSE(drag.isDragging);
    // The candidate is set without the dragging flag, as when an item was pressed but not moved.
    // The release still clears it but is not consumed, so it can count as an ordinary click.
    drag._item = Item("T_A");
    EXPECT_FALSE(frontEndShop.PreviewMouseButtonReleased(Release(MouseButton::Left))) << "no drag, nothing consumed";
    EXPECT_EQ(drag._item, nullptr);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopWindowTest, TheHudsShopScalesByTheShopFactorAndAnswersTipsWhileTheFrontEndsNever)
{
    EXPECT_FLOAT_EQ(shop.LayoutScale(), hud.ScaleFactor(Hud::kShopScale));
    EXPECT_FLOAT_EQ(shop.TextScale(), hud.ScaleFactor(Hud::kShopScale));
    EXPECT_FLOAT_EQ(frontEndShop.LayoutScale(), 1.0f) << "no parent";
    shop.Open();
    frontEndShop.Open();
    for (UiTipType tip :
         {UiTipType::ShopWindowBuyButton, UiTipType::ShopWindowSellButton, UiTipType::ShopWindowItemSearchBox,
          UiTipType::ShopWindowCategoriesPanel, UiTipType::ShopWindowUndoButton, UiTipType::ShopWindowGold,
          UiTipType::ShopWindowInventory, UiTipType::ShopWindowItemList})
    {
        EXPECT_TRUE(AnswersTip(shop, tip)) << ToString(tip);
        EXPECT_FALSE(AnswersTip(frontEndShop, tip)) << ToString(tip);
    }
    // A tip that belongs to another part of the HUD must get no area from the shop, even while the
    // shop is open.
    EXPECT_FALSE(AnswersTip(shop, UiTipType::HudOpenShopButton));
    // The output is checked here because the shop without a parent further down raises an assert
    // on purpose.
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // The arrows a tip points at are the guide step buttons, not the whole hints window.
    ItemHintsWindow& hints = shop.GetItemHintsWindow();
    // The areas are set by hand so that the result can be worked out. The highlight must enclose
    // both buttons: left is the smaller of 110 and 450, top the smaller of 360 and 350, right the
    // larger of 140 and 480, bottom the larger of 390 and 380. That gives 110, 350, 480, 390, well
    // inside the hints window.
    hints.SetArea(Rect(100, 200, 500, 400));
    hints.GetPrevButton().SetArea(Rect(110, 360, 140, 390));
    hints.GetNextButton().SetArea(Rect(450, 350, 480, 380));
    UiTipHighlightAreaQuery arrows(UiTipType::ShopWindowRecommendedItemArrows);
    shop.FillUiTipHighlightArea(arrows);
    ASSERT_TRUE(arrows.HasHighlightArea());
    EXPECT_EQ(arrows.HighlightArea(), Rect(110, 350, 480, 390));
    EXPECT_FALSE(AnswersTip(frontEndShop, UiTipType::ShopWindowRecommendedItemArrows));

    {
        // A shop made for the HUD but without one falls back to a scale of 1 and asserts once. The
        // block ends its life before the asserts are compared, so a report from its destruction
        // would be caught as well.
        ShopWindow orphan(nullptr, ShopWindowContext::Hud);
        EXPECT_FLOAT_EQ(orphan.LayoutScale(), 1.0f);
    }
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"hud != NULL"})) << "and it goes without a report";
}

TEST_F(ShopWindowTest, InATutorialTheHudsShopQueuesItsTipsAsItOpensSelectsAndCloses)
{
    using T = UiTipType;
    // Local to this test and therefore gone before the fixture's shops are. Both shops have to be
    // given a null tip system at the end, or they would keep a pointer to a dead object.
    UiTipSystem tips(&client);
    shop.SetUiTipSystem(&tips);
    frontEndShop.SetUiTipSystem(&tips);
    // A tip system is attached, yet opening, selecting and closing queue nothing while the match
    // is not a tutorial. The same three steps are repeated below once it is.
    shop.Open();
    shop.SelectItem(Item("T_B"), -1, -1);
    shop.Close();
    EXPECT_TRUE(TakeQueued(tips).empty()) << "not a tutorial match";

    client.isSetup = true;
    client.setupParams.SetupType = WorldClientSetupType::Tutorial;
    // The client now reports a tutorial, so an empty queue here can come just from the shop's
    // front end context.
    frontEndShop.Open();
    frontEndShop.SelectItem(Item("T_B"), -1, -1);
    frontEndShop.Close();
    EXPECT_TRUE(TakeQueued(tips).empty()) << "the front end's shop";

    shop.Open();
    EXPECT_EQ(TakeQueued(tips),
              (std::vector<T>{T::ShopWindowItemSearchBox, T::ShopWindowRecommendedItems, T::ShopWindowInventory}));
    // The tips depend on what the selected item offers: one for items it can be built into, one
    // for components of its own, in that order when both apply.
    const struct
    {
        const char* item;
        std::vector<T> queued;
    } selections[] = {
        {"T_C", {T::ShopWindowFutureUpgrades}},                           // a leaf with a future item
        {"T_Target", {T::ShopWindowUpgradeTree}},                         // a recipe, nothing beyond it
        {"T_B", {T::ShopWindowFutureUpgrades, T::ShopWindowUpgradeTree}}, // both
    };
    for (const auto& selection : selections)
    {
        shop.SelectItem(Item(selection.item), -1, -1);
        EXPECT_EQ(TakeQueued(tips), selection.queued) << selection.item;
    }
    // Clearing the selection must not queue a tip, since there is no item whose upgrades or recipe
    // could be explained.
    shop.SelectItem(nullptr, -1, -1);
    EXPECT_TRUE(TakeQueued(tips).empty()) << "nothing selected";
    // Closing moves the lesson on from the shop to the hero's abilities, so these tips are queued
    // on the close and not while the shop is open.
    shop.Close();
    EXPECT_EQ(TakeQueued(tips), (std::vector<T>{T::HudSpecialAbilities, T::HudUltimateAbility, T::HudPassiveAbility,
                                                T::HudGlyphAbilities}));
    shop.SetUiTipSystem(nullptr);
    frontEndShop.SetUiTipSystem(nullptr);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

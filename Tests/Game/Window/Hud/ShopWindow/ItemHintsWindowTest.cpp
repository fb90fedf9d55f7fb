// The shop's recommended items over the item match's client: the guide buttons stepping with wrap
// through three guides and disabled with none (a press then changing nothing), the items of a guide
// of four names, the states drawn (an unaffordable item normal, one beyond its owned maximum
// disabled, the owned overlay in its corner), and the buttons' clicks and double clicks.
#include "Game/Window/Hud/ShopWindow/ItemHintsWindow.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/WorldClient/WorldClientItemHints.h"
#include "Support/FakeMatchClient.h"
#include "Support/FakeShopItemViewHost.h"
#include "Support/ItemGuideRecord.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Puts the recommended items window on a fake match client and a fake shop host. Guides go into
// the client's item hints through SetGuides, and the window's buttons take their items from the
// guide at its current index, without being told of the change. Rendering is checked one button at
// a time through the recording painter, while selections and purchases are collected by the shop.
// The client must have its world, hero and active player before the shop and the window can show
// anything of use.
class ItemHintsWindowTest : public ItemMatch
{
protected:
    ItemHintsWindowTest()
    {
        client.world = &world;
        client.isGameStarted = true;
        client.heroUnit = Hero();
        client.SetActivePlayer(2, false);
        shop.worldClient = &client;
        shop.activePlayer = player;
        ShopItemHintsCommonDef& looks = shop.itemCommonDef.itemHints;
        looks.normalOverlay.SetName("Normal");
        looks.ownedOverlay.SetName("Owned");
        looks.ownedOverlayLayout = WholeAreaLayout();
        // The owned overlay covers the button except for the left 30 pixels. Button 1 spans 50 to
        // 98, so its overlay spans 80 to 98.
        looks.ownedOverlayLayout.margins.left = 30;
        // The items whose icons are looked for; the definition is const, so the name is set
        // through a cast.
        for (const char* name : {"T_Target", "T_Unique", "T_A"})
            const_cast<IItemDef*>(Item(name)->IItem()->Def())->icon.SetName("Icon");
        for (int32_t i = 0; i < ItemHintsWindow::kButtonCount; ++i)
            hints.GetItemButton(i).SetArea(Rect(i * 50, 0, i * 50 + 48, 48));
        hints.GetPrevButton().SetPressedSoundEnabled(false);
        hints.GetNextButton().SetPressedSoundEnabled(false);
    }
    // The body runs before the members and the base are destroyed, so the client and the world it
    // points to still exist here.
    ~ItemHintsWindowTest() override { client.SetActivePlayer(-1, false); }

    void SetGuides(const std::vector<Qor::ItemGuide>& guides)
    {
        // The hints take a DynamicVector, so the test's list is copied over first.
        DynamicVector<Qor::ItemGuide> held;
        for (const Qor::ItemGuide& guide : guides)
            held.PushBack(guide);
        client.GetItemHints().SetItemGuides(held);
    }
    void Render(int32_t button)
    {
        // A new recording for each call, so the counts in a test belong to one button.
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        hints.GetItemButton(button).OnRender(context);
        recording.Finish();
    }

    FakeMatchClient client;
    FakeShopItemViewHost shop;
    ItemHintsWindow hints{shop};
    RecordingPainter recording{{"Icon", "Normal", "Owned"}};
};
} // namespace

TEST_F(ItemHintsWindowTest, TheGuideButtonsWrapThroughTheGuidesAndAreDisabledWithoutOne)
{
    ScreenButton& prev = hints.GetPrevButton();
    ScreenButton& next = hints.GetNextButton();
    EXPECT_FALSE(prev.IsEnabled());
    EXPECT_FALSE(next.IsEnabled());
    {
        // PressButton reaches the handler even though the button is disabled, so the step itself
        // has to cope with a count of zero. It reports the range and leaves the index at 0.
        OutputCapture capture;
        next.PressButton(ButtonPressType::Left);
        EXPECT_EQ(hints.GuideIndex(), 0) << "no guide to step to, and no remainder by zero";
        EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"range > 0"}));
    }
    for (int32_t i = 0; i < ItemHintsWindow::kButtonCount; ++i)
        EXPECT_EQ(hints.GetItemButton(i).GetItem(), nullptr);

    SetGuides(
        {ItemGuideRecord("First", {"T_A"}), ItemGuideRecord("Second", {"T_B"}), ItemGuideRecord("Third", {"T_C"})});
    EXPECT_TRUE(prev.IsEnabled());
    // With three guides, back from 0 wraps to 2 and forward from 2 wraps to 0. One more step
    // forward reaches guide 1, seen here by its item T_B.
    prev.PressButton(ButtonPressType::Left);
    EXPECT_EQ(hints.GuideIndex(), 2);
    next.PressButton(ButtonPressType::Left);
    EXPECT_EQ(hints.GuideIndex(), 0);
    next.PressButton(ButtonPressType::Left);
    EXPECT_EQ(hints.GetItemButton(0).GetItem(), Item("T_B"));
}

TEST_F(ItemHintsWindowTest, AGuidesItemsAreDrawnPurchasableCostsAsideAndOwnedInTheirCorner)
{
    // No gold at all, so T_Target cannot be paid for when it is drawn below.
    SetGold(0.0f);
    SetGuides({ItemGuideRecord("Build", {"T_Target", "T_Unique", "", "T_Nothing"})});
    EXPECT_EQ(hints.GetItemButton(0).GetItem(), Item("T_Target"));
    EXPECT_EQ(hints.GetItemButton(2).GetItem(), nullptr) << "an empty name";
    // Button 3 has a name that finds no item, and the buttons after it have no name; both cases
    // give null.
    for (int32_t i = 3; i < ItemHintsWindow::kButtonCount; ++i)
        EXPECT_EQ(hints.GetItemButton(i).GetItem(), nullptr) << i;

    Render(0);
    ASSERT_EQ(recording.BrushesOf("Icon").size(), 1u);
    EXPECT_NE(recording.BrushesOf("Icon")[0].state, static_cast<int32_t>(BrushState::Disabled))
        << "the gold alone does not grey it out";
    EXPECT_EQ(recording.BrushesOf("Normal").size(), 1u);

    // Owning one already reaches this item's maximum, so the icon turns disabled and the owned
    // overlay appears as well.
    Give("T_Unique");
    Render(1);
    ASSERT_EQ(recording.BrushesOf("Icon").size(), 1u);
    EXPECT_EQ(recording.BrushesOf("Icon")[0].state, static_cast<int32_t>(BrushState::Disabled)) << "one is the most";
    ASSERT_EQ(recording.BrushesOf("Owned").size(), 1u);
    EXPECT_EQ(recording.BrushesOf("Owned")[0].rect, Rect(80, 0, 98, 48));

    Render(4);
    // Without an item not even the normal overlay is drawn.
    EXPECT_TRUE(recording.drawnBrushes.empty());
}

TEST_F(ItemHintsWindowTest, AClickSelectsARightClickOrDoubleClickBuysAndAnEmptyButtonDoesNothing)
{
    SetGuides({ItemGuideRecord("Build", {"T_A"})});
    ItemHintButton& button = hints.GetItemButton(0);
    button.PressButton(ButtonPressType::Left);
    ASSERT_EQ(shop.selections.size(), 1u);
    EXPECT_EQ(shop.selections[0].item, Item("T_A"));
    button.PressButton(ButtonPressType::Right);
    MouseButtonEvent doubleClick;
    // No cursor position is set, as the handler is called on the button directly.
    doubleClick.button = MouseButton::Left;
    EXPECT_TRUE(button.OnMouseDoubleClicked(doubleClick));
    // One purchase from the right press and one from the double click.
    EXPECT_EQ(shop.purchases, (std::vector<Entity*>{Item("T_A"), Item("T_A")}));
    // Button 3 lies beyond the guide's single name, so its press must not add a selection.
    hints.GetItemButton(3).PressButton(ButtonPressType::Left);
    EXPECT_EQ(shop.selections.size(), 1u);
}

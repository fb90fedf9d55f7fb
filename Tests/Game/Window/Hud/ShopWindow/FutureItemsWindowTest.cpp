// The shop's future items on the recipe test items: pages of seven with nine future items and with
// seven (the page buttons shown only towards a page that exists, an impossible press reported), the
// consumable overlay, and what the buttons' presses, clicks and double clicks ask of the shop.
#include "Game/Window/Hud/ShopWindow/FutureItemsWindow.h"

#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Support/OutputCapture.h"
#include "Support/RecipeItemWorld.h"
#include "Support/RecordingPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Sets up one FutureItemsWindow over the fixture's shop and reads back what the window does to it.
// A test puts an item into shop.selected and then asks the buttons for their items, with no
// refresh call between the two. The page index is kept by the window, while selections, purchases
// and the drag land in the shop, where the tests look for them. Buttons are driven directly
// through PressButton and the mouse handlers, so a press reaches a button even while it is not
// visible.
class FutureItemsWindowTest : public RecipeItemWorld
{
protected:
    FutureItemsWindowTest()
    {
        // These names are the ones the recording painter is given below, so BrushesOf can tell the
        // two overlays apart.
        shop.itemCommonDef.itemHints.normalOverlay.SetName("Normal");
        shop.itemCommonDef.itemHints.consumableOverlay.SetName("Consumable");
        // Button i starts at x = i * 50 and is 48 wide: button 1 covers 50 to 98 and holds the
        // point (60, 10) used for clicks, and button 6 covers 300 to 348.
        for (int32_t i = 0; i < FutureItemsWindow::kButtonCount; ++i)
            window.GetItemButton(i).SetArea(Rect(i * 50, 0, i * 50 + 48, 48));
        // The styles, with their sounds, are the shop's definitions'; these buttons have none.
        window.GetPrevButton().SetPressedSoundEnabled(false);
        window.GetNextButton().SetPressedSoundEnabled(false);
    }

    // The definition names the seven buttons show, "-" for none.
    std::string Shown() const
    {
        std::string shown;
        for (int32_t i = 0; i < FutureItemsWindow::kButtonCount; ++i)
        {
            // GetItemButton needs a non-const window, hence the cast; nothing is changed through
            // it.
            Entity* item = const_cast<FutureItemsWindow&>(window).GetItemButton(i).GetItem();
            // A space follows the last entry too, so the expected strings end in one.
            shown += std::string(item != nullptr ? item->Def()->entityDefId.GetName() : "-") + " ";
        }
        return shown;
    }
    static MouseButtonEvent Mouse(MouseButton button, const Point& cursor)
    {
        MouseButtonEvent event;
        event.button = button;
        event.cursorX = cursor.x;
        event.cursorY = cursor.y;
        return event;
    }

    RecordingPainter recording{{"Normal", "Consumable"}};
    FutureItemsWindow window{shop};
};
} // namespace

TEST_F(FutureItemsWindowTest, NineFutureItemsTakeTwoPagesAndSevenTakeOne)
{
    ScreenButton& prev = window.GetPrevButton();
    ScreenButton& next = window.GetNextButton();
    EXPECT_FALSE(prev.IsVisible());
    EXPECT_FALSE(next.IsVisible()) << "no selection";
    shop.selected = Item("R_Nine");
    // Page 0 holds items 1 to 7; page 1 holds the other two and leaves five buttons empty.
    EXPECT_EQ(Shown(), "R_Nine_1 R_Nine_2 R_Nine_3 R_Nine_4 R_Nine_5 R_Nine_6 R_Nine_7 ");
    EXPECT_FALSE(prev.IsVisible());
    EXPECT_TRUE(next.IsVisible());
    next.PressButton(ButtonPressType::Left);
    EXPECT_EQ(window.PageIndex(), 1);
    EXPECT_EQ(Shown(), "R_Nine_8 R_Nine_9 - - - - - ");
    EXPECT_TRUE(prev.IsVisible());
    EXPECT_FALSE(next.IsVisible());
    {
        // The capture lives in its own block, so the second one further down starts with no
        // reports and lists just its own press.
        OutputCapture capture;
        next.PressButton(ButtonPressType::Left);
        EXPECT_EQ(window.PageIndex(), 1);
        EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"wasValidButtonPress"}));
    }
    prev.PressButton(ButtonPressType::Left);
    EXPECT_EQ(window.PageIndex(), 0);

    // Seven items fill one page exactly, so the count must not round up to an empty second page.
    shop.selected = Item("R_Seven");
    EXPECT_EQ(Shown(), "R_Seven_1 R_Seven_2 R_Seven_3 R_Seven_4 R_Seven_5 R_Seven_6 R_Seven_7 ");
    EXPECT_FALSE(prev.IsVisible());
    EXPECT_FALSE(next.IsVisible());
    OutputCapture capture;
    prev.PressButton(ButtonPressType::Left);
    EXPECT_EQ(window.PageIndex(), 0);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"wasValidButtonPress"}));
}

TEST_F(FutureItemsWindowTest, AConsumableGetsItsOverlayAndAnEmptyButtonDrawsNothing)
{
    shop.selected = Item("R_Seven");
    WindowRenderContext context;
    context.painter = &recording.painter;
    recording.Start();
    for (int32_t i = 0; i < FutureItemsWindow::kButtonCount; ++i)
        window.GetItemButton(i).OnRender(context);
    recording.Finish();
    // One of the seven is a consumable and gets its overlay in place of the normal one. The
    // rectangle starting at 300 is button 6, so it is R_Seven_7.
    EXPECT_EQ(recording.BrushesOf("Normal").size(), 6u);
    ASSERT_EQ(recording.BrushesOf("Consumable").size(), 1u);
    EXPECT_EQ(recording.BrushesOf("Consumable")[0].rect, Rect(300, 0, 348, 48));

    shop.selected = Item("R_Nine");
    // On page 1 button 2 would show index 7 + 2 = 9, but the last of nine items has index 8.
    window.SetPageIndex(1);
    recording.Start();
    window.GetItemButton(2).OnRender(context);
    recording.Finish();
    EXPECT_TRUE(recording.drawnBrushes.empty());
}

TEST_F(FutureItemsWindowTest, AClickSelectsARightClickOrDoubleClickBuysAndAFrontEndPressDrags)
{
    shop.selected = Item("R_Nine");
    FutureItemButton& button = window.GetItemButton(1);
    button.PressButton(ButtonPressType::Left);
    ASSERT_EQ(shop.selections.size(), 1u);
    EXPECT_EQ(shop.selections[0].item, Item("R_Nine_2"));
    EXPECT_EQ(shop.selections[0].recipeNode, -1);
    button.PressButton(ButtonPressType::Right);
    EXPECT_TRUE(button.OnMouseDoubleClicked(Mouse(MouseButton::Left, Point(60, 10))));
    // The right press and the left double click each add one purchase of the same item.
    EXPECT_EQ(shop.purchases, (std::vector<Entity*>{Item("R_Nine_2"), Item("R_Nine_2")}));
    EXPECT_FALSE(button.IsPressTypeEnabled(ButtonPressType::Middle));

    // The press is handled in both contexts, but the drag is filled in only once the context is
    // FrontEnd.
    EXPECT_TRUE(button.OnMouseButtonPressed(Mouse(MouseButton::Left, Point(60, 10))));
    EXPECT_EQ(shop.drag._item, nullptr) << "the HUD records no drag";
    shop.context = ShopWindowContext::FrontEnd;
    button.OnMouseButtonPressed(Mouse(MouseButton::Left, Point(60, 10)));
    EXPECT_EQ(shop.drag._item, Item("R_Nine_2"));
    EXPECT_EQ(shop.drag.pressPosition, Point(60, 10));

    window.SetPageIndex(1);
    // Index 7 + 4 = 11 is past the end as well, so the two earlier purchases stay the whole list.
    window.GetItemButton(4).PressButton(ButtonPressType::Right);
    EXPECT_EQ(shop.purchases.size(), 2u) << "a button without an item buys nothing";
}

// The shop grid's tiles on the shipped map's match with test items: the cost text (whole gold
// below the cost, the waived and free texts, the upgrade transformation's), the brush states of
// the selected, hovered and unaffordable item, the cooldown sweep's time at 90 and 30 seconds,
// the layers in their order, an unknown gain type and an invalid index, and what presses,
// releases and double clicks ask of the shop in each place.
#include "Game/Window/Hud/ShopWindow/ItemShopGridBox.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Hud/ShopWindow/ItemShopGridBoxItem.h"
#include "Support/OutputCapture.h"
#include "Support/ShopItemViewWorld.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Tiles are made directly by definition index instead of through the grid's own layout. They still
// belong to the grid, so the looks set on its shared definition and the state set on the shop show
// up in what a tile draws.
class ItemShopGridBoxTest : public ShopItemViewWorld
{
protected:
    ItemShopGridBoxTest()
    {
        ItemShopGridBoxItemDef& def = grid.GetShopDef().itemSharedDef;
        def.underlay.SetName("Underlay");
        def.overlay.SetName("Overlay");
        def.selectedOverlay.SetName("Selected");
        // The margin of 4 turns a tile of (10, 20, 74, 84) into an icon of (14, 24, 70, 80). The
        // selected overlay and the cost copy this layout below, so the margins have to be set
        // before the copies are made.
        def.iconLayout = WholeAreaLayout();
        def.iconLayout.margins.left = 4;
        def.iconLayout.margins.top = 4;
        def.iconLayout.margins.right = 4;
        def.iconLayout.margins.bottom = 4;
        def.selectedOverlayLayout = def.iconLayout;
        def.costLayout = def.iconLayout;
        def.upgradeTransformationCostText.SetId("V_UpgradeText");
    }

    // Each call makes a new tile and returns a reference to it. The tiles are held by pointer, so
    // references from earlier calls stay valid when the vector grows. The vector is declared after
    // the grid and is therefore destroyed first.
    ItemShopGridBoxItem& Tile(const char* name)
    {
        tiles.push_back(std::make_unique<ItemShopGridBoxItem>(grid, DefIndex(name)));
        tiles.back()->SetArea(Rect(10, 20, 74, 84));
        return *tiles.back();
    }
    // The default cursor at (0, 0) is off the tile, which starts at (10, 20), so hovering has to
    // be asked for with a point.
    void Render(ItemShopGridBoxItem& tile, const Point& cursor = Point(0, 0))
    {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        context.cursorX = cursor.x;
        context.cursorY = cursor.y;
        tile.OnRender(context);
        recording.Finish();
    }

    ItemShopGridBox grid{shop};
    std::vector<std::unique_ptr<ItemShopGridBoxItem>> tiles;
};
} // namespace

// The cost is cut and not rounded, so 12.7 shows as 12. Waived costs win over a price of 250, and
// an upgraded item with a cost of 0 shows its own text rather than the free one.
TEST_F(ItemShopGridBoxTest, TheCostIsTheWholeGoldBelowItOrTheTextOfAFreeWaivedOrUpgradedItem)
{
    struct Case
    {
        const char* item;
        float cost;
        bool waived;
        const char* shown;
    };
    const Case cases[] = {
        {"V_Sword", 12.7f, false, "12"},   {"V_Sword", 1250.0f, false, "1250"},      {"V_Sword", 0.0f, false, "Free"},
        {"V_Sword", 250.0f, true, "Free"}, {"V_Upgraded", 0.0f, false, "Transform"},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        SetState(c.item, true, c.cost);
        // Assigned in each case, so the waiver of the fourth row does not carry over to the fifth.
        shop.areCostsWaived = c.waived;
        Render(Tile(c.item));
        EXPECT_EQ(recording.TextStrings(), std::vector<std::string>{c.shown});
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ItemShopGridBoxTest, ItsLayersComeInOrderInTheSelectedHoveredOrUnaffordableState)
{
    OutputCapture capture;
    ItemShopGridBoxItem& tile = Tile("V_Sword");
    // The recorder keeps states as plain integers, so the enum values are converted once here for
    // the comparisons.
    const int32_t normal = static_cast<int32_t>(BrushState::Normal);
    const int32_t over = static_cast<int32_t>(BrushState::CursorOver);
    const int32_t disabled = static_cast<int32_t>(BrushState::Disabled);

    Render(tile);
    // The checks below read three entries, so a different count stops the test here.
    ASSERT_EQ(recording.drawnBrushes.size(), 3u) << "underlay, icon and overlay; no selected overlay";
    EXPECT_EQ(recording.drawnBrushes[0].brush, recording.FindBrush("Underlay"));
    EXPECT_EQ(recording.drawnBrushes[1].brush, recording.FindBrush("Icon"));
    EXPECT_EQ(recording.drawnBrushes[1].rect, Rect(14, 24, 70, 80));
    EXPECT_EQ(recording.drawnBrushes[2].brush, recording.FindBrush("Overlay"));
    EXPECT_EQ(StateOf("Underlay"), normal);

    Render(tile, Point(40, 40));
    EXPECT_EQ(StateOf("Underlay"), over) << "under the cursor";

    // The selection stays set for the rest of the test. The last render is therefore selected,
    // hovered and not buyable at once, and shows that the disabled state wins over the other two.
    shop.selected = Item("V_Sword");
    Render(tile);
    EXPECT_EQ(StateOf("Underlay"), over) << "selected, without the cursor";
    ASSERT_EQ(recording.BrushesOf("Selected").size(), 1u);

    SetState("V_Sword", false, 300.0f);
    Render(tile, Point(40, 40));
    EXPECT_EQ(StateOf("Icon"), disabled) << "what cannot be bought is disabled, selected or hovered";
    EXPECT_EQ(StateOf("Selected"), disabled) << "and still marked";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

// The time left is the fraction times the whole cooldown of 120 seconds. 0.75 gives 90, shown as
// minutes and seconds, and 0.25 gives 30, shown as seconds alone. The time is drawn before the
// cost, so the price of 100 is the second text.
TEST_F(ItemShopGridBoxTest, ACooldownSweepsTheIconWithTheTimeLeftInMinutesFromOneMinuteUp)
{
    OutputCapture capture;
    ItemShopGridBoxItem& tile = Tile("V_Sword");
    shop.cooldownTime = 120.0f;
    SetState("V_Sword", true, 100.0f, 0.75f);
    Render(tile);
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{" 1:30", "100"}));
    SetState("V_Sword", true, 100.0f, 0.25f);
    Render(tile);
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"30", "100"}));
    // A fraction past the whole cooldown is taken as the whole.
    SetState("V_Sword", true, 100.0f, 3.0f);
    // Without the limit, 3.0 would give 360 seconds. The text stays at the two minutes of the
    // whole cooldown.
    Render(tile);
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{" 2:00", "100"}));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ItemShopGridBoxTest, AnUnknownGainTypeLeavesTheCostOutAndAnInvalidIndexDrawsNothing)
{
    // The definition is reached through a const pointer and changed in place. The purchase type is
    // put back below before the invalid tile is tried.
    IItemDef& def = const_cast<IItemDef&>(*Item("V_Sword")->IItem()->Def());
    def.gainType = ItemGainType::Invalid;
    {
        OutputCapture capture;
        // This capture has a block of its own, so its single report is not mixed with those of the
        // invalid index.
        Render(Tile("V_Sword"));
        EXPECT_TRUE(recording.TextStrings().empty());
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
    }
    def.gainType = ItemGainType::Purchase;
    OutputCapture capture;
    // This tile is a local one without an area. It draws no brush and selects nothing, yet it
    // still reports the release as handled.
    ItemShopGridBoxItem invalid(grid, -1);
    Render(invalid);
    EXPECT_TRUE(recording.drawnBrushes.empty());
    EXPECT_TRUE(invalid.OnMouseButtonReleased(Mouse(MouseButton::Left, Point(30, 40)))) << "still handled";
    EXPECT_TRUE(shop.selections.empty());
    EXPECT_FALSE(capture.Asserts().empty());
    EXPECT_EQ(capture.Asserts()[0], "itemDefIndex != -1");
}

TEST_F(ItemShopGridBoxTest, AReleaseSelectsARightReleaseOrDoubleClickBuysAndAPressInTheFrontEndStartsADrag)
{
    OutputCapture capture;
    ItemShopGridBoxItem& tile = Tile("V_Potion");
    Entity* potion = Item("V_Potion");
    EXPECT_TRUE(tile.OnMouseButtonPressed(Mouse(MouseButton::Left, Point(30, 40))));
    // The press counts as handled in the HUD as well, so the return value does not tell whether a
    // drag was recorded.
    EXPECT_EQ(shop.drag._item, nullptr) << "no drag in the HUD";
    EXPECT_TRUE(tile.OnMouseButtonReleased(Mouse(MouseButton::Left, Point(30, 40))));
    ASSERT_EQ(shop.selections.size(), 1u);
    EXPECT_EQ(shop.selections[0].item, potion);
    // Both numbers are -1 because the item was picked from the grid, neither from an owned slot
    // nor from a node of the recipe tree.
    EXPECT_EQ(shop.selections[0].ownedSlot, -1);
    EXPECT_EQ(shop.selections[0].recipeNode, -1);
    EXPECT_TRUE(tile.OnMouseButtonReleased(Mouse(MouseButton::Right, Point(30, 40))));
    EXPECT_TRUE(tile.OnMouseDoubleClicked(Mouse(MouseButton::Left, Point(30, 40))));
    EXPECT_TRUE(tile.OnMouseDoubleClicked(Mouse(MouseButton::Right, Point(30, 40))));
    // Three calls lead to two purchases, so one of the two double clicks is handled without buying
    // anything.
    EXPECT_EQ(shop.purchases, (std::vector<Entity*>{potion, potion}));
    EXPECT_EQ(shop.selections.size(), 1u);

    shop.context = ShopWindowContext::FrontEnd;
    // A value other than -1 is put in beforehand, so the check below proves that the press resets
    // the source and does not merely leave it alone.
    shop.drag.sourceGuide = 2;
    EXPECT_TRUE(tile.OnMouseButtonPressed(Mouse(MouseButton::Right, Point(30, 40))));
    EXPECT_EQ(shop.drag._item, nullptr) << "only the left button";
    EXPECT_TRUE(tile.OnMouseButtonPressed(Mouse(MouseButton::Left, Point(30, 40))));
    EXPECT_EQ(shop.drag._item, potion);
    EXPECT_EQ(shop.drag.sourceGuide, -1);
    EXPECT_EQ(shop.drag.sourceSlot, -1);
    EXPECT_EQ(shop.drag.pressPosition, Point(30, 40));
    // A press only records the item and the position. The drag itself has not begun at this point.
    EXPECT_FALSE(shop.drag.isDragging);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ItemShopGridBoxTest, TheGridMakesATileNamedItemPerDefinitionIndexAndRefusesATag)
{
    // One capture spans both creations, so the exact list at the end also shows that the creation
    // without a tag reports nothing.
    OutputCapture capture;
    Window* tile = grid.CreateItemWindow(DefIndex("V_Sword"), 0, nullptr);
    ASSERT_NE(tile, nullptr);
    EXPECT_STREQ(tile->Name(), "item");
    // The cast relies on the grid creating its windows as this tile type.
    EXPECT_EQ(static_cast<ItemShopGridBoxItem*>(tile)->GetProxyItem(), Item("V_Sword"));
    grid.DestroyItemWindow(*tile);
    int32_t tag = 0;
    // A tag is reported, but a window is still returned, and it has to be handed back to the grid
    // like the first one.
    grid.DestroyItemWindow(*grid.CreateItemWindow(DefIndex("V_Sword"), 0, &tag));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"tagPtr == NULL"});
}

// The shop's recipe tree on the recipe test items: a table of layouts (the nodes in pre-order with
// their levels and owned marks, the arrow pieces, the reports), the exact places of a parent of
// three with its bar and drops and of the upgrade arrow, broken data laid out as far as it fits,
// the cost text and the states drawn, the selection kept across a rebuild on the game signals, and
// what presses, releases and double clicks ask of the shop in each place.
#include "Game/Window/Hud/ShopWindow/ItemPrerequisitesWindow.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Core/GameSignal.h"
#include "Support/OutputCapture.h"
#include "Support/RecipeItemWorld.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedStringSystem.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

// Moves just the left and top edges of the whole-area layout. With (100, 10) in the tree's area of
// 400 by 300, the root node's corner is at (100, 10), and the expected rectangles below count from
// there.
WindowLayout TopLeftLayout(int32_t left, int32_t top)
{
    WindowLayout layout = WholeAreaLayout();
    layout.margins.left = left;
    layout.margins.top = top;
    return layout;
}

// Drives the tree directly, without a root window. The constructor gives it a layout of round
// numbers, SetItem builds the nodes and arrows, and the tests then read these back, render them
// into a recorder or hand them mouse events.
class ItemPrerequisitesWindowTest : public RecipeItemWorld
{
protected:
    static constexpr const char* kBrushes[] = {"Icon", "Normal",  "Owned",    "Top",     "Bottom",
                                               "Bar",  "Upgrade", "Selected", "Underlay"};

    // The tree is already constructed when this body runs, so its definition is filled in place.
    // The tests call SetItem afterwards, and that is when nodes and arrows are computed from these
    // values.
    ItemPrerequisitesWindowTest()
    {
        ItemPrerequisitesWindowDef& def = tree.GetDef();
        def.rootItemLayout = TopLeftLayout(100, 10);
        def.itemAreaSize = Point(40, 40);
        def.verticalStride = 60;
        def.verticalArrowWidth = 4;
        def.horizontalArrowHeight = 2;
        // Equal to the width of a vertical arrow, so the bar ends flush with the outer edges of
        // the outer drops instead of at their centres.
        def.horizontalArrowWidthAdjust = 4;
        // Measured from left edge to left edge. A base at 100 puts its upgrade at 180, and with
        // nodes 40 wide a gap of 40 is left for the arrow.
        def.transformationUpgradeItemHorizontalStride = 80;
        def.transformationUpgradeItemArrowVerticalOffset = 3;
        def.itemIconLayout = WholeAreaLayout();
        def.itemPurchasedOverlayLayout = WholeAreaLayout();
        def.itemSelectedOverlayLayout = WholeAreaLayout();
        def.itemTextLayout = WholeAreaLayout();
        def.verticalArrowTopIcon.SetName("Top");
        def.verticalArrowBottomIcon.SetName("Bottom");
        def.horizontalArrowIcon.SetName("Bar");
        def.upgradeArrowIcon.SetName("Upgrade");
        def.selectedItemOverlay.SetName("Selected");
        def.underlay.SetName("Underlay");
        def.upgradeTransformationCostText.SetId("R_Transform");
        def.remainingCostColor = Color(1.0f, 0.8f, 0.2f, 1.0f);
        def.satisfiedCostColor = Color(0.2f, 1.0f, 0.2f, 1.0f);
        for (int32_t level = 0; level < ItemPrerequisitesWindowDef::kLevelCount; ++level)
        {
            // The third level is spaced at half the stride of the others. Two components start at
            // -30 with a stride of 60 but at -15 with a stride of 30.
            const int32_t stride = level == 2 ? 30 : 60;
            for (int32_t count = 1; count <= ItemPrerequisitesWindowDef::kMaxOffsetsPerLevel; ++count)
            {
                ItemLayoutOffset& offset = def.layoutOffsets[level].PushBack();
                offset.leftOffset = -(stride * (count - 1)) / 2;
                offset.horizontalStride = stride;
            }
        }
        // These two overlays come from the shop's common item looks and not from the tree's own
        // definition.
        shop.itemCommonDef.normalOverlay.SetName("Normal");
        shop.itemCommonDef.ownedOverlay.SetName("Owned");
        tree.SetArea(Rect(0, 0, 400, 300));
        // The key has to match the id given to the upgrade cost text above, as the cost test
        // expects the table's text to be drawn.
        strings.LoadTable({{"R_Transform", "Transform"}});
        for (const char* name :
             {"R_Three", "R_L1", "R_L2", "R_Mid", "R_One", "R_Half", "R_Tenth", "R_Base", "R_Upgraded"})
            ItemDef(name).icon.SetName("Icon");
    }
    // The nodes are dropped while the test items and the shop of the base class still exist, since
    // members and base are destroyed only after this body.
    ~ItemPrerequisitesWindowTest() override { tree.Clear(); }

    // Names are listed in the order in which the tree stores its nodes, so a comparison checks the
    // walk's order as well as its content.
    Names NodeNames() const
    {
        Names names;
        for (const ItemPrerequisitesWindow::ItemLayoutInfo& node : tree.Nodes())
            names.push_back(node.proxyItem->Def()->entityDefId.GetName());
        return names;
    }
    // Each node gives two characters, its level and its mark. "0-1+" is a root followed by one
    // covered component.
    std::string Marks() const
    {
        std::string marks;
        for (const ItemPrerequisitesWindow::ItemLayoutInfo& node : tree.Nodes())
            marks += std::to_string(node.recursionLevel) + (node.satisfied ? "+" : "-");
        return marks;
    }
    // The default cursor lies off the nodes, so a test sees the hovered state only when it passes
    // a point. Each call starts a new recording, and what it captured can be read until the next
    // one.
    void Render(const Point& cursor = Point(-1, -1))
    {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        context.cursorX = cursor.x;
        context.cursorY = cursor.y;
        tree.OnRender(context);
        recording.Finish();
    }
    static MouseButtonEvent Mouse(MouseButton button, const Point& cursor)
    {
        MouseButtonEvent event;
        event.button = button;
        event.cursorX = cursor.x;
        event.cursorY = cursor.y;
        return event;
    }

    ScopedStringSystem strings;
    // Members are destroyed in reverse order, so the tree below goes before the recorder and the
    // string system.
    RecordingPainter recording{std::vector<std::string>(std::begin(kBrushes), std::end(kBrushes))};
    ItemPrerequisitesWindow tree{shop};
};
} // namespace

// The marks are worked out by SetItem from the shop's owned list, so each case fills that list
// before it selects the item.
TEST_F(ItemPrerequisitesWindowTest, TheTreeIsLaidOutInPreOrderWithOwnedCopiesMatchedGreedily)
{
    struct Case
    {
        const char* title;
        const char* selected;
        std::vector<const char*> owned;
        Names nodes;
        // Each node's level, then "+" when an owned copy covers it.
        const char* marks;
        // A parent with one component needs a stem and a drop, which makes 2. With three
        // components it needs a stem, a bar and three drops, and R_Mid's own stem and drop bring
        // R_Three to 7. An upgrade pair is joined by a single arrow.
        int32_t arrowPieces;
    };
    // The two R_Three cases with owned items show how copies are spent. An owned R_Mid also covers
    // the R_L1 below it, which leaves the owned R_L1 for the node directly under the root. Without
    // R_Mid, the single R_L1 goes to the deeper node, although the other one comes first in
    // pre-order.
    const Case cases[] = {
        {"one component", "R_One", {}, {"R_One", "R_L2"}, "0-1-", 2},
        {"three components", "R_Three", {}, {"R_Three", "R_L1", "R_Mid", "R_L1", "R_L2"}, "0-1-1-2-1-", 7},
        {"a selected upgrade shows its base", "R_Upgraded", {}, {"R_Base", "R_Upgraded"}, "0-0-", 1},
        {"a base shows its upgrade", "R_Base", {}, {"R_Base", "R_Upgraded"}, "0-0-", 1},
        {"two future items show none", "R_Fork", {}, {"R_Fork"}, "0-", 0},
        {"an owned intermediate covers its subtree with one copy",
         "R_Three",
         {"R_Mid", "R_L1"},
         {"R_Three", "R_L1", "R_Mid", "R_L1", "R_L2"},
         "0-1+1+2+1-",
         7},
        {"one owned copy of a twice used leaf marks the deeper node",
         "R_Three",
         {"R_L1"},
         {"R_Three", "R_L1", "R_Mid", "R_L1", "R_L2"},
         "0-1-1-2+1-",
         7},
        {"an owned root is never marked", "R_One", {"R_One"}, {"R_One", "R_L2"}, "0-1-", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        // A new capture for each case keeps a report from one case out of the next.
        OutputCapture capture;
        shop.owned.clear();
        for (const char* name : c.owned)
            shop.owned.push_back(Item(name));
        // An index of -1 names no node, and the selection then falls on the root, as the check for
        // index 0 shows.
        tree.SetItem(Item(c.selected), -1);
        EXPECT_EQ(NodeNames(), c.nodes);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(tree.ArrowPieces().Count(), c.arrowPieces);
        EXPECT_EQ(tree.SelectedIndex(), 0);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
    }
}

// The gap between two rows is 60 - 40 = 20 and is split in half. Below the root, which ends at 50,
// the stem runs from 50 to 60 and the drops from 60 to 70, with the bar of height 2 centred on 60.
// The root's centre is at x = 120, so an arrow of width 4 covers 118 to 122.
TEST_F(ItemPrerequisitesWindowTest, ComponentsSitAtTheirLevelsOffsetsJoinedByAStemABarAndDrops)
{
    tree.SetItem(Item("R_Three"), -1);
    // A wrong count has to stop the test here, because the loop below indexes five nodes.
    ASSERT_EQ(tree.Nodes().Count(), 5);
    // In pre-order the fourth rectangle belongs to R_Mid's component, one row further down, and
    // the root's third component comes last. The first row starts at 100 - 60, 100 and 100 + 60.
    const std::vector<Rect> nodes = {Rect(100, 10, 140, 50), Rect(40, 70, 80, 110), Rect(100, 70, 140, 110),
                                     Rect(100, 130, 140, 170), Rect(160, 70, 200, 110)};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(tree.Nodes()[i].area, nodes[i]) << i;
    // The root's stem, its bar (120 wide plus the adjustment, centred between the outer drops), its
    // three drops, then the middle component's stem and drop.
    const std::vector<Rect> arrows = {Rect(118, 50, 122, 60),  Rect(58, 59, 182, 61),  Rect(58, 60, 62, 70),
                                      Rect(118, 60, 122, 70),  Rect(178, 60, 182, 70), Rect(118, 110, 122, 120),
                                      Rect(118, 120, 122, 130)};
    ASSERT_EQ(tree.ArrowPieces().Count(), 7);
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(tree.ArrowPieces()[i].area, arrows[i]) << i;
    // Pieces are stored in drawing order for each parent, stem first, so index 1 is the root's
    // bar.
    EXPECT_EQ(tree.ArrowPieces()[1].brush, &tree.GetDef().horizontalArrowIcon);

    tree.SetItem(Item("R_Upgraded"), -1);
    ASSERT_EQ(tree.Nodes().Count(), 2);
    // The upgrade stands beside its base on the same row, 80 to the right. The centre line is at y
    // = 30, and the offset of 3 moves it to 33, so the arrow of height 2 covers 32 to 34.
    EXPECT_EQ(tree.Nodes()[1].area, Rect(180, 10, 220, 50));
    // Between the two nodes (140 to 180) on their centre line moved down by the offset.
    EXPECT_EQ(tree.ArrowPieces()[0].area, Rect(140, 32, 180, 34));
    EXPECT_EQ(tree.ArrowPieces()[0].brush, &tree.GetDef().upgradeArrowIcon);
}

// The expected report is the text of the condition that failed. Comparing the whole list also
// proves that the tree reports once and then stops, rather than once for each node that does not
// fit.
TEST_F(ItemPrerequisitesWindowTest, BrokenDataIsLaidOutAsFarAsItFitsAfterOneReport)
{
    struct Case
    {
        const char* title;
        const char* selected;
        int32_t nodes;
        const char* report;
    };
    // The three rows reach different limits. A chain that is too deep keeps one node on each of
    // its three levels, a recipe that is too large is cut at the node limit, and a parent with too
    // many components keeps none of them.
    const Case cases[] = {
        {"four levels", "R_D0", 3, "childRecursionLevel < MaxRecursionLevel"},
        {"fourteen nodes", "R_Big", ItemPrerequisitesWindow::kMaxNodeCount, "CanPushBack()"},
        {"five components", "R_Wide", 1, "IsIndexValid(i)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        OutputCapture capture;
        tree.SetItem(Item(c.selected), -1);
        EXPECT_EQ(tree.Nodes().Count(), c.nodes);
        EXPECT_LE(tree.ArrowPieces().Count(), ItemPrerequisitesWindow::kMaxArrowPieceCount);
        EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{c.report}));
    }

    // An item among its own components: the walk stops at the third level.
    IItemDef& one = ItemDef("R_One");
    // R_One now needs R_L2 and itself. The walk places both at level 1, places both again at level
    // 2 under the inner R_One, and refuses to go on to level 3, which gives five nodes and one
    // report.
    one.itemPrerequisites.ids.PushBack(Item("R_One")->Def()->entityDefId);
    {
        OutputCapture capture;
        tree.SetItem(Item("R_One"), -1);
        EXPECT_EQ(NodeNames(), (Names{"R_One", "R_L2", "R_One", "R_L2", "R_One"}));
        EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"childRecursionLevel < MaxRecursionLevel"}));
    }
    // The definition was edited in place, so the extra component is taken off again before
    // anything else uses it.
    one.itemPrerequisites.ids.PopBack();

    // A level whose list places fewer components than a parent has places none of them.
    tree.GetDef().layoutOffsets[1].PopBack();
    // The list is picked by the components' level, so R_Three at level 0 depends on list 1. The
    // two removed entries are those for the largest counts, and the one for three components is
    // among them.
    tree.GetDef().layoutOffsets[1].PopBack();
    OutputCapture capture;
    tree.SetItem(Item("R_Three"), -1);
    EXPECT_EQ(NodeNames(), (Names{"R_Three"}));
    EXPECT_EQ(tree.ArrowPieces().Count(), 0);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"IsIndexValid(i)"}));
}

// The texts are drawn in node order, so the joined string gives the root's cost first. R_One shows
// 130 for itself and 50 for its component.
TEST_F(ItemPrerequisitesWindowTest, CostsAreRoundedHalvesUpOwnedNodesAreDisabledAndTheFrontEndShowsNoCost)
{
    struct Case
    {
        const char* item;
        const char* text;
    };
    // The upgrade transformation's base comes first with its price, the components' prices count.
    const Case cases[] = {{"R_Half", "1"}, {"R_Tenth", "0"}, {"R_Upgraded", "200,Transform"}, {"R_One", "130,50"}};
    for (const Case& c : cases)
    {
        // The item is set anew for each case because the tree keeps its nodes until it is rebuilt.
        tree.SetItem(Item(c.item), -1);
        Render();
        std::string texts;
        for (const std::string& text : recording.TextStrings())
            texts += (texts.empty() ? "" : ",") + text;
        EXPECT_EQ(texts, c.text) << c.item;
    }

    Give("R_L2");
    Own({"R_L2"});
    tree.SetItem(Item("R_One"), -1);
    // The point lies inside the root node, which covers (100, 10) to (140, 50), so the root is
    // hovered while its component is not.
    Render(Point(110, 20));
    // The 50 of the owned R_L2 comes off the root's 130 and leaves 80. The component's own node
    // still shows its full price.
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"80", "50"})) << "the root less its owned part";
    const std::vector<RecordingPainter::DrawnBrush> icons = recording.BrushesOf("Icon");
    // Icons are recorded in node order, so index 0 is the root and index 1 is R_L2.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].state, static_cast<int32_t>(BrushState::CursorOver)) << "under the cursor";
    EXPECT_EQ(icons[1].state, static_cast<int32_t>(BrushState::Disabled)) << "owned";
    EXPECT_EQ(recording.BrushesOf("Owned").size(), 1u);
    // No node was asked for, so the one ring belongs to the root. The single stem shows that a
    // leaf draws no arrow.
    EXPECT_EQ(recording.BrushesOf("Selected").size(), 1u);
    EXPECT_EQ(recording.BrushesOf("Top").size(), 1u);

    // The front end has neither a player nor owned items, so the context, the player and the list
    // change together before the tree is rebuilt.
    shop.context = ShopWindowContext::FrontEnd;
    shop.activePlayer = nullptr;
    shop.owned.clear();
    tree.SetItem(Item("R_One"), -1);
    Render();
    EXPECT_TRUE(recording.TextStrings().empty());
    EXPECT_TRUE(recording.BrushesOf("Owned").empty());
}

// Changing the shop's owned list does not touch the nodes already built. The marks stay as they
// were until a signal makes the tree rebuild, so the checks come after each signal.
TEST_F(ItemPrerequisitesWindowTest, TheSelectionIsKeptAcrossRebuildsOnTheInventoryAndDefinitionSignals)
{
    OutputCapture capture;
    tree.SetItem(Item("R_Three"), -1);
    // Index 3 is the R_L1 below R_Mid. A selection away from the root shows that a rebuild
    // restores the index instead of falling back to 0.
    tree.SetItem(Item("R_Three"), 3);
    EXPECT_EQ(tree.SelectedIndex(), 3);
    EXPECT_EQ(tree.RootItem(), Item("R_Three"));

    Own({"R_L1"});
    GameSignal inventory(GameSignalType::PlayerItemsChanged);
    inventory.itemsChangedKind = 2;
    tree.OnSignal(inventory);
    EXPECT_EQ(Marks(), "0-1-1-2-1-") << "a glyph change rebuilds nothing";
    inventory.itemsChangedKind = 1;
    // Kind 1 is the change that rebuilds. The one owned R_L1 now marks node 3, and the selection
    // is still on that node.
    tree.OnSignal(inventory);
    EXPECT_EQ(Marks(), "0-1-1-2+1-");
    EXPECT_EQ(tree.SelectedIndex(), 3);
    shop.owned.clear();
    // Loading the definitions rebuilds the tree too, and with the owned list empty the mark
    // disappears again.
    tree.OnSignal(GameSignal(GameSignalType::EntityDefsLoaded));
    EXPECT_EQ(Marks(), "0-1-1-2-1-");
    EXPECT_EQ(tree.SelectedIndex(), 3);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());

    // A signal the tree has no case for ends in one assertion. The same capture was checked just
    // before, so the report can only come from this call.
    tree.OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false"}));

    // Without an item there are no nodes, so the selected index has to go to -1 and not to 0.
    tree.SetItem(nullptr, -1);
    EXPECT_EQ(tree.Nodes().Count(), 0);
    EXPECT_EQ(tree.SelectedIndex(), -1);
}

TEST_F(ItemPrerequisitesWindowTest, AClickSelectsTheNodeARightClickOrDoubleClickBuysAndAFrontEndPressDrags)
{
    tree.SetItem(Item("R_Three"), -1);
    // This point lies in node 2, which covers (100, 70) to (140, 110).
    const Point mid(110, 80);
    EXPECT_TRUE(tree.OnMouseButtonReleased(Mouse(MouseButton::Left, mid)));
    ASSERT_EQ(shop.selections.size(), 1u);
    EXPECT_EQ(shop.selections[0].item, Item("R_Mid"));
    EXPECT_EQ(shop.selections[0].ownedSlot, -1);
    // The request carries the node's index as well as the item, because the same item can stand in
    // the tree more than once. The owned slot is -1, since the click did not come from an owned
    // item.
    EXPECT_EQ(shop.selections[0].recipeNode, 2);
    EXPECT_TRUE(tree.OnMouseButtonReleased(Mouse(MouseButton::Right, mid)));
    // The double click lands on node 1, which starts at (40, 70), so the list of purchases shows
    // two different items in the order of the calls.
    EXPECT_TRUE(tree.OnMouseDoubleClicked(Mouse(MouseButton::Left, Point(45, 75))));
    EXPECT_EQ(shop.purchases, (std::vector<Entity*>{Item("R_Mid"), Item("R_L1")}));
    EXPECT_TRUE(tree.OnMouseButtonReleased(Mouse(MouseButton::Left, Point(5, 5)))) << "handled off the nodes";
    EXPECT_TRUE(tree.OnMouseButtonReleased(Mouse(MouseButton::Left, Point(140, 80)))) << "right edge excluded";
    // Neither the purchases nor the two releases off the nodes added a selection. A node covers x
    // from 100 up to but not including 140.
    EXPECT_EQ(shop.selections.size(), 1u);

    EXPECT_TRUE(tree.OnMouseButtonPressed(Mouse(MouseButton::Left, mid)));
    EXPECT_EQ(shop.drag._item, nullptr) << "the HUD records no drag";
    // The same press is repeated with only the context changed, so the recorded drag depends on
    // the context alone.
    shop.context = ShopWindowContext::FrontEnd;
    tree.OnMouseButtonPressed(Mouse(MouseButton::Left, mid));
    EXPECT_EQ(shop.drag._item, Item("R_Mid"));
    EXPECT_EQ(shop.drag.sourceGuide, -1);
    EXPECT_EQ(shop.drag.pressPosition, mid);
}

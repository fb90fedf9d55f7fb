// The shop list's rows on the shipped map's match with test items: the row height at the layout
// scale, the stacks one purchase gives (none shown for 1, "5" for 5), the selected row's mark and
// state, the name, the cost's icon and text of a gold and an upgrade-transformation item, the
// consumable overlay, a row without an item, and what presses, releases and double clicks ask of
// the shop in each place.
#include "Game/Window/Hud/ShopWindow/ShopItemListBox.h"

#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/ListBoxItem.h"
#include "Core/Window/WindowRenderContext.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedScreenLibrary.h"
#include "Support/ShopItemViewWorld.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The list's parent, laid out at a scale a test sets.
class ScaledParent : public Window
{
public:
    // Stands in for the windows that would give the list its scale, so a test can change the scale
    // without a screen.
    ScaledParent()
        : Window("ScaledParent")
    {
    }
    float LayoutScale() const override { return scale; }
    float TextScale() const override { return scale; }

    // Read anew on each call, so a change takes effect at the list's next question.
    float scale = 1.0f;
};

class ShopItemListBoxTest : public ShopItemViewWorld
{
protected:
    // Rows 0, 1 and 2 are the sword, the potion and the upgraded sword, and the tests address them
    // by these numbers.
    ShopItemListBoxTest()
    {
        library.Load(systems.Data());
        list.GetDef().style.SetName("Default");
        ShopItemListBoxDef& def = list.GetShopDef();
        def.itemHeight = 40;
        // Each part gets the whole row, since the tests look at what is drawn and in which state,
        // not at where.
        for (WindowLayout* layout : {&def.iconLayout, &def.selectedIconOverlayLayout, &def.stackPerPurchaseLayout,
                                     &def.nameLayout, &def.costIconLayout, &def.costTextLayout})
            *layout = WholeAreaLayout();
        def.selectedIconOverlay.SetName("Selected");
        def.normalItemOverlay.SetName("Normal");
        def.consumableItemOverlay.SetName("Consumable");
        def.goldIcon.SetName("Gold");
        def.upgradeTransformationIcon.SetName("Upgrade");
        def.upgradeTransformationCostText.SetId("V_UpgradeText");
        // The list takes its scale from its parent, so it has to be a child before a test changes
        // the scale.
        parent.AddChild(list);
        // A row carries its item as the definition's index; -1 in that place means no item.
        for (const char* name : {"V_Sword", "V_Potion", "V_Upgraded"})
            list.AddItemWithText(name, DefIndex(name));
    }
    // The list is declared after the parent and is destroyed before it, so it is taken out of the
    // parent first, while both still exist.
    ~ShopItemListBoxTest() override
    {
        parent.RemoveAllChildren();
        library.Teardown();
    }

    // Dereferences without a check, so the index must be that of an existing row.
    ListBoxItem& Row(int32_t index) { return *list.ItemAt(index); }
    // Draws one row by itself. The cursor is put left of the row's area, so a CursorOver state can
    // come only from the selection. Each call starts a new recording, and checks after it see that
    // row alone.
    void Render(int32_t index)
    {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        context.cursorX = -100;
        list.RenderItem(context, Row(index), Rect(0, 0, 300, 40));
        recording.Finish();
    }

    ShippedScreenLibrary library;
    ScaledParent parent;
    ShopItemListBox list{shop};
};
} // namespace

TEST_F(ShopItemListBoxTest, ARowIsItsDefinitionsHeightAtTheLayoutScale)
{
    // The height follows the definition and the scale at the time of the call: 40 at 1.5 gives 60,
    // and 41 gives 61.5, which is cut to 61.
    EXPECT_EQ(list.ItemHeight(Row(0), 300), 40);
    parent.scale = 1.5f;
    EXPECT_EQ(list.ItemHeight(Row(0), 300), 60);
    list.GetShopDef().itemHeight = 41;
    EXPECT_EQ(list.ItemHeight(Row(0), 300), 61) << "truncated";
}

TEST_F(ShopItemListBoxTest, ARowDrawsItsNameStacksPerPurchaseFromTwoAndTheCostOfItsGainType)
{
    OutputCapture capture;
    // The cost of 12.7 is shown as "12": the row cuts the fraction off, whereas the purchase
    // button rounds to the nearest whole.
    SetState("V_Sword", true, 12.7f);
    Render(0);
    // One stack per purchase leaves no number in front of the name; the potion below, with 5, has
    // its number drawn first.
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"Sword", "12"}));
    // An ASSERT, because the three lines after it index the brushes in the order they were drawn.
    ASSERT_EQ(recording.drawnBrushes.size(), 3u) << "icon, gold, overlay";
    EXPECT_EQ(recording.drawnBrushes[0].brush, recording.FindBrush("Icon"));
    EXPECT_EQ(recording.drawnBrushes[1].brush, recording.FindBrush("Gold"));
    EXPECT_EQ(recording.drawnBrushes[2].brush, recording.FindBrush("Normal"));

    Render(1);
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"5", "Potion", "Free"}));
    EXPECT_EQ(recording.BrushesOf("Consumable").size(), 1u);
    EXPECT_TRUE(recording.BrushesOf("Normal").empty());

    Render(2);
    // The definition's upgrade text takes the place of a price, and its icon the place of the gold
    // icon.
    EXPECT_EQ(recording.TextStrings(), (std::vector<std::string>{"Great sword", "Transform"}));
    EXPECT_EQ(recording.BrushesOf("Upgrade").size(), 1u);
    EXPECT_TRUE(recording.BrushesOf("Gold").empty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopItemListBoxTest, TheListsSelectedRowIsMarkedAndOverUnlessItCannotBeBought)
{
    OutputCapture capture;
    Render(0);
    EXPECT_TRUE(recording.BrushesOf("Selected").empty());
    EXPECT_EQ(StateOf("Icon"), static_cast<int32_t>(BrushState::Normal));
    // Only the list's own selection may mark a row, so an item selected in the shop has to leave
    // this one as it was.
    shop.selected = Item("V_Potion");
    Render(0);
    EXPECT_EQ(StateOf("Icon"), static_cast<int32_t>(BrushState::Normal)) << "the shop's selection is not the row's";
    list.SelectIndex(0);
    Render(0);
    EXPECT_EQ(recording.BrushesOf("Selected").size(), 1u);
    EXPECT_EQ(StateOf("Icon"), static_cast<int32_t>(BrushState::CursorOver));
    // Not being able to buy outranks being selected for the icon's state, yet the selection mark
    // stays.
    SetState("V_Sword", false, 100.0f);
    Render(0);
    EXPECT_EQ(StateOf("Icon"), static_cast<int32_t>(BrushState::Disabled));
    EXPECT_EQ(recording.BrushesOf("Selected").size(), 1u);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopItemListBoxTest, AReleaseSelectsARightReleaseOrDoubleClickBuysAndAPressInTheFrontEndStartsADrag)
{
    OutputCapture capture;
    Entity* potion = Item("V_Potion");
    // The same press is made again at the end in the front end; here, in the HUD, it must leave
    // the drag empty.
    list.OnItemPressed(Mouse(MouseButton::Left, Point(12, 34)), 1);
    EXPECT_EQ(shop.drag._item, nullptr) << "no drag in the HUD";
    list.OnItemReleased(Mouse(MouseButton::Left, Point(12, 34)), 1);
    ASSERT_EQ(shop.selections.size(), 1u);
    EXPECT_EQ(shop.selections[0].item, potion);
    // A selection made from the list belongs to no owned slot and to no recipe node, so both are
    // -1.
    EXPECT_EQ(shop.selections[0].ownedSlot, -1);
    EXPECT_EQ(shop.selections[0].recipeNode, -1);
    // Three events and two purchases: the right release and the left double click buy, and the
    // right double click adds nothing.
    list.OnItemReleased(Mouse(MouseButton::Right, Point(12, 34)), 1);
    list.OnItemDoubleClicked(Mouse(MouseButton::Left, Point(12, 34)), 1);
    list.OnItemDoubleClicked(Mouse(MouseButton::Right, Point(12, 34)), 1);
    EXPECT_EQ(shop.purchases, (std::vector<Entity*>{potion, potion}));

    // The place is asked of the shop at the time of the press, so switching it here is enough for
    // the same list to start a drag.
    shop.context = ShopWindowContext::FrontEnd;
    list.OnItemPressed(Mouse(MouseButton::Left, Point(12, 34)), 1);
    EXPECT_EQ(shop.drag._item, potion);
    EXPECT_EQ(shop.drag.sourceGuide, -1);
    // The drag keeps the point where the button went down.
    EXPECT_EQ(shop.drag.pressPosition, Point(12, 34));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ShopItemListBoxTest, ARowWithoutAnItemIsReportedAndDrawsOnlyItsUnderlay)
{
    // Becomes row 3, after the three rows the fixture adds.
    list.AddItemWithText("none", -1);
    OutputCapture capture;
    Render(3);
    EXPECT_TRUE(recording.drawnBrushes.empty());
    // Exactly one assert is expected, and the row is then left without any recorded brush.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"tag0 != -1"});
}

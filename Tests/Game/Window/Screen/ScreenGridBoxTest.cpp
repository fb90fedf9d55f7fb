// The styled grid box on the screen test bed: items placed in rows by the style's offset, stride
// and size, the fifth of four to a row opening the second row, clearing and refilling from row 0,
// releases on items that may or may not be selected, a style without items per row, and the wheel
// passed to the inner list box.
#include "Game/Window/Screen/ScreenGridBox.h"

#include "Core/Window/ListBoxItem.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Game/Window/Screen/ScreenGridBoxItem.h"
#include "Game/Window/Screen/ScrollListBoxWithWheel.h"
#include "Support/OutputCapture.h"
#include "Support/ScreenTestBed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The number is written as given, so 0 yields a style with no items per row. With the grid's
// corner at (100, 100), column c of row r starts at x = 100 + 5 + 50c and y = 100 + 6 + 60r, and
// an item is 40 wide and high.
std::vector<std::string> GridBoxStyleFile(int32_t perRow)
{
    return {"styleCount 1",
            "style",
            "\tid \"Cells\"",
            "\tmaxItemsPerRow " + std::to_string(perRow),
            "\titemTopLeftOffset 5, 6",
            "\titemSize 40, 40",
            "\titemStride 50",
            "\trowHeight 60",
            "\tscrollBarWidth 10",
            "\tscrollBarMinThumbHeight 0",
            "\tscrollBarThumbIconHeight 0",
            "\tscrollBarUnderlay \"\"",
            "\tscrollBarThumbUnderlay \"\"",
            "\tscrollBarThumbIcon \"\"",
            "\titemContainerMargins 0, 0, 0, 0"};
}

// A grid at (100, 100, 400, 220): two rows of 60 in view.
std::vector<std::string> GridBoxFile()
{
    return {"layout", "\tanchors 1, 1, 0, 0", "\tmargins 100, 100, 0, 0", "\tsize 300, 120", "style \"Cells\""};
}

// Item windows that can be selected, named by the index they were made for; each deletion logged.
class TestGridBox : public ScreenGridBox
{
public:
    TestGridBox()
        : ScreenGridBox("Grid")
    {
    }
    // Clearing has to happen here: once the base destructor runs, the override of
    // DestroyItemWindow below can no longer be reached by a virtual call, and the items would be
    // neither logged nor deleted by it.
    ~TestGridBox() override { ClearItems(); }
    Window* CreateItemWindow(int32_t index, int32_t, void*) override
    {
        // Each string has its own allocation, so the pointer given to the item stays good while
        // the vector grows. Short strings held directly in the vector could move their characters
        // when it reallocates.
        names.push_back(std::make_unique<std::string>("Item" + std::to_string(index)));
        return new ScreenGridBoxItem(names.back()->c_str(), *this);
    }
    void DestroyItemWindow(Window& window) override
    {
        // By the time the grid hands a window over it must already be out of its row. Deleting it
        // is this class's job, and its name is read before that.
        EXPECT_EQ(nullptr, window.Parent());
        destroyed.emplace_back(window.Name());
        delete &window;
    }

    std::vector<std::unique_ptr<std::string>> names;
    std::vector<std::string> destroyed;
};

class ScreenGridBoxTest : public ::testing::Test
{
protected:
    // Called by each test rather than by the fixture's constructor, because the items per row
    // differ between tests.
    void Load(int32_t perRow)
    {
        bed.WriteLibrary(ScreenStyleComponentType::GridBox, GridBoxStyleFile(perRow));
        bed.bed.WriteWindowFile("TestGrid", GridBoxFile());
        grid.RegisterDef(bed.bed.Registrations(), "TestGrid");
        bed.bed.Attach(grid);
        bed.bed.LoadAllDefs();
    }
    void AddItems(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            // Appending at the current count makes the name, the index passed and the position
            // returned agree. The ASSERT leaves only this helper when it fails, so the calling
            // test still runs on.
            const int32_t index = grid.ItemCount();
            ASSERT_EQ(index, grid.AddItem(index, -1, nullptr));
        }
    }

    OutputCapture output;
    // Members are destroyed in reverse order: the bed goes first, then the grid, which clears its
    // items while the output capture is still there.
    TestGridBox grid;
    ScreenTestBed bed{{}};
};
} // namespace

TEST_F(ScreenGridBoxTest, TheFifthOfFourToARowOpensTheSecondRowAtTheFirstPlace)
{
    Load(4);
    AddItems(5);
    ListBox& list = grid.InnerListBox();
    EXPECT_EQ(grid.Area(), list.Area());
    ASSERT_EQ(2, list.ItemCount());
    // A row's list item carries the row number as its data: item 4 of four to a row gives 4 / 4 =
    // 1.
    EXPECT_EQ(1, list.ItemAt(1)->data);
    EXPECT_STREQ("InternalListBox", list.Name());
    EXPECT_STREQ("InternalListBoxRow", list.ItemAt(1)->proxyWindow->Name());
    EXPECT_EQ(Rect(105, 106, 145, 146), grid.ItemAt(0)->Area());
    EXPECT_EQ(Rect(255, 106, 295, 146), grid.ItemAt(3)->Area());
    // Item 4 is back in column 0, one row down: x = 100 + 5 = 105, y = 100 + 6 + 60 = 166.
    EXPECT_EQ(Rect(105, 166, 145, 206), grid.ItemAt(4)->Area());
    EXPECT_EQ(list.ItemAt(1)->proxyWindow, grid.ItemAt(4)->Parent());
    EXPECT_FALSE(list.IsScrollBarShown());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenGridBoxTest, ClearingDeletesTheItemsAndRefillingStartsAgainAtRowZero)
{
    Load(4);
    AddItems(6);
    grid.ClearItems();
    EXPECT_EQ((std::vector<std::string>{"Item0", "Item1", "Item2", "Item3", "Item4", "Item5"}), grid.destroyed);
    EXPECT_EQ(0, grid.ItemCount());
    EXPECT_EQ(0, grid.InnerListBox().ItemCount());
    // The value returned is the position in the grid, 0 after the clearing, and not the 7 passed
    // in.
    EXPECT_EQ(0, grid.AddItem(7, -1, nullptr));
    ASSERT_EQ(1, grid.InnerListBox().ItemCount());
    EXPECT_EQ(0, grid.InnerListBox().ItemAt(0)->data);
    EXPECT_EQ(Rect(105, 106, 145, 146), grid.ItemAt(0)->Area());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenGridBoxTest, AReleaseSelectsAnItemOnlyWhenTheGridAllowsIt)
{
    Load(4);
    AddItems(3);
    // Item 1 spans x from 155 to 195 and y from 106 to 146, so this point lies on it.
    bed.bed.Click(MouseButton::Left, Point(170, 120));
    EXPECT_EQ(nullptr, grid.SelectedItem());
    grid.SetCanItemBeSelected(true);
    bed.bed.Click(MouseButton::Left, Point(170, 120));
    EXPECT_EQ(grid.ItemAt(1), grid.SelectedItem());
    // The selection must go with the items, or it would point at a deleted window.
    grid.ClearItems();
    EXPECT_EQ(nullptr, grid.SelectedItem());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(ScreenGridBoxTest, AStyleWithoutItemsPerRowIsReportedAndEveryItemGoesToRowZero)
{
    Load(0);
    AddItems(2);
    // One report for each of the two items added; both still get their positions, as AddItems
    // checks.
    EXPECT_EQ((std::vector<std::string>{"style.GridBox().maxItemsPerRow > 0", "style.GridBox().maxItemsPerRow > 0"}),
              output.Asserts());
    EXPECT_EQ(1, grid.InnerListBox().ItemCount());
    EXPECT_EQ(grid.ItemAt(0)->Parent(), grid.ItemAt(1)->Parent());
}

TEST_F(ScreenGridBoxTest, TheWheelScrollsTheInnerListByARowThroughEitherPath)
{
    Load(4);
    // Sixteen items make four rows, 240 high in a view of 120, so the list can scroll by 120 at
    // most.
    AddItems(16);
    ListBox& list = grid.InnerListBox();
    ASSERT_TRUE(list.IsScrollBarShown());
    MouseWheelEvent event;
    event.delta = -1.0f;
    event.cursorX = 150;
    event.cursorY = 150;
    EXPECT_TRUE(grid.OnMouseWheelMoved(event));
    EXPECT_EQ(60, list.GetScrollBar().Value());
    EXPECT_TRUE(ScrollListBoxWithWheel(event, list));
    EXPECT_EQ(120, list.GetScrollBar().Value());
    // The rows in view follow: the third row's first item now at the top.
    EXPECT_EQ(Rect(105, 106, 145, 146), grid.ItemAt(8)->Area());
    // Ten rows up would be 600 from a value of 120; the bar stops at 0.
    event.delta = 10.0f;
    ScrollListBoxWithWheel(event, list);
    EXPECT_EQ(0, list.GetScrollBar().Value());
    EXPECT_TRUE(output.IsClean());
}

// A list box whose items are as high as their data says, without margins, on the window test bed:
// layout and the scroll range, the scroll-bar policies, the items in view, selection and its
// notifications, removal, the refresh bracket, keys, mouse and wheel, and proxy windows of a
// factory attached and detached while the list scrolls.
#include "Core/Window/ListBox.h"

#include "Core/Window/ListBoxItem.h"
#include "Core/Window/ListBoxItemWindowFactory.h"
#include "Core/Window/ListBoxSelectionCallback.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Support/OutputCapture.h"
#include "Support/WindowTestBed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class TestListBox : public ListBox
{
public:
    TestListBox()
        : ListBox("List")
    {
    }
    int32_t ScrollBarWidth() const override { return 10; }
    int32_t MinThumbLength() const override { return 0; }
    void RenderScrollBar(const WindowRenderContext&, ScrollBar&) override { ++scrollBarRenders; }
    int32_t ScrollBarPolicy() const override { return policy; }
    WindowMargins GetItemsMargins() const override { return margins; }
    int32_t ItemHeight(const ListBoxItem& item, int32_t) const override { return item.data; }
    void RenderItem(const WindowRenderContext&, ListBoxItem& item, const Rect&) override
    {
        rendered.push_back(item.data);
    }
    bool ShowsPartiallyVisibleItems() const override { return partial; }
    void OnSelectionChanged() override { ++selectionChanges; }
    void OnItemPressed(const MouseButtonEvent&, int32_t index) override { pressed.push_back(index); }

    int32_t policy = 2;
    bool partial = false;
    WindowMargins margins;
    int32_t scrollBarRenders = 0;
    int32_t selectionChanges = 0;
    std::vector<int32_t> rendered;
    std::vector<int32_t> pressed;
};

class CountingSelection : public ListBoxSelectionCallback
{
public:
    void OnSelectionChanged(ListBox&) override { ++count; }
    int32_t count = 0;
};

// Windows named after their item's data, kept until destroyed.
class ProxyFactory : public ListBoxItemWindowFactory
{
public:
    Window* CreateItemWindow(ListBox&, ListBoxItem& item) override
    {
        names.push_back(std::make_unique<std::string>(std::to_string(item.data)));
        windows.push_back(std::make_unique<Window>(names.back()->c_str()));
        return windows.back().get();
    }
    void DestroyItemWindow(ListBox&, Window& window) override
    {
        EXPECT_EQ(nullptr, window.Parent());
        destroyed.emplace_back(window.Name());
    }

    std::vector<std::unique_ptr<std::string>> names;
    std::vector<std::unique_ptr<Window>> windows;
    std::vector<std::string> destroyed;
};

class ListBoxTest : public testing::Test
{
protected:
    ListBoxTest()
    {
        list.SetSelectionChangedCallback(&selection);
        bed.Attach(list);
        list.SetArea(Rect(100, 100, 300, 150));
    }
    ~ListBoxTest() override { list.ClearItems(); }

    void AddHeights(const std::vector<int32_t>& heights)
    {
        for (int32_t height : heights)
            list.AddItem(height);
    }
    std::vector<std::string> AttachedProxies() const
    {
        std::vector<std::string> names;
        for (const Window* child : list.ItemsWindow().Children())
            names.emplace_back(child->Name());
        return names;
    }
    bool Key(KeyboardKey key, const Point& cursor)
    {
        WindowKeyEvent event;
        event.keyEvent.key = key;
        event.keyEvent.isDown = true;
        event.cursorX = cursor.x;
        event.cursorY = cursor.y;
        return list.OnKeyPressed(event);
    }

    OutputCapture output;
    CountingSelection selection;
    ProxyFactory factory;
    TestListBox list;
    WindowTestBed bed;
};
} // namespace

TEST_F(ListBoxTest, ItemsOfVaryingHeightAreLaidOutAndTheScrollValueClamped)
{
    AddHeights({20, 30, 40});
    EXPECT_EQ(0, list.ItemAt(0)->top);
    EXPECT_EQ(20, list.ItemAt(1)->top);
    EXPECT_EQ(50, list.ItemAt(2)->top);
    EXPECT_EQ(90, list.TotalItemHeight());
    const ScrollBar& bar = list.GetScrollBar();
    EXPECT_EQ(0, bar.MinValue());
    EXPECT_EQ(90, bar.MaxValue());
    EXPECT_EQ(50, bar.ThumbValueSize());
    EXPECT_EQ(50, bar.PageSize());
    list.GetScrollBar().SetValue(100, false);
    EXPECT_EQ(40, bar.Value());

    // The scroll bar takes its width off the right; the items window the rest.
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_EQ(Rect(290, 100, 300, 150), bar.Area());
    EXPECT_EQ(Rect(100, 100, 290, 150), list.ItemsWindow().Area());
    EXPECT_EQ(Rect(100, 110, 290, 150), list.ItemRect(*list.ItemAt(2)));

    // Margins shrink the items window at the layout scale.
    list.margins.left = 5;
    list.margins.top = 4;
    list.SetArea(Rect(100, 100, 300, 150));
    EXPECT_EQ(Rect(105, 104, 290, 150), list.ItemsWindow().Area());
    EXPECT_EQ(46, bar.ThumbValueSize());
    EXPECT_EQ(20, list.WheelSpeed());
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(ListBoxTest, ThePoliciesDecideTheScrollBarAndExactlyTheHeightShowsNone)
{
    list.SetArea(Rect(100, 100, 300, 190));
    AddHeights({20, 30, 40});
    EXPECT_FALSE(list.GetScrollBar().IsVisible());
    EXPECT_EQ(Rect(100, 100, 300, 190), list.ItemsWindow().Area());
    list.SetArea(Rect(100, 100, 300, 189));
    EXPECT_TRUE(list.GetScrollBar().IsVisible());
    EXPECT_EQ(290, list.ItemsWindow().Area().right);
    // The unscaled margins count toward the content.
    list.SetArea(Rect(100, 100, 300, 190));
    list.margins.bottom = 1;
    list.SetArea(Rect(100, 100, 300, 190));
    EXPECT_TRUE(list.GetScrollBar().IsVisible());

    list.policy = 0;
    list.SetArea(Rect(100, 100, 300, 120));
    EXPECT_FALSE(list.GetScrollBar().IsVisible());
    list.policy = 1;
    list.ClearItems();
    list.SetArea(Rect(100, 100, 300, 120));
    EXPECT_TRUE(list.GetScrollBar().IsVisible());
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(ListBoxTest, PartiallyVisibleItemsCountOnlyWhenTheListSaysSo)
{
    AddHeights({20, 30, 40});
    list.GetScrollBar().SetValue(10, false);
    EXPECT_FALSE(list.IsItemInView(0));
    EXPECT_TRUE(list.IsItemInView(1));
    EXPECT_TRUE(list.IsItemInView(2));
    bed.Render();
    EXPECT_EQ((std::vector<int32_t>{30, 40}), list.rendered);
    list.partial = true;
    EXPECT_TRUE(list.IsItemInView(0));
    list.rendered.clear();
    bed.Render();
    EXPECT_EQ((std::vector<int32_t>{20, 30, 40}), list.rendered);
    EXPECT_EQ(2, list.scrollBarRenders);
    // At scroll 40 the view ends at 90: the first item is out, partially or not.
    list.GetScrollBar().SetValue(40, false);
    EXPECT_FALSE(list.IsItemInView(0));
    EXPECT_EQ(1, list.ItemIndexAtPoint(Point(150, 100)));
    EXPECT_EQ(2, list.ItemIndexAtPoint(Point(150, 140)));
}

TEST_F(ListBoxTest, RemovingAnyItemClearsTheSelectionWithOneNotification)
{
    AddHeights({20, 30, 40});
    list.SelectIndex(1);
    EXPECT_EQ(1, selection.count);
    list.RemoveItem(*list.ItemAt(2));
    EXPECT_EQ(-1, list.SelectedIndex());
    EXPECT_EQ(2, selection.count);
    EXPECT_EQ(2, list.selectionChanges);
    EXPECT_EQ(50, list.TotalItemHeight());
    list.RemoveItem(*list.ItemAt(0));
    EXPECT_EQ(2, selection.count);
    EXPECT_EQ(0, list.ItemAt(0)->top);
    EXPECT_EQ(30, list.TotalItemHeight());

    // An item of no list is reported and left as it is.
    ListBoxItem stranger;
    list.RemoveItem(stranger);
    EXPECT_EQ(1, list.ItemCount());
    EXPECT_EQ((std::vector<std::string>{"items.Contains(item)"}), output.Asserts());

    // Without a selection the queries report and answer nothing.
    EXPECT_EQ(-1, list.SelectedItemData());
    EXPECT_STREQ("", list.SelectedItemText());
    EXPECT_EQ(-1, list.SelectedItemDataOrNone());
    EXPECT_EQ(nullptr, list.SelectedItem());
    EXPECT_EQ(3u, output.Asserts().size());
    EXPECT_EQ("HasSelectedItem()", output.Asserts()[1]);

    // A selection left past the end after ClearItems reads as none.
    list.SelectIndex(0);
    list.ClearItems();
    EXPECT_FALSE(list.HasSelectedItem());
    EXPECT_EQ(-1, list.SelectedItemDataOrNone());
}

TEST_F(ListBoxTest, TheRefreshBracketKeepsSelectionAndScrollAndNotifiesOnlyForChangedData)
{
    AddHeights({20, 30, 40});
    list.SelectIndex(2);
    list.GetScrollBar().SetValue(30, false);
    selection.count = 0;

    list.BeginRefreshItems();
    EXPECT_EQ(0, list.ItemCount());
    AddHeights({20, 30, 40});
    list.EndRefreshItems(true);
    EXPECT_EQ(2, list.SelectedIndex());
    EXPECT_EQ(30, list.GetScrollBar().Value());
    EXPECT_EQ(0, selection.count);

    // The same index now holds other data: one notification.
    list.BeginRefreshItems();
    AddHeights({20, 30, 45});
    list.EndRefreshItems(true);
    EXPECT_EQ(2, list.SelectedIndex());
    EXPECT_EQ(1, selection.count);

    // Fewer items than the saved index: cleared, notified once.
    list.BeginRefreshItems();
    AddHeights({20});
    list.EndRefreshItems(true);
    EXPECT_EQ(-1, list.SelectedIndex());
    EXPECT_EQ(2, selection.count);
    EXPECT_EQ(0, list.GetScrollBar().Value());

    // Without keeping, the selection goes silently.
    list.SelectIndex(0);
    list.BeginRefreshItems();
    AddHeights({20});
    list.EndRefreshItems(false);
    EXPECT_EQ(-1, list.SelectedIndex());
    EXPECT_EQ(3, selection.count);
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(ListBoxTest, UpAndDownMoveTheSelectionOnlyUnderTheCursor)
{
    const Point inside(150, 120);
    EXPECT_TRUE(Key(KeyboardKey::Down, inside));
    EXPECT_EQ(-1, list.SelectedIndex());
    AddHeights({20, 30});
    EXPECT_FALSE(Key(KeyboardKey::Up, Point(10, 10)));
    EXPECT_EQ(-1, list.SelectedIndex());
    EXPECT_TRUE(Key(KeyboardKey::Up, inside));
    EXPECT_EQ(0, list.SelectedIndex());
    EXPECT_TRUE(Key(KeyboardKey::Down, inside));
    EXPECT_EQ(1, list.SelectedIndex());
    EXPECT_TRUE(Key(KeyboardKey::Down, inside));
    EXPECT_EQ(1, list.SelectedIndex());
    EXPECT_EQ(2, selection.count);
    EXPECT_FALSE(Key(KeyboardKey::Left, inside));

    list.SetSelectionEnabled(false);
    Key(KeyboardKey::Up, inside);
    list.RemoveItem(*list.ItemAt(0));
    EXPECT_EQ(1, list.SelectedIndex());
    EXPECT_EQ(2, selection.count);
}

TEST_F(ListBoxTest, AClickSelectsTheItemUnderTheCursorAndTheWheelScrolls)
{
    AddHeights({20, 30, 40});
    bed.Click(MouseButton::Left, Point(150, 125));
    EXPECT_EQ(1, list.SelectedIndex());
    EXPECT_EQ((std::vector<int32_t>{1}), list.pressed);
    EXPECT_EQ(1, selection.count);
    // Clicking the selected item again changes nothing.
    bed.Click(MouseButton::Left, Point(150, 125));
    EXPECT_EQ(1, selection.count);

    // The wheel steps by the first item's height, away from the user toward the top.
    MouseWheelEvent wheel;
    wheel.delta = -1.0f;
    EXPECT_TRUE(list.OnMouseWheelMoved(wheel));
    EXPECT_EQ(20, list.GetScrollBar().Value());
    wheel.delta = 0.5f;
    list.OnMouseWheelMoved(wheel);
    EXPECT_EQ(10, list.GetScrollBar().Value());

    list.ScrollToItem(2);
    EXPECT_EQ(40, list.GetScrollBar().Value());
    list.ScrollToItem(0);
    EXPECT_EQ(0, list.GetScrollBar().Value());
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(ListBoxTest, OnlyTheProxyWindowsOfTheItemsInViewAreAttached)
{
    list.SetItemWindowFactory(&factory);
    AddHeights({20, 30, 40, 25});
    EXPECT_EQ((std::vector<std::string>{"20", "30"}), AttachedProxies());
    EXPECT_EQ(Rect(100, 120, 290, 150), list.ItemAt(1)->proxyWindow->Area());
    list.GetScrollBar().SetValue(20, false);
    EXPECT_EQ((std::vector<std::string>{"30", "40"}), AttachedProxies());
    EXPECT_EQ(Rect(100, 100, 290, 130), list.ItemAt(1)->proxyWindow->Area());
    list.GetScrollBar().SetValue(50, false);
    EXPECT_EQ((std::vector<std::string>{"40", "25"}), AttachedProxies());
    // The items are painted by their windows, not by the list.
    bed.Render();
    EXPECT_TRUE(list.rendered.empty());

    // Removing an item destroys its window after it left the tree; the scroll value follows the
    // shorter content and the windows in view with it.
    list.RemoveItem(*list.ItemAt(2));
    EXPECT_EQ((std::vector<std::string>{"40"}), factory.destroyed);
    EXPECT_EQ(25, list.GetScrollBar().Value());
    EXPECT_EQ((std::vector<std::string>{"25"}), AttachedProxies());
    list.ClearItems();
    EXPECT_TRUE(AttachedProxies().empty());
    EXPECT_EQ(4u, factory.destroyed.size());

    // An item in view without a window is reported and skipped.
    list.SetItemWindowFactory(nullptr);
    list.AddItem(20);
    list.SetItemWindowFactory(&factory);
    list.UpdateProxyWindows();
    EXPECT_TRUE(AttachedProxies().empty());
    EXPECT_EQ((std::vector<std::string>{"item->proxyWindow != NULL"}), output.Asserts());
    list.SetItemWindowFactory(nullptr);
}

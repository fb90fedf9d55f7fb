/*
 * Keeps a stack of items, each with a top and a height in content pixels, and places them on
 * screen from those offsets, the items window's area and the scroll bar's value. A change of area
 * runs LayoutChildren, which places the bar and the items window; the items window's own area
 * change leads back to UpdateItemLayout, which measures the items, sets the bar's range and may
 * lay out once more. Adding or removing one item adjusts the offsets in place instead. User input
 * and the Select calls change the selection through ChangeSelection, while removal and refresh
 * also reset the index directly.
 */
#include "Core/Window/ListBox.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ListBoxItem.h"
#include "Core/Window/ListBoxItemWindowFactory.h"
#include "Core/Window/ListBoxSelectionCallback.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"
#include "Core/Window/WindowFlagCallback.h"
#include "Core/Window/WindowKeyEvent.h"

#include <cstring>

namespace
{
// Offsets are summed in 64 bits and saturated here: a very long list stops at INT32_MAX instead of
// overflowing a signed 32-bit value, which is undefined behaviour.
int32_t ClampItemOffset(int64_t number)
{
    return number > INT32_MAX ? INT32_MAX : (number < INT32_MIN ? INT32_MIN : static_cast<int32_t>(number));
}
} // namespace

ListBox::ListBox(const char* name_)
    : Window(name_)
    , itemsWindow(*this)
    , scrollBar(*this)
{
    AddChild(itemsWindow);
    AddChild(scrollBar);
}

ListBox::~ListBox()
{
    ASSERT(!isRefreshingItems);
    // Hands the proxy windows back to the factory while itemsWindow still exists to give them up.
    // ClearItems itself calls none of the pure virtuals, which matters because the derived part is
    // already gone here.
    ClearItems();
    selectedIndex = -1;
    // The children are members and are destroyed before the Window base is, so the base must not
    // still list them.
    RemoveAllChildren();
}

bool ListBox::IsFocusableEver() const
{
    return true;
}

int32_t ListBox::WheelSpeed() const
{
    // Measured afresh at the current width of the items window, not read from the stored height.
    return items.IsEmpty() ? 0 : ItemHeight(*items[0], itemsWindow.Area().right - itemsWindow.Area().left);
}

int32_t ListBox::ScrollBarPolicy() const
{
    // Reached only without a visibility callback. A derived list is expected to override this; the
    // base reports the call and falls back to a bar that is always shown.
    ASSERT(false);
    return 1;
}

void ListBox::FillItemInfoCard(GameInfoCard&, const Point&, ListBoxItem&, const Rect&)
{
}

void ListBox::OnSelectionChanged()
{
}

void ListBox::OnItemPressed(const MouseButtonEvent&, int32_t)
{
}

void ListBox::OnItemReleased(const MouseButtonEvent&, int32_t)
{
}

void ListBox::OnItemDoubleClicked(const MouseButtonEvent&, int32_t)
{
}

void ListBox::OnItemsChanged()
{
}

void ListBox::OnAreaChanged()
{
    // The bar's visibility is settled first, because its width decides what is left for the items.
    LayoutChildren(true);
}

void ListBox::NotifySelectionChanged()
{
    OnSelectionChanged();
    if (selectionChangedCallback != nullptr)
        selectionChangedCallback->OnSelectionChanged(*this);
}

bool ListBox::ChangeSelection(int32_t index)
{
    if (!isSelectionEnabled || index == selectedIndex)
        return false;
    // Stored before the notification, so that a callback reading the selection gets the new one.
    // The index is not range checked here; callers pass one in range, or -1 for none.
    selectedIndex = index;
    NotifySelectionChanged();
    return true;
}

void ListBox::ReclampScrollValue()
{
    scrollBar.SetValue(scrollBar.Value(), false);
}

void ListBox::DetachProxyWindow(ListBoxItem& item)
{
    Window* proxy = item.proxyWindow;
    if (proxy == nullptr)
        return;
    // Only proxies in view are attached, so one that is scrolled out has no parent to be taken
    // from.
    if (proxy->Parent() == &itemsWindow)
        itemsWindow.RemoveChild(*proxy);
    // Cleared before the factory gets the window back, so that the item does not point at a
    // destroyed one.
    item.proxyWindow = nullptr;
    if (itemWindowFactory != nullptr)
        itemWindowFactory->DestroyItemWindow(*this, *proxy);
}

void ListBox::FreeItem(ListBoxItem* item)
{
    if (!hasExternallyAllocatedItems)
        delete item;
}

int32_t ListBox::AddItem(int32_t data)
{
    return AddItemWithText("", data);
}

int32_t ListBox::AddItemWithText(const char* text, int32_t data, int32_t userValue1, int32_t userValue2)
{
    // FreeItem leaves external items alone, so an item made here with new would not be deleted in
    // that mode.
    if (!ASSERT(!hasExternallyAllocatedItems))
        return -1;
    auto* item = new ListBoxItem;
    item->text.Append(text != nullptr ? text : "");
    item->data = data;
    item->userValue1 = userValue1;
    item->userValue2 = userValue2;
    return AddItemRecord(*item);
}

int32_t ListBox::AddItemRecord(ListBoxItem& item)
{
    if (!ASSERT(!items.Contains(&item)))
        return -1;
    item.owner = this;
    // A proxy the caller already set is kept. It exists before the height is asked for, so a
    // derived ItemHeight can measure it.
    if (itemWindowFactory != nullptr && item.proxyWindow == nullptr)
        item.proxyWindow = itemWindowFactory->CreateItemWindow(*this, item);
    const Rect inner = itemsWindow.Area();
    item.height = ItemHeight(item, inner.right - inner.left);
    if (!ASSERT(item.height >= 0))
        item.height = 0;
    // The new item starts where the content ended: after heights 20 and 30, an item of 25 gets top
    // 50 and the total becomes 75.
    item.top = totalItemHeight;
    totalItemHeight = ClampItemOffset(static_cast<int64_t>(totalItemHeight) + item.height);
    items.PushBack(&item);
    scrollBar.SetRange(0, totalItemHeight);
    ReclampScrollValue();
    UpdateScrollBarVisibility(true);
    UpdateProxyWindows();
    OnItemsChanged();
    return items.Count() - 1;
}

void ListBox::RemoveItem(ListBoxItem& item)
{
    ListBoxItem** found = items.Find(&item);
    if (!ASSERT_AS(found != items.End(), "items.Contains(item)"))
        return;
    const int32_t index = static_cast<int32_t>(found - items.Begin());
    DetachProxyWindow(item);
    // Out of the list before anything is laid out again, so that no update looks at it.
    items.RemoveAt(index);
    const int32_t height = item.height > 0 ? item.height : 0;
    // Later items move up by the freed height: with tops 0, 20 and 50, removing the middle item of
    // height 30 leaves 0 and 20.
    for (int32_t i = index; i < items.Count(); ++i)
        items[i]->top -= height;
    totalItemHeight -= height;
    totalItemHeight = totalItemHeight > 0 ? totalItemHeight : 0;
    scrollBar.SetRange(0, totalItemHeight);
    ReclampScrollValue();
    // An external item outlives its removal, so it goes back to the state of one not laid out.
    item.top = -1;
    item.height = -1;
    UpdateScrollBarVisibility(true);
    UpdateProxyWindows();
    // Comes after the last use of item, which the reference may no longer name a live object after
    // this.
    FreeItem(&item);
    if (isSelectionEnabled && selectedIndex != -1)
    {
        // While selection is enabled, a removal drops the selection whichever item went, since
        // later items now answer to other indices.
        selectedIndex = -1;
        NotifySelectionChanged();
    }
}

void ListBox::ClearItems()
{
    for (ListBoxItem* item : items)
    {
        DetachProxyWindow(*item);
        FreeItem(item);
    }
    items.Clear();
    totalItemHeight = 0;
}

void ListBox::BeginRefreshItems()
{
    ASSERT(!isRefreshingItems);
    isRefreshingItems = true;
    savedSelectedIndex = selectedIndex;
    // Looked up through the item list, so it must be read before ClearItems empties it.
    savedSelectedData = SelectedItemDataOrNone();
    savedScrollValue = scrollBar.Value();
    ClearItems();
    // With no items left this sets the range to 0, which loses the scroll position; hence the
    // value saved above.
    UpdateItemLayout();
}

void ListBox::EndRefreshItems(bool keepSelection)
{
    ASSERT(isRefreshingItems);
    if (keepSelection)
    {
        // selectedIndex keeps its old value through the refresh, so coming back to the same index
        // notifies nobody here. With index 3 saved, two new items give -1 and a notification; five
        // give no change, and the data comparison below decides.
        const bool notified = ChangeSelection(savedSelectedIndex < items.Count() ? savedSelectedIndex : -1);
        // The same index holding other data is a change too, told once.
        if (!notified && SelectedItemDataOrNone() != savedSelectedData)
            NotifySelectionChanged();
        // Restored only now, when the range covers the new items again.
        scrollBar.SetValue(savedScrollValue, false);
    }
    else
    {
        // Dropped without telling the owner.
        selectedIndex = -1;
    }
    savedSelectedIndex = -1;
    savedSelectedData = -1;
    savedScrollValue = -1;
    isRefreshingItems = false;
}

ListBoxItem* ListBox::ItemAt(int32_t index) const
{
    return items.IsIndexValid(index) ? items[index] : nullptr;
}

int32_t ListBox::FindItemIndex(int32_t data) const
{
    for (int32_t i = 0; i < items.Count(); ++i)
    {
        if (items[i]->data == data)
            return i;
    }
    return -1;
}

void ListBox::SelectIndex(int32_t index)
{
    if (!ASSERT_AS(index >= -1 && index < items.Count(), "index >= -1 && index < items.Count()"))
        return;
    ChangeSelection(index);
}

void ListBox::SelectItemByText(const char* text)
{
    if (text == nullptr)
        return;
    for (int32_t i = 0; i < items.Count(); ++i)
    {
        if (std::strcmp(items[i]->text.GetBuffer(), text) == 0)
        {
            // The first match wins when several items share the text.
            ChangeSelection(i);
            return;
        }
    }
}

bool ListBox::HasSelectedItem() const
{
    // Tests the range, not just for -1: ClearItems leaves the index as it was, so it can lie past
    // the end until the list is filled again.
    return items.IsIndexValid(selectedIndex);
}

ListBoxItem* ListBox::SelectedItem() const
{
    return HasSelectedItem() ? items[selectedIndex] : nullptr;
}

int32_t ListBox::SelectedItemData() const
{
    if (!ASSERT(HasSelectedItem()))
        return -1;
    return items[selectedIndex]->data;
}

const char* ListBox::SelectedItemText() const
{
    if (!ASSERT(HasSelectedItem()))
        return "";
    return items[selectedIndex]->text.GetBuffer();
}

int32_t ListBox::SelectedItemDataOrNone() const
{
    return HasSelectedItem() ? items[selectedIndex]->data : -1;
}

bool ListBox::IsItemSelected(const ListBoxItem& item) const
{
    return HasSelectedItem() && items[selectedIndex] == &item;
}

bool ListBox::IsItemAtPoint(const Point& point, const ListBoxItem& item) const
{
    return ItemRect(item).Contains(point);
}

void ListBox::SetTop(int32_t newTop)
{
    ASSERT(newTop >= scrollBar.MinValue());
    ASSERT(newTop <= scrollBar.MaxValue());
    scrollBar.SetValue(newTop, false);
}

void ListBox::ScrollToItem(int32_t index)
{
    const ListBoxItem* item = ItemAt(index);
    if (!ASSERT(item != NULL))
        return;
    if (item->top < scrollBar.Value())
        SetTop(item->top);
    const int64_t bottom = static_cast<int64_t>(item->top) + item->height;
    const int32_t view = scrollBar.ThumbValueSize();
    // An item below the view is moved up until its bottom edge meets the view's: top 300, height
    // 40 and a view of 100 scroll to 240.
    if (bottom > static_cast<int64_t>(scrollBar.Value()) + view)
        SetTop(ClampItemOffset(bottom - view));
}

bool ListBox::IsItemInView(int32_t index) const
{
    const ListBoxItem* item = ItemAt(index);
    if (item == nullptr)
        return false;
    const int64_t v = scrollBar.Value();
    const int64_t h = scrollBar.ThumbValueSize();
    const int64_t top = item->top;
    // With the value at 50 and a view of 100, an item from 20 to 60 counts only when partial items
    // are shown. One from 140 to 170 counts either way, since otherwise just the top edge is
    // tested.
    if (ShowsPartiallyVisibleItems())
        return top + item->height >= v && top < v + h;
    return top >= v && top < v + h;
}

Rect ListBox::ItemRect(const ListBoxItem& item) const
{
    const Rect inner = itemsWindow.Area();
    // Content to screen: an item at 120 in an area starting at 40, scrolled by 100, lands at 60.
    const int32_t top = ClampItemOffset(static_cast<int64_t>(item.top) + inner.top - scrollBar.Value());
    return Rect(inner.left, top, inner.right, ClampItemOffset(static_cast<int64_t>(top) + item.height));
}

int32_t ListBox::ItemIndexAtPoint(const Point& point) const
{
    int32_t i = 0;
    // Tops do not decrease with the index, so the items in view form one unbroken run. The search
    // skips to its start and ends at the first item past it.
    while (i < items.Count() && !IsItemInView(i))
        ++i;
    for (; i < items.Count() && IsItemInView(i); ++i)
    {
        if (ItemRect(*items[i]).Contains(point))
            return i;
    }
    return -1;
}

bool ListBox::IsScrollBarShown() const
{
    return scrollBarVisibleCallback != nullptr ? scrollBarVisibleCallback->Answer(*this) : isScrollBarNeeded;
}

void ListBox::UpdateScrollBarVisibility(bool relayoutOnChange)
{
    // Taken before the decision below overwrites the flag it may be read from.
    const bool wasShown = IsScrollBarShown();
    if (scrollBarVisibleCallback == nullptr)
    {
        const int32_t policy = ScrollBarPolicy();
        if (policy == 0)
        {
            isScrollBarNeeded = false;
        }
        else if (policy == 1)
        {
            isScrollBarNeeded = true;
        }
        else
        {
            const Rect area = Area();
            const WindowMargins margins = GetItemsMargins();
            int64_t content = static_cast<int64_t>(margins.top) + margins.bottom;
            // Measured at the list's full width, whether or not the bar is shown, so the bar's own
            // width cannot flip the answer back and forth. In a list 200 high, margins of 5 and 5
            // with items of 100 and 95 make 205, and the bar is needed. This measures the whole
            // list again for each item added.
            for (const ListBoxItem* item : items)
                content += ItemHeight(*item, area.right - area.left);
            isScrollBarNeeded = static_cast<int64_t>(area.bottom) - area.top < content;
        }
    }
    // The new layout can come back here through the items window's area change and
    // UpdateItemLayout; the depth stops it after one round.
    if (relayoutOnChange && wasShown != IsScrollBarShown() && relayoutDepth < 1)
    {
        ++relayoutDepth;
        LayoutChildren(false);
        --relayoutDepth;
    }
}

void ListBox::LayoutChildren(bool updateVisibilityFirst)
{
    if (updateVisibilityFirst)
        UpdateScrollBarVisibility(false);
    const Rect area = Area();
    int32_t scrollBarLeft = area.right;
    // With a callback the bar is placed and its width reserved even while hidden, so the items
    // keep their width when the answer changes.
    if (IsScrollBarShown() || scrollBarVisibleCallback != nullptr)
    {
        const int64_t width = static_cast<int64_t>(area.right) - area.left;
        const int32_t barWidth = ScrollBarWidth();
        // A list narrower than the bar gives it the whole width, so the bar does not stick out on
        // the left.
        const int64_t used = width < barWidth ? width : barWidth;
        scrollBar.SetArea(Rect(ClampItemOffset(area.right - used), area.top, area.right, area.bottom));
        scrollBarLeft = scrollBar.Area().left;
    }
    const Rect itemsArea =
        GetItemsMargins().ShrinkRect(Rect(area.left, area.top, scrollBarLeft, area.bottom), LayoutScale());
    itemsWindow.SetArea(itemsArea);
    UpdateProxyWindows();
}

void ListBox::UpdateItemLayout()
{
    const Rect inner = itemsWindow.Area();
    const int32_t width = inner.right - inner.left;
    int64_t total = 0;
    for (ListBoxItem* item : items)
    {
        // Asked again on each layout, because a height may depend on the width.
        item->height = ItemHeight(*item, width);
        if (!ASSERT(item->height >= 0))
            item->height = 0;
        item->top = ClampItemOffset(total);
        total += item->height;
    }
    totalItemHeight = ClampItemOffset(total);
    scrollBar.SetRange(0, totalItemHeight);
    const int32_t view = inner.bottom - inner.top;
    ASSERT_AS(view >= 0, "_thumbValueSize >= 0");
    scrollBar.SetThumbValueSize(view);
    ReclampScrollValue();
    UpdateScrollBarVisibility(true);
    UpdateProxyWindows();
    // The visibility step may have laid the list out again, so the value is brought into range a
    // second time.
    ReclampScrollValue();
    scrollBar.SetPageSize(view);
}

void ListBox::UpdateProxyWindows()
{
    if (itemWindowFactory == nullptr)
        return;
    // Attachment is rebuilt from nothing, while the proxies stay with their items. A scroll can
    // bring this about in the middle of an event walk.
    itemsWindow.RemoveAllChildren();
    int32_t i = 0;
    while (i < items.Count() && !IsItemInView(i))
        ++i;
    for (; i < items.Count() && IsItemInView(i); ++i)
    {
        ListBoxItem& item = *items[i];
        if (!ASSERT_AS(item.proxyWindow != NULL, "item->proxyWindow != NULL"))
            continue;
        itemsWindow.AddChild(*item.proxyWindow);
        item.proxyWindow->SetVisible(true);
        item.proxyWindow->SetArea(ItemRect(item));
    }
}

void ListBox::OnScrollValueChanged(ScrollBar& bar)
{
    ASSERT_AS(&bar == &scrollBar, "scrollBar == this");
    UpdateProxyWindows();
}

bool ListBox::OnMouseButtonPressed(const MouseButtonEvent& event)
{
    // Focus is taken even when the press hits no item.
    TakeFocus();
    const int32_t index = ItemIndexAtPoint(event.Cursor());
    if (index != -1)
        OnItemPressed(event, index);
    return true;
}

bool ListBox::OnMouseButtonReleased(const MouseButtonEvent& event)
{
    const int32_t index = ItemIndexAtPoint(event.Cursor());
    if (index != -1)
    {
        // Selection follows the release, not the press, and comes before OnItemReleased so that
        // the handler sees the new selection.
        ChangeSelection(index);
        OnItemReleased(event, index);
    }
    return true;
}

bool ListBox::OnMouseDoubleClicked(const MouseButtonEvent& event)
{
    const int32_t index = ItemIndexAtPoint(event.Cursor());
    if (index != -1)
        OnItemDoubleClicked(event, index);
    return true;
}

bool ListBox::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    // The scroll bar is vertical, so its wheel moves toward the top for a wheel moved away.
    scrollBar.OnMouseWheelMoved(event);
    return true;
}

bool ListBox::OnKeyPressed(const WindowKeyEvent& event)
{
    // Answering false lets the focus chain offer the key to its next window.
    if (!Area().Contains(Point(event.cursorX, event.cursorY)))
        return false;
    const KeyboardKey key = event.keyEvent.key;
    if (key != KeyboardKey::Down && key != KeyboardKey::Up)
        return false;
    const int32_t count = items.Count();
    int32_t index = -1;
    if (count > 0)
    {
        // Both ends stop without wrapping: with five items and index 4, Down stays at 4. With
        // nothing selected, either key picks the first item.
        if (key == KeyboardKey::Down)
            index = selectedIndex + 1 < count - 1 ? selectedIndex + 1 : count - 1;
        else
            index = selectedIndex - 1 > 0 ? selectedIndex - 1 : 0;
    }
    // An empty list passes -1, which also clears an index left over from earlier items. The key
    // counts as handled even when the selection stays put.
    ChangeSelection(index);
    return true;
}

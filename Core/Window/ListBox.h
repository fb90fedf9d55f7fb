// The scrolling list: items of varying height laid out one under another in the "Items" window,
// scrolled by an owned vertical scroll bar (never, always, or when the content is taller than the
// list), with one selected item whose changes the owner is told of. Items are painted by the list
// box, or shown as proxy windows of a factory of which only the items in view are attached. A
// refresh bracket (Begin, add every item again, End) keeps the selection and the scroll position
// and notifies only when the selected data changed. Abstract: a derived list gives item heights,
// margins, the scroll bar's geometry and the painting. Main thread only.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/ListBoxItemsWindow.h"
#include "Core/Window/ScrollBar.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowMargins.h"

#include <cstdint>

class ListBoxItem;
class ListBoxItemWindowFactory;
class ListBoxSelectionCallback;
class WindowFlagCallback;

class ListBox : public Window
{
public:
    explicit ListBox(const char* name);
    // Clears the items and takes its children off.
    ~ListBox() override;

    bool IsFocusableEver() const override;
    // Lays the children out.
    void OnAreaChanged() override;
    // Up and Down, while the cursor is over the list.
    bool OnKeyPressed(const WindowKeyEvent& event) override;
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    // Selects the item under the cursor.
    bool OnMouseButtonReleased(const MouseButtonEvent& event) override;
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

    virtual int32_t ScrollBarWidth() const = 0;
    // Unscaled; the scroll bar scales it.
    virtual int32_t MinThumbLength() const = 0;
    // The first item's height; 0 without items.
    virtual int32_t WheelSpeed() const;
    virtual void RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar) = 0;
    // 0 never, 1 always, 2 when the content is taller than the list.
    virtual int32_t ScrollBarPolicy() const;
    virtual WindowMargins GetItemsMargins() const = 0;
    virtual int32_t ItemHeight(const ListBoxItem& item, int32_t width) const = 0;
    virtual void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) = 0;
    virtual void FillItemInfoCard(GameInfoCard& card, const Point& cursor, ListBoxItem& item, const Rect& rect);
    virtual bool ShowsPartiallyVisibleItems() const = 0;
    virtual void OnSelectionChanged();
    virtual void OnItemPressed(const MouseButtonEvent& event, int32_t index);
    virtual void OnItemReleased(const MouseButtonEvent& event, int32_t index);
    virtual void OnItemDoubleClicked(const MouseButtonEvent& event, int32_t index);
    virtual void OnItemsChanged();

    // Each answers the new item's index.
    int32_t AddItem(int32_t data);
    // text: UTF-8.
    int32_t AddItemWithText(const char* text, int32_t data, int32_t userValue1 = -1, int32_t userValue2 = -1);
    // An item the caller made, laid out at the end; the list box frees it later unless its items
    // are external.
    int32_t AddItemRecord(ListBoxItem& item);
    // Clears the selection (one notification when something was selected). An item of another
    // list is reported and left alone.
    void RemoveItem(ListBoxItem& item);
    // No relayout and no change of the selection: callers relayout or refresh.
    void ClearItems();
    void BeginRefreshItems();
    void EndRefreshItems(bool keepSelection);

    int32_t ItemCount() const { return items.Count(); }
    // Null for an index outside the list.
    ListBoxItem* ItemAt(int32_t index) const;
    int32_t FindItemIndex(int32_t data) const;
    void SelectIndex(int32_t index);
    // Exact comparison; nothing when no item has the text.
    void SelectItemByText(const char* text);
    int32_t SelectedIndex() const { return selectedIndex; }
    bool HasSelectedItem() const;
    ListBoxItem* SelectedItem() const;
    // Both report when nothing is selected and answer -1 and the empty text.
    int32_t SelectedItemData() const;
    const char* SelectedItemText() const;
    int32_t SelectedItemDataOrNone() const;
    bool IsItemSelected(const ListBoxItem& item) const;
    bool IsItemAtPoint(const Point& point, const ListBoxItem& item) const;
    void SetTop(int32_t newTop);
    void ScrollToItem(int32_t index);

    bool IsItemInView(int32_t index) const;
    // In screen pixels, moved by the scroll value.
    Rect ItemRect(const ListBoxItem& item) const;
    // The index of the item in view under the point; -1 for none.
    int32_t ItemIndexAtPoint(const Point& point) const;
    int32_t TotalItemHeight() const { return totalItemHeight; }

    void LayoutChildren(bool updateVisibilityFirst);
    void UpdateItemLayout();
    void UpdateScrollBarVisibility(bool relayoutOnChange);
    void UpdateProxyWindows();
    // The scroll bar's visibility: the callback's answer, or whether the list decided it is needed.
    bool IsScrollBarShown() const;
    // The scroll bar's value moved.
    void OnScrollValueChanged(ScrollBar& bar);

    // Not owned; null removes it.
    void SetSelectionChangedCallback(ListBoxSelectionCallback* callback) { selectionChangedCallback = callback; }
    // Before the first item is added.
    void SetItemWindowFactory(ListBoxItemWindowFactory* factory) { itemWindowFactory = factory; }
    void SetScrollBarVisibleCallback(const WindowFlagCallback* callback) { scrollBarVisibleCallback = callback; }
    void SetSelectionEnabled(bool flag) { isSelectionEnabled = flag; }
    // Before the first item is added.
    void SetHasExternallyAllocatedItems(bool flag) { hasExternallyAllocatedItems = flag; }
    ListBoxItemWindowFactory* ItemWindowFactory() const { return itemWindowFactory; }

    ListBoxItemsWindow& ItemsWindow() { return itemsWindow; }
    const ListBoxItemsWindow& ItemsWindow() const { return itemsWindow; }
    ScrollBar& GetScrollBar() { return scrollBar; }
    const ScrollBar& GetScrollBar() const { return scrollBar; }

private:
    void NotifySelectionChanged();
    // Selects and notifies when selection is enabled and the index differs; whether it did.
    bool ChangeSelection(int32_t index);
    void DetachProxyWindow(ListBoxItem& item);
    void FreeItem(ListBoxItem* item);
    // The value set again, and the list told when the clamp moved it.
    void ReclampScrollValue();

    ListBoxSelectionCallback* selectionChangedCallback = nullptr;
    ListBoxItemWindowFactory* itemWindowFactory = nullptr;
    const WindowFlagCallback* scrollBarVisibleCallback = nullptr;
    ListBoxItemsWindow itemsWindow;
    ScrollBar scrollBar;
    bool isScrollBarNeeded = false;
    bool hasExternallyAllocatedItems = false;
    int32_t totalItemHeight = 0;
    DynamicVector<ListBoxItem*> items;
    int32_t selectedIndex = -1;
    bool isSelectionEnabled = true;
    bool isRefreshingItems = false;
    int32_t savedSelectedIndex = -1;
    int32_t savedSelectedData = -1;
    int32_t savedScrollValue = -1;
    // Nested relayouts that a visibility change started; a visibility callback that changes its
    // answer on every call stops after one.
    int32_t relayoutDepth = 0;
};

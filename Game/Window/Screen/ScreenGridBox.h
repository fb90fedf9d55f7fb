// The styled grid: item windows in rows of at most the GridBox style's "maxItemsPerRow", each row a
// window of an inner list box that scrolls them vertically (its only child). Items are added in
// order and fill the last row before a new one opens; clearing deletes them and starts again from
// row 0. One item may be selected when canItemBeSelected is set. Abstract: a derived grid makes and
// deletes the item windows.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Core/Window/Window.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenGridBoxDef.h"
#include "Game/Window/Screen/ScreenGridBoxListBox.h"

#include <cstdint>

class GridBoxStyleDef;
class ScreenGridBoxRow;

class ScreenGridBox : public ScreenComponent<Window>
{
public:
    explicit ScreenGridBox(const char* name);
    // Items still there (a derived grid clears its own) are deleted as windows; the inner list box
    // is taken off.
    ~ScreenGridBox() override;

    // The inner list box gets the whole area.
    void OnAreaChanged() override;
    // The inner list box scrolls.
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

    // Never null; the grid owns it from here until DestroyItemWindow.
    virtual Window* CreateItemWindow(int32_t index, int32_t kind, void* tag) = 0;
    // The window is in no tree any more.
    virtual void DestroyItemWindow(Window& window) = 0;

    // The new item's index, or -1 when its row could not be found.
    int32_t AddItem(int32_t index, int32_t kind, void* tag);
    void ClearItems();
    // Reported unless canItemBeSelected, and for a window that is not an item; null clears it.
    void SelectItem(Window* item);

    int32_t ItemCount() const { return items.Count(); }
    Window* ItemAt(int32_t index) const { return items.IsIndexValid(index) ? items[index] : nullptr; }
    Window* SelectedItem() const { return selectedItem; }
    void SetCanItemBeSelected(bool flag) { canItemBeSelected = flag; }
    bool CanItemBeSelected() const { return canItemBeSelected; }

    // Null without a style.
    GridBoxStyleDef* GridStyle();
    ListBox& InnerListBox() { return listBox; }

    ScreenGridBoxDef& GetDef() { return def; }

private:
    // The row window of the list item whose data is the row index; null when there is none.
    ScreenGridBoxRow* FindRow(int32_t row) const;
    void DeleteItems(bool askDerived);

    ScreenGridBoxDef def;
    ScreenGridBoxListBox listBox;
    DynamicVector<Window*> items;
    bool canItemBeSelected = false;
    Window* selectedItem = nullptr;
};

/*
 * Fills a grid by turning the running item count into a row number, opening a list row when that
 * number is new, and placing the derived grid's window in it. The grid owns the item windows, the
 * inner list box owns the row windows, and rows merely borrow items as children. Clearing
 * therefore detaches the items first, drops the rows next and deletes the items last.
 */
#include "Game/Window/Screen/ScreenGridBox.h"

#include "Core/Utility/Output.h"
#include "Core/Window/ListBoxItem.h"
#include "Game/Window/Screen/GridBoxStyleDef.h"
#include "Game/Window/Screen/ScreenGridBoxRow.h"
#include "Game/Window/Screen/ScrollListBoxWithWheel.h"

ScreenGridBox::ScreenGridBox(const char* name_)
    : ScreenComponent(name_, def)
    , listBox(*this)
{
    AddChild(listBox);
}

ScreenGridBox::~ScreenGridBox()
{
    // The derived grid is gone: what it left is deleted here, as windows.
    DeleteItems(false);
    RemoveChild(listBox);
}

GridBoxStyleDef* ScreenGridBox::GridStyle()
{
    ScreenStyle* style = Style();
    return style != nullptr ? style->GridBox() : nullptr;
}

void ScreenGridBox::OnAreaChanged()
{
    listBox.SetArea(Area());
}

bool ScreenGridBox::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    return ScrollListBoxWithWheel(event, listBox);
}

ScreenGridBoxRow* ScreenGridBox::FindRow(int32_t row) const
{
    // The row number is the list item's data, so it is turned into a list index first.
    const int32_t index = listBox.FindItemIndex(row);
    const ListBoxItem* item = listBox.ItemAt(index);
    // Every proxy of the inner list is a row.
    return item != nullptr ? static_cast<ScreenGridBoxRow*>(item->proxyWindow) : nullptr;
}

int32_t ScreenGridBox::AddItem(int32_t index, int32_t kind, void* tag)
{
    const GridBoxStyleDef* style = GridStyle();
    const int32_t perRow = style != nullptr ? style->maxItemsPerRow : 0;
    int32_t row = 0;
    if (ASSERT_AS(perRow > 0, "style.GridBox().maxItemsPerRow > 0"))
        row = items.Count() / perRow;
    // With 4 items per row, items 0 to 3 give row 0; the fifth gives 4 / 4 = 1, which equals the
    // row count of 1, so row 1 is opened.
    if (row >= listBox.ItemCount())
        listBox.AddItem(row);
    ScreenGridBoxRow* rowWindow = FindRow(row);
    if (!ASSERT_AS(rowWindow != NULL, "row != NULL"))
        return -1;
    // Made after the row is found, so a failed lookup leaves no window without an owner.
    Window* item = CreateItemWindow(index, kind, tag);
    if (!ASSERT(item != NULL))
        return -1;
    items.PushBack(item);
    rowWindow->AddItem(*item);
    rowWindow->LayOutItems();
    return items.Count() - 1;
}

void ScreenGridBox::ClearItems()
{
    DeleteItems(true);
}

void ScreenGridBox::DeleteItems(bool askDerived)
{
    const int32_t rows = listBox.ItemCount();
    // Rows let go of their items before the list box destroys them, so no row still refers to a
    // window deleted below.
    for (int32_t i = 0; i < rows; ++i)
    {
        ScreenGridBoxRow* row = FindRow(i);
        if (ASSERT_AS(row != NULL, "row != NULL"))
            row->ClearItems();
    }
    if (rows > 0)
    {
        listBox.ClearItems();
        listBox.SelectIndex(-1);
        listBox.UpdateItemLayout();
    }
    for (Window* item : items)
    {
        if (askDerived)
            DestroyItemWindow(*item);
        else
            delete item;
    }
    items.Clear();
    selectedItem = nullptr;
}

void ScreenGridBox::SelectItem(Window* item)
{
    ASSERT(canItemBeSelected);
    // Null skips the membership check, which is how a selection is cleared.
    if (item != nullptr && !ASSERT_AS(items.Contains(item), "items.Contains(item)"))
        return;
    selectedItem = item;
}

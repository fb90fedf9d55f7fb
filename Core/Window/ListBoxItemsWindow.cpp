/*
 * Stands between the window tree and its list box: painting, layout and info card requests are
 * passed to the owner, which holds the items and their offsets. With a factory, the proxies
 * attached as children do the painting and info cards themselves.
 */
#include "Core/Window/ListBoxItemsWindow.h"

#include "Core/Window/ListBox.h"
#include "Core/Window/ListBoxItem.h"

ListBoxItemsWindow::ListBoxItemsWindow(ListBox& owner_)
    : Window("Items")
    , owner(owner_)
{
}

ListBoxItemsWindow::~ListBoxItemsWindow() = default;

bool ListBoxItemsWindow::ClipsChildMouseInput() const
{
    return true;
}

bool ListBoxItemsWindow::ShouldRenderClipViewport() const
{
    return owner.ShowsPartiallyVisibleItems();
}

bool ListBoxItemsWindow::IgnoresMouse(const Point& point) const
{
    return owner.IgnoresMouse(point);
}

void ListBoxItemsWindow::OnRender(const WindowRenderContext& context)
{
    if (owner.ItemWindowFactory() != nullptr)
        return;
    int32_t i = 0;
    while (i < owner.ItemCount() && !owner.IsItemInView(i))
        ++i;
    for (; i < owner.ItemCount() && owner.IsItemInView(i); ++i)
    {
        ListBoxItem& item = *owner.ItemAt(i);
        owner.RenderItem(context, item, owner.ItemRect(item));
    }
}

void ListBoxItemsWindow::OnAreaChanged()
{
    // A new width can change item heights, and a new height the thumb size, so the list is
    // measured again.
    owner.UpdateItemLayout();
}

void ListBoxItemsWindow::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    if (owner.ItemWindowFactory() != nullptr)
        return;
    const int32_t index = owner.ItemIndexAtPoint(cursor);
    if (index == -1)
        return;
    ListBoxItem& item = *owner.ItemAt(index);
    owner.FillItemInfoCard(card, cursor, item, owner.ItemRect(item));
}

bool ListBoxItemsWindow::IsSafeToAddRemoveLockedChildren() const
{
    // A wheel move can scroll the list and swap its proxies while a walk has these children
    // locked.
    return true;
}

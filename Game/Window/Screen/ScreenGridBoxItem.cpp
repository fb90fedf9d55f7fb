/*
 * Turns a mouse release on an item window into a selection in its grid, which holds the selected
 * item.
 */
#include "Game/Window/Screen/ScreenGridBoxItem.h"

#include "Game/Window/Screen/ScreenGridBox.h"

ScreenGridBoxItem::ScreenGridBoxItem(const char* name_, ScreenGridBox& grid_)
    : Window(name_)
    , grid(grid_)
{
}

ScreenGridBoxItem::~ScreenGridBoxItem() = default;

bool ScreenGridBoxItem::OnMouseButtonReleased(const MouseButtonEvent&)
{
    if (grid.CanItemBeSelected())
        grid.SelectItem(this);
    return true;
}

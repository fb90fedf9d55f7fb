/*
 * Places borrowed item windows in one line across the row, computing each position from its index
 * and the grid's style. The grid adds an item and then asks for the layout; a change of the row's
 * area repeats it.
 */
#include "Game/Window/Screen/ScreenGridBoxRow.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Window/Screen/GridBoxStyleDef.h"
#include "Game/Window/Screen/ScreenGridBox.h"

ScreenGridBoxRow::ScreenGridBoxRow(ScreenGridBox& grid_)
    : Window("InternalListBoxRow")
    , grid(grid_)
{
}

ScreenGridBoxRow::~ScreenGridBoxRow()
{
    // The grid deletes the items, so they must not stay attached to a row that goes away.
    RemoveAllChildren();
}

void ScreenGridBoxRow::OnAreaChanged()
{
    LayOutItems();
}

void ScreenGridBoxRow::AddItem(Window& item)
{
    items.PushBack(&item);
    AddChild(item);
}

void ScreenGridBoxRow::ClearItems()
{
    items.Clear();
    RemoveAllChildren();
}

void ScreenGridBoxRow::LayOutItems()
{
    const GridBoxStyleDef* style = grid.GridStyle();
    if (style == nullptr)
        return;
    WindowLayout layout;
    layout.isValid = true;
    layout.anchors = WindowAnchors(WindowAnchors::Sides::TopLeft);
    layout.margins.top = style->itemTopLeftOffset.y;
    layout.size = Point(style->itemSize.width, style->itemSize.height);
    for (int32_t i = 0; i < items.Count(); ++i)
    {
        Window& item = *items[i];
        // A skipped item still uses up its index, so the others keep their places.
        if (!ASSERT_AS(item.Parent() != NULL, "parent != NULL"))
            continue;
        // Worked out in 64 bits and then clamped, so a large stride cannot overflow. Offset 10 and
        // stride 100 put item 2 at 210.
        const int64_t left =
            static_cast<int64_t>(style->itemTopLeftOffset.x) + static_cast<int64_t>(i) * style->itemStride;
        layout.margins.left =
            left > INT32_MAX ? INT32_MAX : (left < INT32_MIN ? INT32_MIN : static_cast<int32_t>(left));
        item.SetArea(layout.CalculateArea(Area(), item.LayoutScale()));
    }
}

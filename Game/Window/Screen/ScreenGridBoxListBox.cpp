/*
 * Gives the generic list box the measures, brushes and row windows of a styled grid. The style is
 * asked of the grid on each call and not kept, so a changed style shows at the next call. The
 * object is also its own item window factory: it makes a row window for a list item and deletes it
 * again.
 */
#include "Game/Window/Screen/ScreenGridBoxListBox.h"

#include "Core/Window/ScrollBar.h"
#include "Game/Window/Screen/GridBoxStyleDef.h"
#include "Game/Window/Screen/ScreenGridBox.h"
#include "Game/Window/Screen/ScreenGridBoxRow.h"

namespace
{
int32_t ScaledByGridStyle(int32_t value, float scale)
{
    // The fraction is cut off, not rounded: 15 at scale 1.5 is 22.5 and gives 22.
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}
} // namespace

ScreenGridBoxListBox::ScreenGridBoxListBox(ScreenGridBox& grid_)
    : ListBox("InternalListBox")
    , grid(grid_)
{
    // Set before any row is added, since the grid expects each list item to have a row window from
    // this factory.
    SetItemWindowFactory(this);
}

ScreenGridBoxListBox::~ScreenGridBoxListBox()
{
    // The rows go while the factory that deletes them is still whole.
    ClearItems();
}

GridBoxStyleDef* ScreenGridBoxListBox::GridStyle() const
{
    return grid.GridStyle();
}

int32_t ScreenGridBoxListBox::ScrollBarWidth() const
{
    const GridBoxStyleDef* style = GridStyle();
    return style != nullptr ? ScaledByGridStyle(style->scrollBarWidth, LayoutScale()) : 0;
}

int32_t ScreenGridBoxListBox::MinThumbLength() const
{
    const GridBoxStyleDef* style = GridStyle();
    return style != nullptr ? ScaledByGridStyle(style->scrollBarMinThumbHeight, LayoutScale()) : 0;
}

// Without a style no bar is painted. The icon height is handed over unscaled, unlike the width and
// the minimum thumb length.
void ScreenGridBoxListBox::RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar)
{
    const GridBoxStyleDef* style = GridStyle();
    if (style == nullptr)
        return;
    bar.Render(context, style->scrollBarUnderlay.GetBrush(), style->scrollBarThumbUnderlay.GetBrush(),
               style->scrollBarThumbIcon.GetBrush(), style->scrollBarThumbIconHeight);
}

int32_t ScreenGridBoxListBox::ScrollBarPolicy() const
{
    return 2;
}

WindowMargins ScreenGridBoxListBox::GetItemsMargins() const
{
    WindowMargins margins;
    const GridBoxStyleDef* style = GridStyle();
    // Without a style the margins stay as default constructed.
    if (style == nullptr)
        return margins;
    const float scale = LayoutScale();
    margins.left = ScaledByGridStyle(style->itemContainerMargins.left, scale);
    margins.top = ScaledByGridStyle(style->itemContainerMargins.top, scale);
    margins.right = ScaledByGridStyle(style->itemContainerMargins.right, scale);
    margins.bottom = ScaledByGridStyle(style->itemContainerMargins.bottom, scale);
    return margins;
}

// The same for each row, whatever its item or width.
int32_t ScreenGridBoxListBox::ItemHeight(const ListBoxItem&, int32_t) const
{
    const GridBoxStyleDef* style = GridStyle();
    const int32_t height = style != nullptr ? ScaledByGridStyle(style->rowHeight, LayoutScale()) : 0;
    // A negative height from a style makes no row of negative height.
    return height > 0 ? height : 0;
}

void ScreenGridBoxListBox::RenderItem(const WindowRenderContext&, ListBoxItem&, const Rect&)
{
}

bool ScreenGridBoxListBox::ShowsPartiallyVisibleItems() const
{
    return true;
}

// The row gets the grid rather than this list box, because it reads the item sizes from the grid's
// style.
Window* ScreenGridBoxListBox::CreateItemWindow(ListBox&, ListBoxItem&)
{
    return new ScreenGridBoxRow(grid);
}

// Deleting a row leaves its item windows alive, as the row's destructor takes its children off
// first.
void ScreenGridBoxListBox::DestroyItemWindow(ListBox&, Window& window)
{
    delete &window;
}

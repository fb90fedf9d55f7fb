// The inner list of a styled grid box ("InternalListBox"): each item is a row whose data is its
// index and whose proxy window is a new row window; the scroll bar, margins and row height are the
// grid's GridBox style's (the margins and minimum thumb scaled here and once more by the list box),
// shown when the rows do not fit. The rows are windows, so it paints no items.
#pragma once

#include "Core/Window/ListBox.h"
#include "Core/Window/ListBoxItemWindowFactory.h"

#include <cstdint>

class GridBoxStyleDef;
class ScreenGridBox;

class ScreenGridBoxListBox : public ListBox, private ListBoxItemWindowFactory
{
public:
    explicit ScreenGridBoxListBox(ScreenGridBox& grid);
    ~ScreenGridBoxListBox() override;

    int32_t ScrollBarWidth() const override;
    int32_t MinThumbLength() const override;
    void RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar) override;
    int32_t ScrollBarPolicy() const override;
    WindowMargins GetItemsMargins() const override;
    int32_t ItemHeight(const ListBoxItem& item, int32_t width) const override;
    void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) override;
    bool ShowsPartiallyVisibleItems() const override;

private:
    Window* CreateItemWindow(ListBox& listBox, ListBoxItem& item) override;
    void DestroyItemWindow(ListBox& listBox, Window& window) override;
    // Null without a style.
    GridBoxStyleDef* GridStyle() const;

    ScreenGridBox& grid;
};

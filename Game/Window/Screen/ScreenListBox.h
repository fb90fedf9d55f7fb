// The styled list box: scroll bar, margins, item height and painting answered from its ListBox
// style. Each row is drawn with the first, middle or last item brushes (a single item takes the
// first), selected or not, under its text; the scroll bar shows only when the items are taller
// than the list. The margins and the minimum thumb are scaled here and once more by the list box,
// so at layout scale s they are the style's values times s times s, each step truncated: the
// window files are laid out for that.
#pragma once

#include "Core/Render/Brush/BrushState.h"
#include "Core/Window/ListBox.h"
#include "Game/Window/Screen/ScreenComponent.h"
#include "Game/Window/Screen/ScreenListBoxDef.h"

#include <cstdint>

class ListBoxItemBrushes;
class ListBoxStyleDef;

class ScreenListBox : public ScreenComponent<ListBox>
{
public:
    explicit ScreenListBox(const char* name);
    ~ScreenListBox() override;

    // The underlay at the window's alpha.
    void OnRender(const WindowRenderContext& context) override;
    // The overlay, opaque.
    void OnRenderAfterChildren(const WindowRenderContext& context) override;
    void OnInputFocusLost() override;
    int32_t ScrollBarWidth() const override;
    int32_t MinThumbLength() const override;
    void RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar) override;
    int32_t ScrollBarPolicy() const override;
    WindowMargins GetItemsMargins() const override;
    // The font's line height at the text scale and "itemHeightBuffer", for every item.
    int32_t ItemHeight(const ListBoxItem& item, int32_t width) const override;
    void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) override;
    bool ShowsPartiallyVisibleItems() const override;

    virtual void RenderItemUnderlay(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect,
                                    BrushState state);

    ScreenListBoxDef& GetDef() { return def; }

private:
    // Null without a style.
    ListBoxStyleDef* ListStyle() const;
    const ListBoxItemBrushes* ItemBrushes(const ListBoxItem& item) const;

    ScreenListBoxDef def;
};

/*
 * Paints a list box from its style and gives the base list its measures. The underlay is drawn
 * before the children and the overlay after them, so the rows lie between the two. Within a row
 * the order is underlay, text, overlay, with brushes chosen by the item's position and selection.
 * The style is fetched anew in each method; without one nothing is painted and the measures are
 * zero or default.
 */
#include "Game/Window/Screen/ScreenListBox.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ListBoxItem.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Window/Screen/ListBoxItemBrushes.h"
#include "Game/Window/Screen/ListBoxStyleDef.h"

namespace
{
int32_t ScaledByListStyle(int32_t value, float scale)
{
    // Cuts the fraction off: 7 at scale 1.5 is 10.5 and gives 10.
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}
} // namespace

ScreenListBox::ScreenListBox(const char* name_)
    : ScreenComponent(name_, def)
{
}

ScreenListBox::~ScreenListBox() = default;

ListBoxStyleDef* ScreenListBox::ListStyle() const
{
    // Style() is not a const method, while the measuring overrides that need the style are const.
    ScreenStyle* style = const_cast<ScreenListBox*>(this)->Style();
    return style != nullptr ? style->ListBox() : nullptr;
}

void ScreenListBox::OnRender(const WindowRenderContext& context)
{
    const ListBoxStyleDef* style = ListStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(Area(), WindowColor(), style->underlay.GetBrush(),
                                           static_cast<int32_t>(state), LayoutScale(), PaintBrush::kModeWithRotation));
}

// Painted in opaque white rather than the window's colour, so a tint on the window reaches the
// underlay but not this overlay.
void ScreenListBox::OnRenderAfterChildren(const WindowRenderContext& context)
{
    const ListBoxStyleDef* style = ListStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(Area(), Color(1.0f, 1.0f, 1.0f, 1.0f), style->overlay.GetBrush(),
                                           static_cast<int32_t>(state), LayoutScale(), 0));
}

void ScreenListBox::OnInputFocusLost()
{
    // The base class handles the loss of focus first, so the layout is renewed from the state it
    // leaves.
    ScreenComponent::OnInputFocusLost();
    UpdateItemLayout();
}

int32_t ScreenListBox::ScrollBarWidth() const
{
    const ListBoxStyleDef* style = ListStyle();
    return style != nullptr ? ScaledByListStyle(style->scrollBarWidth, LayoutScale()) : 0;
}

int32_t ScreenListBox::MinThumbLength() const
{
    const ListBoxStyleDef* style = ListStyle();
    return style != nullptr ? ScaledByListStyle(style->scrollBarMinThumbHeight, LayoutScale()) : 0;
}

void ScreenListBox::RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar)
{
    const ListBoxStyleDef* style = ListStyle();
    if (style == nullptr)
        return;
    // The icon height is passed as the style has it; the other bar measures are scaled in their
    // own methods.
    bar.Render(context, style->scrollBarUnderlay.GetBrush(), style->scrollBarThumbUnderlay.GetBrush(),
               style->scrollBarThumbIcon.GetBrush(), style->scrollBarThumbIconHeight);
}

int32_t ScreenListBox::ScrollBarPolicy() const
{
    return 2;
}

WindowMargins ScreenListBox::GetItemsMargins() const
{
    WindowMargins margins;
    const ListBoxStyleDef* style = ListStyle();
    // No style leaves the default margins.
    if (style == nullptr)
        return margins;
    const float scale = LayoutScale();
    margins.left = ScaledByListStyle(style->itemContainerMargins.left, scale);
    margins.top = ScaledByListStyle(style->itemContainerMargins.top, scale);
    margins.right = ScaledByListStyle(style->itemContainerMargins.right, scale);
    margins.bottom = ScaledByListStyle(style->itemContainerMargins.bottom, scale);
    return margins;
}

// The height follows the font, not the item, so all rows are equally high.
int32_t ScreenListBox::ItemHeight(const ListBoxItem&, int32_t) const
{
    ListBoxStyleDef* style = ListStyle();
    if (style == nullptr)
        return 0;
    const Font* font = style->font.fontId.GetFont();
    // A missing font counts as height 0, which leaves the style's buffer alone to make the row.
    const float lineHeight = font != nullptr ? font->GetLineHeight(TextScale()) : 0.0f;
    // The buffer is added unscaled and the sum is cut to a whole number: 18.5 + 4 gives 22. With a
    // buffer of -30 the sum is -11.5, cut to -11, and the row gets height 0.
    const int32_t height = static_cast<int32_t>(lineHeight + static_cast<float>(style->itemHeightBuffer));
    // A negative buffer from a style makes no item of negative height.
    return height > 0 ? height : 0;
}

// Items are told apart by address, so the argument must be the list's own item and not a copy. The
// result points into the style and is null just when there is no style.
const ListBoxItemBrushes* ScreenListBox::ItemBrushes(const ListBoxItem& item) const
{
    const ListBoxStyleDef* style = ListStyle();
    if (style == nullptr)
        return nullptr;
    // Tested before the last item, so the single row of a one-item list takes the first item's
    // brushes.
    if (ItemCount() > 0 && ItemAt(0) == &item)
        return &style->firstItemBrushes;
    if (ItemCount() > 0 && ItemAt(ItemCount() - 1) == &item)
        return &style->lastItemBrushes;
    return &style->middleItemBrushes;
}

void ScreenListBox::RenderItemUnderlay(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect,
                                       BrushState state)
{
    const ListBoxItemBrushes* brushes = ItemBrushes(item);
    if (brushes == nullptr || !ASSERT(context.painter != NULL))
        return;
    // A selected item uses its own brush with no fallback: if that one is missing, no underlay is
    // painted, even when the plain one exists.
    Brush* brush = IsItemSelected(item) ? brushes->selectedUnderlay.GetBrush() : brushes->underlay.GetBrush();
    if (brush != nullptr)
        context.painter->PaintBrush(PaintBrush(rect, WindowColor(), brush, static_cast<int32_t>(state), LayoutScale(),
                                               PaintBrush::kModeWithRotation));
}

void ScreenListBox::RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect)
{
    ListBoxStyleDef* style = ListStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const bool enabled = IsEnabled();
    // The items window, not the list, is the window under the cursor over a row; the list's own
    // state adds its focus.
    BrushState state = ItemsWindow().InteractionState(rect, context, enabled);
    // The list's state is asked for when the items window reports nothing special, so a hovered
    // row keeps its own look even in a focused list.
    if (state == BrushState::Normal)
        state = InteractionState(rect, context, enabled);
    // The underlay has to come before the text, which it would otherwise cover.
    RenderItemUnderlay(context, item, rect, state);
    RenderText(rect, style->font, context, item.text.GetBuffer());
    // Not null here, since the style was checked above and ItemBrushes returns null for a missing
    // style alone.
    const ListBoxItemBrushes* brushes = ItemBrushes(item);
    Brush* overlay = IsItemSelected(item) ? brushes->selectedOverlay.GetBrush() : brushes->overlay.GetBrush();
    // The overlay tells just enabled from disabled; the hover or focus state found above is for
    // the underlay.
    state = enabled ? BrushState::Normal : BrushState::Disabled;
    if (overlay != nullptr)
        context.painter->PaintBrush(PaintBrush(rect, WindowColor(), overlay, static_cast<int32_t>(state), LayoutScale(),
                                               PaintBrush::kModeWithRotation));
}

bool ScreenListBox::ShowsPartiallyVisibleItems() const
{
    return true;
}

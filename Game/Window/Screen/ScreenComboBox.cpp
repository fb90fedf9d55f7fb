#include "Game/Window/Screen/ScreenComboBox.h"

#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontRect.h"
#include "Core/Render/Font/PaintTextParams.h"
#include "Core/Render/Paint/PaintBatch.h"
#include "Core/Render/Paint/PaintBrush.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Utility/Output.h"
#include "Core/Window/ListBoxItem.h"
#include "Core/Window/ScrollBar.h"
#include "Game/Window/Screen/ComboBoxStyleDef.h"
#include "Game/Window/Screen/ScreenLayoutArea.h"

namespace
{
int32_t ScaledByComboStyle(int32_t value, float scale)
{
    return static_cast<int32_t>(static_cast<float>(value) * scale);
}
} // namespace

ScreenComboBox::ScreenComboBox(const char* name_)
    : ScreenComponent(name_, def)
{
}

ScreenComboBox::~ScreenComboBox() = default;

ComboBoxStyleDef* ScreenComboBox::ComboStyle() const
{
    ScreenStyle* style = const_cast<ScreenComboBox*>(this)->Style();
    return style != nullptr ? style->ComboBox() : nullptr;
}

void ScreenComboBox::OnRender(const WindowRenderContext& context)
{
    ComboBoxStyleDef* style = ComboStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const float scale = LayoutScale();
    const Rect area = Area();
    const BrushState state = InteractionState(area, context, IsEnabled());
    context.painter->PaintBrush(PaintBrush(area, WindowColor(), style->underlay.GetBrush(), static_cast<int32_t>(state),
                                           scale, PaintBrush::kModeWithRotation));
    const ListBoxItem* selected = Popup().SelectedItem();
    if (selected != nullptr)
    {
        ComboBoxItemRenderRecord record;
        record.context = context;
        record.kind = ComboBoxItemRenderRecord::kHeader;
        record.rect = area;
        record.text = selected->text.GetBuffer();
        record.data = selected->data;
        RenderItem(record);
    }
    Rect arrow = area;
    const int64_t arrowLeft = static_cast<int64_t>(area.right) - ScaledByComboStyle(style->arrowIconWidth, scale);
    arrow.left = arrowLeft < INT32_MIN ? INT32_MIN : static_cast<int32_t>(arrowLeft);
    context.painter->PaintBrush(PaintBrush(arrow, WindowColor(), style->arrowIcon.GetBrush(),
                                           static_cast<int32_t>(state), scale, PaintBrush::kModeWithRotation));
}

int32_t ScreenComboBox::ScrollBarWidth() const
{
    const ComboBoxStyleDef* style = ComboStyle();
    return style != nullptr ? ScaledByComboStyle(style->scrollBarWidth, LayoutScale()) : 0;
}

int32_t ScreenComboBox::MinThumbLength() const
{
    return 0;
}

void ScreenComboBox::RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar)
{
    const ComboBoxStyleDef* style = ComboStyle();
    if (style == nullptr)
        return;
    bar.Render(context, style->scrollBarUnderlay.GetBrush(), style->scrollBarThumbUnderlay.GetBrush(),
               style->scrollBarThumbIcon.GetBrush(), -1);
}

WindowMargins ScreenComboBox::GetItemsMargins() const
{
    return WindowMargins();
}

int32_t ScreenComboBox::ItemHeight(const ListBoxItem&, int32_t) const
{
    ComboBoxStyleDef* style = ComboStyle();
    if (style == nullptr)
        return 0;
    const Font* font = style->itemTextFont.fontId.GetFont();
    const int32_t lineHeight = font != nullptr ? static_cast<int32_t>(font->GetLineHeight(TextScale())) : 0;
    const int64_t height = static_cast<int64_t>(ScaledByComboStyle(style->itemSpacing, LayoutScale())) + lineHeight;
    // A negative spacing from a style makes no row of negative height.
    return height > 0 ? (height > INT32_MAX ? INT32_MAX : static_cast<int32_t>(height)) : 0;
}

void ScreenComboBox::RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect)
{
    ComboBoxStyleDef* style = ComboStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const ListBox& popup = Popup();
    const bool isSelected = popup.IsItemSelected(item);
    const Point cursor = context.Cursor();
    // The selection is highlighted only while the cursor is not over the list.
    const bool isActive = rect.Contains(cursor) || (isSelected && !popup.Area().Contains(cursor));
    Brush* underlay =
        isActive ? style->activeListBoxItemUnderlay.GetBrush() : style->inactiveListBoxItemUnderlay.GetBrush();
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(rect, WindowColor(), underlay, static_cast<int32_t>(state), LayoutScale(),
                                           PaintBrush::kModeWithRotation));
    ComboBoxItemRenderRecord record;
    record.context = context;
    record.kind = isSelected ? ComboBoxItemRenderRecord::kSelectedListItem : ComboBoxItemRenderRecord::kListItem;
    record.rect = rect;
    record.text = item.text.GetBuffer();
    record.data = item.data;
    RenderItem(record);
}

int32_t ScreenComboBox::MaxPopupHeight() const
{
    const ComboBoxStyleDef* style = ComboStyle();
    return style != nullptr ? style->listBoxMaxHeight : 0;
}

void ScreenComboBox::RenderPopup(const WindowRenderContext& context, const Rect& popupArea)
{
    const ComboBoxStyleDef* style = ComboStyle();
    if (style == nullptr || !ASSERT(context.painter != NULL))
        return;
    const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
    context.painter->PaintBrush(PaintBrush(popupArea, WindowColor(), style->listBoxUnderlay.GetBrush(),
                                           static_cast<int32_t>(state), LayoutScale(), PaintBrush::kModeWithRotation));
}

void ScreenComboBox::RenderItem(const ComboBoxItemRenderRecord& record)
{
    ComboBoxStyleDef* style = ComboStyle();
    if (style == nullptr || !ASSERT(record.context.painter != NULL))
        return;
    Painter& painter = *record.context.painter;
    int64_t textLeft = static_cast<int64_t>(record.rect.left) + style->itemTextLeftMargin;
    Brush* icon = style->hasIcon ? GetItemIcon(record) : nullptr;
    if (icon != nullptr)
    {
        const Rect iconArea = ScreenLayoutArea(style->iconLayout, record.rect, record.context.layoutScale);
        const BrushState state = IsEnabled() ? BrushState::Normal : BrushState::Disabled;
        painter.PaintBrush(PaintBrush(iconArea, WindowColor(), icon, static_cast<int32_t>(state),
                                      record.context.layoutScale, PaintBrush::kModeWithRotation));
        textLeft = static_cast<int64_t>(iconArea.right) + style->itemTextLeftMargin;
    }
    // Never right of the row.
    if (textLeft > record.rect.right)
        textLeft = record.rect.right;
    const Rect textRect(textLeft < INT32_MIN ? INT32_MIN : static_cast<int32_t>(textLeft), record.rect.top,
                        record.rect.right, record.rect.bottom);
    const char* text = GetItemText(record);
    const PaintTextParams effects(ItemTextColor(record));
    PaintBatch batch(&painter, "ScreenComboBox");
    batch.AddTextWithEffects(effects, style->itemTextFont.fontId.GetFont(), text != nullptr ? text : "", TextScale(),
                             FontRect(textRect), style->itemTextFont.fontStyle);
    painter.PaintBatch(batch);
}

const char* ScreenComboBox::GetItemText(const ComboBoxItemRenderRecord& record)
{
    return record.text;
}

Color ScreenComboBox::ItemTextColor(const ComboBoxItemRenderRecord& record)
{
    const ComboBoxStyleDef* style = ComboStyle();
    if (style == nullptr)
        return Color(1.0f, 1.0f, 1.0f, 1.0f);
    switch (record.kind)
    {
    case ComboBoxItemRenderRecord::kHeader:
        return style->itemTextColorWhenHeader;
    case ComboBoxItemRenderRecord::kListItem:
        return style->itemTextColorWhenListBox;
    case ComboBoxItemRenderRecord::kSelectedListItem:
        return style->itemTextColorWhenListBoxSelected;
    default:
        ASSERT(false);
        return Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

Brush* ScreenComboBox::GetItemIcon(const ComboBoxItemRenderRecord&)
{
    return nullptr;
}

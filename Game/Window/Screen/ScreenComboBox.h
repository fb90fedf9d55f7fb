// The styled combo box: the header (the underlay in its interaction state, the selected item and
// the arrow), the popup's underlay, rows and scroll bar, all from its ComboBox style. A row under the
// cursor shows the active underlay; while the cursor is outside the popup the selected row shows it
// instead. Each item's text starts after its icon (when the style has icons and the item one) plus
// the style's left margin, in the colour of its kind; derived combo boxes give items their own text,
// colour and icon.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Window/ComboBox.h"
#include "Game/Window/Screen/ComboBoxItemRenderRecord.h"
#include "Game/Window/Screen/ScreenComboBoxDef.h"
#include "Game/Window/Screen/ScreenComponent.h"

#include <cstdint>

class Brush;
class ComboBoxStyleDef;

class ScreenComboBox : public ScreenComponent<ComboBox>
{
public:
    explicit ScreenComboBox(const char* name);
    ~ScreenComboBox() override;

    // The header.
    void OnRender(const WindowRenderContext& context) override;
    int32_t ScrollBarWidth() const override;
    int32_t MinThumbLength() const override;
    void RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar) override;
    WindowMargins GetItemsMargins() const override;
    // "itemSpacing" at the layout scale and the item font's line height at the text scale.
    int32_t ItemHeight(const ListBoxItem& item, int32_t width) const override;
    // One row of the open popup.
    void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) override;
    // "listBoxMaxHeight", unscaled.
    int32_t MaxPopupHeight() const override;
    void RenderPopup(const WindowRenderContext& context, const Rect& popupArea) override;

    // The icon and the text of a header or a row.
    virtual void RenderItem(const ComboBoxItemRenderRecord& record);
    // UTF-8; the record's text.
    virtual const char* GetItemText(const ComboBoxItemRenderRecord& record);
    // The style's colour of the record's kind.
    virtual Color ItemTextColor(const ComboBoxItemRenderRecord& record);
    // None.
    virtual Brush* GetItemIcon(const ComboBoxItemRenderRecord& record);

    ScreenComboBoxDef& GetDef() { return def; }

private:
    // Null without a style.
    ComboBoxStyleDef* ComboStyle() const;

    ScreenComboBoxDef def;
};

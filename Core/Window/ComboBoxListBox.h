// The popup list of a combo box: every abstract list box operation is the combo box's, it is never
// focusable (so keys never reach it), it draws through the combo box's popup painting, a release on
// an item closes it, and a change of its items places it again so that its height follows them.
#pragma once

#include "Core/Window/ListBox.h"

#include <cstdint>

class ComboBox;

class ComboBoxListBox : public ListBox
{
public:
    explicit ComboBoxListBox(ComboBox& owner);
    ~ComboBoxListBox() override;

    bool IsFocusableEver() const override;
    void OnRender(const WindowRenderContext& context) override;
    int32_t ScrollBarWidth() const override;
    int32_t MinThumbLength() const override;
    void RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar) override;
    int32_t ScrollBarPolicy() const override;
    WindowMargins GetItemsMargins() const override;
    int32_t ItemHeight(const ListBoxItem& item, int32_t width) const override;
    void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) override;
    void FillItemInfoCard(GameInfoCard& card, const Point& cursor, ListBoxItem& item, const Rect& rect) override;
    bool ShowsPartiallyVisibleItems() const override;
    void OnSelectionChanged() override;
    void OnItemReleased(const MouseButtonEvent& event, int32_t index) override;
    void OnItemsChanged() override;

    ComboBox& Owner() const { return owner; }

private:
    ComboBox& owner;
};

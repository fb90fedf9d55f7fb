// The drop-down choice: a focusable window that shows the selected item of a list and opens that
// list as a popup below or above itself. The popup ("ComboBox-ListBox") is owned, starts hidden and
// must be given a parent by the combo box's owner (usually a window drawn above the rest); its
// items and selection are the combo box's. A press opens or closes it, a release outside both the
// combo box and the popup closes it, a release on an item selects it and closes it; a double click,
// and the wheel when cyclesWithWheel is set, step the selection with wrap while it is closed, and
// the wheel scrolls it while it is open. Abstract: a derived combo box gives the popup's measures
// and draws the header, the rows and the popup. Main thread only.
#pragma once

#include "Core/Window/ComboBoxListBox.h"
#include "Core/Window/Window.h"
#include "Core/Window/WindowMargins.h"

#include <cstdint>

class ComboBoxSelectionCallback;
class ListBoxItem;
class ScrollBar;

class ComboBox : public Window
{
public:
    explicit ComboBox(const char* name);
    // Closes the popup and takes it off its parent.
    ~ComboBox() override;

    bool IsFocusableEver() const override;
    // Places the popup.
    void OnAreaChanged() override;
    // Opens or closes the popup.
    bool OnMouseButtonPressed(const MouseButtonEvent& event) override;
    // A release outside both areas closes the popup.
    bool PreviewMouseButtonReleased(const MouseButtonEvent& event) override;
    bool OnMouseDoubleClicked(const MouseButtonEvent& event) override;
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

    // The popup's operations of the same names.
    virtual int32_t ScrollBarWidth() const = 0;
    virtual int32_t MinThumbLength() const = 0;
    virtual void RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar) = 0;
    virtual WindowMargins GetItemsMargins() const = 0;
    virtual int32_t ItemHeight(const ListBoxItem& item, int32_t width) const = 0;
    // One row of the open popup.
    virtual void RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect) = 0;
    virtual void FillItemInfoCard(GameInfoCard& card, const Point& cursor, ListBoxItem& item, const Rect& rect);
    virtual void OnSelectionChanged();
    // The popup's height at most; unscaled.
    virtual int32_t MaxPopupHeight() const = 0;
    virtual void RenderPopup(const WindowRenderContext& context, const Rect& popupArea) = 0;

    // Reported without a parent for the popup, which is made visible all the same (and drawn once
    // it has one).
    void Open();
    void Close();
    bool IsOpen() const { return listBox.IsVisible(); }
    // The selection moved by step items, wrapped around the list; nothing without items.
    void SelectOffset(int32_t step);
    // The sum of the item heights at the combo box's width and the unscaled top and bottom margins.
    int32_t PopupContentHeight() const;

    // 0 opens below the combo box, 1 above; any other value is reported when the popup is placed.
    void SetDropDirection(int32_t direction) { dropDirection = direction; }
    int32_t DropDirection() const { return dropDirection; }
    void SetCyclesWithWheel(bool flag) { cyclesWithWheel = flag; }
    // Not owned; null removes it.
    void SetSelectionChangedCallback(ComboBoxSelectionCallback* callback) { selectionChangedCallback = callback; }
    ComboBoxSelectionCallback* SelectionChangedCallback() const { return selectionChangedCallback; }

    // The items, the selection and their queries.
    ListBox& Popup() { return listBox; }
    const ListBox& Popup() const { return listBox; }

private:
    ComboBoxListBox listBox;
    int32_t dropDirection = 0;
    ComboBoxSelectionCallback* selectionChangedCallback = nullptr;
    bool cyclesWithWheel = false;
};

/*
 * Connects the list box to its combo box by forwarding measuring and drawing to the owner, so a
 * derived combo box customises the popup without its own list class. In the other direction,
 * selection changes, item releases and item changes are reported to the owner, which informs its
 * listener, closes the popup or places it again.
 */
#include "Core/Window/ComboBoxListBox.h"

#include "Core/Window/ComboBox.h"
#include "Core/Window/ComboBoxSelectionCallback.h"

// The owner is still being constructed when this member is built, so the reference is only stored
// and must not be called through here.
ComboBoxListBox::ComboBoxListBox(ComboBox& owner_)
    : ListBox("ComboBox-ListBox")
    , owner(owner_)
{
}

ComboBoxListBox::~ComboBoxListBox() = default;

bool ComboBoxListBox::IsFocusableEver() const
{
    return false;
}

void ComboBoxListBox::OnRender(const WindowRenderContext& context)
{
    // The popup's own area is passed, since the owner's Area() is that of the header.
    owner.RenderPopup(context, Area());
}

int32_t ComboBoxListBox::ScrollBarWidth() const
{
    return owner.ScrollBarWidth();
}

int32_t ComboBoxListBox::MinThumbLength() const
{
    return owner.MinThumbLength();
}

void ComboBoxListBox::RenderScrollBar(const WindowRenderContext& context, ScrollBar& bar)
{
    owner.RenderScrollBar(context, bar);
}

int32_t ComboBoxListBox::ScrollBarPolicy() const
{
    return 2;
}

WindowMargins ComboBoxListBox::GetItemsMargins() const
{
    return owner.GetItemsMargins();
}

int32_t ComboBoxListBox::ItemHeight(const ListBoxItem& item, int32_t width) const
{
    return owner.ItemHeight(item, width);
}

void ComboBoxListBox::RenderItem(const WindowRenderContext& context, ListBoxItem& item, const Rect& rect)
{
    owner.RenderItem(context, item, rect);
}

void ComboBoxListBox::FillItemInfoCard(GameInfoCard& card, const Point& cursor, ListBoxItem& item, const Rect& rect)
{
    owner.FillItemInfoCard(card, cursor, item, rect);
}

bool ComboBoxListBox::ShowsPartiallyVisibleItems() const
{
    return true;
}

void ComboBoxListBox::OnSelectionChanged()
{
    // The derived combo box reacts first, so the listener finds its state already updated.
    owner.OnSelectionChanged();
    if (owner.SelectionChangedCallback() != nullptr)
        owner.SelectionChangedCallback()->OnSelectionChanged(owner);
}

// Closes for any mouse button and any item; the event and the index are not looked at.
void ComboBoxListBox::OnItemReleased(const MouseButtonEvent&, int32_t)
{
    owner.Close();
}

void ComboBoxListBox::OnItemsChanged()
{
    // The header has not moved, but its handler recomputes the popup's height: a fourth item of 20
    // makes it 20 taller, up to the maximum. An override in a derived combo box runs here too, so
    // it must not change the items, or it would be called again from within itself.
    owner.OnAreaChanged();
}

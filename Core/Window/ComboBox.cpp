/*
 * Runs a header window and the popup list it owns as one control. Mouse presses toggle the popup's
 * visibility, while OnAreaChanged sets its place and height from the header's area and the item
 * heights. Items and selection live in the list box, so stepping with the wheel or a double click
 * goes through SelectOffset to the list.
 */
#include "Core/Window/ComboBox.h"

#include "Core/Utility/Output.h"
#include "Core/Window/ListBoxItem.h"
#include "Core/Window/MouseButtonEvent.h"
#include "Core/Window/MouseWheelEvent.h"

ComboBox::ComboBox(const char* name_)
    : Window(name_)
    , listBox(*this)
{
    listBox.SetVisible(false);
}

ComboBox::~ComboBox()
{
    // The popup is a member and dies with the combo box, so it must leave its parent first or the
    // parent would keep a dangling child.
    Close();
    if (listBox.Parent() != nullptr)
        listBox.Parent()->RemoveChild(listBox);
}

bool ComboBox::IsFocusableEver() const
{
    return true;
}

void ComboBox::FillItemInfoCard(GameInfoCard&, const Point&, ListBoxItem&, const Rect&)
{
}

void ComboBox::OnSelectionChanged()
{
}

int32_t ComboBox::PopupContentHeight() const
{
    const Rect area = Area();
    const WindowMargins margins = GetItemsMargins();
    // Summed in 64 bits and clamped at the end, so a long list cannot overflow. Margins of 2 and 2
    // with three items of 20 give 64.
    int64_t height = static_cast<int64_t>(margins.top) + margins.bottom;
    for (int32_t i = 0; i < listBox.ItemCount(); ++i)
        height += ItemHeight(*listBox.ItemAt(i), area.right - area.left);
    return height > INT32_MAX ? INT32_MAX : (height < 0 ? 0 : static_cast<int32_t>(height));
}

void ComboBox::OnAreaChanged()
{
    const int32_t content = PopupContentHeight();
    const int32_t maxHeight = MaxPopupHeight();
    // The smaller of content and maximum, never below zero. With content 64 and maximum 50 the
    // height is 50: a header from 10 to 30 gets a popup from 30 to 80 below, or from -40 to 10
    // above.
    int32_t height = content < maxHeight ? content : maxHeight;
    height = height > 0 ? height : 0;
    const Rect area = Area();
    if (dropDirection == 0)
    {
        const int64_t bottom = static_cast<int64_t>(area.bottom) + height;
        listBox.SetArea(
            Rect(area.left, area.bottom, area.right, bottom > INT32_MAX ? INT32_MAX : static_cast<int32_t>(bottom)));
    }
    else if (dropDirection == 1)
    {
        const int64_t top = static_cast<int64_t>(area.top) - height;
        listBox.SetArea(Rect(area.left, top < INT32_MIN ? INT32_MIN : static_cast<int32_t>(top), area.right, area.top));
    }
    else
    {
        ASSERT(false);
    }
}

void ComboBox::Open()
{
    ASSERT_AS(listBox.Parent() != NULL, "listBox.Parent() != NULL");
    // Opening does not place the popup; it appears where OnAreaChanged last put it.
    listBox.SetVisible(true);
}

void ComboBox::Close()
{
    if (listBox.IsVisible())
        listBox.SetVisible(false);
}

bool ComboBox::OnMouseButtonPressed(const MouseButtonEvent&)
{
    TakeFocus();
    if (listBox.IsVisible())
        Close();
    else
        Open();
    return true;
}

bool ComboBox::PreviewMouseButtonReleased(const MouseButtonEvent& event)
{
    const Point cursor = event.Cursor();
    // The header's own area is excluded because the release that follows an opening press lands
    // there and would close the popup at once.
    if (!Area().Contains(cursor) && !listBox.Area().Contains(cursor))
        Close();
    // Returning false leaves the release unhandled, so this only watches it.
    return false;
}

bool ComboBox::OnMouseDoubleClicked(const MouseButtonEvent&)
{
    SelectOffset(1);
    return true;
}

bool ComboBox::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    if (listBox.IsVisible())
    {
        // The popup's scroll bar steps as it would under the cursor.
        listBox.GetScrollBar().OnMouseWheelMoved(event);
        // Handled whatever the scroll bar answered, so an open popup never lets the wheel step the
        // selection.
        return true;
    }
    if (!cyclesWithWheel)
        return false;
    SelectOffset(event.delta > 0.0f ? 1 : -1);
    return true;
}

void ComboBox::SelectOffset(int32_t step)
{
    const int32_t count = listBox.ItemCount();
    // An empty list must return here, as the remainder below would divide by zero.
    if (count <= 0)
        return;
    // The remainder keeps the sign of the sum, hence the correction below. With 5 items, 4 + 1
    // gives 0, and 0 - 1 gives -1, which becomes 4.
    int64_t index = (static_cast<int64_t>(listBox.SelectedIndex()) + step) % count;
    if (index < 0)
        index += count;
    listBox.SelectIndex(static_cast<int32_t>(index));
}

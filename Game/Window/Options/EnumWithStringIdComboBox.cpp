/*
 * Builds the items from a table of texts indexed by value, so an item's data serves both as the
 * enumeration value and as the index of its text. SetStringIds and AddExcludedValue only record
 * what Fill reads, so they come before it; SelectValue comes after it, since Fill drops the
 * selection.
 */
#include "Game/Window/Options/EnumWithStringIdComboBox.h"

#include "Core/Utility/Output.h"

EnumWithStringIdComboBox::EnumWithStringIdComboBox(const char* name)
    : ScreenComboBox(name)
{
}

EnumWithStringIdComboBox::~EnumWithStringIdComboBox() = default;

void EnumWithStringIdComboBox::SetStringIds(const StringId* ids, int32_t count)
{
    stringIds = ids;
    // A null table counts as empty: Fill then adds nothing and GetItemText rejects every value.
    stringIdCount = ids != nullptr ? count : 0;
}

void EnumWithStringIdComboBox::AddExcludedValue(int32_t value)
{
    if (!ASSERT_AS(!excludedValues.Contains(value), "Find(newElement) == End()"))
        return;
    excludedValues.PushBack() = value;
}

void EnumWithStringIdComboBox::Fill()
{
    Popup().SelectIndex(-1);
    Popup().ClearItems();
    // Item indexes and values drift apart after an exclusion: 4 values with 1 excluded give data
    // 0, 2, 3 at indexes 0, 1, 2.
    for (int32_t value = 0; value < stringIdCount; ++value)
    {
        if (!excludedValues.Contains(value))
            Popup().AddItem(value);
    }
    Popup().UpdateItemLayout();
}

void EnumWithStringIdComboBox::SelectValue(int32_t value)
{
    // The value is searched for, not used as an index, because excluded values shift the items.
    Popup().SelectIndex(Popup().FindItemIndex(value));
}

const char* EnumWithStringIdComboBox::GetItemText(const ComboBoxItemRenderRecord& record)
{
    if (!ASSERT_AS(record.data >= 0 && record.data < stringIdCount, "_stringIds->IsIndexValid(params.tag)"))
        return "";
    return stringIds[record.data].GetText();
}

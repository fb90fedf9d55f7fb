/*
 * Labels a filter with the text of its fixed value. The derived kind's ValueString picks the table
 * entry, and this class turns it into characters, so a kind never touches the buffer.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/EnumeratedAdvancedFilterPanel.h"

#include "Core/String/StringId.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

EnumeratedAdvancedFilterPanel::EnumeratedAdvancedFilterPanel(const char* name, int32_t value_)
    : AdvancedFilterPanel(name)
    , value(value_)
{
}

void EnumeratedAdvancedFilterPanel::GetLabelText(char* buffer, int32_t capacity) const
{
    if (buffer == nullptr || capacity <= 0)
        return;
    // Either the entry or its text can be null; both end as an empty label.
    const StringId* string = ValueString(value);
    const char* text = string != nullptr ? string->GetText() : nullptr;
    StringCopy(buffer, static_cast<size_t>(capacity), text != nullptr ? text : "");
}

void EnumeratedAdvancedFilterPanel::ReportOutside()
{
    ASSERT_AS(false, "IsIndexValid(i)");
}

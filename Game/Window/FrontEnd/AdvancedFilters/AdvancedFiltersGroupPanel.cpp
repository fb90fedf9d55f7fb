/*
 * Gives filter groups their shared definition and a fallback label that reports the call and
 * terminates the buffer.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/AdvancedFiltersGroupPanel.h"

#include "Core/Utility/Output.h"

// The base receives groupDef before that member is constructed, so it may only keep the reference.
AdvancedFiltersGroupPanel::AdvancedFiltersGroupPanel(const char* name)
    : ScreenPanel(name, groupDef)
{
}

void AdvancedFiltersGroupPanel::GetFilterText(const AdvancedFilterPanel&, char* buffer, int32_t capacity) const
{
    ASSERT_AS(false, "false");
    if (buffer != nullptr && capacity > 0)
        buffer[0] = '\0';
}

/*
 * Labels a filter from its own definition, so the text needs no group; styles and layouts still
 * come from the group through the base class.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/TextAdvancedFilterPanel.h"

#include "Core/String/StringLib.h"

TextAdvancedFilterPanel::TextAdvancedFilterPanel()
    : AdvancedFilterPanel(kWindowName, textDef)
{
}

void TextAdvancedFilterPanel::GetLabelText(char* buffer, int32_t capacity) const
{
    const char* text = textDef.text.GetText();
    if (buffer != nullptr && capacity > 0)
        StringCopy(buffer, static_cast<size_t>(capacity), text != nullptr ? text : "");
}

// A filter labelled with a fixed text of its own definition ("text") rather than by its group.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/AdvancedFilterPanel.h"
#include "Game/Window/FrontEnd/AdvancedFilters/TextAdvancedFilterPanelDef.h"

class TextAdvancedFilterPanel : public AdvancedFilterPanel
{
public:
    static constexpr const char* kWindowName = "TextAdvancedFilterPanel";

    TextAdvancedFilterPanel();

    // The current language's text of "text".
    void GetLabelText(char* buffer, int32_t capacity) const override;

    TextAdvancedFilterPanelDef& GetTextDef() { return textDef; }

private:
    TextAdvancedFilterPanelDef textDef;
};

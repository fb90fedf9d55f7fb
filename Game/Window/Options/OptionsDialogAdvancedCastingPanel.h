// The options dialog's advanced-casting page. Its restore-defaults forgets every per-ability cast
// behaviour and move-within-range choice, so each ability casts by its definition's defaults again.
// Main thread only.
#pragma once

#include "Game/Window/Options/OptionsSettingsPanel.h"

class OptionsDialogAdvancedCastingPanel : public OptionsSettingsPanel
{
public:
    // dialog: not owned, outlives the page.
    explicit OptionsDialogAdvancedCastingPanel(OptionsDialog& dialog);

    // Both preference tables of the game inputs, when there are any, emptied; the inputs follow.
    void RestoreDefaults() override;
};

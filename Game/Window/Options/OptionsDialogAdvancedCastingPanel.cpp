#include "Game/Window/Options/OptionsDialogAdvancedCastingPanel.h"

#include "Game/Input/GameInputs.h"

OptionsDialogAdvancedCastingPanel::OptionsDialogAdvancedCastingPanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_)
{
}

void OptionsDialogAdvancedCastingPanel::RestoreDefaults()
{
    if (g_gameInputs != nullptr)
        g_gameInputs->GetPreferences().ClearAbilityPreferences();
}

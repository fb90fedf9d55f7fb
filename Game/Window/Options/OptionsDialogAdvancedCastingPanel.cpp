/*
 * Fills the casting list from Sync at Setup, empties it at Teardown and passes it the wheel
 * events, while restoring defaults goes to the game inputs' preferences and not through the list.
 */
#include "Game/Window/Options/OptionsDialogAdvancedCastingPanel.h"

#include "Game/Input/GameInputs.h"
#include "Game/Window/Screen/ScrollListBoxWithWheel.h"

OptionsDialogAdvancedCastingPanel::OptionsDialogAdvancedCastingPanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, castingPanelDef)
{
    AddChild(abilityListBox);
}

OptionsDialogAdvancedCastingPanel::~OptionsDialogAdvancedCastingPanel()
{
    // The list is a member, so it leaves the page before it is destroyed.
    RemoveChild(abilityListBox);
}

void OptionsDialogAdvancedCastingPanel::RestoreDefaults()
{
    // Without game inputs there are no preferences to clear, and the call does nothing.
    if (g_gameInputs != nullptr)
        g_gameInputs->GetPreferences().ClearAbilityPreferences();
}

bool OptionsDialogAdvancedCastingPanel::OnMouseWheelMoved(const MouseWheelEvent& event)
{
    return ScrollListBoxWithWheel(event, abilityListBox);
}

void OptionsDialogAdvancedCastingPanel::Setup()
{
    abilityListBox.Sync();
}

void OptionsDialogAdvancedCastingPanel::Teardown()
{
    if (abilityListBox.ItemCount() > 0)
        abilityListBox.ClearGroups();
}

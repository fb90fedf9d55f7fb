// The options dialog's advanced-casting page: the casting list ("abilityListBox"), which the wheel
// scrolls. Its restore-defaults forgets every per-ability cast behaviour and move-within-range
// choice, so each ability casts by its definition's defaults again. Main thread only.
#pragma once

#include "Game/Window/Options/AdvancedCastingAbilityListBox.h"
#include "Game/Window/Options/OptionsDialogAdvancedCastingPanelDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"

class OptionsDialogAdvancedCastingPanel : public OptionsSettingsPanel
{
public:
    // dialog: not owned, outlives the page.
    explicit OptionsDialogAdvancedCastingPanel(OptionsDialog& dialog);
    ~OptionsDialogAdvancedCastingPanel() override;

    // Both preference tables of the game inputs, when there are any, emptied; the inputs follow.
    void RestoreDefaults() override;
    // Scrolls the list; always taken.
    bool OnMouseWheelMoved(const MouseWheelEvent& event) override;

    // The list's groups, added once; emptied again at teardown.
    void Setup();
    void Teardown();

    AdvancedCastingAbilityListBox& GetAbilityListBox() { return abilityListBox; }

private:
    AdvancedCastingAbilityListBox abilityListBox;
    OptionsDialogAdvancedCastingPanelDef castingPanelDef{abilityListBox.GetAdvancedCastingDef()};
};

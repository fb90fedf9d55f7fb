// The options dialog's key-binding page: the four group labels of the ability keys (special,
// glyph, item, quest). Its restore-defaults gives every game input its default mappings again.
// Main thread only.
#pragma once

#include "Game/Window/Options/OptionsDialogKeyBindPanelDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"
#include "Game/Window/Screen/ScreenLabel.h"

class OptionsDialogKeyBindPanel : public OptionsSettingsPanel
{
public:
    // dialog: not owned, outlives the page.
    explicit OptionsDialogKeyBindPanel(OptionsDialog& dialog);
    ~OptionsDialogKeyBindPanel() override;

    // Every input of the game inputs, when there are any, takes its default mappings.
    void RestoreDefaults() override;

    OptionsDialogKeyBindPanelDef& GetKeyBindPanelDef() { return keyBindPanelDef; }
    ScreenLabel& GetSpecialGroupLabel() { return specialGroupLabel; }
    ScreenLabel& GetGlyphGroupLabel() { return glyphGroupLabel; }
    ScreenLabel& GetItemGroupLabel() { return itemGroupLabel; }
    ScreenLabel& GetQuestGroupLabel() { return questGroupLabel; }

private:
    ScreenLabel specialGroupLabel{"specialUseAbilityPanelGroupLabel"};
    ScreenLabel glyphGroupLabel{"glyphUseAbilityPanelGroupLabel"};
    ScreenLabel itemGroupLabel{"itemUseAbilityPanelGroupLabel"};
    ScreenLabel questGroupLabel{"questUseAbilityPanelGroupLabel"};
    OptionsDialogKeyBindPanelDef keyBindPanelDef{
        {specialGroupLabel.GetDef(), glyphGroupLabel.GetDef(), itemGroupLabel.GetDef(), questGroupLabel.GetDef()}};
};

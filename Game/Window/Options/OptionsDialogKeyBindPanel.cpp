#include "Game/Window/Options/OptionsDialogKeyBindPanel.h"

#include "Game/Input/GameInputs.h"

OptionsDialogKeyBindPanel::OptionsDialogKeyBindPanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, keyBindPanelDef)
{
    for (ScreenLabel* label : {&specialGroupLabel, &glyphGroupLabel, &itemGroupLabel, &questGroupLabel})
        AddChild(*label);
}

OptionsDialogKeyBindPanel::~OptionsDialogKeyBindPanel()
{
    for (ScreenLabel* label : {&questGroupLabel, &itemGroupLabel, &glyphGroupLabel, &specialGroupLabel})
        RemoveChild(*label);
}

void OptionsDialogKeyBindPanel::RestoreDefaults()
{
    if (g_gameInputs != nullptr)
        g_gameInputs->RestoreDefaultMappings();
}

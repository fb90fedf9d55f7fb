/*
 * Both constructors use the shared window name; the second also gives the panel a page's own
 * definition.
 */
#include "Game/Window/Options/OptionsSettingsPanel.h"

OptionsSettingsPanel::OptionsSettingsPanel(OptionsDialog& dialog_)
    : ScreenPanel(kWindowName)
    , dialog(dialog_)
{
}

OptionsSettingsPanel::OptionsSettingsPanel(OptionsDialog& dialog_, ScreenPanelDef& def)
    : ScreenPanel(kWindowName, def)
    , dialog(dialog_)
{
}

// The base of every page of the options dialog ("OptionsSettingsPanel"): a panel that knows its
// dialog and can put every value it edits back to its default. Main thread only.
#pragma once

#include "Game/Window/Screen/ScreenPanel.h"

class OptionsDialog;

class OptionsSettingsPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "OptionsSettingsPanel";

    // dialog: not owned, outlives the page.
    explicit OptionsSettingsPanel(OptionsDialog& dialog);
    OptionsSettingsPanel(OptionsDialog& dialog, ScreenPanelDef& def);
    OptionsSettingsPanel(const OptionsSettingsPanel&) = delete;
    OptionsSettingsPanel& operator=(const OptionsSettingsPanel&) = delete;

    // Every value the page edits back to its default.
    virtual void RestoreDefaults() = 0;

protected:
    OptionsDialog& dialog;
};

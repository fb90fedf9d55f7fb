// The options dialog's communications page: three sections of on/off buttons, the front end's chat
// ("FrontEndSectionPanel"), the in-match chat and combat log ("HudSectionPanel") and voice chat
// ("VoiceChatSectionPanel"), each button writing its setting at once. Main thread only.
#pragma once

#include "Game/Window/Options/OptionsDialogSectionPanel.h"
#include "Game/Window/Options/OptionsPageDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"

class OptionsDialogCommunicationPanel : public OptionsSettingsPanel
{
public:
    // dialog: not owned, outlives the page.
    explicit OptionsDialogCommunicationPanel(OptionsDialog& dialog);
    ~OptionsDialogCommunicationPanel() override;

    // The eleven buttons on their settings, and off them again.
    void BindSettings();
    void UnbindSettings();
    // Each section's settings to their defaults, front end first, voice chat last.
    void RestoreDefaults() override;

    OptionsPageDef& GetPageDef() { return pageDef; }
    OptionsDialogSectionPanel& GetFrontEndSection() { return frontEndSection; }
    OptionsDialogSectionPanel& GetHudSection() { return hudSection; }
    OptionsDialogSectionPanel& GetVoiceChatSection() { return voiceChatSection; }

private:
    OptionsDialogSectionPanel frontEndSection;
    OptionsDialogSectionPanel hudSection;
    OptionsDialogSectionPanel voiceChatSection;
    OptionsPageDef pageDef;
};

// The options dialog's sound page: the "volumeLabel" heading and one row per volume category, in
// the order Master, Music, Game, Ambient, Effects, Voice, Chronicler, Interface, VoiceChat. Between
// the dialog's set-up and teardown it is the sound settings' change receiver, so its sliders follow
// every change of the "Sound" group. Main thread only.
#pragma once

#include "Core/Utility/Setting.h"
#include "Game/Window/Options/OptionsDialogSoundPanelDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"
#include "Game/Window/Options/VolumePanel.h"
#include "Game/Window/Screen/ScreenLabel.h"

class OptionsDialogSoundPanel : public OptionsSettingsPanel, private SettingChangedCallback
{
public:
    static constexpr int32_t kRowCount = OptionsDialogSoundPanelDef::kRowCount;

    // dialog: not owned, outlives the page.
    explicit OptionsDialogSoundPanel(OptionsDialog& dialog);
    ~OptionsDialogSoundPanel() override;

    // Installs the page as the sound settings' receiver and sets the sliders.
    void Setup();
    void Teardown();
    // Every row's slider at its category's volume.
    void SyncSliders();
    // The eighteen toggles and volumes to their defaults, then every playing sound stopped.
    void RestoreDefaults() override;

    OptionsDialogSoundPanelDef& GetSoundPanelDef() { return soundPanelDef; }
    ScreenLabel& GetVolumeLabel() { return volumeLabel; }
    // In the order of the rows; null outside it.
    VolumePanel* GetRow(int32_t index);
    // The category's row; null for none.
    VolumePanel* GetRow(SoundVolumeCategory category);

private:
    void OnSettingChanged(SettingBase& setting) override;

    ScreenLabel volumeLabel{"volumeLabel"};
    VolumePanel rows[kRowCount] = {
        VolumePanel(SoundVolumeCategory::Master),     VolumePanel(SoundVolumeCategory::Music),
        VolumePanel(SoundVolumeCategory::Game),       VolumePanel(SoundVolumeCategory::Ambient),
        VolumePanel(SoundVolumeCategory::Effects),    VolumePanel(SoundVolumeCategory::Voice),
        VolumePanel(SoundVolumeCategory::Chronicler), VolumePanel(SoundVolumeCategory::Interface),
        VolumePanel(SoundVolumeCategory::VoiceChat)};
    OptionsDialogSoundPanelDef soundPanelDef;
};

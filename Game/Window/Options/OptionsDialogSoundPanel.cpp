/*
 * Connects nine volume rows to the global sound settings. The constructor hands the rows'
 * definitions to the page's definition by index, Setup registers the page for changes and Teardown
 * ends that, and a change in between runs OnSettingChanged, which brings all sliders up to date.
 */
#include "Game/Window/Options/OptionsDialogSoundPanel.h"

#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"

OptionsDialogSoundPanel::OptionsDialogSoundPanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, soundPanelDef)
    , soundPanelDef(volumeLabel.GetDef(),
                    {&rows[0].GetVolumePanelDef(), &rows[1].GetVolumePanelDef(), &rows[2].GetVolumePanelDef(),
                     &rows[3].GetVolumePanelDef(), &rows[4].GetVolumePanelDef(), &rows[5].GetVolumePanelDef(),
                     &rows[6].GetVolumePanelDef(), &rows[7].GetVolumePanelDef(), &rows[8].GetVolumePanelDef()})
{
    AddChild(volumeLabel);
    for (VolumePanel& row : rows)
        AddChild(row);
}

OptionsDialogSoundPanel::~OptionsDialogSoundPanel()
{
    // Children come off in the reverse of the order they were added, while the rows and label
    // still exist.
    for (int32_t i = kRowCount - 1; i >= 0; --i)
        RemoveChild(rows[i]);
    RemoveChild(volumeLabel);
}

void OptionsDialogSoundPanel::Setup()
{
    if (g_soundSettings == nullptr)
        return;
    g_soundSettings->SetCallback(this);
    // Changes made before the registration were not reported to the page, so the sliders are set
    // once here.
    SyncSliders();
}

void OptionsDialogSoundPanel::Teardown()
{
    if (g_soundSettings != nullptr)
        g_soundSettings->RemoveCallback(this);
}

void OptionsDialogSoundPanel::SyncSliders()
{
    for (VolumePanel& row : rows)
        row.SyncSlider();
}

void OptionsDialogSoundPanel::RestoreDefaults()
{
    if (g_soundSettings != nullptr)
    {
        for (int32_t category = 0; category < kSoundVolumeCategoryCount; ++category)
        {
            const SoundVolumeCategory value = static_cast<SoundVolumeCategory>(category);
            // A category may lack either setting; null skips just that reset.
            if (Setting<float>* volume = g_soundSettings->GetVolumeSetting(value))
                volume->ResetToDefault();
            if (Setting<bool>* toggle = g_soundSettings->GetToggleSetting(value))
                toggle->ResetToDefault();
        }
    }
    // Runs even when there are no sound settings.
    if (g_soundSystem != nullptr)
        g_soundSystem->StopAllSounds();
}

VolumePanel* OptionsDialogSoundPanel::GetRow(int32_t index)
{
    return index >= 0 && index < kRowCount ? &rows[index] : nullptr;
}

VolumePanel* OptionsDialogSoundPanel::GetRow(SoundVolumeCategory category)
{
    for (VolumePanel& row : rows)
    {
        if (row.GetCategory() == category)
            return &row;
    }
    return nullptr;
}

void OptionsDialogSoundPanel::OnSettingChanged(SettingBase&)
{
    // The changed setting is not examined: one volume moving syncs every row.
    SyncSliders();
}

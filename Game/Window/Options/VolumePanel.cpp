/*
 * Ties one sound category's settings to a row of child controls and to the sound system.
 * SyncSlider carries the stored volume to the slider, and OnValueChanged carries a slider move
 * back as a fraction of the slider's maximum, so the setting does not depend on the slider's
 * scale. The flag callbacks and the card read the settings when asked, so no second copy of a
 * value is kept here to go stale. Handlers return early when the settings object or the category's
 * setting is absent.
 */
#include "Game/Window/Options/VolumePanel.h"

#include "Core/Math/MathLib.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Window/InfoCard/GameInfoCard.h"

namespace
{
// A range test on the enumerators' order: a category inserted between Ambient and Interface falls
// under the game toggle too, and one moved outside that range no longer does.
bool IsUnderGameToggle(SoundVolumeCategory category)
{
    return static_cast<int32_t>(category) >= static_cast<int32_t>(SoundVolumeCategory::Ambient) &&
           static_cast<int32_t>(category) <= static_cast<int32_t>(SoundVolumeCategory::Interface);
}

// An absent settings object or a category without a toggle counts as off, so callers need no null
// checks of their own.
bool IsToggleSettingOn(SoundVolumeCategory category)
{
    if (g_soundSettings == nullptr)
        return false;
    const Setting<bool>* toggle = g_soundSettings->GetToggleSetting(category);
    return toggle != nullptr && toggle->GetValue();
}
} // namespace

VolumePanel::VolumePanel(SoundVolumeCategory category_)
    : ScreenPanel(kWindowName, volumePanelDef)
    , category(category_)
{
    volumeSlider.SetHasLabel(false);
    volumeSlider.SetHasTextEntry(false);
    volumeSlider.SetValueChangedCallback(this);
    toggleActiveButton.SetPressedCallback(&togglePressed);
    toggleActiveButton.SetActiveCallback(&toggleOn);
    toggleActiveButton.SetEnabledCallback(&toggleEnabled);
    toggleActiveButton.SetInfoCardCallback(this);
    nameLabel.SetEnabledCallback(&categoryActive);
    nameLabel.SetInfoCardCallback(this);
    volumeSlider.SetEnabledCallback(&categoryActive);
    AddChild(nameLabel);
    AddChild(toggleActiveButton);
    AddChild(volumeSlider);
}

VolumePanel::~VolumePanel()
{
    // The children are members, so they are detached here in the body, while they and the panel
    // base still exist.
    RemoveChild(volumeSlider);
    RemoveChild(toggleActiveButton);
    RemoveChild(nameLabel);
    // The flag callbacks are declared after the controls and are therefore destroyed before them;
    // clearing the pointers first keeps a control from holding one to a dead object.
    volumeSlider.SetValueChangedCallback(nullptr);
    volumeSlider.SetEnabledCallback(nullptr);
    nameLabel.SetEnabledCallback(nullptr);
    nameLabel.SetInfoCardCallback(nullptr);
    toggleActiveButton.SetInfoCardCallback(nullptr);
    toggleActiveButton.SetEnabledCallback(nullptr);
    toggleActiveButton.SetActiveCallback(nullptr);
}

// Scales the stored fraction up to the slider's range: a volume of 0.25 with a maxValue of 200
// puts the slider at 50.
void VolumePanel::SyncSlider()
{
    if (g_soundSettings == nullptr)
        return;
    const Setting<float>* volume = g_soundSettings->GetVolumeSetting(category);
    if (volume == nullptr)
        return;
    // Clamped between the bounds; the inner slider follows.
    volumeSlider.SetValue(volume->GetValue() * volumeSlider.GetDef().maxValue);
}

void VolumePanel::OnValueChanged(ScreenSlider& slider, bool)
{
    if (!ASSERT_AS(&slider == &volumeSlider, "false") || g_soundSettings == nullptr)
        return;
    const float maximum = slider.GetDef().maxValue;
    // Written as a negated comparison so that NaN is caught as well; a test for maximum <= 0 would
    // let it through.
    if (!(maximum > 0.0f))
    {
        // Dividing by it would store an endless or undefined volume.
        if (!reportedBadMaximum)
            ASSERT_AS(false, "volumeSlider maxValue > 0");
        reportedBadMaximum = true;
        return;
    }
    Setting<float>* volume = g_soundSettings->GetVolumeSetting(category);
    if (volume == nullptr)
        return;
    // The inverse of SyncSlider: 50 on a slider with a maximum of 200 stores 0.25.
    const float newVolume = slider.Value() / maximum;
    // A step that leaves the volume as it was is neither stored nor announced.
    if (newVolume != volume->GetValue())
    {
        volume->SetValue(newVolume);
        volume->NotifyChanged(false);
    }
    // Comes after the setting is written, so the sound system finds the new volume there.
    if (g_soundSystem != nullptr)
        g_soundSystem->OnVolumeChanged(category);
}

void VolumePanel::OnDragFinished(ScreenSlider&)
{
    // Every step of the drag has been applied already.
}

void VolumePanel::Toggle(ButtonPressType)
{
    if (g_soundSettings == nullptr)
        return;
    Setting<bool>* toggle = g_soundSettings->GetToggleSetting(category);
    if (toggle == nullptr)
        return;
    toggle->SetValue(!toggle->GetValue());
    toggle->NotifyChanged(false);
    // The value is read again after the flip, so sounds are stopped only when the category has
    // just gone off.
    if (!toggle->GetValue() && g_soundSystem != nullptr)
        g_soundSystem->StopSoundsOfCategory(category);
}

bool VolumePanel::IsToggleOn() const
{
    return IsToggleSettingOn(category);
}

// Master's toggle is always usable, the others need Master on, and those from Ambient to Interface
// also need Game on. With Master on and Game off, Ambient passes the second test and fails the
// last. The category's own setting is not consulted, so a muted category can be switched back on.
bool VolumePanel::IsToggleEnabled() const
{
    if (category == SoundVolumeCategory::Master)
        return true;
    if (!IsToggleSettingOn(SoundVolumeCategory::Master))
        return false;
    return !IsUnderGameToggle(category) || IsToggleSettingOn(SoundVolumeCategory::Game);
}

// Shared by the name label and the slider; a question from another window is reported and answered
// with false.
bool VolumePanel::IsCategoryActive(const Window& window) const
{
    if (!ASSERT_AS(&window == &nameLabel || &window == &volumeSlider, "window == this"))
        return false;
    return SoundSystem::IsCategoryEnabled(category);
}

void VolumePanel::FormatCardValue(FixedString<32>& value) const
{
    // Cleared first, so an absent volume leaves an empty text and not the caller's old contents.
    value = "";
    const Setting<float>* volume = g_soundSettings != nullptr ? g_soundSettings->GetVolumeSetting(category) : nullptr;
    // The off test comes first, so the muted text wins over the percentage, also when there are no
    // settings at all. Otherwise the format rounds to a whole number: 0.256 becomes "26%".
    if (!IsToggleSettingOn(category))
        value = volumePanelDef.infoCardDef.volumeWhenToggledOff.GetText();
    else if (volume != nullptr)
        value.Format("%.0f%%", static_cast<double>(volume->GetValue() * 100.0f));
}

// The row passes itself as the window, so it shows the same card as its children.
void VolumePanel::FillGameInfoCard(GameInfoCard& card, const Point& cursor)
{
    FillGameInfoCard(*this, card, cursor);
}

void VolumePanel::FillGameInfoCard(Window& window, GameInfoCard& card, const Point&)
{
    if (!ASSERT_AS(&window == this || &window == &nameLabel || &window == &toggleActiveButton ||
                       &window == &volumeSlider,
                   "false"))
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    // Anchored to the whole row and not to the asking window, so the card stays put while the
    // cursor moves between the children.
    renderer.SetAnchor(GameInfoCardAnchorType::TopLeft, Area());
    renderer.AddTitle(GameInfoCardTitleType::Standard, nullptr, nameLabel.GetDef().text.GetText());
    const VolumePanelInfoCardDef& cardDef = volumePanelDef.infoCardDef;
    FixedString<32> value;
    FormatCardValue(value);
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, cardDef.volumeLabel.GetText(), value.GetBuffer());
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              cardDef.desc.GetText());
}

// One row of the sound page ("VolumePanel"): the category's name, its on/off toggle and its volume
// slider, each writing its "Sound" setting at once and applying it to the playing sounds. The row's
// card (over the name, the toggle and the row) names the category, its volume as a percentage or
// the text for a muted category, and what the category covers. Main thread only.
#pragma once

#include "Core/Sound/SoundVolumeCategory.h"
#include "Core/String/FixedString.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Options/VolumePanelDef.h"
#include "Game/Window/Screen/ScreenInfoCardCallback.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenSlider.h"
#include "Game/Window/Screen/ScreenSliderCallback.h"
#include "Game/Window/Screen/ScreenToggleButton.h"

class VolumePanel : public ScreenPanel, private ScreenInfoCardCallback, private ScreenSliderCallback
{
public:
    static constexpr const char* kWindowName = "VolumePanel";

    explicit VolumePanel(SoundVolumeCategory category);
    ~VolumePanel() override;
    VolumePanel(const VolumePanel&) = delete;
    VolumePanel& operator=(const VolumePanel&) = delete;

    // The slider at the category's volume times its maximum, within its bounds.
    void SyncSlider();
    void FillGameInfoCard(GameInfoCard& card, const Point& cursor) override;
    // The card's value: the volume as a whole percentage while the category is on, the muted text
    // while it is off.
    void FormatCardValue(FixedString<32>& value) const;

    SoundVolumeCategory GetCategory() const { return category; }
    VolumePanelDef& GetVolumePanelDef() { return volumePanelDef; }
    ScreenLabel& GetNameLabel() { return nameLabel; }
    ScreenToggleButton& GetToggleButton() { return toggleActiveButton; }
    ScreenSlider& GetSlider() { return volumeSlider; }

private:
    void FillGameInfoCard(Window& window, GameInfoCard& card, const Point& cursor) override;
    void OnValueChanged(ScreenSlider& slider, bool isDragging) override;
    void OnDragFinished(ScreenSlider& slider) override;
    void Toggle(ButtonPressType pressType);
    bool IsToggleOn() const;
    bool IsToggleEnabled() const;
    bool IsCategoryActive(const Window& window) const;

    SoundVolumeCategory category;
    ScreenLabel nameLabel{"NameLabel"};
    ScreenToggleButton toggleActiveButton{"toggleActiveButton"};
    ScreenSlider volumeSlider{"volumeSlider"};
    VolumePanelDef volumePanelDef{{nameLabel.GetDef(), toggleActiveButton.GetDef(), volumeSlider.GetDef()}};
    // A slider without a positive maximum cannot carry a volume: reported once.
    bool reportedBadMaximum = false;
    ButtonPressedMethod<&VolumePanel::Toggle> togglePressed{*this};
    WindowFlagMethod<&VolumePanel::IsToggleOn> toggleOn{*this};
    WindowFlagMethod<&VolumePanel::IsToggleEnabled> toggleEnabled{*this};
    WindowFlagMethod<&VolumePanel::IsCategoryActive> categoryActive{*this};
};

// The options dialog's controls page: quick casting on key release (an input preference), the
// automatic attacks, focusing a unit by double click, wheel zoom and edge scrolling ("Input"
// settings bound to toggle buttons) and the camera's strafe speed, a slider whose value over its
// maximum is stored when the drag ends. Each row is a label followed by its control. Main thread
// only.
#pragma once

#include "Core/Utility/Setting.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Options/BoolSettingToggleButton.h"
#include "Game/Window/Options/OptionsPageDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenSlider.h"
#include "Game/Window/Screen/ScreenSliderCallback.h"
#include "Game/Window/Screen/ScreenToggleButton.h"

class OptionsDialogControlsPanel : public OptionsSettingsPanel,
                                   private SettingChangedCallback,
                                   private ScreenSliderCallback
{
public:
    // dialog: not owned, outlives the page.
    explicit OptionsDialogControlsPanel(OptionsDialog& dialog);
    ~OptionsDialogControlsPanel() override;

    // Binds the four toggle buttons, listens to "cameraStrafeSpeed" and sets the slider.
    void Setup();
    // Unbinds the buttons and stops listening.
    void Teardown();
    // Quick casting on key release off, the four switches and the strafe speed at their defaults.
    void RestoreDefaults() override;
    // The slider at "cameraStrafeSpeed" times its maximum, within its bounds.
    void SyncSlider();

    OptionsPageDef& GetPageDef() { return pageDef; }
    ScreenToggleButton& GetQuickCastButton() { return quickCastButton; }
    BoolSettingToggleButton& GetAutoAttackButton() { return autoAttackButton; }
    BoolSettingToggleButton& GetUnitFocusButton() { return unitFocusButton; }
    BoolSettingToggleButton& GetMouseWheelZoomButton() { return mouseWheelZoomButton; }
    BoolSettingToggleButton& GetEdgeScrollingButton() { return edgeScrollingButton; }
    ScreenSlider& GetStrafeSpeedSlider() { return strafeSpeedSlider; }

private:
    void OnSettingChanged(SettingBase& setting) override;
    void OnValueChanged(ScreenSlider& slider, bool isDragging) override;
    void OnDragFinished(ScreenSlider& slider) override;
    void CommitSlider();
    void ToggleQuickCast(ButtonPressType pressType);
    bool IsQuickCastOn() const;

    ScreenLabel quickCastLabel{"shouldQuickCastOnKeyUpLabel"};
    ScreenToggleButton quickCastButton{"shouldQuickCastOnKeyUpToggleButton"};
    ScreenLabel autoAttackLabel{"autoAttackLabel"};
    BoolSettingToggleButton autoAttackButton{"autoAttackButton"};
    ScreenLabel unitFocusLabel{"unitFocusOnDoubleClickLabel"};
    BoolSettingToggleButton unitFocusButton{"unitFocusOnDoubleClickButton"};
    ScreenLabel cameraHeaderLabel{"cameraHeaderLabel"};
    ScreenLabel mouseWheelZoomLabel{"mouseWheelZoomLabel"};
    BoolSettingToggleButton mouseWheelZoomButton{"mouseWheelZoomButton"};
    ScreenLabel edgeScrollingLabel{"edgeScrollingLabel"};
    BoolSettingToggleButton edgeScrollingButton{"edgeScrollingButton"};
    ScreenLabel strafeSpeedLabel{"cameraStrafeSpeedLabel"};
    ScreenSlider strafeSpeedSlider{"cameraStrafeSpeedSlider"};
    OptionsPageDef pageDef;
    Setting<float>* listenedStrafeSpeed = nullptr;
    bool reportedBadMaximum = false;
    ButtonPressedMethod<&OptionsDialogControlsPanel::ToggleQuickCast> quickCastPressed{*this};
    WindowFlagMethod<&OptionsDialogControlsPanel::IsQuickCastOn> quickCastOn{*this};
};

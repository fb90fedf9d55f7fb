// A button bound to a boolean setting: its text and active look are read from the setting at
// every draw, so a change made elsewhere shows at once, and a press flips the setting and tells its
// listeners. Its info card is the definition's simple card, below the button. It must be unbound
// before it goes. Main thread only.
#pragma once

#include "Core/Utility/Setting.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Options/BoolSettingToggleButtonDef.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

class BoolSettingToggleButton : public ScreenButton, private ScreenTextCallback
{
public:
    static constexpr int32_t kTextCapacity = 256;

    explicit BoolSettingToggleButton(const char* name);
    // A setting still bound is reported.
    ~BoolSettingToggleButton() override;
    BoolSettingToggleButton(const BoolSettingToggleButton&) = delete;
    BoolSettingToggleButton& operator=(const BoolSettingToggleButton&) = delete;

    // Not owned, outlives the binding. Binding over a bound setting is reported and replaces it.
    void SetSetting(Setting<bool>& setting);
    void ClearSetting() { boundSetting = nullptr; }
    Setting<bool>* GetSetting() const { return boundSetting; }
    // Unbound, reported.
    void ResetSettingToDefault();

    BoolSettingToggleButtonDef& GetToggleDef() { return toggleDef; }

private:
    // The enabled or disabled text by the setting's value; empty, reported, while unbound.
    void FillText(const Window& window, char* buffer, int32_t capacity) const override;
    bool IsSettingTrue(const Window& window) const;
    void Toggle(ButtonPressType pressType);

    BoolSettingToggleButtonDef toggleDef;
    Setting<bool>* boundSetting = nullptr;
    WindowFlagMethod<&BoolSettingToggleButton::IsSettingTrue> settingTrue{*this};
    ButtonPressedMethod<&BoolSettingToggleButton::Toggle> pressed{*this};
};

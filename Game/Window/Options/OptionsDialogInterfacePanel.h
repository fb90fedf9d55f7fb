// The options dialog's interface page: which health bars show over heroes and the other units,
// the optional texts of the ability buttons and hero panels, the minimap's side, the top bar's
// look, the bottom bar's end caps, the frame-rate counter, the scale of six parts of the HUD and
// which floating texts show. Every control writes its "Display" or "HudScale" setting at once; a
// combo box without a selection writes nothing, and a stored value no item holds shows no
// selection and stays as it is. Between the dialog's set-up and teardown the page follows changes
// of twenty-two of the settings; "showDesiredAbilityExpenditure" and "infoCardScale" are shown as
// they are at the next resynchronisation. Main thread only.
#pragma once

#include "Core/Utility/Setting.h"
#include "Core/Window/ComboBoxSelectionCallback.h"
#include "Game/Render/MainViewFloatingTextEnums.h"
#include "Game/Render/MainViewOverlayEnums.h"
#include "Game/Window/Hud/TopBar/HudTopBarRenderBehaviour.h"
#include "Game/Window/Options/EnumWithStringIdComboBox.h"
#include "Game/Window/Options/OptionsPageDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"
#include "Game/Window/Screen/ScreenSlider.h"
#include "Game/Window/Screen/ScreenSliderCallback.h"
#include "Game/Window/Screen/ScreenToggleBox.h"
#include "Game/Window/Screen/ScreenToggleBoxCallback.h"

#include <cstdint>

class GameSettings;

class OptionsDialogInterfacePanel : public OptionsSettingsPanel,
                                    private SettingChangedCallback,
                                    private ComboBoxSelectionCallback,
                                    private ScreenToggleBoxCallback,
                                    private ScreenSliderCallback
{
public:
    static constexpr int32_t kComboBoxCount = 11;
    static constexpr int32_t kToggleBoxCount = 7;
    static constexpr int32_t kSliderCount = 6;
    static constexpr int32_t kListenedSettingCount = 22;

    // dialog: not owned, outlives the page.
    explicit OptionsDialogInterfacePanel(OptionsDialog& dialog);
    ~OptionsDialogInterfacePanel() override;

    // Fills the combo boxes, listens to the twenty-two settings and shows every setting.
    void Setup();
    void Teardown();
    // Every control at its setting's value.
    void SyncFromSettings();
    // All but "showDesiredAbilityExpenditure" and "infoCardScale" to their defaults.
    void RestoreDefaults() override;

    OptionsPageDef& GetPageDef() { return pageDef; }
    // By the control's window name; null for none.
    EnumWithStringIdComboBox* FindComboBox(const char* name);
    ScreenToggleBox* FindToggleBox(const char* name);
    ScreenSlider* FindSlider(const char* name);
    ScreenPanel& GetLeftPanel() { return leftPanel; }
    ScreenPanel& GetRightPanel() { return rightPanel; }

    // The texts of each enumeration's values, read from the page's definition.
    StringId heroBarsStrings[kHeroStatusBarsDisplayBehaviourCount];
    StringId unitBarsStrings[kUnitStatusBarsDisplayBehaviourCount];
    StringId floatingTextStrings[kFloatingTextDisplayBehaviourCount];
    StringId playerGainStrings[kPlayerGainTextDisplayBehaviourCount];
    StringId topBarStrings[kHudTopBarRenderBehaviourCount];

private:
    struct ComboRow
    {
        ScreenLabel label;
        EnumWithStringIdComboBox comboBox;
        Setting<int32_t> GameSettings::*setting;
    };
    struct ToggleRow
    {
        ScreenLabel label;
        ScreenToggleBox toggleBox;
        Setting<bool> GameSettings::*setting;
    };
    struct SliderRow
    {
        ScreenLabel label;
        ScreenSlider slider;
        Setting<float> GameSettings::*setting;
    };

    void OnSettingChanged(SettingBase& setting) override;
    void OnSelectionChanged(ComboBox& comboBox) override;
    void OnToggled(ScreenToggleBox& toggleBox) override;
    void OnValueChanged(ScreenSlider& slider, bool isDragging) override;
    void OnDragFinished(ScreenSlider& slider) override;
    void CommitSlider(ScreenSlider& slider);
    // The listened settings in their order; empty without the game's settings.
    template <typename Action>
    void ForEachListenedSetting(Action action);

    ScreenPanel leftPanel{"leftPanel"};
    ScreenPanel rightPanel{"rightPanel"};
    ScreenLabel statusBarsLabel{"statusBarsLabel"};
    ScreenLabel playerControlledLabel{"playerControlledLabel"};
    ScreenLabel aiControlledLabel{"aiControlledLabel"};
    ScreenLabel miscTextLabel{"miscTextLabel"};
    ScreenLabel scaleTextLabel{"scaleTextLabel"};
    ScreenLabel floatingTextLabel{"floatingTextLabel"};
    ComboRow comboRows[kComboBoxCount];
    ToggleRow toggleRows[kToggleBoxCount];
    SliderRow sliderRows[kSliderCount];
    OptionsPageDef pageDef;
    bool isListening = false;
};

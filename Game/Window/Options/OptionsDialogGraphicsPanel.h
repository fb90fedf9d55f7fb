// The options dialog's graphics page: the display mode (window type and exclusive full-screen
// size), staged until its apply button and then confirmed in the video confirmation dialog, and
// the graphics qualities, each written at once while the costly reloads wait for the apply-quality
// button; five presets set every quality at once and apply nothing. A render device that refuses
// the display mode is reported in the front end's message dialog, no confirmation is asked, and the
// choice stays pending. Between the dialog's set-up and teardown the page follows the render
// device's options and the quality settings. Main thread only.
#pragma once

#include "Core/Math/Size.h"
#include "Core/Render/RenderDeviceOptionsChangedCallback.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Utility/Setting.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/ComboBoxSelectionCallback.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/Options/BoolSettingToggleButton.h"
#include "Game/Window/Options/EnumWithStringIdComboBox.h"
#include "Game/Window/Options/OptionsEnumStringsDef.h"
#include "Game/Window/Options/OptionsPageDef.h"
#include "Game/Window/Options/OptionsSettingsPanel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenComboBox.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenPanel.h"

#include <cstdint>
#include <vector>

class MessageDialog;
class RenderDevice;
class OptionsDialogSaveVideoSettingsDialog;

class OptionsDialogGraphicsPanel : public OptionsSettingsPanel,
                                   private RenderDeviceOptionsChangedCallback,
                                   private SettingChangedCallback,
                                   private ComboBoxSelectionCallback
{
public:
    // The quality combo boxes, in the order of their rows.
    enum QualityCombo : int32_t
    {
        kShadowQuality,
        kUnitTextureQuality,
        kTerrainPropTextureQuality,
        kTerrainSurfaceTextureQuality,
        kUnitMeshQuality,
        kTerrainPropMeshQuality,
        kEffectTextureQuality,
        kParticleEmitterQuality,
        kWaterQuality,
        kQualityComboCount,
    };
    // The presets from the lowest to the highest.
    static constexpr int32_t kPresetCount = 5;

    // dialog: not owned, outlives the page.
    explicit OptionsDialogGraphicsPanel(OptionsDialog& dialog);
    ~OptionsDialogGraphicsPanel() override;

    // The dialog that confirms a display-mode change (the front end's) and the smallest full-screen
    // size offered; before Setup.
    void SetConfirmationDialog(OptionsDialogSaveVideoSettingsDialog* dialog) { confirmationDialog = dialog; }
    // Where a refused display mode is told; null for nowhere but the log.
    void SetMessageDialog(MessageDialog* dialog) { messageDialog = dialog; }
    void SetMinimumResolution(const Size& size) { minimumResolution = size; }

    // Listens to the render device and the quality settings, binds the anti-aliasing button, fills
    // the combo boxes and shows the settings.
    void Setup();
    void Teardown();
    // The display modes again, then every combo box at its value, without telling the callbacks.
    void SyncFromSettings();
    void RebuildDisplayModes();
    // The staged display mode to the render device, then the confirmation; nothing while none is
    // staged.
    void ApplyVideoChanges();
    // The reloads and the marks the changed qualities need.
    void ApplyQualityChanges();
    // Preset 0 (lowest) to 4 (highest); applies nothing.
    void ApplyPreset(int32_t preset);
    // The display settings to their defaults, applied at once; every quality to its default, applied.
    void RestoreDefaults() override;

    bool HasPendingVideoChanges() const { return hasPendingVideoChanges; }
    // By the confirmation dialog once it is answered.
    void ClearPendingVideoChanges() { hasPendingVideoChanges = false; }

    OptionsPageDef& GetPageDef() { return pageDef; }
    EnumWithStringIdComboBox& GetWindowTypeComboBox() { return windowedModeComboBox; }
    ScreenComboBox& GetFullScreenSizeComboBox() { return fullScreenSizeComboBox; }
    EnumWithStringIdComboBox& GetQualityComboBox(QualityCombo combo) { return qualityRows[combo].comboBox; }
    BoolSettingToggleButton& GetAntiAliasingButton() { return antiAliasingButton; }
    ScreenButton& GetApplyVideoButton() { return applyVideoChangesButton; }
    ScreenButton& GetApplyQualityButton() { return applyQualityChangesButton; }
    ScreenButton& GetPresetButton(int32_t preset) { return presetButtons[preset]; }
    const std::vector<Size>& GetDisplayModes() const { return displayModes; }

    OptionsEnumStringsDef<RenderDeviceWindowType, kRenderDeviceWindowTypeCount> windowTypeStrings;
    OptionsEnumStringsDef<TextureQuality, kTextureQualityCount> textureQualityStrings;
    OptionsEnumStringsDef<MeshQuality, kMeshQualityCount> meshQualityStrings;
    OptionsEnumStringsDef<ParticleEmitterQuality, kParticleEmitterQualityCount> particleEmitterQualityStrings;
    OptionsEnumStringsDef<ShadowQuality, kShadowQualityCount> shadowQualityStrings;
    OptionsEnumStringsDef<WaterQuality, kWaterQualityCount> waterQualityStrings;
    // Shown when the render device refuses the display mode (the definition's last field).
    StringId videoChangesRefusedText;

private:
    struct QualityRow
    {
        ScreenLabel label;
        EnumWithStringIdComboBox comboBox;
        Setting<int32_t>* setting;
    };

    void OnRenderDeviceOptionsChanged() override;
    void OnSettingChanged(SettingBase& setting) override;
    void OnSelectionChanged(ComboBox& comboBox) override;
    void OnButtonPressed(Button& button, ButtonPressType pressType);
    bool IsControlEnabled(const Window& window) const;
    // The anti-aliasing button only while it has its setting: a process without post-processing has none.
    bool HasAntiAliasingSetting() const { return antiAliasing != nullptr; }
    // The quality settings of the render systems that exist; null for a system that does not.
    void FindQualitySettings();
    bool IsAnyQualityChanged() const;
    static void StoreIfDifferent(Setting<int32_t>* setting, int32_t value);

    ScreenPanel displayModePanel{"displayModePanel"};
    ScreenLabel displayModeLabel{"displayModeLabel"};
    ScreenLabel windowedModeLabel{"windowedModeLabel"};
    EnumWithStringIdComboBox windowedModeComboBox{"windowedModeComboBox"};
    ScreenLabel fullScreenSizeLabel{"exclusiveFullScreenSizeLabel"};
    ScreenComboBox fullScreenSizeComboBox{"exclusiveFullScreenSizeComboBox"};
    ScreenButton applyVideoChangesButton{"applyVideoChangesButton"};
    ScreenButton applyQualityChangesButton{"applyQualityChangesButton"};
    ScreenPanel detailsPanel{"detailsPanel"};
    ScreenLabel detailsLabel{"detailsLabel"};
    ScreenLabel quickSettingsLabel{"quickSettingsLabel"};
    ScreenButton presetButtons[kPresetCount] = {
        ScreenButton("toggleLowestSettingsButton"), ScreenButton("toggleLowSettingsButton"),
        ScreenButton("toggleMediumSettingsButton"), ScreenButton("toggleHighSettingsButton"),
        ScreenButton("toggleHighestSettingsButton")};
    QualityRow qualityRows[kQualityComboCount];
    ScreenLabel antiAliasingLabel{"enableAALabel"};
    BoolSettingToggleButton antiAliasingButton{"enableAAToggleButton"};
    OptionsPageDef pageDef;

    std::vector<Size> displayModes;
    Size minimumResolution;
    bool hasPendingVideoChanges = false;
    bool isListening = false;
    // The device told of the page between set-up and teardown.
    RenderDevice* listenedDevice = nullptr;
    Setting<bool>* antiAliasing = nullptr;
    OptionsDialogSaveVideoSettingsDialog* confirmationDialog = nullptr;
    MessageDialog* messageDialog = nullptr;
    ButtonPressedMethod<&OptionsDialogGraphicsPanel::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&OptionsDialogGraphicsPanel::IsControlEnabled> controlEnabled{*this};
    WindowFlagMethod<&OptionsDialogGraphicsPanel::HasAntiAliasingSetting> hasAntiAliasingSetting{*this};
};

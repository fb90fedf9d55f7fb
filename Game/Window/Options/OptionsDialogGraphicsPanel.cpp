/*
 * Shows the display mode, nine quality levels and anti-aliasing, and stores the player's choices
 * along two paths. A display choice only raises a pending flag until ApplyVideoChanges sends it to
 * the render device. A quality choice is written to its setting at once, and ApplyQualityChanges
 * later marks it saved and has the affected textures and meshes loaded again. Setup finds the
 * settings and listens to them; their notifications, like the device's, lead to SyncFromSettings,
 * which updates the boxes with their callbacks off. Teardown ends the listening.
 */
#include "Game/Window/Options/OptionsDialogGraphicsPanel.h"

#include "Core/Effect/EffectSettings.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/Render/PostProcess/PostProcess.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Render/Texture/TexturePool.h"
#include "Core/Render/Texture/TexturePoolType.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Window/FrontEnd/MessageDialog.h"
#include "Game/Window/Options/OptionsDialogSaveVideoSettingsDialog.h"

namespace
{
// Each preset's values in the columns' order: anti-aliasing, water, shadows, the four texture
// qualities, the two mesh qualities, particle emitters.
struct Preset
{
    bool antiAliasing;
    int32_t water;
    int32_t shadows;
    int32_t textures;
    int32_t meshes;
    int32_t particles;
};
// The index is the preset's number. Preset 2, for example, turns anti-aliasing on, sets water and
// shadows to 2, and sets the textures, meshes and particles to 1. Presets 0 and 1 differ only in
// anti-aliasing, water and shadows.
constexpr Preset kPresets[OptionsDialogGraphicsPanel::kPresetCount] = {
    {false, 0, 0, 0, 0, 0}, {true, 1, 1, 0, 0, 0}, {true, 2, 2, 1, 1, 1}, {true, 3, 3, 2, 2, 2}, {true, 4, 4, 3, 3, 3},
};

// For settings that need no reload when they are applied; a null one, whose system does not exist,
// is passed over.
void MarkSavedIfChanged(SettingBase* setting)
{
    if (setting != nullptr && setting->IsChanged())
        setting->MarkSaved();
}

// A null setting counts as unchanged, so a true result also proves that the pointer can be used.
// ApplyQualityChanges relies on this.
bool IsChanged(const SettingBase* setting)
{
    return setting != nullptr && setting->IsChanged();
}
} // namespace

// The rows are reached by QualityCombo index throughout, so their order here must match that
// enumeration. Each row starts with a null setting, which FindQualitySettings fills in at Setup.
OptionsDialogGraphicsPanel::OptionsDialogGraphicsPanel(OptionsDialog& dialog_)
    : OptionsSettingsPanel(dialog_, pageDef)
    , qualityRows{
          {ScreenLabel("shadowQualityLabel"), EnumWithStringIdComboBox("shadowQualityComboBox"), nullptr},
          {ScreenLabel("unitTextureQualityLabel"), EnumWithStringIdComboBox("unitTextureQualityComboBox"), nullptr},
          {ScreenLabel("terrainPropTextureQualityLabel"), EnumWithStringIdComboBox("terrainPropTextureQualityComboBox"),
           nullptr},
          {ScreenLabel("terrainSurfaceTextureQualityLabel"),
           EnumWithStringIdComboBox("terrainSurfaceTextureQualityComboBox"), nullptr},
          {ScreenLabel("unitMeshQualityLabel"), EnumWithStringIdComboBox("unitMeshQualityComboBox"), nullptr},
          {ScreenLabel("terrainPropMeshQualityLabel"), EnumWithStringIdComboBox("terrainPropMeshQualityComboBox"),
           nullptr},
          {ScreenLabel("effectTextureQualityLabel"), EnumWithStringIdComboBox("effectTextureQualityComboBox"), nullptr},
          {ScreenLabel("particleEmitterQualityLabel"), EnumWithStringIdComboBox("particleEmitterQualityComboBox"),
           nullptr},
          {ScreenLabel("waterQualityLabel"), EnumWithStringIdComboBox("waterQualityComboBox"), nullptr},
      }
{
    windowedModeComboBox.SetStringIds(windowTypeStrings.strings, kRenderDeviceWindowTypeCount);
    // Child is a window type the player cannot choose, so it is kept out of the list.
    windowedModeComboBox.AddExcludedValue(static_cast<int32_t>(RenderDeviceWindowType::Child));
    // Runs parallel to qualityRows: entry i holds the names for row i. The effect textures come
    // after the two mesh rows, so their texture names stand apart from the other three. A new row
    // needs its entry at the same position, or a box would list another quality's names.
    const struct
    {
        const StringId* strings;
        int32_t count;
    } tables[kQualityComboCount] = {
        {shadowQualityStrings.strings, kShadowQualityCount},
        {textureQualityStrings.strings, kTextureQualityCount},
        {textureQualityStrings.strings, kTextureQualityCount},
        {textureQualityStrings.strings, kTextureQualityCount},
        {meshQualityStrings.strings, kMeshQualityCount},
        {meshQualityStrings.strings, kMeshQualityCount},
        {textureQualityStrings.strings, kTextureQualityCount},
        {particleEmitterQualityStrings.strings, kParticleEmitterQualityCount},
        {waterQualityStrings.strings, kWaterQualityCount},
    };
    for (int32_t i = 0; i < kQualityComboCount; ++i)
        qualityRows[i].comboBox.SetStringIds(tables[i].strings, tables[i].count);
    for (ComboBox* combo :
         {static_cast<ComboBox*>(&windowedModeComboBox), static_cast<ComboBox*>(&fullScreenSizeComboBox)})
        combo->SetSelectionChangedCallback(this);
    for (QualityRow& row : qualityRows)
        row.comboBox.SetSelectionChangedCallback(this);
    fullScreenSizeComboBox.SetEnabledCallback(&controlEnabled);
    for (ScreenButton* button : {&applyVideoChangesButton, &applyQualityChangesButton})
    {
        button->SetPressedCallback(&buttonPressed);
        button->SetEnabledCallback(&controlEnabled);
    }
    for (ScreenButton& button : presetButtons)
        button.SetPressedCallback(&buttonPressed);
    antiAliasingButton.SetVisibleCallback(&hasAntiAliasingSetting);

    // The name tables belong to the page's definition and not to one box, because some are shared:
    // the texture names serve four boxes and the mesh names two.
    pageDef.AddObject("windowTypeStrings", windowTypeStrings);
    pageDef.AddObject("textureQualityStrings", textureQualityStrings);
    pageDef.AddObject("meshQualityStrings", meshQualityStrings);
    pageDef.AddObject("particleEmitterQualityStrings", particleEmitterQualityStrings);
    pageDef.AddObject("shadowQualityStrings", shadowQualityStrings);
    pageDef.AddObject("waterQualityStrings", waterQualityStrings);
    // Uses the window's own name as its definition key, so the two cannot drift apart. The
    // definitions all go flat into the page's definition, although the window becomes a child of
    // the given panel.
    const auto add = [this](ScreenPanel& panel, Window& window, Archivable& def) {
        pageDef.AddObject(window.Name(), def);
        panel.AddChild(window);
    };
    pageDef.AddObject(displayModePanel.Name(), displayModePanel.GetDef());
    AddChild(displayModePanel);
    add(displayModePanel, displayModeLabel, displayModeLabel.GetDef());
    add(displayModePanel, windowedModeLabel, windowedModeLabel.GetDef());
    add(displayModePanel, windowedModeComboBox, windowedModeComboBox.GetDef());
    add(displayModePanel, fullScreenSizeLabel, fullScreenSizeLabel.GetDef());
    add(displayModePanel, fullScreenSizeComboBox, fullScreenSizeComboBox.GetDef());
    add(displayModePanel, applyVideoChangesButton, applyVideoChangesButton.GetDef());
    // Defined with the display-mode panel's windows, shown at the foot of the details.
    pageDef.AddObject(applyQualityChangesButton.Name(), applyQualityChangesButton.GetDef());
    pageDef.AddObject(detailsPanel.Name(), detailsPanel.GetDef());
    AddChild(detailsPanel);
    add(detailsPanel, detailsLabel, detailsLabel.GetDef());
    add(detailsPanel, quickSettingsLabel, quickSettingsLabel.GetDef());
    for (ScreenButton& button : presetButtons)
        add(detailsPanel, button, button.GetDef());
    // Adds the rows from shadows to particle emitters in index order. Water is outside this run
    // and follows the anti-aliasing below, so moving an enumerator would also move its row on the
    // page.
    for (int32_t i = kShadowQuality; i <= kParticleEmitterQuality; ++i)
    {
        add(detailsPanel, qualityRows[i].label, qualityRows[i].label.GetDef());
        add(detailsPanel, qualityRows[i].comboBox, qualityRows[i].comboBox.GetDef());
    }
    add(detailsPanel, antiAliasingLabel, antiAliasingLabel.GetDef());
    add(detailsPanel, antiAliasingButton, antiAliasingButton.GetToggleDef());
    add(detailsPanel, qualityRows[kWaterQuality].label, qualityRows[kWaterQuality].label.GetDef());
    add(detailsPanel, qualityRows[kWaterQuality].comboBox, qualityRows[kWaterQuality].comboBox.GetDef());
    detailsPanel.AddChild(applyQualityChangesButton);
    // The message ApplyVideoChanges shows when the device turns a display mode down; it comes from
    // the definition with the rest of the page's data.
    pageDef.AddField("videoChangesRefusedText", videoChangesRefusedText);
    // Over both panels, so an open list covers them.
    AddChild(windowedModeComboBox.Popup());
    AddChild(fullScreenSizeComboBox.Popup());
    for (QualityRow& row : qualityRows)
        AddChild(row.comboBox.Popup());
}

OptionsDialogGraphicsPanel::~OptionsDialogGraphicsPanel()
{
    // The inner panels are emptied first, then the page itself, so that no parent still lists a
    // window when the members are destroyed.
    displayModePanel.RemoveAllChildren();
    detailsPanel.RemoveAllChildren();
    RemoveAllChildren();
    // The callbacks point at this page or at its members, so they are cleared while those still
    // exist.
    windowedModeComboBox.SetSelectionChangedCallback(nullptr);
    fullScreenSizeComboBox.SetSelectionChangedCallback(nullptr);
    fullScreenSizeComboBox.SetEnabledCallback(nullptr);
    for (QualityRow& row : qualityRows)
        row.comboBox.SetSelectionChangedCallback(nullptr);
    applyVideoChangesButton.SetEnabledCallback(nullptr);
    applyQualityChangesButton.SetEnabledCallback(nullptr);
    antiAliasingButton.SetVisibleCallback(nullptr);
}

void OptionsDialogGraphicsPanel::FindQualitySettings()
{
    // All entries start null, and each is set only if the system owning it exists. Without a
    // texture system, for example, four rows have no setting: their boxes are still filled, but
    // nothing is selected from a setting or stored to one.
    Setting<int32_t>* settings[kQualityComboCount] = {};
    if (g_shadows != nullptr)
        settings[kShadowQuality] = &g_shadows->shadowQuality;
    if (g_textureSystem != nullptr)
    {
        settings[kUnitTextureQuality] = &g_textureSystem->unitTextureQuality;
        settings[kTerrainPropTextureQuality] = &g_textureSystem->terrainPropTextureQuality;
        settings[kTerrainSurfaceTextureQuality] = &g_textureSystem->terrainSurfaceTextureQuality;
        settings[kEffectTextureQuality] = &g_textureSystem->effectTextureQuality;
    }
    if (g_meshResourceSystem != nullptr)
    {
        settings[kUnitMeshQuality] = &g_meshResourceSystem->unitMeshQuality;
        // The terrain prop row is backed by the setting called terrainMeshQuality.
        settings[kTerrainPropMeshQuality] = &g_meshResourceSystem->terrainMeshQuality;
    }
    if (g_effectSettings != nullptr)
        settings[kParticleEmitterQuality] = &g_effectSettings->particleEmitterQuality;
    if (g_postProcess != nullptr)
        settings[kWaterQuality] = &g_postProcess->waterQuality;
    for (int32_t i = 0; i < kQualityComboCount; ++i)
        qualityRows[i].setting = settings[i];
    antiAliasing = g_postProcess != nullptr ? &g_postProcess->isAntiAliasingEnabled : nullptr;
}

void OptionsDialogGraphicsPanel::Setup()
{
    // The device is remembered so that Teardown removes the callback from the same object it was
    // added to, even if g_renderDevice has changed.
    listenedDevice = g_renderDevice;
    if (listenedDevice != nullptr)
        listenedDevice->AddOptionsChangedCallback(this);
    // The boxes get their items before SyncFromSettings at the end, which selects among them.
    windowedModeComboBox.Fill();
    for (QualityRow& row : qualityRows)
        row.comboBox.Fill();
    // Must come before the binding and listening below, which use the pointers it finds.
    FindQualitySettings();
    if (antiAliasing != nullptr)
        antiAliasingButton.SetSetting(*antiAliasing);
    // The order in which they are told: water, shadows, the textures, the meshes, the particles.
    for (const QualityCombo combo :
         {kWaterQuality, kShadowQuality, kUnitTextureQuality, kTerrainPropTextureQuality, kTerrainSurfaceTextureQuality,
          kEffectTextureQuality, kUnitMeshQuality, kTerrainPropMeshQuality, kParticleEmitterQuality})
    {
        if (qualityRows[combo].setting != nullptr)
            qualityRows[combo].setting->AddChangedCallback(this);
    }
    // Tells Teardown that the callbacks are in place, since the rows' pointers alone do not show
    // it: they stay set after Teardown.
    isListening = true;
    SyncFromSettings();
}

// Can run without a Setup, or twice: the null device and the cleared flag then skip the removals.
void OptionsDialogGraphicsPanel::Teardown()
{
    if (listenedDevice != nullptr)
        listenedDevice->RemoveOptionsChangedCallback(this);
    listenedDevice = nullptr;
    antiAliasingButton.ClearSetting();
    if (isListening)
    {
        for (QualityRow& row : qualityRows)
        {
            if (row.setting != nullptr)
                row.setting->RemoveChangedCallback(this);
        }
    }
    isListening = false;
}

void OptionsDialogGraphicsPanel::SyncFromSettings()
{
    // Handles the size box completely, including switching its callback off and on, so only the
    // other boxes are dealt with below.
    RebuildDisplayModes();
    // Set directly: the selection callbacks are for the player's choices.
    windowedModeComboBox.SetSelectionChangedCallback(nullptr);
    // With the callbacks left on, selecting a value here would count as a choice: the window type
    // would raise the pending flag, and a quality box would write to its setting.
    for (QualityRow& row : qualityRows)
        row.comboBox.SetSelectionChangedCallback(nullptr);
    if (g_renderDevice != nullptr)
        windowedModeComboBox.SelectValue(g_renderDevice->GetSettings().windowType.GetValue());
    for (QualityRow& row : qualityRows)
    {
        // A row without a setting keeps whatever its box shows.
        if (row.setting != nullptr)
            row.comboBox.SelectValue(row.setting->GetValue());
    }
    windowedModeComboBox.SetSelectionChangedCallback(this);
    for (QualityRow& row : qualityRows)
        row.comboBox.SetSelectionChangedCallback(this);
}

void OptionsDialogGraphicsPanel::RebuildDisplayModes()
{
    displayModes.clear();
    if (g_renderDevice == nullptr)
        return;
    // Only sizes that the device offers for minimumResolution are listed; displayModes keeps them
    // for as long as the list's items refer to them by index.
    g_renderDevice->GetDisplayModeSizes(minimumResolution, displayModes);
    // Without modes the list keeps what it showed.
    if (displayModes.empty())
        return;
    // Clearing and selecting below must not raise the pending flag, so the callback is off until
    // the list is complete.
    fullScreenSizeComboBox.SetSelectionChangedCallback(nullptr);
    ListBox& list = fullScreenSizeComboBox.Popup();
    // The selection is dropped before the items go, so it never refers to an item that has been
    // removed.
    list.SelectIndex(-1);
    list.ClearItems();
    for (size_t i = 0; i < displayModes.size(); ++i)
    {
        // A precision of 0 prints the sizes without decimals, as in "1920 x 1080".
        const FixedString<64> text("%.*f x %.*f", 0, static_cast<double>(displayModes[i].width), 0,
                                   static_cast<double>(displayModes[i].height));
        // The item's data is its index in displayModes, from which ApplyVideoChanges gets the size
        // back without reading the text.
        list.AddItemWithText(text.GetBuffer(), static_cast<int32_t>(i));
    }
    list.UpdateItemLayout();
    const Size current = g_renderDevice->GetSettings().exclusiveFullScreenSize.GetValue();
    // If the stored size is not among the modes, the first one is shown. The setting itself is not
    // touched.
    int32_t selected = 0;
    for (size_t i = 0; i < displayModes.size(); ++i)
    {
        if (displayModes[i].width == current.width && displayModes[i].height == current.height)
        {
            selected = static_cast<int32_t>(i);
            break;
        }
    }
    list.SelectIndex(selected);
    fullScreenSizeComboBox.SetSelectionChangedCallback(this);
}

void OptionsDialogGraphicsPanel::ApplyVideoChanges()
{
    if (!hasPendingVideoChanges || g_renderDevice == nullptr)
        return;
    // Starts from the options in force, so whatever has no selection below is requested unchanged.
    RenderDeviceOptions request = g_renderDevice->GetOptions();
    if (windowedModeComboBox.Popup().HasSelectedItem())
        request.windowType = windowedModeComboBox.Popup().SelectedItemData();
    const ListBox& sizes = fullScreenSizeComboBox.Popup();
    if (sizes.HasSelectedItem())
    {
        const int32_t index = sizes.SelectedItemData();
        // The index can be out of range: RebuildDisplayModes may have emptied displayModes while
        // the list kept its old items. With no modes left, an item holding 3 fails this test, and
        // the size in force is requested.
        if (index >= 0 && index < static_cast<int32_t>(displayModes.size()))
            request.exclusiveFullScreenSize = displayModes[static_cast<size_t>(index)];
    }
    if (!g_renderDevice->ApplyOptions(request))
    {
        // Nothing changed, so there is nothing to confirm: the choice stays pending to be tried again.
        OUTPUT_PRINT("WARNING *** The render device refused the display mode %s at %d x %d.",
                     ToString(static_cast<RenderDeviceWindowType>(request.windowType)),
                     request.exclusiveFullScreenSize.width, request.exclusiveFullScreenSize.height);
        if (messageDialog != nullptr)
            messageDialog->Show(videoChangesRefusedText.GetText());
        return;
    }
    // Reached only when the device has accepted the request, so that the player can confirm the
    // new mode.
    if (confirmationDialog != nullptr)
        confirmationDialog->Open();
}

// Changed settings are grouped by what has to be loaded again, so several changes in one group
// cost a single reload.
void OptionsDialogGraphicsPanel::ApplyQualityChanges()
{
    Setting<int32_t>* const unitTextures = qualityRows[kUnitTextureQuality].setting;
    Setting<int32_t>* const propTextures = qualityRows[kTerrainPropTextureQuality].setting;
    Setting<int32_t>* const surfaceTextures = qualityRows[kTerrainSurfaceTextureQuality].setting;
    // These three settings are found together from the texture system, so they are either all set
    // or all null. One of them being changed therefore proves that all three can be marked below.
    if (IsChanged(unitTextures) || IsChanged(propTextures) || IsChanged(surfaceTextures))
    {
        for (Setting<int32_t>* setting : {unitTextures, propTextures, surfaceTextures})
            setting->MarkSaved();
        // The three qualities share this pool, so it is recreated once, however many of them
        // changed. The effect textures have their own pool and are treated separately below.
        if (g_textureSystem != nullptr)
            g_textureSystem->GetPool(TexturePoolType::MeshMainView).RecreateAllResources();
    }
    if (IsChanged(qualityRows[kEffectTextureQuality].setting))
    {
        qualityRows[kEffectTextureQuality].setting->MarkSaved();
        if (g_textureSystem != nullptr)
            g_textureSystem->GetPool(TexturePoolType::Effect).RecreateAllResources();
    }
    // Both mesh settings come from the mesh system, so here too one changed setting means that
    // neither is null.
    if (IsChanged(qualityRows[kUnitMeshQuality].setting) || IsChanged(qualityRows[kTerrainPropMeshQuality].setting))
    {
        qualityRows[kUnitMeshQuality].setting->MarkSaved();
        qualityRows[kTerrainPropMeshQuality].setting->MarkSaved();
        if (g_meshResourceSystem != nullptr)
            g_meshResourceSystem->RequestReload();
    }
    // The remaining settings need nothing loaded again from here, so marking them saved is all
    // that applying them takes.
    MarkSavedIfChanged(qualityRows[kWaterQuality].setting);
    MarkSavedIfChanged(qualityRows[kShadowQuality].setting);
    MarkSavedIfChanged(qualityRows[kParticleEmitterQuality].setting);
    MarkSavedIfChanged(antiAliasing);
}

// Does nothing for a missing setting or an equal value. Skipping equal values avoids needless
// notifications, each of which would make the page sync all its boxes.
void OptionsDialogGraphicsPanel::StoreIfDifferent(Setting<int32_t>* setting, int32_t value)
{
    if (setting == nullptr || setting->GetValue() == value)
        return;
    setting->SetValue(value);
    setting->NotifyChanged(false);
}

// Stores the values but does not mark them saved, so the textures and meshes are not loaded again
// until ApplyQualityChanges runs.
void OptionsDialogGraphicsPanel::ApplyPreset(int32_t preset)
{
    if (!ASSERT_AS(preset >= 0 && preset < kPresetCount, "false"))
        return;
    const Preset& values = kPresets[preset];
    // The same rule as StoreIfDifferent, written out because this setting is a bool and that
    // method takes integer settings.
    if (antiAliasing != nullptr && antiAliasing->GetValue() != values.antiAliasing)
    {
        antiAliasing->SetValue(values.antiAliasing);
        antiAliasing->NotifyChanged(false);
    }
    StoreIfDifferent(qualityRows[kWaterQuality].setting, values.water);
    StoreIfDifferent(qualityRows[kShadowQuality].setting, values.shadows);
    for (const QualityCombo combo :
         {kUnitTextureQuality, kTerrainPropTextureQuality, kTerrainSurfaceTextureQuality, kEffectTextureQuality})
        StoreIfDifferent(qualityRows[combo].setting, values.textures);
    StoreIfDifferent(qualityRows[kUnitMeshQuality].setting, values.meshes);
    StoreIfDifferent(qualityRows[kTerrainPropMeshQuality].setting, values.meshes);
    StoreIfDifferent(qualityRows[kParticleEmitterQuality].setting, values.particles);
    // If the preset matches every setting, nothing has been notified, so the boxes are synced here
    // in any case.
    SyncFromSettings();
}

void OptionsDialogGraphicsPanel::RestoreDefaults()
{
    if (g_renderDevice != nullptr)
    {
        // Resetting alone changes only the stored values; ApplySettings then puts them into effect
        // on the device.
        g_renderDevice->GetSettings().ResetToDefaults();
        g_renderDevice->ApplySettings();
    }
    if (antiAliasingButton.GetSetting() != nullptr)
        antiAliasingButton.ResetSettingToDefault();
    for (const QualityCombo combo :
         {kWaterQuality, kShadowQuality, kUnitTextureQuality, kTerrainPropTextureQuality, kTerrainSurfaceTextureQuality,
          kEffectTextureQuality, kUnitMeshQuality, kTerrainPropMeshQuality, kParticleEmitterQuality})
    {
        // Each reset changes only the setting; a row whose system is missing is passed over.
        if (qualityRows[combo].setting != nullptr)
            qualityRows[combo].setting->ResetToDefault();
    }
    // Applies the restored qualities straight away, without waiting for the apply button. It comes
    // after all the resets so that each group is loaded again at most once.
    ApplyQualityChanges();
}

bool OptionsDialogGraphicsPanel::IsAnyQualityChanged() const
{
    for (const QualityRow& row : qualityRows)
    {
        if (IsChanged(row.setting))
            return true;
    }
    // Anti-aliasing has a toggle button and no row, so it is tested apart from the loop.
    return IsChanged(antiAliasing);
}

// Answers for the three controls that share this callback; for other windows the answer is no, so
// a control newly given the callback stays disabled until it has a case here.
bool OptionsDialogGraphicsPanel::IsControlEnabled(const Window& window) const
{
    if (&window == &applyVideoChangesButton)
        return hasPendingVideoChanges;
    if (&window == &applyQualityChangesButton)
        return IsAnyQualityChanged();
    // The size matters only in exclusive full screen. The test reads the box and not the device,
    // so the size can be chosen before the new window type is applied.
    if (&window == &fullScreenSizeComboBox)
        return windowedModeComboBox.Popup().HasSelectedItem() &&
               windowedModeComboBox.Popup().SelectedItemData() ==
                   static_cast<int32_t>(RenderDeviceWindowType::ExclusiveFullScreen);
    return false;
}

void OptionsDialogGraphicsPanel::OnRenderDeviceOptionsChanged()
{
    SyncFromSettings();
}

// Whichever setting changed, the whole page is read again, so the sender is not needed.
void OptionsDialogGraphicsPanel::OnSettingChanged(SettingBase&)
{
    SyncFromSettings();
}

void OptionsDialogGraphicsPanel::OnSelectionChanged(ComboBox& comboBox)
{
    if (&comboBox == &windowedModeComboBox || &comboBox == &fullScreenSizeComboBox)
    {
        // Nothing reaches the device yet: the flag enables the apply button and lets
        // ApplyVideoChanges proceed.
        hasPendingVideoChanges = true;
        return;
    }
    // The box's address identifies its row. Storing the value notifies this page, so
    // SyncFromSettings runs inside this call; by then the setting holds the new value, and the
    // sync selects that same value again.
    for (QualityRow& row : qualityRows)
    {
        if (&row.comboBox != &comboBox)
            continue;
        // Without a selection there is no value to store: the setting keeps the one it has.
        if (comboBox.Popup().HasSelectedItem())
            StoreIfDifferent(row.setting, comboBox.Popup().SelectedItemData());
        return;
    }
    // Reached only if a box that is neither a display box nor one of the rows reports to this
    // page.
    ASSERT_AS(false, "false");
}

void OptionsDialogGraphicsPanel::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &applyVideoChangesButton)
    {
        ApplyVideoChanges();
        return;
    }
    if (&button == &applyQualityChangesButton)
    {
        ApplyQualityChanges();
        return;
    }
    // The button's position in presetButtons is the preset's number, so the buttons must stand in
    // the order of kPresets.
    for (int32_t preset = 0; preset < kPresetCount; ++preset)
    {
        if (&button == &presetButtons[preset])
        {
            ApplyPreset(preset);
            return;
        }
    }
    ASSERT_AS(false, "false");
}

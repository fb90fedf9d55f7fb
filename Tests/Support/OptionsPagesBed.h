// The options dialog with its shipped definition and texts over the game's and the sound's settings
// in a setting system of their own, the game inputs, the recording sound system of the screen bed,
// a render device of the test's own (accepting every request until told otherwise) and the render
// systems whose qualities the graphics page edits, without a device; the video confirmation dialog
// beside it as the front end holds it. Set up as the front end sets it up and torn down at the end
// of the scope. The shipped string tables are in the data folder, so loading a language reads its
// table.
#pragma once

#include "Core/Effect/EffectSettings.h"
#include "Core/Render/PostProcess/PostProcess.h"
#include "Core/Render/Shadows/Shadows.h"
#include "Core/Sound/SoundSettings.h"
#include "Core/Window/RootWindow.h"
#include "Game/Core/GameSettings.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/Options/OptionsDialog.h"
#include "Game/Window/Options/OptionsDialogSaveVideoSettingsDialog.h"
#include "Support/FakeRenderDevice.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingMeshResourceSystem.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"
#include "Support/ShippedEnglishStrings.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The shadows and the post-processing as far as their settings go.
class SettingsOnlyShadows : public Shadows
{
public:
    void UpdateShadowMap(const Camera&, float, const Vector3&, const Vector3&, ShadowRenderer&, float, float) override
    {
    }
    void UpdateShadowMap(const Camera&, float, const Vector3&, const Vector3&, ShadowRenderer&) override {}
    void ClearShadowReceiveTexture() override {}
    void RenderShadowBlockTextureDebug(const Rect&, const Color&) override {}
    void RenderShadowReceiveTextureDebug(const Rect&, const Color&) override {}
    void GetShadowCamera(Camera&) const override {}
    void LoadSettings() override {}
    void UnloadSettings() override {}
    void Teardown() override {}

private:
    void SetupImplementation() override {}
};

class SettingsOnlyPostProcess : public PostProcess
{
public:
    void RenderFinalComposition(float, const Rect*) override {}
    void RenderFinalComposition(float) override {}
    void RenderScene(SceneRenderer&, const Camera&) override {}
    void LoadSettings() override {}
    void UnloadSettings() override {}
    void Teardown() override {}

private:
    void SetupImplementation() override {}
};

class OptionsPagesBed
{
public:
    OptionsPagesBed()
    {
        gameSettings.RegisterSettingGroups();
        soundSettings.RegisterSettings();
        inputs.Setup();
        for (const char* code : {"en", "fr"})
        {
            const std::string relative = std::string("String/") + code + ".string";
            const std::string path = screen.bed.Data().Path(relative);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::filesystem::copy_file(std::string(TestPaths::DataDir()) + "/" + relative, path,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        strings.LoadTable(ShippedEnglishStrings());
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        screen.bed.UseShippedWindowFile(OptionsDialogDef::kSetName);
        screen.bed.UseShippedWindowFile(OptionsDialogSaveVideoSettingsDialog::Def::kSetName);
        screen.bed.Registrations().Register(dialog.GetOptionsDialogDef(), OptionsDialogDef::kSetName);
        screen.bed.Registrations().Register(confirmation.GetSaveVideoSettingsDialogDef(),
                                            OptionsDialogSaveVideoSettingsDialog::Def::kSetName);
        screen.bed.LoadAllDefs();
        screen.bed.Attach(dialog);
        screen.bed.Attach(confirmation);
        dialog.GetGraphicsPanel().SetConfirmationDialog(&confirmation);
        dialog.GetGraphicsPanel().SetMinimumResolution(Size(1280, 720));
        dialog.Setup();
    }
    ~OptionsPagesBed()
    {
        dialog.Teardown();
        soundSettings.UnregisterSettings();
        gameSettings.UnregisterSettingGroups();
    }
    OptionsPagesBed(const OptionsPagesBed&) = delete;
    OptionsPagesBed& operator=(const OptionsPagesBed&) = delete;

    // The screen bed's painter's.
    TextureSystem& Textures() { return *g_textureSystem; }

    void ExpectClean()
    {
        EXPECT_EQ(std::vector<std::string>{}, output.Asserts());
        EXPECT_EQ(std::vector<std::string>{}, output.Errors());
    }

    OutputCapture output;
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    ScopedSettingSystem settingSystem;
    GameSettings gameSettings;
    ScopedGlobal<GameSettings> gameSettingsGlobal{g_gameSettings, &gameSettings};
    SoundSettings soundSettings;
    ScopedGlobal<SoundSettings> soundSettingsGlobal{g_soundSettings, &soundSettings};
    GameInputs inputs{nullptr};
    ScopedGlobal<GameInputs> inputsGlobal{g_gameInputs, &inputs};
    FakeRenderDevice renderDevice;
    ScopedGlobal<RenderDevice> renderDeviceGlobal{g_renderDevice, &renderDevice};
    RecordingMeshResourceSystem meshResources;
    SettingsOnlyShadows shadows;
    ScopedGlobal<Shadows> shadowsGlobal{g_shadows, &shadows};
    SettingsOnlyPostProcess postProcess;
    ScopedGlobal<PostProcess> postProcessGlobal{g_postProcess, &postProcess};
    EffectSettings effectSettings;
    ScopedGlobal<EffectSettings> effectSettingsGlobal{g_effectSettings, &effectSettings};
    OptionsDialog dialog;
    OptionsDialogSaveVideoSettingsDialog confirmation{dialog};
    // The brushes the dialogs' frames draw.
    ScreenTestBed screen{{"ScreenDialog_FrameUnderlay", "ScreenDialog_TitleUnderlay", "ScreenDialog_ContentBackdrop",
                          "FrontEnd_Button", "ScreenDialog_CloseIcon"},
                         {"ui_click", "ui_confirm"}};
};

// The options dialog with its shipped definition and texts over the game's and the sound's settings
// in a setting system of their own, the game inputs and the recording sound system of the screen
// bed, set up as the front end sets it up and torn down at the end of the scope. The shipped
// string tables are in the data folder, so loading a language reads its table.
#pragma once

#include "Core/Sound/SoundSettings.h"
#include "Core/Window/RootWindow.h"
#include "Game/Core/GameSettings.h"
#include "Game/Input/GameInputs.h"
#include "Game/Window/Options/OptionsDialog.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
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
        screen.bed.Registrations().Register(dialog.GetOptionsDialogDef(), OptionsDialogDef::kSetName);
        screen.bed.LoadAllDefs();
        screen.bed.Attach(dialog);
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
    OptionsDialog dialog;
    ScreenTestBed screen{{}, {"ui_click", "ui_confirm"}};
};

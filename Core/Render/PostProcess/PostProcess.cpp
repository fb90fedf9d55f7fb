/*
 * Ties two user settings to the setting system for as long as the object lives, and leaves all
 * drawing to the derived class.
 */
#include "Core/Render/PostProcess/PostProcess.h"

#include "Core/Render/RenderQuality.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

PostProcess* g_postProcess = nullptr;

PostProcess::PostProcess()
    : isAntiAliasingEnabled("IsAntiAliasingEnabled", "Render-Device", true)
    , waterQuality("WaterQuality", "PostProcess", static_cast<int32_t>(WaterQuality::Ultra))
{
    if (g_settingSystem == nullptr)
        return;
    g_settingSystem->AddSetting(&isAntiAliasingEnabled);
    g_settingSystem->AddSetting(&waterQuality);
    areSettingsRegistered = true;
}

PostProcess::~PostProcess()
{
    // The flag stays false when construction found no setting system, so that case returns
    // quietly, without reaching the assertion.
    if (!areSettingsRegistered || !ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->RemoveSetting(&isAntiAliasingEnabled);
    g_settingSystem->RemoveSetting(&waterQuality);
}

void PostProcess::Setup()
{
    OUTPUT_PRINT("Setup:PostProcess");
    SetupImplementation();
}

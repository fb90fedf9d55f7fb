/*
 * Keeps one quality setting in the setting system for the object's lifetime and puts a log line
 * before the implementation's set-up.
 */
#include "Core/Render/Shadows/Shadows.h"

#include "Core/Render/RenderQuality.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

Shadows* g_shadows = nullptr;

Shadows::Shadows()
    : shadowQuality("shadowQuality", "Render-Shadows", static_cast<int32_t>(ShadowQuality::Ultra))
{
    if (g_settingSystem == nullptr)
        return;
    g_settingSystem->AddSetting(&shadowQuality);
    // Lets the destructor skip the removal when no setting system existed at construction.
    isSettingRegistered = true;
}

Shadows::~Shadows()
{
    if (!isSettingRegistered || !ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->RemoveSetting(&shadowQuality);
}

void Shadows::Setup()
{
    OUTPUT_PRINT("Setup:Shadows");
    SetupImplementation();
}

// The shader system on OpenGL (stands in for D3D9ShaderSystem): makes GlShaders, gives their
// programs to the device while it exists (a device-change callback of the Gl owner), keeps the
// opaque white and the transparent black 1 x 1 textures that stand in for missing ones, and the
// built-in "DefaultStates" effect whose render states every frame starts from. Its two
// "Render-Debug" settings compile every program unoptimised with debug information and reload
// every shader when changed. Only one of its shaders is started at a time. Main thread only.
#pragma once

#include "Core/Debug/WindowedAverageCounter.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Setting.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlDeviceTexture.h"

#include <cstdint>
#include <memory>

class GlRenderDevice;
class GlShader;

class GlShaderSystem final : public ShaderSystem, private GlDeviceChangeCallback, private SettingChangedCallback
{
public:
    // From Setup to Teardown the device's source of the default render states; the device may
    // go before the system is destroyed.
    explicit GlShaderSystem(GlRenderDevice& device);
    ~GlShaderSystem() override;

    void Setup() override;
    void Teardown() override;
    void RegisterSettings() override;
    void UnregisterSettings() override;
    void RegisterCounters() override;
    void UnregisterCounters() override;
    Shader* CreateShader(ShaderId id, const DataAddress& address) override;
    void DestroyShader(Shader* shader) override;

    // Starts and stops "DefaultStates", which leaves its render states in the device.
    void SetRenderStatesToDefaults();

    Gl& Device() { return gl; }
    // Null while there is no device.
    GlDeviceTexture* GetWhiteTexture() { return whiteTexture.get(); }
    GlDeviceTexture* GetBlackTexture() { return blackTexture.get(); }
    GlShader* GetDefaultStatesShader() { return defaultStatesShader; }
    bool IsSetup() const { return isSetup; }
    bool IsShaderStarted() const { return isShaderStarted; }
    bool AreProgramsDebug() const { return debugVertexShaders.GetValue() || debugPixelShaders.GetValue(); }

    // From the shaders.
    void OnShaderStarted();
    void OnShaderStopped();
    void OnParamChanged() { paramChangesCounter.Add(1.0f); }
    void OnChangesCommitted() { commitChangesCounter.Add(1.0f); }

    Setting<bool> debugVertexShaders;
    Setting<bool> debugPixelShaders;

private:
    void CreateDeviceObjects(Gl& owner) override;
    void DestroyDeviceObjects(Gl& owner) override;
    void ResetDeviceObjects(Gl& owner) override;
    void LoseDeviceObjects(Gl& owner) override;
    void OnSettingChanged(SettingBase& setting) override;
    void ReloadAllShaders();
    // Every shader, then "DefaultStates".
    template <typename Visit>
    void ForEachShader(Visit visit);

    GlRenderDevice& device;
    Gl& gl;
    bool isSetup = false;
    bool isShaderStarted = false;
    std::unique_ptr<GlDeviceTexture> whiteTexture;
    std::unique_ptr<GlDeviceTexture> blackTexture;
    GlShader* defaultStatesShader = nullptr;
    WindowedAverageCounter shaderChangesCounter;
    WindowedAverageCounter paramChangesCounter;
    WindowedAverageCounter commitChangesCounter;
};

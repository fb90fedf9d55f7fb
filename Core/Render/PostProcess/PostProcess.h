// The post-processing of the main view as the render layer sees it: the scene pass (with or
// without water) and the final composition on the back buffer. The platform's render layer
// implements it. The base owns the two settings the options screen changes, registered with the
// setting system while the object lives.
#pragma once

#include "Core/Utility/Setting.h"

#include <cstdint>

class Camera;
class SceneRenderer;
struct Rect;

class PostProcess
{
public:
    // "IsAntiAliasingEnabled" ("Render-Device", true) and "WaterQuality" ("PostProcess", Ultra)
    // join g_settingSystem, their groups made when missing; before any group is loaded.
    PostProcess();
    // The two settings leave g_settingSystem.
    virtual ~PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;

    // clearRect: the screen rectangle cleared first, or null.
    virtual void RenderFinalComposition(float desaturatePercent, const Rect* clearRect) = 0;
    virtual void RenderFinalComposition(float desaturatePercent) = 0;
    virtual void RenderScene(SceneRenderer& sceneRenderer, const Camera& camera) = 0;
    virtual void LoadSettings() = 0;
    virtual void UnloadSettings() = 0;
    // Logs "Setup:PostProcess", then the implementation's set-up.
    void Setup();
    virtual void Teardown() = 0;

    Setting<bool> isAntiAliasingEnabled;
    // A WaterQuality value.
    Setting<int32_t> waterQuality;

private:
    virtual void SetupImplementation() = 0;

    bool areSettingsRegistered = false;
};

// Made by the render layer at start-up; null in a process that does not draw.
extern PostProcess* g_postProcess;

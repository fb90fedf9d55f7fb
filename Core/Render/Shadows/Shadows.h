// The shadow maps of the main view as the render layer sees it: the shadow block and receive
// textures drawn once a frame from the scene light. The platform's render layer implements it.
// The base owns the quality setting the options screen changes, registered with the setting
// system while the object lives.
#pragma once

#include "Core/Utility/Setting.h"

#include <cstdint>

class Camera;
class ShadowRenderer;
struct Color;
struct Rect;
struct Vector3;

class Shadows
{
public:
    // "shadowQuality" ("Render-Shadows", Ultra) joins g_settingSystem, its group made when
    // missing; before any group is loaded.
    Shadows();
    // The setting leaves g_settingSystem.
    virtual ~Shadows();
    Shadows(const Shadows&) = delete;
    Shadows& operator=(const Shadows&) = delete;

    // lightUp, lightDirection: the scene light's up vector and direction in world space; the
    // slice from nearDistance to farDistance along the view frustum is covered.
    virtual void UpdateShadowMap(const Camera& viewCamera, float unused, const Vector3& lightUp,
                                 const Vector3& lightDirection, ShadowRenderer& renderer, float nearDistance,
                                 float farDistance) = 0;
    // The same over the implementation's own slice.
    virtual void UpdateShadowMap(const Camera& viewCamera, float unused, const Vector3& lightUp,
                                 const Vector3& lightDirection, ShadowRenderer& renderer) = 0;
    virtual void ClearShadowReceiveTexture() = 0;
    virtual void RenderShadowBlockTextureDebug(const Rect& screenRect, const Color& color) = 0;
    virtual void RenderShadowReceiveTextureDebug(const Rect& screenRect, const Color& color) = 0;
    // A copy of the camera the shadow block texture is drawn with.
    virtual void GetShadowCamera(Camera& out) const = 0;
    virtual void LoadSettings() = 0;
    virtual void UnloadSettings() = 0;
    // Logs "Setup:Shadows", then the implementation's set-up.
    void Setup();
    virtual void Teardown() = 0;

    // A ShadowQuality value; Off draws no shadows.
    Setting<int32_t> shadowQuality;

private:
    virtual void SetupImplementation() = 0;

    bool isSettingRegistered = false;
};

// Made by the render layer at start-up; null in a process that does not draw.
extern Shadows* g_shadows;

// The stencil outlines on OpenGL (stands in for D3D9Outlines): the mask lives in a DEPTH24_STENCIL8
// renderbuffer of the back buffer's size, of its own so that the mask and the
// outlines' depth test never touch the scene's depth. OpenGL attaches a depth-stencil buffer only
// to a framebuffer object, so the mask's framebuffer carries the back buffer's own colour
// renderbuffer beside it: the outlines land in the scene's picture directly. Binding that
// framebuffer is the depth-stencil surface switch of the passes; each pass puts back the
// framebuffers and the states it sets. The setting "AreOutlinesEnabled" ("Outline") switches the
// feature; without it or without the buffer every pass does nothing. Main thread only.
#pragma once

#include "Core/Render/Outlines/Outlines.h"
#include "Core/Utility/Setting.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"

#include <cstdint>

class Gl;

class GlOutlines final : public Outlines, private GlDeviceChangeCallback, private SettingChangedCallback
{
public:
    explicit GlOutlines(Gl& gl);
    // Torn down and the buffer released by now (reported otherwise).
    ~GlOutlines() override;

    bool AreOutlinesEnabled() const override { return areOutlinesEnabled.GetValue(); }
    void UpdateOutlineMask(Camera& camera, OutlineRenderer& renderer) override;
    void RenderOutlines(Camera& camera, OutlineRenderer& renderer) override;
    void ClearOutlineMask() override;
    void RenderOutlinesUnmasked(Camera& camera, OutlineRenderer& renderer) override;
    // "AreOutlinesEnabled" joins the setting system with its change listener; before the settings
    // files are loaded.
    void LoadSettings() override;
    void UnloadSettings() override;
    void Teardown() override;

    bool HasOutlineBuffer() const { return framebuffer != 0; }

    Setting<bool> areOutlinesEnabled;

private:
    // What the passes change and put back: the framebuffers, the stencil test, the colour write
    // mask and the culling.
    struct SavedStates
    {
        int32_t drawFramebuffer = 0;
        int32_t readFramebuffer = 0;
        bool stencilTest = false;
        int32_t stencilWriteMask = 0;
        int32_t stencilFunc = 0;
        int32_t stencilRef = 0;
        int32_t stencilValueMask = 0;
        int32_t stencilFail = 0;
        int32_t stencilDepthFail = 0;
        int32_t stencilPass = 0;
        uint8_t colorWriteMask[4] = {1, 1, 1, 1};
        bool cullFace = false;
        int32_t frontFace = 0;
        int32_t cullFaceMode = 0;

        static SavedStates Save();
        void Restore() const;
    };

    void SetupImplementation() override;
    void CreateDeviceObjects(Gl&) override {}
    void DestroyDeviceObjects(Gl&) override {}
    void ResetDeviceObjects(Gl& owner) override;
    void LoseDeviceObjects(Gl& owner) override;
    void OnSettingChanged(SettingBase& setting) override;

    bool CanRender() const { return AreOutlinesEnabled() && HasOutlineBuffer(); }
    void BindOutlineBuffer() const;
    // Depth and stencil of the whole buffer, whatever write masks a draw left.
    void ClearOutlineBuffer(double depth) const;

    Gl& gl;
    bool isSetup = false;
    bool isRegistered = false;
    bool areSettingsLoaded = false;
    uint32_t framebuffer = 0;
    uint32_t stencilRenderbuffer = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The stencil outlines of the main view as the render layer sees it: the objects the outline
// renderer draws are first written into a mask, then their outline geometry is drawn wherever the
// mask is not set, so that only what lies outside their silhouettes shows. The platform's render
// layer implements it and owns its on/off setting.
#pragma once

class Camera;
class OutlineRenderer;

class Outlines
{
public:
    Outlines() = default;
    virtual ~Outlines() = default;
    Outlines(const Outlines&) = delete;
    Outlines& operator=(const Outlines&) = delete;

    virtual bool AreOutlinesEnabled() const = 0;
    // The renderer's mask meshes into the mask, which is cleared first; no colour is written.
    virtual void UpdateOutlineMask(Camera& camera, OutlineRenderer& renderer) = 0;
    // The renderer's outline meshes, wherever the mask is not set.
    virtual void RenderOutlines(Camera& camera, OutlineRenderer& renderer) = 0;
    virtual void ClearOutlineMask() = 0;
    // The mask meshes drawn as they would go into the mask, but visibly (debug drawing).
    virtual void RenderOutlinesUnmasked(Camera& camera, OutlineRenderer& renderer) = 0;
    // Before the settings files are loaded.
    virtual void LoadSettings() = 0;
    virtual void UnloadSettings() = 0;
    // Logs "Setup:Outlines", then the implementation's set-up.
    void Setup();
    virtual void Teardown() = 0;

private:
    virtual void SetupImplementation() = 0;
};

// Made by the render layer at start-up; null in a process that does not draw.
extern Outlines* g_outlines;

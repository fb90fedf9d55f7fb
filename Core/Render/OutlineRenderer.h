// The meshes the stencil outlines ask the view to draw: first into the outline mask, then as
// outlines; the main view implements it. Main thread only.
#pragma once

class Camera;

class OutlineRenderer
{
public:
    OutlineRenderer() = default;
    virtual ~OutlineRenderer() = default;

    // Technique RenderOutlineMask.
    virtual void RenderOutlineMaskMeshes(Camera& camera) = 0;
    // Technique RenderOutline.
    virtual void RenderOutlineMeshes(Camera& camera) = 0;
};

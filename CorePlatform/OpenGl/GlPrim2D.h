// Prim2D's quads on OpenGL (stands in for D3D9Prim2D): each flush appends its quads to dynamic
// rings of 2400 vertices and 3600 indices behind the frame's earlier batches and draws them as one
// indexed triangle list with the batch's shader. OpenGL samples pixel centres as the render target
// does, so a quad from (0, 0) to (10, 10) covers exactly those 100 pixels, without Direct3D 9's
// half-pixel shift.
#pragma once

#include "Core/Render/Prim/Prim2D.h"
#include "CorePlatform/OpenGl/GlPrim2DBatchBase.h"

class GlPrim2D final : public GlPrim2DBatchBase<Prim2D, 2400, 3600>
{
public:
    using GlPrim2DBatchBase::GlPrim2DBatchBase;

protected:
    void RenderBuffers(ShaderId shaderId, const Cache& fillAreas) override;
};

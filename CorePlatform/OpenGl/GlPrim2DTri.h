// Prim2DTri's triangles on OpenGL (stands in for D3D9Prim2DTri): rings of 1800 vertices and 1800
// indices, appended behind the frame's earlier batches as GlPrim2D's quads are.
#pragma once

#include "Core/Render/Prim/Prim2DTri.h"
#include "CorePlatform/OpenGl/GlPrim2DBatchBase.h"

class GlPrim2DTri final : public GlPrim2DBatchBase<Prim2DTri, 1800, 1800>
{
public:
    using GlPrim2DBatchBase::GlPrim2DBatchBase;

protected:
    void RenderBuffers(ShaderId shaderId, const Cache& triangles) override;
};

// Draws the mesh particles of the match's effects: the started shader takes the particle's
// colour as its effect colour and the mesh is drawn under the particle's transform.
#pragma once

#include "Core/Effect/ParticleMeshRenderer.h"

class MainViewParticleMeshRenderer final : public ParticleMeshRenderer
{
public:
    void RenderMesh(const Camera& camera, ShaderTechnique technique, Shader& shader, Mesh& mesh,
                    const Matrix44& transform, const Color& color, int unused) override;
};

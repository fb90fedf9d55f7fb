// Draws one mesh particle for the view that owns an effect system: the shader is started, the
// mesh is drawn under the transform with the particle's colour.
#pragma once

#include "Core/Render/Shader/ShaderTechnique.h"

class Camera;
class Mesh;
class Shader;
struct Color;
struct Matrix44;

class ParticleMeshRenderer
{
public:
    // unused: always 0 from the particle renderer.
    virtual void RenderMesh(const Camera& camera, ShaderTechnique technique, Shader& shader, Mesh& mesh,
                            const Matrix44& transform, const Color& color, int unused) = 0;

protected:
    ~ParticleMeshRenderer() = default;
};

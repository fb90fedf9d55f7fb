/*
 * Draws one particle mesh per call by loading the particle's colour and transforms into the
 * shader, adding the mesh's own parameters and then drawing.
 */
#include "Game/Render/MainViewParticleMeshRenderer.h"

#include "Core/Math/Matrix44.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Color.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Shader/Shader.h"

void MainViewParticleMeshRenderer::RenderMesh(const Camera& camera, ShaderTechnique technique, Shader& shader,
                                              Mesh& mesh, const Matrix44& transform, const Color& color, int)
{
    shader.SetColor(ShaderParam::EffectColor, color);
    // World comes before view-projection in the product below; swapping the factors would misplace
    // the mesh.
    shader.SetMatrix(ShaderParam::WorldTransform, transform);
    // The view's camera has placed the shaders before the passes run: its transforms are current.
    shader.SetMatrix(ShaderParam::WorldViewProjectionTransform, transform * camera.viewProjectionTransform);
    mesh.SetSharedShaderParams(technique, &shader);
    mesh.SetUnSharedShaderParams(mesh.GetBlendState(), &shader);
    // Must follow the last parameter and precede the draw, or the mesh could be drawn with earlier
    // values.
    shader.CommitParamChanges();
    mesh.Render(mesh.GetBlendState(), &shader);
}

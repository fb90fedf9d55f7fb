#include "Game/Render/MeshShaderParams.h"

#include "Core/Render/Shader/Shader.h"
#include "Core/Utility/Output.h"

void MeshShaderParams::Apply(Shader& shader) const
{
    if (isOutline && ASSERT(isOutline))
    {
        shader.SetFloat(ShaderParam::OutlineWidth, outlineWidth);
        shader.SetColor(ShaderParam::OutlineColor, outlineColor);
    }
    if (hasEffectColor)
        shader.SetColor(ShaderParam::EffectColor, effectColor);
    shader.SetBool(ShaderParam::ShowNormals, showNormals);
    shader.SetBool(ShaderParam::ShowTangents, showTangents);
    shader.SetBool(ShaderParam::ShowWireframe, showWireframe);
    shader.SetBool(ShaderParam::ShowMipMaps, showMipMaps);
    shader.SetFloat(ShaderParam::CustomMipMapLoDBias, customMipMapLoDBias);
    // The shipped programs carry no mip-level debug textures.
    if (showMipMaps)
        REPORT_ERROR("compileInMeshDebugTextures needed to show MipMaps");
}

/*
 * Carries the debug settings of the meshes from the mesh resource system to the shader of a draw.
 * FromMeshSettings copies the current settings into a fresh struct, GetDrawTechnique may swap the
 * technique because of them, and Apply writes the struct's values to the shader.
 */
#include "Game/Render/MeshShaderParams.h"

#include "Core/Render/Mesh/MeshResourceSystem.h"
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
    // Written on every call, off or on, so a draw never depends on what an earlier draw left in
    // the shader.
    shader.SetBool(ShaderParam::ShowNormals, showNormals);
    shader.SetBool(ShaderParam::ShowTangents, showTangents);
    shader.SetBool(ShaderParam::ShowWireframe, showWireframe);
    shader.SetBool(ShaderParam::ShowMipMaps, showMipMaps);
    shader.SetFloat(ShaderParam::CustomMipMapLoDBias, customMipMapLoDBias);
    // The shipped programs carry no mip-level debug textures.
    if (showMipMaps)
        REPORT_ERROR("compileInMeshDebugTextures needed to show MipMaps");
}

MeshShaderParams MeshShaderParams::FromMeshSettings()
{
    MeshShaderParams params;
    // Without the system the member defaults stand: every debug view off and a bias of -1.
    if (g_meshResourceSystem != nullptr)
    {
        params.showNormals = g_meshResourceSystem->showNormals.GetValue();
        params.showTangents = g_meshResourceSystem->showTangents.GetValue();
        params.showWireframe = g_meshResourceSystem->showWireFrame.GetValue();
        params.showMipMaps = g_meshResourceSystem->showMipMaps.GetValue();
        params.customMipMapLoDBias = g_meshResourceSystem->customMipMapLoDBias.GetValue();
    }
    return params;
}

ShaderTechnique MeshShaderParams::GetDrawTechnique(ShaderTechnique technique) const
{
    if (!IsSceneColorTechnique(technique))
        return technique;
    // Tested before the wire frame: with showNormals and showWireframe both on, the result is
    // RenderDebug, not RenderDebugWireframe.
    if (showNormals || showTangents || showMipMaps)
        return ShaderTechnique::RenderDebug;
    return showWireframe ? ShaderTechnique::RenderDebugWireframe : technique;
}

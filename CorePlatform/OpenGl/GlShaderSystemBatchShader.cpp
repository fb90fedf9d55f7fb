#include "CorePlatform/OpenGl/GlShaderSystemBatchShader.h"

#include "Core/Render/Shader/Shader.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Core/Utility/Output.h"

GlShaderSystemBatchShader::GlShaderSystemBatchShader(ShaderSystem& system_)
    : system(system_)
{
}

bool GlShaderSystemBatchShader::Start(ShaderId id)
{
    if (!ASSERT(started == nullptr))
        return false;
    // Before CreateAllShaders, or for an id the system never made, there is nothing to draw with.
    Shader* shader = system.GetShader(id);
    if (shader == nullptr || !shader->IsLoaded())
        return false;
    shader->Start(ShaderTechnique::Render);
    started = shader;
    return true;
}

void GlShaderSystemBatchShader::Stop()
{
    if (started == nullptr)
        return;
    started->Stop();
    started = nullptr;
}

void GlShaderSystemBatchShader::SetDiffuseTexture(ShaderId id, DeviceTexture* texture)
{
    Shader* shader = system.GetShader(id);
    if (shader == nullptr)
        return;
    // None binds the shader's white default, so the vertex colour alone shows.
    shader->SetDeviceTexture(ShaderParam::DiffuseTexture, texture);
    // A texture changed between two batches of one started shader reaches the next draw.
    if (shader->IsStarted())
        shader->CommitParamChanges();
}

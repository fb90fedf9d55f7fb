/*
 * Keeps one shader pointer per id, filled and emptied on request. CreateShaderById finds the
 * effect's address and leaves the making to the derived class, ReleaseShader hands the shader back
 * to it, and both do nothing when the slot is already in the wanted state.
 */
#include "Core/Render/Shader/ShaderSystem.h"

#include "Core/Data/DataAddress.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Shader/Shader.h"
#include "Core/Utility/Output.h"

ShaderSystem* g_shaderSystem = nullptr;

namespace
{
constexpr const char* kShaderFolder = "Shader";
constexpr const char* kShaderExtension = ".fxo";
}

ShaderSystem::~ShaderSystem()
{
    // The derived class is already gone here and DestroyShader is pure virtual, so the slots must
    // have been released earlier.
    for (const Shader* shader : shaders)
        ASSERT_AS(shader == nullptr, "shaders.At(i) == NULL");
}

void ShaderSystem::CreateAllShaders()
{
    ProfilerScope scope("CreateAllShaders");
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        CreateShaderById(static_cast<ShaderId>(i));
}

bool ShaderSystem::IsInTable(ShaderId id)
{
    const int32_t index = static_cast<int32_t>(id);
    return ASSERT(index >= 0 && index < kShaderIdCount);
}

Shader* ShaderSystem::GetShader(ShaderId id) const
{
    if (!IsInTable(id))
        return nullptr;
    return shaders[static_cast<int32_t>(id)];
}

void ShaderSystem::CreateShaderById(ShaderId id)
{
    if (!IsInTable(id))
        return;
    // A reference to the array element, so the assignment below fills the table itself.
    Shader*& slot = shaders[static_cast<int32_t>(id)];
    if (slot != nullptr)
        return;
    DataAddress address;
    // A missing effect is not reported here: the shader logs that it falls back to drawing nothing.
    if (ASSERT(g_dataSystem != NULL))
        address = g_dataSystem->GetAddress(kShaderFolder, kShaderExtension, ToString(id), "ShaderSystem::Setup", false);
    // Runs even when no address was found; a null result leaves the slot empty for a later call.
    slot = CreateShader(id, address);
}

void ShaderSystem::ReleaseShader(ShaderId id)
{
    if (!IsInTable(id))
        return;
    Shader*& slot = shaders[static_cast<int32_t>(id)];
    if (slot == nullptr)
        return;
    DestroyShader(slot);
    // Emptying the slot lets CreateShaderById build the shader again.
    slot = nullptr;
}

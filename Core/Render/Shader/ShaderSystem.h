// The registry of the program's shaders, one slot per ShaderId, reached through g_shaderSystem
// (null in a process that does not draw). Each shader's effect is the file "<name>.fxo" in the
// data folder "Shader"; the platform's render layer makes the shaders and their effects.
#pragma once

#include "Core/Render/Shader/ShaderId.h"

#include <cstdint>

class Shader;
struct DataAddress;

class ShaderSystem
{
public:
    ShaderSystem() = default;
    // Every slot empty by now (reported otherwise).
    virtual ~ShaderSystem();
    ShaderSystem(const ShaderSystem&) = delete;
    ShaderSystem& operator=(const ShaderSystem&) = delete;

    virtual void Setup() = 0;
    // Every shader that does not exist yet.
    virtual void CreateAllShaders();
    virtual void Teardown() = 0;
    virtual void RegisterSettings() = 0;
    virtual void UnregisterSettings() = 0;
    virtual void RegisterCounters() = 0;
    virtual void UnregisterCounters() = 0;
    // A new shader of the id on the effect file at the address (invalid when it was not found).
    virtual Shader* CreateShader(ShaderId id, const DataAddress& address) = 0;
    virtual void DestroyShader(Shader* shader) = 0;

    // Null while the shader is not made; an id outside the table is reported.
    Shader* GetShader(ShaderId id) const;
    // Makes the shader of an empty slot from its effect file.
    void CreateShaderById(ShaderId id);
    // Destroys the shader of a filled slot and empties it.
    void ReleaseShader(ShaderId id);

private:
    static bool IsInTable(ShaderId id);

    Shader* shaders[kShaderIdCount] = {};
};

extern ShaderSystem* g_shaderSystem;

// apply(shader) for every shader g_shaderSystem has made, in id order: the frame's parameters that
// all shaders share. Nothing without a shader system.
template <typename Apply>
void ForEachShader(Apply apply)
{
    if (g_shaderSystem == nullptr)
        return;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        if (Shader* shader = g_shaderSystem->GetShader(static_cast<ShaderId>(i)))
            apply(*shader);
    }
}

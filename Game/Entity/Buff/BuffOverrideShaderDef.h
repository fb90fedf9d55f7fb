// The shader that replaces the mesh shader of a unit while a buff of this kind is active, with the
// parameters of its type. Definition data under "overrideShader" of the buff definition; the
// texture is a resource loaded for the three textured types in a process that renders.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

class Texture;

class BuffOverrideShaderDef : public Archivable
{
public:
    static constexpr int32_t kFileNameCapacity = 256;

    BuffOverrideShaderDef() = default;
    BuffOverrideShaderDef(const BuffOverrideShaderDef& source);
    BuffOverrideShaderDef& operator=(const BuffOverrideShaderDef& source);
    // The texture must have been released ("texture0 == NULL").
    ~BuffOverrideShaderDef();

    // "shaderType"; "texture0FileName" for MatCap, RimLight and SurfaceBlend; the type's own
    // direction, speed and bounds; "shouldUseAlphaBlending" for the three textured types.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The three types that draw with a texture.
    bool IsTextured() const;
    // Loads the texture of a textured type where a texture source exists; the slot must be empty
    // ("texture0 == NULL"). An empty file name loads nothing.
    void LoadTexture();
    // Gives the texture back to its source and clears the slot.
    void ReleaseTexture();
    Texture* Texture0() const { return texture0; }

    // The archived fields; the texture is a resource, not data.
    bool operator==(const BuffOverrideShaderDef& rhs) const;

    UnitMeshShaderType shaderType = UnitMeshShaderType::Invalid;
    char texture0FileName[kFileNameCapacity] = {};
    Vector2 matCapDirection;
    float matCapSpeed = 0.0f;
    float rimLightLowerBound = 0.0f;
    float rimLightUpperBound = 1.0f;
    Vector2 rimLightDirection;
    float rimLightSpeed = 0.0f;
    Vector3 surfaceBlendDirection;
    float surfaceBlendSpeed = 0.0f;
    bool shouldUseAlphaBlending = false;

private:
    template <typename Io>
    void Visit(Io& io);

    Texture* texture0 = nullptr;
};

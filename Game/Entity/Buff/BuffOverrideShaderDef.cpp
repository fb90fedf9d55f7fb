/*
 * Copies, archives and compares the override shader's data and manages the one texture that goes
 * with it. The shader type decides which fields are archived and whether a texture is loaded at
 * all. LoadTexture fills an empty slot from the process's texture source, and ReleaseTexture must
 * empty it again before destruction.
 */
#include "Game/Entity/Buff/BuffOverrideShaderDef.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/BuffTextureSource.h"

#include <cstring>

// The slot keeps its null initializer because the assignment skips it, so a copy can be destroyed
// without a release.
BuffOverrideShaderDef::BuffOverrideShaderDef(const BuffOverrideShaderDef& source)
{
    *this = source;
}

BuffOverrideShaderDef& BuffOverrideShaderDef::operator=(const BuffOverrideShaderDef& source)
{
    if (this == &source)
        return *this;
    // A copy is data only: the texture stays with the record that loaded it.
    shaderType = source.shaderType;
    std::memcpy(texture0FileName, source.texture0FileName, sizeof(texture0FileName));
    matCapDirection = source.matCapDirection;
    matCapSpeed = source.matCapSpeed;
    rimLightLowerBound = source.rimLightLowerBound;
    rimLightUpperBound = source.rimLightUpperBound;
    rimLightDirection = source.rimLightDirection;
    rimLightSpeed = source.rimLightSpeed;
    surfaceBlendDirection = source.surfaceBlendDirection;
    surfaceBlendSpeed = source.surfaceBlendSpeed;
    shouldUseAlphaBlending = source.shouldUseAlphaBlending;
    return *this;
}

BuffOverrideShaderDef::~BuffOverrideShaderDef()
{
    ASSERT_AS(texture0 == nullptr, "texture0 == NULL");
}

DEFINE_READ_WRITE_THROUGH_VISIT(BuffOverrideShaderDef)

template <typename Io>
void BuffOverrideShaderDef::Visit(Io& io)
{
    // Comes first because every condition below tests it, on reading as well as writing. A read
    // leaves the fields of other shader types as they were.
    io.Enum("shaderType", shaderType);
    if (IsTextured())
        io.String("texture0FileName", texture0FileName, kFileNameCapacity);
    if (shaderType == UnitMeshShaderType::MatCap)
    {
        io.Vector2("matCapDirection", matCapDirection);
        io.Float("matCapSpeed", matCapSpeed);
    }
    if (shaderType == UnitMeshShaderType::RimLight)
    {
        io.Float("rimLightLowerBound", rimLightLowerBound);
        io.Float("rimLightUpperBound", rimLightUpperBound);
        io.Vector2("rimLightDirection", rimLightDirection);
        io.Float("rimLightSpeed", rimLightSpeed);
    }
    if (shaderType == UnitMeshShaderType::SurfaceBlend)
    {
        io.Vector3("surfaceBlendDirection", surfaceBlendDirection);
        io.Float("surfaceBlendSpeed", surfaceBlendSpeed);
    }
    if (IsTextured())
        io.Bool("shouldUseAlphaBlending", shouldUseAlphaBlending);
}

bool BuffOverrideShaderDef::IsTextured() const
{
    return shaderType == UnitMeshShaderType::MatCap || shaderType == UnitMeshShaderType::RimLight ||
           shaderType == UnitMeshShaderType::SurfaceBlend;
}

void BuffOverrideShaderDef::LoadTexture()
{
    BuffTextureSource* source = GetBuffTextureSource();
    if (!IsTextured() || source == nullptr)
        return;
    // Loading twice without a release would overwrite the pointer and lose one use of the shared
    // texture.
    if (!ASSERT_AS(texture0 == nullptr, "texture0 == NULL"))
        return;
    if (texture0FileName[0] == '\0')
        return;
    // The last branch can only mean SurfaceBlend, since untextured types have already returned.
    const char* label = shaderType == UnitMeshShaderType::MatCap     ? "BuffOverrideShaderDef::MatCap"
                        : shaderType == UnitMeshShaderType::RimLight ? "BuffOverrideShaderDef::RimLight"
                                                                     : "BuffOverrideShaderDef::SurfaceBlend";
    texture0 = source->FindOrLoadTexture(texture0FileName, label);
}

void BuffOverrideShaderDef::ReleaseTexture()
{
    if (texture0 == nullptr)
        return;
    // The source must stay set until the textures taken from it are released.
    BuffTextureSource* source = GetBuffTextureSource();
    if (ASSERT(source != NULL))
        source->ReleaseTexture(texture0);
    // Cleared even when no source was left, so the destructor's check holds and a second release
    // does nothing.
    texture0 = nullptr;
}

bool BuffOverrideShaderDef::operator==(const BuffOverrideShaderDef& rhs) const
{
    // Fields the shader type leaves out do not count: two MatCap records that differ only in
    // rimLightSpeed are equal. The casts are needed because archiving goes through non-const
    // methods.
    return HaveSameArchivedForm(const_cast<BuffOverrideShaderDef&>(*this), const_cast<BuffOverrideShaderDef&>(rhs));
}

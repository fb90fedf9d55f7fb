/*
 * Resolves a stored animation name to a pointer borrowed from g_meshAnimationSystem and caches it
 * with the generation it was found in. Setting or reading the name drops the cache, and so does a
 * generation that moved on, which keeps this id from returning a pointer that Teardown has
 * deleted.
 */
#include "Core/Render/Mesh/MeshAnimationId.h"

#include "Core/File/FileSystem.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int kMeshAnimationIdMetaLineCapacity = 2049;
}

MeshAnimationId::MeshAnimationId(const char* name_)
{
    SetName(name_);
}

void MeshAnimationId::SetName(const char* newName)
{
    // The id's own buffer may be passed in: Clear would wipe that text before Append could copy
    // it, so the copy is skipped.
    if (newName != name.GetBuffer())
    {
        name.Clear();
        name.Append(newName != nullptr ? newName : "");
    }
    ForgetAnimation();
}

MeshAnimation* MeshAnimationId::GetMeshAnimation() const
{
    // The system owns every animation: without it none is left to answer.
    if (g_meshAnimationSystem == nullptr)
    {
        ForgetAnimation();
        return nullptr;
    }
    if (g_meshAnimationSystem->GetGeneration() == cachedGeneration)
        return cachedAnimation;
    // Storing the generation before the lookup remembers a null result as well, so a name without
    // a file is not searched for again until the generation changes.
    cachedGeneration = g_meshAnimationSystem->GetGeneration();
    cachedAnimation = nullptr;
    if (!IsEmpty())
        cachedAnimation = g_meshAnimationSystem->FindOrLoad(name, "");
    return cachedAnimation;
}

void MeshAnimationId::Read(const char* label, Archive& archive)
{
    archive.ReadString(label, name);
    ForgetAnimation();
}

void MeshAnimationId::Write(const char* label, Archive& archive)
{
    archive.WriteString(label, name);
    if (!archive.IsMeta() || IsEmpty() || !ASSERT(g_fileSystem != NULL))
        return;
    FilePath reduced;
    g_fileSystem->GetFileNameNoPathNoExtension(reduced, name);
    char line[kMeshAnimationIdMetaLineCapacity];
    StringPrint(line, sizeof(line), "MeshAnimationId,%s", reduced.GetBuffer());
    archive.WriteRawLine(line);
}

void MeshAnimationId::ForgetAnimation() const
{
    cachedGeneration = -1;
    cachedAnimation = nullptr;
}

/*
 * Keeps a mesh name in one of two stores, fixed at construction by whether idBuffer is set, and
 * remembers the resource found for that name. GetName hides which store is in use. SetName and
 * Read both end in ForgetResource, so a changed name is looked up afresh. GetMeshResource
 * otherwise repeats its answer until the system's generation differs from the remembered one.
 */
#include "Core/Render/Mesh/MeshResourceId.h"

#include "Core/File/FileSystem.h"
#include "Core/Render/Mesh/MeshResourceSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
// Counts the terminator: after the 15 characters of "MeshResourceId," 2033 are left for the name.
constexpr int kMeshResourceIdMetaLineCapacity = 2049;
}

MeshResourceId::MeshResourceId(char* idBuffer_, int32_t idBufferSize_)
{
    // A null buffer returns before the size is asserted, and idBuffer stays null, which selects
    // the id's own string.
    if (idBuffer_ == nullptr ||
        !ASSERT_AS(idBufferSize_ == kMaxStringLength + 1, "_idBufferSize == MaxStringLength + 1"))
        return;
    idBuffer = idBuffer_;
    idBufferSize = idBufferSize_;
    // Whatever the owner's buffer held before is dropped, so a name must be set after
    // construction.
    idBuffer[0] = '\0';
}

MeshResourceId::MeshResourceId(const MeshResourceId& other)
    : ArchivableField(other)
    , cachedGeneration(other.cachedGeneration)
    , cachedResource(other.cachedResource)
{
    idDynamicString.Append(other.GetName());
}

MeshResourceId& MeshResourceId::operator=(const MeshResourceId& other)
{
    if (this == &other)
        return *this;
    // SetName clears the cache, so the other's cache can only be taken over after it.
    SetName(other.GetName());
    cachedGeneration = other.cachedGeneration;
    cachedResource = other.cachedResource;
    return *this;
}

void MeshResourceId::SetName(const char* name)
{
    if (name == nullptr)
        name = "";
    // Compares addresses, not text: a name that is this id's own storage must not be cleared or
    // copied onto itself.
    if (name != GetName())
    {
        if (idBuffer != nullptr)
            StringCopy(idBuffer, static_cast<size_t>(idBufferSize), name);
        else
        {
            idDynamicString.Clear();
            idDynamicString.Append(name);
        }
    }
    ForgetResource();
}

void MeshResourceId::SetNameFromText(const char* name)
{
    FilePath reduced;
    if (name != nullptr && ASSERT(g_fileSystem != NULL))
        g_fileSystem->GetFileNameNoPathNoExtension(reduced, name);
    SetName(reduced);
}

const char* MeshResourceId::GetName() const
{
    return idBuffer != nullptr ? idBuffer : idDynamicString.GetBuffer();
}

MeshResource* MeshResourceId::GetMeshResource(MeshResourceVertexContent vertexContent,
                                              TextureQualityGroup textureQualityGroup, int32_t meshQualityKind,
                                              bool setupNow) const
{
    // The system owns every resource: without it none is left to answer.
    if (g_meshResourceSystem == nullptr)
    {
        ForgetResource();
        return nullptr;
    }
    // The parameters count only when a lookup is made. While the generation matches, the first
    // answer is returned whatever is passed, including a null remembered for an empty name.
    if (g_meshResourceSystem->GetGeneration() == cachedGeneration)
        return cachedResource;
    cachedGeneration = g_meshResourceSystem->GetGeneration();
    cachedResource = nullptr;
    if (!IsEmpty())
        cachedResource = g_meshResourceSystem->FindOrLoadMeshResource(vertexContent, textureQualityGroup, GetName(), "",
                                                                      meshQualityKind, setupNow);
    return cachedResource;
}

void MeshResourceId::Read(const char* label, Archive& archive)
{
    if (ASSERT_AS(idBuffer == NULL, "_idBuffer == NULL"))
    {
        archive.ReadString(label, idDynamicString);
        // A name from outside longer than any mesh's is refused as naming none, as a name read
        // into the fixed buffer is, rather than asserted as every later use would.
        if (idDynamicString.Length() > kMaxStringLength)
        {
            archive.ReportErrorFormat("Read string failure. %s is longer than its %d characters", label,
                                      kMaxStringLength);
            idDynamicString.Clear();
        }
    }
    else
        archive.ReadStringOrEmpty(label, idBuffer, idBufferSize);
    // The archive filled the storage without SetName, so the old name's resource has to be dropped
    // here.
    ForgetResource();
}

void MeshResourceId::Write(const char* label, Archive& archive)
{
    if (idBuffer != nullptr)
        archive.WriteString(label, idBuffer, idBufferSize);
    else
        archive.WriteString(label, idDynamicString);
    // Only a meta archive gets the extra line, and an empty name adds none. "Units/Tank.mesh"
    // gives "MeshResourceId,Tank".
    if (!archive.IsMeta() || IsEmpty() || !ASSERT(g_fileSystem != NULL))
        return;
    FilePath reduced;
    g_fileSystem->GetFileNameNoPathNoExtension(reduced, GetName());
    char line[kMeshResourceIdMetaLineCapacity];
    StringPrint(line, sizeof(line), "MeshResourceId,%s", reduced.GetBuffer());
    archive.WriteRawLine(line);
}

void MeshResourceId::ForgetResource() const
{
    // The system's generation starts at 0 and counts up, so -1 matches none and forces the next
    // lookup.
    cachedGeneration = -1;
    cachedResource = nullptr;
}

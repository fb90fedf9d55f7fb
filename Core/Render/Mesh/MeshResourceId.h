// The named reference by which data and meshes reach a mesh resource. The name lives in a buffer of
// the owner's (129 characters, as a mesh keeps it) or in a string of the id's own; the resource is
// looked up on first use and again only after the resource system's generation moved on (it
// dropped its resources), so steady use does no lookups.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshResourceVertexContent.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Core/String/DynamicString.h"

#include <cstdint>

class MeshResource;

class MeshResourceId : public ArchivableField
{
public:
    static constexpr int32_t kMaxStringLength = 128;

    // The name in a string of the id's own.
    MeshResourceId() = default;
    // The name in idBuffer, which must hold kMaxStringLength + 1 characters (asserted; another size
    // keeps the name in the id's own string instead) and outlive the id.
    MeshResourceId(char* idBuffer, int32_t idBufferSize);
    // The name and the cache; the copy keeps its name in a string of its own.
    MeshResourceId(const MeshResourceId& other);
    // The name and the cache, into this id's own storage.
    MeshResourceId& operator=(const MeshResourceId& other);

    // The name unchanged; the next use looks the resource up again.
    void SetName(const char* name);
    // The name reduced to its file name without folder and extension first.
    void SetNameFromText(const char* name);
    const char* GetName() const;
    bool IsEmpty() const { return GetName()[0] == '\0'; }

    // The resource of the name, found or loaded by the resource system with the parameters; null
    // for an empty name (nothing is loaded) and without a resource system (which owned them all).
    MeshResource* GetMeshResource(MeshResourceVertexContent vertexContent, TextureQualityGroup textureQualityGroup,
                                  int32_t meshQualityKind, bool setupNow) const;

    // The name as a string; a name longer than kMaxStringLength is reported and read as none.
    void Read(const char* label, Archive& archive) override;
    // The name as a string, and in a meta archive the line "MeshResourceId,<file name>".
    void Write(const char* label, Archive& archive) override;

private:
    void ForgetResource() const;

    char* idBuffer = nullptr;
    int32_t idBufferSize = 0;
    DynamicString idDynamicString;
    mutable int32_t cachedGeneration = -1;
    mutable MeshResource* cachedResource = nullptr;
};

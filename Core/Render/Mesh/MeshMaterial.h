// The textures of one material of a mesh, by texture name; an empty name means none. The mesh
// resource loads them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshIndexField.h"
#include "Core/String/FixedString.h"

struct MeshMaterial : public Archivable
{
    // "diffuseMap", "normalMap", "data0Map", "matCapMap"; a meta archive also gets a "TextureId,<name>"
    // line for each texture named.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedString<kMeshNameCapacity> diffuseMap;
    FixedString<kMeshNameCapacity> normalMap;
    FixedString<kMeshNameCapacity> data0Map;
    FixedString<kMeshNameCapacity> matCapMap;

private:
    template <typename Io>
    void Visit(Io& io);
};

// One bone's share in a vertex's skinning: "bi" (the bone index, -1 in the file for none) and "w".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshIndexField.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

struct MeshBoneWeight : public Archivable, public Checksummable
{
    MeshBoneWeight() = default;
    MeshBoneWeight(uint16_t boneIndex_, float weight_)
        : boneIndex(boneIndex_)
        , weight(weight_)
    {
    }
    MeshBoneWeight(const MeshBoneWeight&) = default;
    MeshBoneWeight& operator=(const MeshBoneWeight&) = default;
    virtual ~MeshBoneWeight() = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // C(boneIndex) + C(weight), C the Fletcher-32 of a 32-bit value.
    void GetChecksum(int32_t& checksum) const override;
    bool operator==(const MeshBoneWeight& rhs) const { return boneIndex == rhs.boneIndex && weight == rhs.weight; }

    uint16_t boneIndex = kMeshNoBone;
    float weight = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};

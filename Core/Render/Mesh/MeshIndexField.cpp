#include "Core/Render/Mesh/MeshIndexField.h"

#include "Core/Utility/Output.h"

#include <climits>

namespace
{
uint16_t ToIndex(int32_t value)
{
    ASSERT_AS(value >= 0 && value <= USHRT_MAX, "value >= 0 && value <= USHRT_MAX");
    return static_cast<uint16_t>(value);
}
}

void ReadMeshIndex(Archive& archive, const char* label, uint16_t& value)
{
    int32_t read = value;
    archive.ReadInt(label, read);
    value = ToIndex(read);
}

void WriteMeshIndex(Archive& archive, const char* label, uint16_t value)
{
    archive.WriteInt(label, value);
}

void ReadMeshBoneIndex(Archive& archive, const char* label, uint16_t& value)
{
    int32_t read = value == kMeshNoBone ? -1 : value;
    archive.ReadInt(label, read);
    value = read == -1 ? kMeshNoBone : ToIndex(read);
}

void WriteMeshBoneIndex(Archive& archive, const char* label, uint16_t value)
{
    archive.WriteInt(label, value == kMeshNoBone ? -1 : int32_t(value));
}

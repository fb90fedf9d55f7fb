// The 16-bit indices of mesh files (vertex, material and bone indices). The files hold them as ints;
// a bone index of -1 there means no bone, kept as kMeshNoBone.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"

#include <cstdint>

// The most bones a mesh may animate; the index of that value itself means no bone.
constexpr int32_t kMeshMaxBones = 48;
constexpr uint16_t kMeshNoBone = 48;
// Every name and texture name of a mesh file holds at most 255 characters.
constexpr int32_t kMeshNameCapacity = 256;

// A value outside 0..65535 is asserted and truncated to 16 bits.
void ReadMeshIndex(Archive& archive, const char* label, uint16_t& value);
void WriteMeshIndex(Archive& archive, const char* label, uint16_t value);
// -1 reads as kMeshNoBone, which writes back as -1; other values as ReadMeshIndex.
void ReadMeshBoneIndex(Archive& archive, const char* label, uint16_t& value);
void WriteMeshBoneIndex(Archive& archive, const char* label, uint16_t value);

// The same for records described once for both directions.
inline void VisitMeshIndex(FieldReader fields, const char* label, uint16_t& value)
{
    ReadMeshIndex(fields.archive, label, value);
}
inline void VisitMeshIndex(FieldWriter fields, const char* label, uint16_t& value)
{
    WriteMeshIndex(fields.archive, label, value);
}
inline void VisitMeshBoneIndex(FieldReader fields, const char* label, uint16_t& value)
{
    ReadMeshBoneIndex(fields.archive, label, value);
}
inline void VisitMeshBoneIndex(FieldWriter fields, const char* label, uint16_t& value)
{
    WriteMeshBoneIndex(fields.archive, label, value);
}

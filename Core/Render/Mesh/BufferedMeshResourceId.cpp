/*
 * Ties a mesh resource id to a name buffer in the same object, through construction, copying and
 * archive reading.
 */
#include "Core/Render/Mesh/BufferedMeshResourceId.h"

BufferedMeshResourceId::BufferedMeshResourceId()
    : id(buffer, kBufferSize)
{
}

BufferedMeshResourceId::BufferedMeshResourceId(const BufferedMeshResourceId& other)
    : ArchivableField(other)
    , id(buffer, kBufferSize)
{
    // Assigned, not copy-constructed, so that the id stays on this object's buffer.
    id = other.id;
}

BufferedMeshResourceId& BufferedMeshResourceId::operator=(const BufferedMeshResourceId& other)
{
    id = other.id;
    return *this;
}

void BufferedMeshResourceId::Read(const char* label, Archive& archive)
{
    archive.ReadStringOrEmpty(label, buffer, kBufferSize);
    id.SetName(buffer);
}

void BufferedMeshResourceId::Write(const char* label, Archive& archive)
{
    id.Write(label, archive);
}

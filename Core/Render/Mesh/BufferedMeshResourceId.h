// A mesh resource id whose name lives in a buffer of its own record, where an editor can change it
// in place. Copying gives the copy its own buffer with the name and the id over it, so records
// holding one stay copyable (lists of them grow) without an id reading another record's buffer.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshResourceId.h"

#include <cstdint>

class BufferedMeshResourceId : public ArchivableField
{
public:
    static constexpr int32_t kBufferSize = MeshResourceId::kMaxStringLength + 1;

    BufferedMeshResourceId();
    BufferedMeshResourceId(const BufferedMeshResourceId& other);
    BufferedMeshResourceId& operator=(const BufferedMeshResourceId& other);

    // The name as a string into the buffer; the id then looks its resource up again.
    void Read(const char* label, Archive& archive) override;
    // The id's own form: the name, and on a meta archive its reference line.
    void Write(const char* label, Archive& archive) override;

    MeshResourceId& Id() { return id; }
    const MeshResourceId& Id() const { return id; }
    // The buffer an editor writes the name into (kBufferSize bytes with the terminator).
    char* GetBuffer() { return buffer; }

private:
    char buffer[kBufferSize] = {};
    MeshResourceId id;
};

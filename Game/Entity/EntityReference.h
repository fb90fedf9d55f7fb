// The entity reference field of commands and order parameters: the referenced entity's id, -1
// for none. Archived as the plain 32-bit id under its owner's label; copied by id.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityId.h"

#include <cstdint>

class EntityReference : public ArchivableField, public Checksummable
{
public:
    EntityReference() = default;
    explicit EntityReference(int32_t id)
        : id(id)
    {
    }
    EntityReference(const EntityReference&) = default;
    EntityReference& operator=(const EntityReference&) = default;

    void Read(const char* label, Archive& archive) override { archive.ReadInt(label, id); }
    void Write(const char* label, Archive& archive) override { archive.WriteInt(label, id); }
    void GetChecksum(int32_t& checksum) const override { checksum = id; }

    bool operator==(const EntityReference& rhs) const { return id == rhs.id; }

    int32_t id = kNoEntityId;
};

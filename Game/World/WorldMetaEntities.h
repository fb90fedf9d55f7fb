// The placed entities of a map, from the package item "WorldMetaEntities.worldMetaEntities", and
// the uid the editor gives the next one. They do not change during a match.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/WorldMetaEntity.h"

#include <cstdint>

class WorldMetaEntities : public Archivable
{
public:
    static constexpr const char* kItemName = "WorldMetaEntities.worldMetaEntities";

    // "metaEntityCount", each "metaEntity", then "nextUid".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    void Clear();

    DynamicVector<WorldMetaEntity> metaEntities;
    int32_t nextUid = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};

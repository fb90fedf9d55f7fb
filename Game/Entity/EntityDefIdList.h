// An archived list of entity definition ids. By name: the count under "idCount", then each id
// under "id". By index: the count under "count", then each definition's index under
// "entityDefIndex".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdArchiveMode.h"

class EntityDefIdList : public Archivable
{
public:
    EntityDefIdList() = default;
    explicit EntityDefIdList(EntityDefIdArchiveMode archiveMode)
        : archiveMode(archiveMode)
    {
    }

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefIdArchiveMode GetArchiveMode() const { return archiveMode; }

    DynamicVector<EntityDefId> ids;

private:
    EntityDefIdArchiveMode archiveMode = EntityDefIdArchiveMode::ByName;

    template <typename Io>
    void Visit(Io& io);
};

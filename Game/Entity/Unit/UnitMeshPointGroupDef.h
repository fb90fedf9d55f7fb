// A named group of mesh points of a skin (hands, feet, the overhead spot...), from which effects,
// projectiles and add-ons pick where to sit.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitMeshPointDef.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

class UnitMeshPointGroupDef : public Archivable
{
public:
    // "groupId", then "meshPointCount" and "meshPoint".
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("groupId", groupId);
        io.DynamicList("meshPointCount", "meshPoint", meshPoints);
    }

    UnitMeshPointGroupId groupId = UnitMeshPointGroupId::Invalid;
    DynamicVector<UnitMeshPointDef> meshPoints;
};

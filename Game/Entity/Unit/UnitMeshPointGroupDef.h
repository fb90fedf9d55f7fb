// A named group of mesh points of a skin (hands, feet, the overhead spot...), from which effects,
// projectiles and add-ons pick where to sit.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitMeshPointDef.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

class UnitMeshPointGroupDef : public Archivable
{
public:
    // "groupId", then "meshPointCount" and "meshPoint".
    void Read(Archive& archive) override
    {
        ReadEnum(archive, "groupId", groupId);
        ReadDynamicVector(archive, "meshPointCount", "meshPoint", meshPoints);
    }
    void Write(Archive& archive) override
    {
        WriteEnum(archive, "groupId", groupId);
        WriteDynamicVector(archive, "meshPointCount", "meshPoint", meshPoints);
    }

    UnitMeshPointGroupId groupId = UnitMeshPointGroupId::Invalid;
    DynamicVector<UnitMeshPointDef> meshPoints;
};

// One resource a use of an ability costs: the resource and the value table of the amount.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class AbilityResourceCost : public Archivable
{
public:
    // "resourceType", "resourceValue".
    void Read(Archive& archive) override
    {
        ReadEnum(archive, "resourceType", resourceType);
        ReadEnum(archive, "resourceValue", resourceValue);
    }
    void Write(Archive& archive) override
    {
        WriteEnum(archive, "resourceType", resourceType);
        WriteEnum(archive, "resourceValue", resourceValue);
    }

    bool operator==(const AbilityResourceCost& rhs) const
    {
        return resourceType == rhs.resourceType && resourceValue == rhs.resourceValue;
    }

    AbilityResourceType resourceType = AbilityResourceType::Invalid;
    WorldActionValueType resourceValue = WorldActionValueType::Invalid;
};

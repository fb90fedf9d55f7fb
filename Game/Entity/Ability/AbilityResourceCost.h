// One resource a use of an ability costs: the resource and the value table of the amount.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

class AbilityResourceCost : public Archivable
{
public:
    // "resourceType", "resourceValue".
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("resourceType", resourceType);
        io.Enum("resourceValue", resourceValue);
    }

    bool operator==(const AbilityResourceCost& rhs) const
    {
        return resourceType == rhs.resourceType && resourceValue == rhs.resourceValue;
    }

    AbilityResourceType resourceType = AbilityResourceType::Invalid;
    WorldActionValueType resourceValue = WorldActionValueType::Invalid;
};

// One stance's auto-cast rules: the conditions on the caster and those on a target.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Ability/AutoCastConditionList.h"

class AutoCastConditions : public Archivable
{
public:
    // "casterAutoCastConditions", "targetAutoCastConditions".
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        // The caster's list comes first in both directions, as Read and Write share this Visit.
        io.Object("casterAutoCastConditions", casterConditions);
        io.Object("targetAutoCastConditions", targetConditions);
    }
    void Validate(const EntityDef& def) const
    {
        casterConditions.Validate(def);
        targetConditions.Validate(def);
    }

    bool operator==(const AutoCastConditions& rhs) const
    {
        // Order counts: lists with the same conditions in another order compare unequal, since
        // AutoCastConditionList compares them place by place.
        return casterConditions == rhs.casterConditions && targetConditions == rhs.targetConditions;
    }

    // An empty list is satisfied by nothing: IsAnySatisfied returns false for it.
    AutoCastConditionList casterConditions;
    AutoCastConditionList targetConditions;
};

// One stance's auto-cast rules: the conditions on the caster and those on a target.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Ability/AutoCastConditionList.h"

class AutoCastConditions : public Archivable
{
public:
    // "casterAutoCastConditions", "targetAutoCastConditions".
    void Read(Archive& archive) override
    {
        archive.ReadObject("casterAutoCastConditions", casterConditions);
        archive.ReadObject("targetAutoCastConditions", targetConditions);
    }
    void Write(Archive& archive) override
    {
        archive.WriteObject("casterAutoCastConditions", casterConditions);
        archive.WriteObject("targetAutoCastConditions", targetConditions);
    }
    void Validate(const EntityDef& def) const
    {
        casterConditions.Validate(def);
        targetConditions.Validate(def);
    }

    bool operator==(const AutoCastConditions& rhs) const
    {
        return casterConditions == rhs.casterConditions && targetConditions == rhs.targetConditions;
    }

    AutoCastConditionList casterConditions;
    AutoCastConditionList targetConditions;
};

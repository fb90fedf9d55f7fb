// Puts a buff on the unit running the action, aimed at a point: the target point, or for a
// direction that point brought back to the range.
#pragma once

#include "Game/World/Action/BuffToSelfAtomic.h"

class ApplyPointTargetedBuffToSelfAtomic : public BuffToSelfAtomic
{
public:
    // "buff", "copyParentBuffValues", "targetingType", "hasRange" and, when set, "rangeValue".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    WorldActionResult Execute(const WorldActionParams& params) override;
    WorldActionTargetingType TargetingType() const override { return targetingType; }
    // Also: only a point or a direction may be its targeting.
    void Validate(const EntityDef& def) const override;

    WorldActionTargetingType targetingType = WorldActionTargetingType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Launches one skill-shot projectile from the current spawner towards the action's target point.
#pragma once

#include "Game/World/Action/SkillshotProjectileFields.h"
#include "Game/World/Action/WorldActionAtomic.h"
#include "Game/World/Action/WorldActionRangeFields.h"

class CreateSkillshotProjectileAtomic : public WorldActionAtomic
{
public:
    // "targetingType", the projectile's fields, "hasRange" and, when set, "rangeValue",
    // "overheadOverrideOffset".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) override;
    // The projectile at the current spawner's position; its buff, aimed at the target point (brought
    // back to the range for a direction), is the result's createdBuff.
    WorldActionResult Execute(const WorldActionParams& params) override;
    // The projectile's answers, and Range with rangeValue when hasRange.
    void QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void*) const override;
    WorldActionTargetingType TargetingType() const override { return targetingType; }
    void Validate(const EntityDef& def) const override;

    WorldActionTargetingType targetingType = WorldActionTargetingType::Invalid;
    SkillshotProjectileFields projectile;
    bool hasRange = false;
    WorldActionValueType rangeValue = WorldActionValueType::Invalid;
    // Read and written; units in this program draw their overhead display at their definition's offset.
    float overheadOverrideOffset = 0.0f;

protected:
    // "hasRange" to "overheadOverrideOffset", given a field reader or writer (ArchiveFieldIo.h).
    template <typename Io>
    void VisitTail(Io& io)
    {
        WorldActionRangeFields::Visit(io, hasRange, rangeValue);
        io.Float("overheadOverrideOffset", overheadOverrideOffset);
    }
    void QueryRangeThenProjectile(WorldActionPropertyQuery& query, WorldActionProperty property) const;

private:
    template <typename Io>
    void Visit(Io& io);
};

// The creep camp part of a unit definition ("creepCamp"): an invisible unit that creates up to 25
// creeps around itself, takes in up to 3 extra ones at its overflow places, and sets how its
// creeps are provoked by day and by night.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitCreepCampUnitDef.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class EntityDef;

class UnitCreepCampDef : public Archivable
{
public:
    static constexpr int32_t kMaxUnitDefCount = 25;
    static constexpr int32_t kMaxOverflowUnitOffsetCount = 3;

    // "isCreepCamp", then only when set "dayAggroCondition", "nightAggroCondition" by name,
    // "unitDefCount" (at most 25) with each "unitDef", "overflowUnitOffsetCount" (at most 3) with
    // each "offset".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Resolves each creep's id; one that names no definition is reported against requestingDef.
    void ResolveUnitDefs(const EntityDef* requestingDef) const;
    // The condition in force in the world's day or night; another state asserts and answers Invalid.
    UnitCreepCampAggroCondition AggroCondition(WorldDayNightState state) const;

    bool isCreepCamp = false;
    UnitCreepCampAggroCondition dayAggroCondition = UnitCreepCampAggroCondition::Invalid;
    UnitCreepCampAggroCondition nightAggroCondition = UnitCreepCampAggroCondition::Invalid;
    // In spawn order.
    FixedVector<UnitCreepCampUnitDef, kMaxUnitDefCount> unitDefs;
    // In the camp's frame, as the creeps' offsets.
    FixedVector<Vector2, kMaxOverflowUnitOffsetCount> overflowUnitOffsets;

private:
    template <typename Io>
    void Visit(Io& io);
};

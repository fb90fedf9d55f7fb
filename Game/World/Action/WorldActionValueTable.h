// How one number of an ability or buff is computed: a value per action level plus up to two ratio
// bonuses, the sum multiplied by a transform quantity read at the moment of use from the params, a
// unit they name or the cached first spawner. Runs inside the lock-step simulation: every step is
// single-precision arithmetic in a fixed order. A plain value; an ability definition holds one per
// value type.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/Table.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueRatio.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class Entity;
class IUnit;
class WorldActionParams;

class WorldActionValueTable : public Archivable
{
public:
    static constexpr int32_t kMaxRatioCount = 2;

    WorldActionValueTable();
    WorldActionValueTable(const WorldActionValueTable&) = default;
    WorldActionValueTable& operator=(const WorldActionValueTable&) = default;

    // The types 5-9, which read the params' buff.
    static bool RequiresBuff(WorldActionValueTransformType type);
    // The types that read the unit of transformActor (11-23 and 26).
    static bool ReadsTransformActor(WorldActionValueTransformType type);
    static bool ReadsAbilityResourceType(WorldActionValueTransformType type);

    // The preset tables: a constant at every level; a transform quantity itself (level values 1);
    // float value 0, 1 or 2 of the params' buff. Each asserts the table was not built yet.
    void InitFixed(float constant);
    void InitTransform(WorldActionValueTransformType type);
    void InitBuffFloatValue(int32_t index);

    // (ratio sum + values[level]) x transform quantity. primary and secondary are the entities of the
    // actors Primary and Secondary; valueType named the table (or is Invalid) and serves only the log
    // lines; withRatios adds the ratio bonuses (the tooltip shows them apart).
    float GetValue(const WorldActionParams& params, Entity* primary, Entity* secondary, WorldActionValueType valueType,
                   bool withRatios) const;
    // Without params, for a Fixed or WorldTime table without ratios.
    float GetFixedValue(int32_t level, float worldTime) const;
    // Whether GetValue at level depends on nothing but the level: a read, fixed table without
    // ratios. PlainValueAt is then GetValue's answer, computed as GetValue computes it, without
    // the action parameters a caller would otherwise build.
    bool IsPlainAt(int32_t level) const
    {
        return isValid && transformType == WorldActionValueTransformType::Fixed && ratios.Count() == 0 &&
               values.values.IsIndexValid(level);
    }
    float PlainValueAt(int32_t level) const { return (0.0f + values.values[level]) * 1.0f; }

    // "transformType"; "transformActor" for the types that read it; "transformVector" and
    // "secondaryTransformVector" for DistanceBetweenWorldActionVector3s; "abilityResourceType" for
    // the resource types; "values" (as many as the archive's table size, at most 5); "ratioCount"
    // (at most 2) with its "ratio" items. Reading makes the table valid.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool operator==(const WorldActionValueTable& rhs) const;

    bool isValid = false;
    WorldActionValueTransformType transformType = WorldActionValueTransformType::Invalid;
    WorldActionActor transformActor = WorldActionActor::Invalid;
    WorldActionVector3ValueType transformVector = WorldActionVector3ValueType::Invalid;
    WorldActionVector3ValueType secondaryTransformVector = WorldActionVector3ValueType::Invalid;
    AbilityResourceType abilityResourceType = AbilityResourceType::Invalid;
    Table<float, MaxActionLevelCount> values;
    FixedVector<WorldActionValueRatio, kMaxRatioCount> ratios;

private:
    void InitPreset(WorldActionValueTransformType type, float levelValue);
    float GetTransformQuantity(const WorldActionParams& params, Entity* primary, Entity* secondary) const;
    float GetCachedQuantity(const WorldActionParams& params) const;
    float GetUnitQuantity(const WorldActionParams& params, const IUnit& unit) const;

    template <typename Io>
    void Visit(Io& io);
};

// The numbers of the unit that first caused an ability's chain of effects, frozen when the ability
// was used, so that values scaling with them keep those numbers however long the effects run. Only
// the quantities some value table of the ability's definition reads are copied.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/World/Action/WorldActionCachedResourceState.h"

#include <cstdint>

class IUnit;
class WorldActionValueTable;

// The quantities that can be cached; never archived by name.
enum class WorldActionCachedEntityStateType
{
    Invalid = -1,
    ExperienceLevel,
    MaxHitPoints,
    CurrentHitPoints,
    MaxAbilityResourcePoints,
    CurrentAbilityResourcePoints,
    AttackPower,
    SpecialPower,
    PhysicalArmor,
    MagicArmor,
};
constexpr int32_t kWorldActionCachedEntityStateTypeCount = 9;

// A definition's needed quantities, each at most once.
using WorldActionCachedEntityStateTypes =
    FixedVector<WorldActionCachedEntityStateType, kWorldActionCachedEntityStateTypeCount>;

class WorldActionCachedEntityState : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kResourceStateCount = 2;

    // Fills the listed quantities from unit, in list order; nothing happens without a unit.
    void Cache(const IUnit* unit, const WorldActionCachedEntityStateTypes& neededQuantities);
    // Adds to neededQuantities what table reads of the cached state, leaving out what is listed.
    static void CollectNeededQuantities(WorldActionCachedEntityStateTypes& neededQuantities,
                                        const WorldActionValueTable& table);

    // Of the resource state of that type; 0 when no state has it.
    float GetTotalMaxResourcePoints(AbilityResourceType type) const;
    float GetBonusMaxManaPoints() const;
    float GetCurrentResourcePoints(AbilityResourceType type) const;

    // "unitExperienceLevel", "totalMaxHitPoints", "bonusMaxHitPoints", "currentHitPoints",
    // "abilityResourceStateCount" (exactly 2) with its "resourceState" items, then total and bonus
    // attack power, special power, physical and magic armour.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The level, the Fletcher-32 of each float and the resource states as a fixed array (entry i
    // adds i + (i + 1) x its checksum), wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override;

    bool operator==(const WorldActionCachedEntityState& rhs) const;

    int32_t unitExperienceLevel = 0;
    float totalMaxHitPoints = 0.0f;
    float bonusMaxHitPoints = 0.0f;
    float currentHitPoints = 0.0f;
    FixedArray<WorldActionCachedResourceState, kResourceStateCount> resourceStates;
    float totalAttackPower = 0.0f;
    float bonusAttackPower = 0.0f;
    float totalSpecialPower = 0.0f;
    float bonusSpecialPower = 0.0f;
    float totalPhysicalArmor = 0.0f;
    float bonusPhysicalArmor = 0.0f;
    float totalMagicArmor = 0.0f;
    float bonusMagicArmor = 0.0f;

private:
    const WorldActionCachedResourceState* FindResourceState(AbilityResourceType type) const;

    template <typename Io>
    void Visit(Io& io);
};

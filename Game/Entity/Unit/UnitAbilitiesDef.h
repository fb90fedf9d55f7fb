// The abilities part of a unit definition ("abilities"): the unit's abilities by definition id and,
// as indices into that list, its ability sets, capture, spawn and buff-reward abilities; whether
// it gets the world's recall ability; its special power; and its ability resources.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/UnitAbilityResource.h"
#include "Game/Entity/Unit/UnitAbilitySetDef.h"

#include <cstdint>

class EntityDef;

class UnitAbilitiesDef : public Archivable
{
public:
    static constexpr int32_t kMaxAbilityCount = 26;
    static constexpr int32_t kMaxAbilitySetCount = 2;
    static constexpr int32_t kMaxCaptureCount = 2;
    static constexpr int32_t kMaxResourceCount = 2;

    // "abilityCount"/"ability", "abilitySetCount"/"abilitySet", "captureIndexCount"/"captureIndex",
    // "spawnIndex", "buffRewardIndex", "hasRecall", "baseSpecialPower", "perLevelSpecialPower",
    // "resourceCount"/"resource". A list beyond its limit is refused.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Reports, naming the unit definition: resources of another type than Mana, Rage or Energy,
    // a definition without sets, and every ability reference that does not fit its place.
    void Validate(const EntityDef& unitDef) const;

    bool UsesResourceType(AbilityResourceType type) const;
    // The slot of the type; asserts that the unit uses it and answers -1 then.
    int32_t ResourceIndex(AbilityResourceType type) const;

    FixedVector<EntityDefId, kMaxAbilityCount> abilities;
    FixedVector<UnitAbilitySetDef, kMaxAbilitySetCount> abilitySets;
    FixedVector<int32_t, kMaxCaptureCount> captureIndices;
    int32_t spawnIndex = -1;
    int32_t buffRewardIndex = -1;
    bool hasRecall = false;
    float baseSpecialPower = 0.0f;
    float perLevelSpecialPower = 0.0f;
    FixedVector<UnitAbilityResource, kMaxResourceCount> resources;

private:
    // One ability reference: index into the list, the set that holds it (-1 for none) and the
    // context the place expects.
    void ValidateAbility(const EntityDef& unitDef, int32_t index, int32_t setIndex, AbilityContext context) const;
    // The level source and level count of an attack, special or emote against its set.
    void ValidateSetLevels(const EntityDef& unitDef, const EntityDef& abilityDef, int32_t index,
                           AbilityContext context) const;
    void ValidateResourceCosts(const EntityDef& unitDef, const EntityDef& abilityDef) const;
    // An ability that needs animations needs an entry in the resolved animator of every skin.
    void ValidateAnimations(const EntityDef& unitDef, const EntityDef& abilityDef) const;
    // The first set that holds the ability in a place of the context, -1 for none.
    int32_t FirstSetHolding(int32_t index, AbilityContext context) const;
    // The ability index at the same place of set 0 (the attack, or the same special or emote
    // slot); -1 when set 0 has none there.
    int32_t DefaultSetIndexAtPlaceOf(int32_t index, AbilityContext context) const;

    template <typename Io>
    void Visit(Io& io);
};

// The unit component that owns a unit's ability entities: one per ability of its definition, the
// world's recall ability and a dynamic ability given at creation, grouped into ability sets (an
// attack, special and emote slots each) of which one is active. It also keeps the points of the
// unit's ability resources and answers their maxima and restore rates. The rest of the game
// reaches a unit's abilities through it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Core/Type/KeptChecksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Damage/DamagePerType.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitAbilitiesDef.h"
#include "Game/Entity/Unit/UnitTrait.h"

#include <cstdint>

class Entity;
class EntityList;
class IUnit;
struct Vector3;

class UnitAbilities : public Archivable, public Checksummable
{
public:
    // One empty slot per ability of the definition, every resource at 0 points.
    UnitAbilities(Entity* thisEntity, IUnit& unit, const UnitAbilitiesDef& def);
    // Asserts that every ability was released.
    ~UnitAbilities();
    UnitAbilities(const UnitAbilities&) = delete;
    UnitAbilities& operator=(const UnitAbilities&) = delete;

    // "activeAbilitySetIndex", one "ability" per slot, "recallAbility", "dynamicAbility",
    // "resourcePointCount"/"resourcePoints". References go by id and must name abilities; a set
    // index outside the sets or a resource count other than the definition's is refused.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The set index, the slots', recall's and dynamic ability's ids and the points' container
    // checksum, wrapping at 32 bits. Inline, so that a unit adds it without a call.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(wholeSum.Get([this] {
            return static_cast<uint32_t>(activeAbilitySetIndex) + idsSum.Get([this] { return SumIds(); }) +
                   ComputeContainerChecksum(resourcePoints);
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return wholeSum; }

    // Creation and release through the world's entities: the definition's abilities in index
    // order, then the world script's recall ability when the definition asks for it.
    void CreateAbilities();
    void SetDynamicAbility(Entity* ability);
    // Starts a use of the dynamic ability at what its active action takes: the target unit, the
    // point, or neither. A use its query refuses is reported and starts all the same.
    void UseDynamicAbility(Entity* targetUnit, const Vector3& targetPoint);
    void ReleaseAbilities();
    // A definition's proxy unit holds only proxy abilities, which their own definitions destroy: it
    // lets go of them without a world.
    void TeardownProxyAbilities();
    // Lets go of every reference without touching the abilities: the world releases them itself
    // when it tears down a whole state.
    void ForgetAbilities();
    // After a state was read: a reference to an ability that another unit owns, that is another
    // ability's secondary or that another slot already names is reported and cleared, so that
    // every ability is released once.
    void RestoreNonArchivableState();
    // Once per shown frame of the unit: the start and execute effect hooks of every ability slot,
    // then those of its secondary ability.
    void UpdateEffectHooks();

    // Lookups; null for an index of -1 or outside the lists unless an assertion is named.
    Entity* AbilityAt(int32_t index) const;
    int32_t AbilityCount() const { return abilities.Count(); }
    Entity* AttackAbility() const;
    Entity* AttackAbilityOfSet(int32_t setIndex) const;
    // The definition's proxy of the active set's attack; for proxies too.
    Entity* AttackAbilityDef() const;
    Entity* SpecialAbility(int32_t slot) const;
    Entity* SpecialAbilityOfSet(int32_t setIndex, int32_t slot) const;
    int32_t SpecialCount(int32_t setIndex) const;
    Entity* EmoteAbility(int32_t slot) const;
    Entity* EmoteAbilityOfSet(int32_t setIndex, int32_t slot) const;
    int32_t EmoteCount(int32_t setIndex) const;
    Entity* SpawnAbility() const;
    Entity* BuffRewardAbility() const;
    Entity* RecallAbility() const { return recallAbility; }
    Entity* DynamicAbility() const { return dynamicAbility; }
    // The capture ability the target unit's definition selects, by its index into the captures.
    Entity* CaptureAbility(int32_t captureIndex) const;
    Entity* FindCaptureAbilityForProxy(const Entity* proxy) const;
    // The first slot over all sets, in set order, whose ability matches the proxy; -1 for none.
    int32_t SpecialSlotOfProxy(const Entity* proxy) const;
    int32_t EmoteSlotOfProxy(const Entity* proxy) const;
    // The set's ability in the place of the proxy's context.
    Entity* SetAbilityForProxy(int32_t setIndex, const Entity* proxy) const;
    bool IsInActiveSet(const Entity* ability) const;
    // Specials of every set, the player's item abilities, the recall, the captures, then the
    // active set's emotes.
    Entity* FindAbilityByProxy(const Entity* proxy) const;
    // The first ability in use: the slots, the recall, the player's item abilities.
    Entity* GetAbilityBeingUsed() const;
    // The latest execution of a Special or Item ability with an active action, -FLT_MAX for none.
    float LastAbilityExecuteTime() const;
    // The active set's specials with an active action, then the player's item abilities.
    void CollectAutoCastAbilities(EntityList& out) const;
    // The damage per second of cooldown, by damage type, of the active set's attack and of its
    // specials with an active action that may be used now.
    DamagePerType ExpectedDamagePerCooldown() const;
    // The set-0 ability at the same place (attack, special or emote slot) as ability; isInSets
    // tells whether ability holds a place in a set at all.
    Entity* DefaultSetAbilityAtPlaceOf(const Entity* ability, bool& isInSets) const;

    void SetActiveAbilitySet(int32_t newSetIndex);
    int32_t ActiveAbilitySetIndex() const { return activeAbilitySetIndex; }
    // On level-up: the learned specials' cooldowns complete.
    void ResetInternalAbilityCooldowns();
    // A fresh start (the try-hero reset): every slot's learned levels go back as unspent ability
    // points, and the cooldowns of what was learned are ready.
    void RefundAllAbilityLevels();

    // Stops, for the trait (reason) that forbids what the unit was doing: the active set's attack,
    // respectively every set's specials with the secondary a special is swapped to. A Silenced unit
    // finishes a use whose action ran when its definition ignores Silenced after the action.
    void StopUsingAttackAbility(UnitTrait reason);
    void StopUsingAbilities(UnitTrait reason);
    // Every slot's ability in use that scripted movement of level disables; no exception for an
    // action that ran.
    void StopAbilitiesDisabledByEventPhysics(int32_t level);

    // Resources. Health answers through the unit's hit points; a type the unit does not use
    // answers an empty query and 0 points.
    PerLevelUnitValueQuery MaxResourcePointsQuery(AbilityResourceType type) const;
    PerLevelUnitValueQuery MaxResourcePointsQueryOfSlot(int32_t slot) const;
    PerLevelUnitValueQuery RestoreRateQuery(AbilityResourceType type) const;
    float MaxResourcePoints(AbilityResourceType type) const;
    float ResourcePoints(AbilityResourceType type) const;
    float ResourceFraction(AbilityResourceType type) const;
    AbilityResourceType ResourceTypeOfSlot(int32_t slot) const;
    void SetResourcePointsAtSlot(int32_t slot, float points);
    void SetResourcePoints(AbilityResourceType type, float points);
    void AddResourcePoints(AbilityResourceType type, float amount, bool showText);
    void RemoveResourcePoints(AbilityResourceType type, float amount);
    // Run by the world's regeneration step with its seconds.
    void UpdatePassiveAbilityResourceChange(float seconds);
    // Mana and Energy full, Rage empty: at creation, respawn and a level set.
    void ResetResourcePoints();
    // At death.
    void EmptyResourcePoints();
    // After the attributes were recomputed.
    void ClampResourcePoints();
    // Each resource gains its per-level maximum for every level gained.
    void RaiseResourcePoints(int32_t gainedLevels);

    const UnitAbilitiesDef& Def() const { return def; }

private:
    bool IsSetIndexValid(int32_t setIndex) const { return def.abilitySets.IsIndexValid(setIndex); }
    // The ability of an index into the definition's list; null for -1 or outside.
    Entity* AbilityOfIndex(int32_t index) const;
    // The owning player when this unit is its hero, else null: only the hero holds the player's
    // item abilities, so another unit of the player never finds or casts them.
    const Entity* HeroPlayer() const;
    // The abilities of the owning player's items, list by list in their order, with the further
    // list (the kit's gear and familiar) that the auto-cast AI of a Hard player reads.
    void CollectPlayerItemAbilities(EntityList& out, bool withFurtherList) const;
    float CappedMaxOfSlot(int32_t slot) const;
    static void StopForTrait(Entity* ability, UnitTrait reason);
    uint32_t SumIds() const;
    // Writes a slot's points, marking the kept sum when they change.
    void SetPointsOfSlot(int32_t slot, float points);
    void MarkIdsChanged()
    {
        idsSum.MarkChanged();
        wholeSum.MarkChanged();
    }

    Entity* thisEntity;
    IUnit& unit;
    const UnitAbilitiesDef& def;
    int32_t activeAbilitySetIndex = 0;
    // The sum of the abilities' ids, which change only as abilities are created, released or read:
    // marked there, it spares a sum of the part the abilities' lines.
    KeptChecksum idsSum;
    // The part's whole sum (the set index, the ids and the points), marked with the ids and
    // wherever the set or a resource's points change: a checksum of a unit that neither cast nor
    // regenerated since the last one reads none of the part.
    PartKeptChecksum wholeSum;
    FixedVector<float, UnitAbilitiesDef::kMaxResourceCount> resourcePoints;
    FixedVector<Entity*, UnitAbilitiesDef::kMaxAbilityCount> abilities;
    Entity* recallAbility = nullptr;
    Entity* dynamicAbility = nullptr;

    template <typename Io>
    void Visit(Io& io);
};

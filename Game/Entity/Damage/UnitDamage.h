// The unit component that owns a unit's hit points and everything that changes them (member
// `damage` of IUnit): damages and heals queued until their start time, dodge and miss, the final
// damage through scalars, critical strikes, the buffs' resolution, armour with penetration and
// damage traits, damage vamp, heals and passive regeneration, and the hand-over to death. It also
// counts the queued damages and heals the unit deals anywhere in the world and keeps its damage
// history. All of it runs inside the deterministic tick: the dodge roll is its only random draw,
// and what it shows goes through the damage feedback of a client world.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedFloatsChecksum.h"
#include "Core/Type/KeptChecksum.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Unit/UnitLastDamage.h"
#include "Game/Entity/Unit/UnitTrait.h"

#include <cstdint>

class Entity;
class UnitDamageDef;

class UnitDamage : public Archivable, public Checksummable
{
public:
    struct FinalDamageQuery
    {
        float finalDamage = 0.0f;
        float damageBlocked = 0.0f;
    };

    UnitDamage(Entity* thisEntity, const UnitDamageDef& def);
    // Every queued entry is gone and the unit deals none any more by then.
    ~UnitDamage();
    UnitDamage(const UnitDamage&) = delete;
    UnitDamage& operator=(const UnitDamage&) = delete;

    // "currentHitPoints", "attackTargetEffectCount", the queue under "pendingDamageCount" and
    // "pendingDamage", "dealtPendingDamageCount", "history", "useCreepPassiveRegenerationBonus".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Inline, so that a unit's checksum adds the hit points, the (mostly empty) queue and the kept
    // history sum without a call. The hit points' term is kept beside their bits: most units stand
    // at full health, or between hits, from one checksum to the next.
    void GetChecksum(int32_t& checksum) const override
    {
        const uint32_t sum = hitPointsSum.Get(currentHitPoints) + static_cast<uint32_t>(attackTargetEffectCount) +
                             pendingDamageList.Checksum() + static_cast<uint32_t>(dealtPendingDamageCount) +
                             lastDamageSum.Get([this] { return SumLastDamage(); }) +
                             (useCreepPassiveRegenerationBonus ? 1u : 0u);
        checksum = static_cast<int32_t>(sum);
    }

    // The entry point of every damage: a damage of nothing is dropped; a dodgeable one from a
    // blinded dealer misses, else one value drawn from the world's stream decides the dodge.
    void ApplyDamageWithDodge(const PendingDamage& pendingDamage);
    // Queued until its start time, or landing now when that has come.
    void AddPendingDamage(const PendingDamage& pendingDamage);
    void AddPendingHeal(const PendingDamage& pendingHeal);
    void ApplyHealIfPositive(const PendingDamage& pendingHeal);
    // Every 20th tick: lands the entries whose time has come; a dead unit's queue is emptied.
    void ProcessPendingDamage();
    // Every 50th tick: the unit's regeneration over seconds, as a heal.
    void UpdateHitPointRegeneration(float seconds);
    FinalDamageQuery CalculateFinalDamage(const PendingDamage& pendingDamage) const;
    // Hit points of 0 or less make the unit dead when makeDead is asked, unless a debug switch
    // keeps it at 1.
    void SetCurrentHitPoints(float value, bool makeDead);

    float CurrentHitPoints() const { return currentHitPoints; }
    float MaxHitPoints() const;
    // 0 when the maximum is not above 0.
    float GetHitPointFraction() const;
    float TotalPendingFinalDamage() const;
    float GetEffectiveHitPoints() const;

    void IncrementAttackTargetEffectCount() { ++attackTargetEffectCount; }
    void DecrementAttackTargetEffectCount();
    int32_t AttackTargetEffectCount() const { return attackTargetEffectCount; }

    // While an entity leaves the world: the queue forgets it as an ability, the unit as a dealer
    // (giving its count back), and a released unit's queue is emptied.
    void ClearReferencesTo(const Entity* entity);
    void ClearDealer(Entity* unit);
    void ClearPendingDamage();
    // A refused state read: its entries may name anything and its count may be any, so both are
    // forgotten without giving anything back.
    void ForgetRefusedDamage();

    const PendingDamageList& PendingDamages() const { return pendingDamageList; }
    int32_t DealtPendingDamageCount() const { return dealtPendingDamageCount; }
    const UnitLastDamage& LastDamage() const { return lastDamage; }
    const UnitDamageDef& Def() const { return def; }

    // Set and cleared by the unit AI; the unit's regeneration then includes the creeps' bonus.
    bool useCreepPassiveRegenerationBonus = false;

private:
    // Lands the entry when its time has come; false while it waits.
    bool AttemptProcessPendingDamage(const PendingDamage& entry);
    void AppendOrProcess(const PendingDamage& entry);
    void DealDamage(const PendingDamage& entry);
    void DealHeal(const PendingDamage& entry);
    void ApplyDamageVamp(const PendingDamage& entry, float dealt);
    // With registerForAssists, the change goes into the change log of the unit's player.
    void RecordChangeForAssists(const PendingDamage& entry, PlayerChangeType type, float amount) const;
    float CalculateHealAmount(const PendingDamage& entry) const;
    float ArmorReduction(const PendingDamage& entry) const;
    // The dealer's counts of entries it deals, kept on the dealer's own damage part.
    static void CountDealt(Entity* dealer);
    static void UncountDealt(Entity* dealer);
    bool HasTrait(UnitTrait trait) const;
    uint32_t SumLastDamage() const;

    Entity* thisEntity;
    const UnitDamageDef& def;
    float currentHitPoints = 0.0f;
    int32_t attackTargetEffectCount = 0;
    PendingDamageList pendingDamageList;
    int32_t dealtPendingDamageCount = 0;
    // The times of the last hits (lastDamage, laid after the sums so that what every checksum
    // reads lies together) change only with a hit: marked where one is recorded, and on a read.
    KeptChecksum lastDamageSum;
    ComparedFloatsChecksum<1> hitPointsSum;
    UnitLastDamage lastDamage;

    template <typename Io>
    void Visit(Io& io);
};

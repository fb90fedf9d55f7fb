// The unit component that decides whether a unit dies and records why and by whom (member
// `death` of IUnit). A death has two phases: MakeDead marks the unit dead at once and queues a
// dead-unit record in the world's simulation; the simulation's dead-unit pass later runs
// ProcessDeath for it, which tells the script, the buffs, the quest and the AI. The component also
// limits a unit's lifetime, keeps the body for its visible time (releasing, respawning or keeping
// it after that), remembers the last player-owned unit that damaged the unit, and holds a
// per-life random share that spreads the unit's asset rewards.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

class DeadUnit;
class Entity;
class EntityList;
class UnitDeathDef;
class WorldClientGameEventLog;

class UnitDeath : public Archivable, public Checksummable
{
public:
    UnitDeath(Entity* thisEntity, const UnitDeathDef& def);
    UnitDeath(const UnitDeath&) = delete;
    UnitDeath& operator=(const UnitDeath&) = delete;

    // The state keys in their order: the four override keys, "lastPlayerOwnedUnitToDamage",
    // "timeOfLastPlayerOwnedUnitToDamage", "assetRewardRangePercentage", "isDead", "deathType",
    // "timeOfDeath", "timeOfPreviousRespawn", "timeOfCurrentRespawn", "postDeathBehavior",
    // "totalLifetime", "expectedTimeOfDeath".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Inline, so that a unit's checksum adds the kept sum and the references without a call.
    void GetChecksum(int32_t& checksum) const override
    {
        // Most units name no proxy source: the definition's lookup is called only for one that does.
        const auto proxyTerm = [](const Entity* proxy) { return proxy != nullptr ? ProxyDefIndexTerm(proxy) : 0u; };
        checksum = static_cast<int32_t>(valuesSum.Get([this, &proxyTerm] {
            return EntityIdTerm(overrideDamageDealer) + proxyTerm(overrideProxyRootSourceAbility) +
                   proxyTerm(overrideProxySourceAbility) + EntityIdTerm(lastPlayerOwnedUnitToDamage) + SumValues();
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return valuesSum; }

    // Logs the attempt, then kills a living unit (queueing its dead-unit record) unless it cannot
    // die, in which case the first would-be killer is remembered. The effective dealer's buffs
    // hear of it either way.
    void MakeDead(DeathType deathType, Entity* damageDealer, int32_t damageDealerOwnerIndex,
                  const DamageInfo& damageInfo, Entity* proxyRootSourceAbility, Entity* proxySourceAbility);
    void MakeDeadByType(DeathType deathType);
    // Once per dead-unit record, by the simulation's dead-unit pass.
    void ProcessDeath(const DeadUnit& record);
    // The dealer's player's hero, else the dealer, with the time.
    void RecordLastPlayerOwnedDamager(Entity* dealer);
    // Every 50th tick: a living unit's lifetime runs out; a dead unit's body may spawn its
    // death entity before it is released.
    void UpdatePostDeath();
    // A dead unit released after its visible time, which has run out.
    bool IsReadyForRelease() const;

    bool HasFiniteLifetime() const { return totalLifetime > 0.0f; }
    // Seconds of world time: the whole lifetime given, and when it runs out.
    float TotalLifetime() const { return totalLifetime; }
    float ExpectedTimeOfDeath() const { return expectedTimeOfDeath; }
    float GetLifetimeRemainingFraction() const;
    // A lifetime of seconds from now.
    void SetLifetime(float seconds);
    float GetTimeVisibleAfterDeathRemaining() const;
    float GetRespawnTimeRemaining(float delay) const;
    PerLevelUnitValueQuery GetRespawnRateQuery() const;
    float GetDissolveFraction() const;
    void MakeAliveAndRespawn(bool setBasis, const Basis& basis);
    void RespawnInPlace();
    // At unit creation: one draw from the world's stream.
    void InitAssetRewardRange();
    void ClearOverrideDamage();
    // While an entity leaves the world: the two unit references forget it.
    void ClearReferencesTo(const Entity* entity);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();
    // At unit creation, overriding the definition's.
    void SetPostDeathBehavior(UnitPostDeathBehavior behavior)
    {
        postDeathBehavior = behavior;
        valuesSum.MarkChanged();
    }

    bool IsDead() const { return isDead; }
    DeathType GetDeathType() const { return deathType; }
    float TimeOfDeath() const { return timeOfDeath; }
    // The respawn time held before the latest respawn: where the life before this one began.
    float TimeOfPreviousRespawn() const { return timeOfPreviousRespawn; }
    UnitPostDeathBehavior PostDeathBehavior() const { return postDeathBehavior; }
    float AssetRewardRangePercentage() const { return assetRewardRangePercentage; }
    Entity* OverrideDamageDealer() const { return overrideDamageDealer; }
    Entity* LastPlayerOwnedUnitToDamage() const { return lastPlayerOwnedUnitToDamage; }
    const UnitDeathDef& Def() const { return def; }

private:
    // The sum of the values but the entity references.
    uint32_t SumValues() const;
    // The unit the death is credited to among the player-owned: the last one that damaged the
    // unit recently, else the nearest enemy hero in range, else the unit itself.
    Entity* FindLastPlayerOwnedUnitForDeath() const;
    // This player's hero fell to killerPlayer: its kill streak and multi kill, and their best.
    void CountHeroKill(Entity* killerPlayer);
    // A client world's signals of the death: every death's, then a destroyed structure's.
    void SendDeathSignals(Entity* dealer, Entity* killerPlayer, bool isHeroKill) const;
    // The HUD's log of a client world hears of a death its definition writes there: whether it is
    // shown, its entry, the killer's side and, when the definition shows them, the assisting
    // heroes' players.
    void WriteGameEvent(WorldClientGameEventLog& log, const Entity* dealer, const Entity* killerPlayer,
                        const EntityList& assistingHeroes) const;
    // Whether no player's hero on this unit's side is alive.
    bool AreAllTeamHeroesDead() const;
    // A client world's signal of the return to life of the active player's hero, another hero or a
    // structure.
    void SendRespawnSignal() const;
    void ReleaseStep();
    // A dead pet or familiar leaves its player; a dead hero's pets and familiars die with it.
    void TakeFollowersAlong();
    float Now() const;

    Entity* thisEntity;
    const UnitDeathDef& def;
    DamageInfo overrideDamageInfo;
    float timeOfLastPlayerOwnedUnitToDamage = -3.4028235e38f;
    float assetRewardRangePercentage = 0.0f;
    bool isDead = false;
    DeathType deathType = DeathType::Invalid;
    float timeOfDeath = 0.0f;
    float timeOfPreviousRespawn = 0.0f;
    float timeOfCurrentRespawn = 0.0f;
    UnitPostDeathBehavior postDeathBehavior;
    float totalLifetime = -1.0f;
    float expectedTimeOfDeath = 0.0f;
    // The sum of the values above and of the references below, which change at a death, a
    // respawn, a hit from a player's unit, a new lifetime or a release of the unit they name:
    // marked where those write them, and on a read.
    PartKeptChecksum valuesSum;
    Entity* overrideDamageDealer = nullptr;
    Entity* overrideProxyRootSourceAbility = nullptr;
    Entity* overrideProxySourceAbility = nullptr;
    Entity* lastPlayerOwnedUnitToDamage = nullptr;

    template <typename Io>
    void Visit(Io& io);
};

/*
 * Carries a unit from the blow that kills it to its release or its next life. MakeDead sets the
 * dead state and queues a record; ProcessDeath works from that record later, paying rewards before
 * it tells quests, script, buffs and client. UpdatePostDeath ends lifetimes before death and
 * handles the body after it, and MakeAliveAndRespawn starts a new life. A unit that cannot die
 * keeps its first would-be killer in the override fields, which a MadeDeadByBuffOverrideCannotDie
 * death then uses instead of its own arguments. Changes to summed values mark valuesSum, because
 * the checksum is answered from a kept sum.
 */
#include "Game/Entity/Death/UnitDeath.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Damage/UnitCombatEvents.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Death/DeadUnit.h"
#include "Game/Entity/Death/DeathRewards.h"
#include "Game/Entity/Death/UnitDeathDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAttributeSources.h"
#include "Game/World/CombatLog/WorldCombatLog.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldTeams.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientGameEventLog.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// The owning player of a unit, or null.
Entity* OwningPlayerOf(const Entity* unit)
{
    // A null entity and one without a unit part both give null, so a dealer can be passed here
    // unchecked.
    return unit != nullptr && unit->IUnit() != nullptr ? unit->IUnit()->ownership.GetPlayer() : nullptr;
}
} // namespace

// The behavior is copied out of the shared definition, so that SetPostDeathBehavior can change it
// for this unit alone.
UnitDeath::UnitDeath(Entity* thisEntity, const UnitDeathDef& def)
    : thisEntity(thisEntity)
    , def(def)
    , postDeathBehavior(def.postDeathBehavior)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitDeath)

template <typename Io>
void UnitDeath::Visit(Io& io)
{
    // Marked ahead of the early return and on a write too, where it costs no more than a fresh
    // sum; a read may replace the values below.
    valuesSum.MarkChanged();
    WorldEntities* entities = io.Entities();
    // Without the entities the references cannot be visited, and then the plain values are left
    // out as well.
    if (entities == nullptr)
        return;
    io.EntityReference(*entities, "overrideDamageDealer", &overrideDamageDealer, EntityType::Unit);
    io.Object("overrideDamageInfo", overrideDamageInfo);
    io.ProxyEntityReference("overrideProxyRootSourceAbility", overrideProxyRootSourceAbility);
    io.ProxyEntityReference("overrideProxySourceAbility", overrideProxySourceAbility);
    io.EntityReference(*entities, "lastPlayerOwnedUnitToDamage", &lastPlayerOwnedUnitToDamage, EntityType::Unit);
    io.Float("timeOfLastPlayerOwnedUnitToDamage", timeOfLastPlayerOwnedUnitToDamage);
    io.Float("assetRewardRangePercentage", assetRewardRangePercentage);
    io.Bool("isDead", isDead);
    io.Enum("deathType", deathType);
    io.Float("timeOfDeath", timeOfDeath);
    io.Float("timeOfPreviousRespawn", timeOfPreviousRespawn);
    io.Float("timeOfCurrentRespawn", timeOfCurrentRespawn);
    io.Enum("postDeathBehavior", postDeathBehavior);
    io.Float("totalLifetime", totalLifetime);
    io.Float("expectedTimeOfDeath", expectedTimeOfDeath);
}

uint32_t UnitDeath::SumValues() const
{
    int32_t info = 0;
    overrideDamageInfo.GetChecksum(info);
    // The terms are added unsigned, so an overflow wraps around and stays well defined.
    uint32_t sum = static_cast<uint32_t>(info) + (isDead ? 1u : 0u) + static_cast<uint32_t>(deathType) +
                   static_cast<uint32_t>(postDeathBehavior);
    for (float value : {timeOfLastPlayerOwnedUnitToDamage, assetRewardRangePercentage, timeOfDeath,
                        timeOfPreviousRespawn, timeOfCurrentRespawn, totalLifetime, expectedTimeOfDeath})
        sum += ComputeFletcher32(value);
    return sum;
}

float UnitDeath::Now() const
{
    return thisEntity->World()->GetTimeSeconds();
}

// Only the step from living to dead queues a record. A further call on a dead unit still logs and
// still reaches the dealer's buffs, but changes no state.
void UnitDeath::MakeDead(DeathType type, Entity* damageDealer, int32_t damageDealerOwnerIndex,
                         const DamageInfo& damageInfo, Entity* proxyRootSourceAbility, Entity* proxySourceAbility)
{
    World& world = *thisEntity->World();
    world.LogEvent("Unit MakeDead { Unit:%s , DeathType:%s , DamageDealer:%s , DDOwnerIndex:%d , ProxyAbility:%s}",
                   thisEntity->ToString().GetBuffer(), ToString(type),
                   damageDealer != nullptr ? damageDealer->ToString().GetBuffer() : "null", damageDealerOwnerIndex,
                   proxySourceAbility != nullptr && proxySourceAbility->Def() != nullptr
                       ? proxySourceAbility->Def()->entityDefId.GetName()
                       : "null");
    UnitCombatEvents& events = GetUnitCombatEvents();
    const bool overridesCannotDie = type == DeathType::MadeDeadByBuffOverrideCannotDie;
    // Kept because isDead may change below; the last argument of OnTargetDeathByCurrentSpawner
    // needs both values.
    const bool wasDead = isDead;
    if (!isDead)
    {
        // A unit with CannotDie that gets NoHitPoints takes the else branch and lives on; the same
        // unit with MadeDeadByBuffOverrideCannotDie dies here.
        if (!UnitHasTrait(thisEntity, UnitTrait::CannotDie) || overridesCannotDie)
        {
            ASSERT(!isDead);
            // The dead state is complete before the calls below, so code they reach finds the unit
            // dead, and a nested MakeDead cannot queue a second record.
            isDead = true;
            deathType = type;
            timeOfDeath = Now();
            valuesSum.MarkChanged();
            // The record takes the arguments as passed, even for an overriding death; ProcessDeath
            // puts the remembered killer in their place.
            world.Simulation().AddDeadUnit(thisEntity, type, damageDealer, damageDealerOwnerIndex, damageInfo,
                                           proxyRootSourceAbility, proxySourceAbility);
            thisEntity->IUnit()->eventPhysics.Stop(UnitEventPhysicsStopType::MadeDead);
            thisEntity->IUnit()->effects.StopAllEffects();
            // The wave and the camp lose the unit at once, without waiting for ProcessDeath.
            Entity* wave = thisEntity->IUnit()->waveMember.Wave();
            if (wave != nullptr)
                wave->IUnit()->wave.RemoveUnit(thisEntity);
            Entity* camp = thisEntity->IUnit()->creep.CreepCamp();
            if (camp != nullptr)
                camp->IUnit()->creepCamp.RemoveCreep(thisEntity);
        }
        else
        {
            // The first dealer stays until ClearOverrideDamage or until it leaves the world. A
            // call without a dealer leaves the place open, so the next call writes it again.
            if (overrideDamageDealer == nullptr)
            {
                overrideDamageDealer = damageDealer;
                overrideDamageInfo = damageInfo;
                valuesSum.MarkChanged();
                overrideProxyRootSourceAbility = proxyRootSourceAbility;
                overrideProxySourceAbility = proxySourceAbility;
            }
            events.OnCurrentSpawnerDeathWhenCannotDie(*thisEntity, damageDealer, damageInfo, type,
                                                      proxyRootSourceAbility, proxySourceAbility);
            // ProcessDeath makes the same call for a real death; here the buffs end although the
            // unit lives on.
            events.EndBuffsMadeDeadOnOwnerMadeDead(*thisEntity);
        }
    }
    // An overriding death credits the remembered dealer, not the one passed in. When none was
    // remembered, no dealer's buffs are told.
    Entity* dealer = overridesCannotDie ? overrideDamageDealer : damageDealer;
    if (dealer != nullptr)
    {
        // The last argument is true just for the call that killed the unit: it is false for a unit
        // that was already dead and for one that cannot die.
        events.OnTargetDeathByCurrentSpawner(
            *dealer, *thisEntity, overridesCannotDie ? overrideDamageInfo : damageInfo, type,
            overridesCannotDie ? overrideProxyRootSourceAbility : proxyRootSourceAbility,
            overridesCannotDie ? overrideProxySourceAbility : proxySourceAbility, !wasDead && isDead);
    }
}

// With no dealer and the owner index -1, ProcessDeath finds no killer, unless the type is the
// overriding one, which still brings in the remembered dealer.
void UnitDeath::MakeDeadByType(DeathType type)
{
    MakeDead(type, nullptr, -1, DamageInfo(), nullptr, nullptr);
}

// Runs after MakeDead has set the state, so IsDead, the death type and the time of death already
// hold. The steps depend on their order: rewards and statistics come before the signals that read
// them.
void UnitDeath::ProcessDeath(const DeadUnit& record)
{
    World& world = *thisEntity->World();
    // Dealer, damage and both proxies are switched together, so that they describe the same blow.
    const bool overridesCannotDie = record.deathType == DeathType::MadeDeadByBuffOverrideCannotDie;
    Entity* dealer = overridesCannotDie ? overrideDamageDealer : record.damageDealer;
    const DamageInfo& damageInfo = overridesCannotDie ? overrideDamageInfo : record.damageInfo;
    Entity* proxyRootSourceAbility =
        overridesCannotDie ? overrideProxyRootSourceAbility : record.proxyRootSourceAbility;
    Entity* proxySourceAbility = overridesCannotDie ? overrideProxySourceAbility : record.proxySourceAbility;
    Entity* killerPlayer = OwningPlayerOf(dealer);
    // A death without a dealer can still name a player: index 3 makes player 3 the killer, while
    // -1 means nobody. An index out of range asserts and leaves the killer player null.
    if (dealer == nullptr && record.damageDealerOwnerIndex != -1 &&
        ASSERT_AS(record.damageDealerOwnerIndex >= 0 && record.damageDealerOwnerIndex < MaxPlayerCount,
                  "players.IsIndexValid(i)"))
        killerPlayer = world.Players().GetPlayer(record.damageDealerOwnerIndex);
    // The assist windows count back from this death: what has aged out of them goes first.
    for (int32_t i = 0; i < MaxPlayerCount; ++i)
    {
        Entity* player = world.Players().GetPlayer(i);
        if (player != nullptr)
            player->IPlayer()->changeLog.RemoveExpiredEntries();
    }
    DeathRewards rewards(*thisEntity);
    // Starts as the plain dealer and player, so that GetAssistingHeroes below still knows whom to
    // leave out when the death pays nothing.
    DeathRewards::Killer rewardKiller{dealer, killerPlayer};
    const bool isRewarded = rewards.ShouldRewardDeath(dealer, killerPlayer);
    if (isRewarded)
    {
        // From here the credited killer may differ from the dealer. Rewards, combat log and
        // assists use the credited one; the script, the hero kill count and the signals keep the
        // dealer and its player.
        rewardKiller = rewards.ResolveRewardKiller(dealer, killerPlayer);
        rewards.GiveDeathRewards(rewardKiller);
        WorldCombatLogEvent event(CombatLogEventKind::Death, thisEntity);
        event._source = rewardKiller.unit;
        event._sourcePlayer = rewardKiller.player;
        event._damageInfo = &damageInfo;
        event._proxyRootTriggerEventAbility = proxyRootSourceAbility;
        event._proxyAbilityUsed = proxySourceAbility;
        event._deathType = record.deathType;
        event._countsForStatistics = true;
        // This has to stay ahead of SendDeathSignals, which recognizes the first hero kill by the
        // statistics' sum.
        world.CombatLog().Notify(event);
    }
    // The last argument is null for a death that pays nothing, even if a killer player is known.
    world.Quests().OnUnitKilled(*thisEntity, dealer, killerPlayer, isRewarded ? rewardKiller.player : nullptr);
    for (int32_t i = 0; i < MaxPlayerCount; ++i)
    {
        Entity* player = world.Players().GetPlayer(i);
        if (player != nullptr)
            player->IPlayer()->ai.HeroAi().OnUnitKilled(*thisEntity);
    }
    if (world.GetScript() != nullptr)
        world.GetScript()->OnUnitKilled(*thisEntity, dealer, killerPlayer);
    // Declared outside the hero branch because WriteGameEvent reads it too; for other units it
    // stays empty.
    EntityList assistingHeroes;
    if (UnitHasTrait(thisEntity, UnitTrait::Hero))
    {
        rewards.GetAssistingHeroes(rewardKiller.player, assistingHeroes);
        for (EntityList::ConstIterator i = assistingHeroes.Begin(); i != assistingHeroes.End(); ++i)
            GetUnitCombatEvents().OnHeroKillAssist(**i, *thisEntity);
    }
    UnitCombatEvents& events = GetUnitCombatEvents();
    // The dealer's buffs hear of the death a second time. MakeDead already reported the moment of
    // dying, so the last argument is false here.
    if (dealer != nullptr)
        events.OnTargetDeathByCurrentSpawner(*dealer, *thisEntity, damageInfo, record.deathType, proxyRootSourceAbility,
                                             proxySourceAbility, false);
    // Without a recent damager or a near enemy hero this is the dying unit itself.
    Entity* lastPlayerOwnedUnit = FindLastPlayerOwnedUnitForDeath();
    if (lastPlayerOwnedUnit != nullptr)
        events.OnCurrentSpawnerDeathForLastPlayerOwnedUnit(*thisEntity, *lastPlayerOwnedUnit, record.deathType,
                                                           proxyRootSourceAbility, proxySourceAbility);
    events.OnCurrentSpawnerDeath(*thisEntity, dealer, damageInfo, record.deathType, proxyRootSourceAbility,
                                 proxySourceAbility);
    events.OnQuestDeath(*thisEntity);
    events.OnAiUnitDeath(*thisEntity);
    // A hero that dies with neither a dealer nor a killer player, as when its lifetime expires, is
    // no hero kill.
    const bool isHeroKill = IsPlayerHero(*thisEntity->IUnit()) && (dealer != nullptr || killerPlayer != nullptr);
    // Counted before the signals go out, as they carry the kill streak and multi kill that this
    // raises.
    if (isHeroKill)
        CountHeroKill(killerPlayer);
    if (world.ShouldSendGameSignals())
        SendDeathSignals(dealer, killerPlayer, isHeroKill);
    WorldClientRoles* eventClient = world.GetWorldClient();
    WorldClientGameEventLog* eventLog = eventClient != nullptr ? eventClient->GetGameEventLog() : nullptr;
    // The log exists only with a world client, and the definition decides whether this kind of
    // unit writes to it.
    if (def.triggersGameEvent && eventLog != nullptr)
        WriteGameEvent(*eventLog, dealer, killerPlayer, assistingHeroes);
    events.CleanUpAfterDeath(*thisEntity);
    TakeFollowersAlong();
    events.EndBuffsMadeDeadOnOwnerMadeDead(*thisEntity);
    thisEntity->IUnit()->abilities.EmptyResourcePoints();
    WorldClientRoles* client = world.GetWorldClient();
    if (client != nullptr && client->GetActivePlayer().HeroUnit() == thisEntity)
        GetDamagePresentation().PlayDeathDialog(*thisEntity);
    if (client != nullptr)
        client->OnUnitDied(*thisEntity);
}

void UnitDeath::CountHeroKill(Entity* killerPlayer)
{
    // Reached when a hero falls to a dealer that no player owns: the kill then counts for nobody.
    if (killerPlayer == nullptr)
        return;
    // The avatar counts the streak and the multi kill and raises their best values itself.
    PlayerAvatar& avatar = killerPlayer->IPlayer()->avatar;
    avatar.OnHeroKillOrDeath(true);
    avatar.OnHeroKill(thisEntity);
}

void UnitDeath::SendDeathSignals(Entity* dealer, Entity* killerPlayer, bool isHeroKill) const
{
    const World& world = *thisEntity->World();
    GameSignal killed(GameSignalType::UnitKilled);
    killed.entity = thisEntity;
    killed.killerUnit = dealer;
    killed.killerPlayer = killerPlayer;
    killed.timeOfDeath = timeOfDeath;
    if (isHeroKill)
    {
        killed.isHeroKill = true;
        // The kill was counted into the statistics before this: the first one leaves the match's
        // sum at 1.
        float heroKills = 0.0f;
        for (int32_t i = 0; i < WorldTeams::kMaxTeamCount; ++i)
        {
            const Entity* team = world.Teams().GetTeam(i);
            if (team != nullptr)
                heroKills += world.Statistics().TeamHeroKills(*team);
        }
        // The sum is a float, so it is compared with a tolerance: 1 is the first kill, while 0 and
        // 2 both miss by a whole kill.
        killed.isFirstHeroKill = Abs(heroKills - 1.0f) <= 0.0001f;
        // The dying hero counts as dead here, since MakeDead set its flag before the record was
        // processed.
        killed.areAllTeamHeroesDead = AreAllTeamHeroesDead();
        if (killerPlayer != nullptr)
        {
            killed.killStreak = killerPlayer->IPlayer()->avatar.KillStreak();
            killed.multiKill = killerPlayer->IPlayer()->avatar.HeroMultiKill();
        }
    }
    SendGameSignal(killed);
    const IUnit& unit = *thisEntity->IUnit();
    // A structure that goes down with neither dealer nor killer player sends UnitKilled alone.
    if (!IsPlayerHero(unit) && unit.Def()->structure.isStructure && (dealer != nullptr || killerPlayer != nullptr))
    {
        GameSignal destroyed(GameSignalType::StructureDestroyed);
        destroyed.entity = thisEntity;
        destroyed.killerUnit = dealer;
        destroyed.killerPlayer = killerPlayer;
        SendGameSignal(destroyed);
    }
}

void UnitDeath::WriteGameEvent(WorldClientGameEventLog& log, const Entity* dealer, const Entity* killerPlayer,
                               const EntityList& assistingHeroes) const
{
    if (!log.ShouldShowEvent(*thisEntity, dealer))
        return;
    // The entry belongs to the log and is filled in through this reference by the calls below.
    GameEventLogEvent& entry = log.AddEvent(def.gameEventType, *thisEntity);
    log.SetSecondary(killerPlayer, entry, dealer);
    if (!def.gameEventShowsAssisters)
        return;
    EntityList assistingPlayers;
    for (EntityList::ConstIterator i = assistingHeroes.Begin(); i != assistingHeroes.End(); ++i)
    {
        // The log wants players, not heroes; a hero without an owning player is passed over.
        Entity* player = OwningPlayerOf(*i);
        if (player != nullptr)
            assistingPlayers.PushBack(player);
    }
    log.AddAssisters(entry, assistingPlayers);
}

// Players without a hero are skipped, so a side that has no heroes at all also answers true.
bool UnitDeath::AreAllTeamHeroesDead() const
{
    const World& world = *thisEntity->World();
    const int32_t teamIndex = thisEntity->IUnit()->ownership.TeamIndex();
    for (int32_t i = 0; i < MaxPlayerCount; ++i)
    {
        const Entity* player = world.Players().GetPlayer(i);
        const Entity* hero = player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
        if (hero != nullptr && hero->IUnit()->ownership.TeamIndex() == teamIndex && !hero->IUnit()->death.IsDead())
            return false;
    }
    return true;
}

void UnitDeath::TakeFollowersAlong()
{
    LeaveFollowedPlayers(*thisEntity);
    Entity* player = OwningPlayerOf(thisEntity);
    // Only the death of the player's own hero goes further. Another unit of that player, such as
    // one of the pets, must not take the rest along.
    if (player == nullptr || player->IPlayer()->avatar.Hero() != thisEntity)
        return;
    player->IPlayer()->pets.KillAll();
    player->IPlayer()->familiars.KillAll();
}

Entity* UnitDeath::FindLastPlayerOwnedUnitForDeath() const
{
    const DamageConstData& constants = g_worldConst->damage;
    // The last damager counts only while it is on another side and its hit is no older than the
    // threshold; a hit exactly that old still counts.
    if (lastPlayerOwnedUnitToDamage != nullptr &&
        UnitOwnership::AreOnDifferentTeams(lastPlayerOwnedUnitToDamage, thisEntity) &&
        Now() - timeOfLastPlayerOwnedUnitToDamage <= constants.lastUnitToDamageTimeThreshold)
        return lastPlayerOwnedUnitToDamage;
    IUnit& unit = *thisEntity->IUnit();
    Entity* nearest = nullptr;
    // A unit outside the grids cannot be searched around, so the answer falls through to the unit
    // itself.
    if (unit.basis.IsInGrids())
    {
        EntityList nearby;
        thisEntity->World()->UnitPatchGridForAi().GetUnitsWithinRange(
            nearby, UnitBoundingType::WorldAction, constants.lastUnitToDamageRangeThreshold, unit, true);
        float nearestDistance = 0.0f;
        for (EntityList::ConstIterator i = nearby.Begin(); i != nearby.End(); ++i)
        {
            Entity* candidate = *i;
            if (candidate == thisEntity || !UnitHasTrait(candidate, UnitTrait::Hero) ||
                !UnitOwnership::AreOnDifferentTeams(candidate, thisEntity))
                continue;
            const float distance =
                WorldPhysics::DistanceBetweenUnits(unit, *candidate->IUnit(), UnitBoundingType::WorldAction);
            // The first candidate is taken whatever its distance, and later ones must be strictly
            // nearer: of heroes at 7, 5 and 5, the first one at 5 wins.
            if (nearest == nullptr || distance < nearestDistance)
            {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
    }
    return nearest != nullptr ? nearest : thisEntity;
}

void UnitDeath::RecordLastPlayerOwnedDamager(Entity* dealer)
{
    if (dealer == nullptr || dealer->IUnit() == nullptr)
        return;
    Entity* playerOwner = OwningPlayerOf(dealer);
    // Callers must pass a unit that a player owns; for any other the assert fires and the earlier
    // record stays.
    if (!ASSERT(playerOwner != NULL))
        return;
    Entity* hero = GetUnitAttributeSources().PlayerHero(*playerOwner);
    // A hit by a pet is credited to its player's hero; the dealer itself is kept only if the
    // player has no hero.
    lastPlayerOwnedUnitToDamage = hero != nullptr ? hero : dealer;
    timeOfLastPlayerOwnedUnitToDamage = Now();
    valuesSum.MarkChanged();
}

void UnitDeath::UpdatePostDeath()
{
    if (!isDead)
    {
        ProfilerScope scope("UnitDeath::UpdateLifetime");
        // SetLifetime(10) at time 100 expires at 110, and the first update at or after 110 kills
        // the unit. The default lifetime of -1 is not finite and never expires.
        if (HasFiniteLifetime() && expectedTimeOfDeath <= Now())
        {
            ASSERT(!isDead);
            ASSERT(HasFiniteLifetime());
            MakeDeadByType(DeathType::LifetimeExpired);
        }
        // This also ends the update in which the lifetime ran out, so the body is first handled in
        // a later one.
        return;
    }
    ProfilerScope scope("UnitDeath::UpdatePostDeath");
    switch (postDeathBehavior)
    {
    case UnitPostDeathBehavior::ReleaseAfterTime:
        ReleaseStep();
        break;
    // These bodies need nothing here: one waits for MakeAliveAndRespawn to be called, the other
    // simply stays.
    case UnitPostDeathBehavior::RespawnExternally:
    case UnitPostDeathBehavior::NeverRelease:
        break;
    default:
        ASSERT(false);
        break;
    }
}

// Spawns the definition's death entity once the visible time is over; IsReadyForRelease answers
// separately whether the body may go. Nothing records that the spawn took place, so the unit has
// to be released before its next update or a second entity appears.
void UnitDeath::ReleaseStep()
{
    ASSERT(isDead);
    if (GetTimeVisibleAfterDeathRemaining() > 0.0f || !def.deathSpawnEntity.IsValid())
        return;
    Entity* proxy = def.deathSpawnEntity.GetProxyUnit();
    if (proxy == nullptr)
        return;
    const IUnit& unit = *thisEntity->IUnit();
    const Basis& body = unit.basis.Basis();
    CreateUnitParams params(proxy, body.position, body.rotation);
    // The new unit stays on the dead one's side: by player index if a player owns it, otherwise by
    // team alone.
    if (unit.ownership.HasPlayer())
        params.playerIndex = unit.ownership.PlayerIndex();
    else
        params.teamIndex = unit.ownership.TeamIndex();
    thisEntity->World()->Entities().CreateUnit(params);
}

bool UnitDeath::IsReadyForRelease() const
{
    return isDead && postDeathBehavior == UnitPostDeathBehavior::ReleaseAfterTime &&
           GetTimeVisibleAfterDeathRemaining() <= 0.0f;
}

// A lifetime of 20 set at time 100 gives (120 - 115) / 20 = 0.25 at time 115. The result is not
// clamped, so it turns negative between the expiry and the update that kills the unit.
float UnitDeath::GetLifetimeRemainingFraction() const
{
    // The negated comparisons also turn away a NaN, and they keep the division below from a zero
    // lifetime.
    if (!(expectedTimeOfDeath > 0.0f) || !(totalLifetime > 0.0f))
        return 0.0f;
    return (expectedTimeOfDeath - Now()) / totalLifetime;
}

// Replaces an earlier lifetime and counts from now. Zero or less makes the lifetime unlimited, as
// HasFiniteLifetime asks for more than 0.
void UnitDeath::SetLifetime(float seconds)
{
    totalLifetime = seconds;
    expectedTimeOfDeath = seconds + Now();
    valuesSum.MarkChanged();
}

float UnitDeath::GetTimeVisibleAfterDeathRemaining() const
{
    ASSERT(isDead);
    // Dead at 50 with 3 visible seconds, a body has 1 left at 52 and 0 from 53 on. For a living
    // unit timeOfDeath would be that of an earlier life, hence the assert.
    return Max(timeOfDeath + def.timeVisibleAfterDeath - Now(), 0.0f);
}

float UnitDeath::GetRespawnTimeRemaining(float delay) const
{
    ASSERT(isDead);
    ASSERT_AS(postDeathBehavior == UnitPostDeathBehavior::RespawnExternally,
              "postDeathBehavior == UnitPostDeathBehavior::RespawnExternally");
    // The delay is the caller's and counts from the death, so asking again later with the same
    // delay gives a smaller remainder, down to 0.
    return Max(timeOfDeath + delay - Now(), 0.0f);
}

PerLevelUnitValueQuery UnitDeath::GetRespawnRateQuery() const
{
    PerLevelUnitValueQuery query;
    query.level = UnitLevel(*thisEntity->IUnit());
    query.additiveFromUnitAttributes =
        UnitModifierTotal(*thisEntity->IUnit(), UnitFloatModifierType::RespawnRateScalar);
    // The unit's RespawnRateScalar modifiers go in as the additive part, and the cap keeps the
    // rate from passing 1.
    query.SetMaxValueHardCap(1.0f);
    return query;
}

float UnitDeath::GetDissolveFraction() const
{
    if (!isDead || !def.dissolvesOnDeath || postDeathBehavior == UnitPostDeathBehavior::RespawnExternally)
        return 0.0f;
    const float dissolveTime = g_worldConst->render.deathDissolveTime;
    // Guards the division below; a dissolve time of zero leaves the body whole.
    if (!ASSERT_AS(dissolveTime > 0.f, "dissolveTime > 0.f"))
        return 0.0f;
    const float remaining = GetTimeVisibleAfterDeathRemaining();
    // With a dissolve time of 2, a body with 3 seconds left gives 0, one with 0.5 left gives 1 -
    // 0.25 = 0.75, and one with none left gives 1.
    return remaining < dissolveTime ? 1.0f - remaining / dissolveTime : 0.0f;
}

void UnitDeath::MakeAliveAndRespawn(bool setBasis, const Basis& basis)
{
    ProfilerScope scope("MakeAliveAndRespawn");
    ASSERT(isDead);
    // A body that is released after its time may already have spawned its death entity, so it must
    // not come back to life.
    ASSERT_AS(postDeathBehavior != UnitPostDeathBehavior::ReleaseAfterTime,
              "postDeathBehavior != UnitPostDeathBehavior::ReleaseAfterTime");
    World& world = *thisEntity->World();
    // The old respawn time has to move over before the next line replaces it.
    timeOfPreviousRespawn = timeOfCurrentRespawn;
    timeOfCurrentRespawn = Now();
    // One draw for each new life. The stream is shared by the world, so an added or dropped draw
    // here would shift the results of later ones.
    if (ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
        assetRewardRangePercentage = world.GetRandomStream().NextFloat();
    // The unit counts as living before its hit points, resources and events are handled, so what
    // they call no longer sees a dead unit.
    isDead = false;
    deathType = DeathType::Invalid;
    valuesSum.MarkChanged();
    // A would-be killer remembered in the last life must not be credited with a death in this one.
    ClearOverrideDamage();
    IUnit& unit = *thisEntity->IUnit();
    unit.damage.SetCurrentHitPoints(unit.damage.MaxHitPoints(), true);
    unit.abilities.ResetResourcePoints();
    UnitCombatEvents& events = GetUnitCombatEvents();
    events.OnRespawned(*thisEntity);
    if (setBasis)
    {
        // A unit that affects the nav mesh may respawn only where it stands.
        ASSERT_AS(!unit.Def()->navMesh.affectsNavMesh, "!thisEntity->IUnit()->navMesh.Def()->affectsNavMesh");
        unit.basis.SetBasis(basis, true);
    }
    events.OnCurrentSpawnerRespawn(*thisEntity);
    GetDamagePresentation().RestartEffects(*thisEntity);
    if (world.GetScript() != nullptr)
        world.GetScript()->OnUnitMadeAlive(*thisEntity);
    if (world.ShouldSendGameSignals())
        SendRespawnSignal();
}

void UnitDeath::SendRespawnSignal() const
{
    const IUnit& unit = *thisEntity->IUnit();
    // The world client is used without a null check, so ShouldSendGameSignals must be asked first,
    // as MakeAliveAndRespawn does.
    const bool isActiveHero = thisEntity->World()->GetWorldClient()->GetActivePlayer().HeroUnit() == thisEntity;
    if (!isActiveHero && !unit.Def()->structure.isStructure && !IsPlayerHero(unit))
        return;
    // The active player's hero gets its own signal in place of the general one, not both.
    GameSignal respawned(isActiveHero ? GameSignalType::ActiveHeroRespawned : GameSignalType::UnitRespawned);
    respawned.entity = thisEntity;
    SendGameSignal(respawned);
}

void UnitDeath::RespawnInPlace()
{
    // The basis is a mere filler, ignored because the first argument is false.
    MakeAliveAndRespawn(false, Basis());
}

void UnitDeath::InitAssetRewardRange()
{
    World& world = *thisEntity->World();
    // If the stream may not be used, the share keeps its value, which is 0 for a new unit.
    if (ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
        assetRewardRangePercentage = world.GetRandomStream().NextFloat();
    valuesSum.MarkChanged();
}

// Empties the dealer's place, so the next blow that a unit with CannotDie survives is remembered
// afresh.
void UnitDeath::ClearOverrideDamage()
{
    overrideDamageDealer = nullptr;
    overrideDamageInfo = DamageInfo();
    valuesSum.MarkChanged();
    overrideProxyRootSourceAbility = nullptr;
    overrideProxySourceAbility = nullptr;
}

void UnitDeath::ClearReferencesTo(const Entity* entity)
{
    if (overrideDamageDealer == entity)
    {
        overrideDamageDealer = nullptr;
        valuesSum.MarkChanged();
    }
    if (lastPlayerOwnedUnitToDamage == entity)
    {
        // The time of the hit can stay, because FindLastPlayerOwnedUnitForDeath tests the
        // reference before it looks at the time.
        lastPlayerOwnedUnitToDamage = nullptr;
        valuesSum.MarkChanged();
    }
}

// Compares nothing, unlike ClearReferencesTo, since no unit is left that these references could
// still name.
void UnitDeath::ForgetUnits()
{
    overrideDamageDealer = nullptr;
    lastPlayerOwnedUnitToDamage = nullptr;
    valuesSum.MarkChanged();
}

/*
 * Turns combat events and unit creation into figures per player, and keeps the lowest and highest
 * value seen for each statistic. OnCombatLogEvent sorts an event to CountDamage, CountHeal or
 * CountDeath; these find the owners of the units involved and end in AddToPlayer, which refuses
 * compound statistics, changes the player's row and then updates the extremes. Owner index -1
 * means nobody and is tested before a row is asked for. A direct write to a row would leave the
 * extremes behind.
 */
#include "Game/World/Statistic/WorldStatistics.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerChangeLog.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAttributeSources.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

namespace
{
// The player index that owns the unit; -1 for no unit or no player.
int32_t OwnerIndex(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr ? unit->IUnit()->ownership.PlayerIndex() : -1;
}

bool IsPlayerHeroUnit(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr && IsPlayerHero(*unit->IUnit());
}

// The statistics one damage type feeds, in the order of the damage rule.
struct DamageStatistics
{
    // The two taken figures go to the owner of the damaged hero, the two done figures to the owner
    // of the dealer.
    WorldStatisticType takenByHero;
    WorldStatisticType takenFromHero;
    WorldStatisticType doneByDealer;
    WorldStatisticType doneToHero;
};

// Filled by position: the four members share one type, so a swapped pair would compile and count
// under the wrong statistic.
constexpr DamageStatistics kPhysicalStatistics = {
    WorldStatisticType::DamageTakenFromPhysical, WorldStatisticType::DamageTakenFromHeroesFromPhysical,
    WorldStatisticType::DamageDoneFromPhysical, WorldStatisticType::DamageDoneToHeroesFromPhysical};
constexpr DamageStatistics kMagicStatistics = {
    WorldStatisticType::DamageTakenFromMagic, WorldStatisticType::DamageTakenFromHeroesFromMagic,
    WorldStatisticType::DamageDoneFromMagic, WorldStatisticType::DamageDoneToHeroesFromMagic};
constexpr DamageStatistics kPureStatistics = {
    WorldStatisticType::DamageTakenFromPure, WorldStatisticType::DamageTakenFromHeroesFromPure,
    WorldStatisticType::DamageDoneFromPure, WorldStatisticType::DamageDoneToHeroesFromPure};

// Deaths by running out of time, of a camp or wave emptying and the like are no kills.
bool IsCountedDeath(DeathType deathType)
{
    switch (deathType)
    {
    case DeathType::NoHitPoints:
    case DeathType::MadeDeadByBuff:
    case DeathType::MadeDeadByBuffOverrideCannotDie:
        return true;
    case DeathType::LifetimeExpired:
    case DeathType::ResourceDepleted:
    case DeathType::CreepCampEmpty:
    case DeathType::WaveEmpty:
    case DeathType::PetOwnerMadeDead:
    case DeathType::FamiliarOwnerMadeDead:
    case DeathType::QuestVictoryAchieved:
    case DeathType::PickUpFinished:
        return false;
    // A new death type must be listed above; until then it is reported and counts as no kill.
    default:
        ASSERT(false);
        return false;
    }
}
} // namespace

WorldStatistics::WorldStatistics(World* world)
    : world(world)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldStatistics)

template <typename Io>
void WorldStatistics::Visit(Io& io)
{
    io.Object("playerValues", playerValues);
    io.Object("minValues", minValues);
    io.Object("maxValues", maxValues);
}

void WorldStatistics::GetChecksum(int32_t& checksum) const
{
    // Added as unsigned numbers, so the sum wraps; the cast then only changes how the bits are
    // read, 0xFFFFFFFF giving -1.
    checksum = static_cast<int32_t>(playerValues.GetChecksum() + minValues.GetChecksum() + maxValues.GetChecksum());
}

void WorldStatistics::Reset()
{
    playerValues.ResetPlayerValues();
    minValues.Reset();
    maxValues.Reset();
}

// Tells whether a statistic has a slot of its own to write to. A compound one is summed from its
// subs on reading, so a value written to it would not show in GetPlayerValue; it is reported and
// refused.
bool WorldStatistics::IsStored(WorldStatisticType statistic) const
{
    const int32_t index = static_cast<int32_t>(statistic);
    if (!ASSERT_AS(index >= 0 && index < kWorldStatisticTypeCount, "statistics.IsIndexValid(statistic)"))
        return false;
    // Without the constants nothing is known to be compound, and reading then treats every
    // statistic as stored as well.
    if (g_worldConst == nullptr)
        return true;
    return ASSERT_AS(!g_worldConst->worldStatistics.statistics[index].IsCompoundStat(),
                     "!statisticData->IsCompoundStat()");
}

// With a highest of 5, a value of 3 leaves it alone and 7 replaces it. The negated tests also
// replace an extreme that is NaN, since a comparison with NaN is false.
void WorldStatistics::TrackExtremes(WorldStatisticType statistic, float value)
{
    if (!(minValues[statistic] < value))
        minValues[statistic] = value;
    if (!(maxValues[statistic] > value))
        maxValues[statistic] = value;
}

// Hands the player's new total, not the amount, to the extremes: a player at 4 kills who gets 1
// more offers 5 as the highest.
void WorldStatistics::AddToPlayer(WorldStatisticType statistic, int32_t playerIndex, float amount)
{
    if (!IsStored(statistic))
        return;
    ASSERT_AS(amount >= 0.f, "amount >= 0.f");
    WorldStatisticRow* row = playerValues.FindPlayerRow(playerIndex);
    float value = 0.0f;
    if (row != nullptr)
    {
        (*row)[statistic] += amount;
        value = (*row)[statistic];
    }
    TrackExtremes(statistic, value);
}

// Overwrites instead of adding. A lower value than before is stored too, while the highest stays
// at the peak once reached.
void WorldStatistics::SetPlayerValue(WorldStatisticType statistic, int32_t playerIndex, float value)
{
    if (!IsStored(statistic))
        return;
    WorldStatisticRow* row = playerValues.FindPlayerRow(playerIndex);
    if (row != nullptr)
        (*row)[statistic] = value;
    TrackExtremes(statistic, row != nullptr ? value : 0.0f);
}

// Moves a value only upwards: at 5, a 3 or another 5 leaves the row and the extremes alone, while
// a 6 goes through SetPlayerValue.
void WorldStatistics::RaisePlayerValue(WorldStatisticType statistic, int32_t playerIndex, float value)
{
    if (!IsStored(statistic))
        return;
    if (playerValues.GetPlayerValue(playerIndex, statistic) < value)
        SetPlayerValue(statistic, playerIndex, value);
}

float WorldStatistics::TeamHeroKills(const Entity& team) const
{
    const ITeam* part = team.ITeam();
    if (!ASSERT(part != NULL))
        return 0.0f;
    float sum = 0.0f;
    for (int32_t i = 0; i < part->GetPlayerCount(); ++i)
    {
        const Entity* player = part->GetPlayer(i);
        if (player != nullptr && player->IPlayer() != nullptr)
            sum += GetPlayerValue(player->IPlayer()->playerIndex, WorldStatisticType::HeroKills);
    }
    return sum;
}

// A stored statistic has its peak in maxValues, but writes to a compound one are refused, so its
// maximum is worked out from the rows as they stand now. Adding up the peaks of its subs would not
// do: with one player at 100 and 0 and another at 0 and 80, the highest total is 100, not 180.
float WorldStatistics::GetMaximum(WorldStatisticType statistic) const
{
    const int32_t index = static_cast<int32_t>(statistic);
    if (!ASSERT_AS(index >= 0 && index < kWorldStatisticTypeCount, "statistics.IsIndexValid(statistic)"))
        return 0.0f;
    if (g_worldConst == nullptr || !g_worldConst->worldStatistics.statistics[index].IsCompoundStat())
        return maxValues[statistic];
    float maximum = 0.0f;
    for (int32_t player = 0; player < WorldStatisticValues::kPlayerCount; ++player)
    {
        const float value = GetPlayerValue(player, statistic);
        if (value > maximum)
            maximum = value;
    }
    return maximum;
}

// Events not marked for statistics are dropped first. The kinds listed with a bare break are known
// and feed nothing here; a kind missing from the switch is reported, so a new one has to be
// placed.
void WorldStatistics::OnCombatLogEvent(const WorldCombatLogEvent& event)
{
    if (!event._countsForStatistics)
        return;
    switch (event._kind)
    {
    case CombatLogEventKind::Damage:
        CountDamage(event);
        break;
    case CombatLogEventKind::Heal:
        CountHeal(event);
        break;
    case CombatLogEventKind::Death:
        CountDeath(event);
        break;
    case CombatLogEventKind::LevelGained:
    case CombatLogEventKind::BuffActivated:
    case CombatLogEventKind::BuffValuesChanged:
    case CombatLogEventKind::ItemPurchased:
    case CombatLogEventKind::ChallengePointsEarned:
    case CombatLogEventKind::MultiKillBonusEarned:
    case CombatLogEventKind::AttackChainBonusEarned:
    case CombatLogEventKind::FirstBloodBonusEarned:
    case CombatLogEventKind::KillUnderTowerBonusEarned:
        break;
    default:
        ASSERT(false);
        break;
    }
}

// The damage type picks the four statistics, the owners decide who gets them. When a hero of
// player 2 takes 100 physical damage from a hero of player 5, player 2 gains 100 in
// DamageTakenFromPhysical and DamageTakenFromHeroesFromPhysical, and player 5 gains 100 in
// DamageDoneFromPhysical and DamageDoneToHeroesFromPhysical.
void WorldStatistics::CountDamage(const WorldCombatLogEvent& event)
{
    const Entity* damagedUnit = event._target;
    if (!ASSERT_AS(damagedUnit != nullptr && damagedUnit->IUnit() != nullptr, "damagedUnit != NULL"))
        return;
    // An event without damage info becomes Invalid and ends in the default branch, reported and
    // uncounted.
    const DamageType damageType = event._damageInfo != nullptr ? event._damageInfo->damageType : DamageType::Invalid;
    const DamageStatistics* statistics = nullptr;
    switch (damageType)
    {
    case DamageType::Physical:
        statistics = &kPhysicalStatistics;
        break;
    case DamageType::Magic:
        statistics = &kMagicStatistics;
        break;
    case DamageType::Pure:
        statistics = &kPureStatistics;
        break;
    case DamageType::SelfInflicted:
        REPORT_ERROR(
            "DamageType::SelfInflicted is currently not handled by stats. Was PendingDamage built up properly?");
        return;
    default:
        ASSERT(false);
        return;
    }
    const float amount = event._damageDealt;
    const int32_t damagedOwner = OwnerIndex(damagedUnit);
    const bool damagedIsHero = IsPlayerHeroUnit(damagedUnit);
    if (damagedOwner != -1 && damagedIsHero)
    {
        AddToPlayer(statistics->takenByHero, damagedOwner, amount);
        if (IsPlayerHeroUnit(event._source))
            AddToPlayer(statistics->takenFromHero, damagedOwner, amount);
    }
    const int32_t dealerOwner = OwnerIndex(event._source);
    // The dealer need not be a hero: what a player's other units deal counts for the player too.
    if (dealerOwner != -1)
    {
        AddToPlayer(statistics->doneByDealer, dealerOwner, amount);
        if (damagedIsHero)
            AddToPlayer(statistics->doneToHero, dealerOwner, amount);
    }
}

// Received healing counts for heroes only, while the healer's owner is credited for any healed
// unit. The over-heal amount goes to a statistic of its own.
void WorldStatistics::CountHeal(const WorldCombatLogEvent& event)
{
    const Entity* healedUnit = event._target;
    if (!ASSERT_AS(healedUnit != nullptr && healedUnit->IUnit() != nullptr, "healedUnit != NULL"))
        return;
    const int32_t healedOwner = OwnerIndex(healedUnit);
    if (healedOwner != -1 && IsPlayerHeroUnit(healedUnit))
        AddToPlayer(WorldStatisticType::HealingReceived, healedOwner, event._healAmount);
    const int32_t healerOwner = OwnerIndex(event._source);
    if (healerOwner != -1)
    {
        AddToPlayer(WorldStatisticType::HealingDone, healerOwner, event._healAmount);
        AddToPlayer(WorldStatisticType::OverHealDone, healerOwner, event._overHealAmount);
    }
}

// Counts in three parts: the loss for the dead unit's owner, the kill for the killer's owner, and
// for a hero the assists. An uncounted death type leaves before all three, so it does not touch
// the death streak from here either.
void WorldStatistics::CountDeath(const WorldCombatLogEvent& event)
{
    if (!IsCountedDeath(event._deathType))
        return;
    const Entity* deadUnit = event._target;
    if (!ASSERT_AS(deadUnit != nullptr && deadUnit->IUnit() != nullptr, "deadUnit != NULL"))
        return;
    // Hero comes before minion and minion before ward, so a unit with several of these traits is
    // counted under the first alone.
    const bool isHero = UnitHasTrait(deadUnit, UnitTrait::Hero);
    const bool isMinion = !isHero && UnitHasTrait(deadUnit, UnitTrait::Minion);
    const bool isWard = !isHero && !isMinion && UnitHasTrait(deadUnit, UnitTrait::Ward);
    const int32_t deadOwner = OwnerIndex(deadUnit);
    if (deadOwner != -1)
    {
        if (isHero)
        {
            // The avatar counts the death streak and raises its best value.
            Entity* player = deadUnit->IUnit()->ownership.GetPlayer();
            if (player != nullptr)
                player->IPlayer()->avatar.OnHeroKillOrDeath(false);
            AddToPlayer(WorldStatisticType::HeroDeaths, deadOwner, 1.0f);
        }
        else if (isMinion)
            AddToPlayer(WorldStatisticType::PetDeaths, deadOwner, 1.0f);
    }
    // The source unit decides if there is one, even when it has no owner; the source player is
    // asked only without a unit. With neither, a hero's death has been counted but there is no
    // kill and no assist.
    int32_t killerIndex = -1;
    if (event._source != nullptr)
        killerIndex = OwnerIndex(event._source);
    else if (event._sourcePlayer != nullptr && event._sourcePlayer->IPlayer() != nullptr)
        killerIndex = event._sourcePlayer->IPlayer()->playerIndex;
    else
        return;
    if (killerIndex != -1)
    {
        if (isHero)
            AddToPlayer(WorldStatisticType::HeroKills, killerIndex, 1.0f);
        else if (isMinion)
        {
            // A minion with a player is a pet; without one, team index -1 makes it a creep and any
            // other team a wave minion.
            const Entity* minionPlayer = deadUnit->IUnit()->ownership.GetPlayer();
            if (minionPlayer != nullptr)
            {
                // A pet counts only while its player has a hero.
                if (GetUnitAttributeSources().PlayerHero(*minionPlayer) != nullptr)
                    AddToPlayer(WorldStatisticType::PetKills, killerIndex, 1.0f);
            }
            else if (deadUnit->IUnit()->ownership.TeamIndex() == -1)
                AddToPlayer(WorldStatisticType::CreepKills, killerIndex, 1.0f);
            else
                AddToPlayer(WorldStatisticType::WaveMinionKills, killerIndex, 1.0f);
        }
        else if (isWard)
            AddToPlayer(WorldStatisticType::WardKills, killerIndex, 1.0f);
    }
    // Stands outside the killerIndex test, so players can still earn assists when the killing unit
    // belongs to no player.
    if (isHero)
        CountHeroKillAssists(event);
}

void WorldStatistics::CountHeroKillAssists(const WorldCombatLogEvent& event)
{
    AssistingUnitDataList assisting(g_assistingUnitDataListNodeFactory);
    PlayerChangeLog::GetAssistingPlayersOfUnitKilled(*event._target, event._source, event._sourcePlayer,
                                                     world->GetTimeSeconds(), assisting);
    // A player that helped with several units, or both hurt the hero and helped a damager,
    // assisted once.
    bool hasAssisted[WorldStatisticValues::kPlayerCount] = {};
    for (AssistingUnitDataList::ConstIterator i = assisting.Begin(); i != assisting.End(); ++i)
    {
        // The range is tested first, so that hasAssisted is not read outside its 16 entries.
        if (i->playerIndex < 0 || i->playerIndex >= WorldStatisticValues::kPlayerCount || hasAssisted[i->playerIndex])
            continue;
        hasAssisted[i->playerIndex] = true;
        AddToPlayer(WorldStatisticType::HeroKillAssists, i->playerIndex, 1.0f);
    }
}

// Units without a player are left out. The trait tests are independent of each other: one unit can
// feed several statistics.
void WorldStatistics::OnUnitCreated(const Entity& unit)
{
    const IUnit* part = unit.IUnit();
    if (!ASSERT(part != NULL))
        return;
    const int32_t owner = part->ownership.PlayerIndex();
    if (owner == -1)
        return;
    if (UnitHasTrait(&unit, UnitTrait::Minion))
        AddToPlayer(WorldStatisticType::SoldierCreations, owner, 1.0f);
    if (UnitHasTrait(&unit, UnitTrait::SightWard))
        AddToPlayer(WorldStatisticType::WardsCreatedSight, owner, 1.0f);
    if (UnitHasTrait(&unit, UnitTrait::DetectionWard))
        AddToPlayer(WorldStatisticType::WardsCreatedDetection, owner, 1.0f);
    // Stored one higher than Level() gives, so a level of 0 shows as 1. It is set, not added, so a
    // later hero of the same player replaces the figure.
    if (IsPlayerHero(*part))
        SetPlayerValue(WorldStatisticType::AvatarLevel, owner, static_cast<float>(part->experience.Level() + 1));
}

/*
 * Decides whether a unit's death pays out, who is credited with it, and how gold and experience
 * are divided. GiveDeathRewards takes the Killer as given: it calls neither ShouldRewardDeath nor
 * ResolveRewardKiller, so a caller that wants their rules applies them first. It then collects two
 * candidate lists, one for gold and one for experience, and pays from them. The killer's player is
 * kept out of both lists and paid separately, which is why the recipient counts add that player
 * back in.
 */
#include "Game/Entity/Death/DeathRewards.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/UnitCombatEvents.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Death/UnitDeathDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/AssistingUnitData.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerChangeLog.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAttributeSources.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPhysics.h"

namespace
{
// Null for a null entity, for one that is not a unit, and for a unit that no player owns, such as
// a tower or a creep.
Entity* PlayerOf(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr ? unit->IUnit()->ownership.GetPlayer() : nullptr;
}

Entity* HeroOf(const Entity& player)
{
    return GetUnitAttributeSources().PlayerHero(player);
}

// The result -1 stands for no team, and the methods that add a team's players treat it as nobody
// to add.
int32_t TeamOfPlayer(const Entity* player)
{
    return player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->teamIndex : -1;
}

// The team of the killer unit, or of the killer player without one.
int32_t TeamOfKiller(const DeathRewards::Killer& killer)
{
    if (killer.unit != nullptr && killer.unit->IUnit() != nullptr)
        return killer.unit->IUnit()->ownership.TeamIndex();
    return TeamOfPlayer(killer.player);
}

// Keeps a player from being paid twice when two rules name the same one, as the Assist range can
// for experience.
void AddOnce(EntityList& list, Entity* entity)
{
    if (!list.Contains(entity))
        list.PushBack(entity);
}
} // namespace

// The unit's world is dereferenced here, so the dead unit must still belong to one.
DeathRewards::DeathRewards(Entity& deadUnit)
    : deadUnit(deadUnit)
    , world(*deadUnit.World())
{
}

bool DeathRewards::ShouldRewardDeath(const Entity* dealer, const Entity* killerPlayer) const
{
    // Either the dealer or the killer's player being on another side is enough. With neither
    // known, or with both on the dead unit's own side, the death pays nothing.
    const bool byOtherSide = (dealer != nullptr && UnitOwnership::AreOnDifferentTeams(dealer, &deadUnit)) ||
                             (killerPlayer != nullptr && UnitOwnership::IsNotOnPlayersTeam(&deadUnit, killerPlayer));
    const bool isBuffAgent = deadUnit.Def() != nullptr && deadUnit.Def()->entityDefId == g_worldConst->unit.buffAgent;
    return byOtherSide && !isBuffAgent && !UnitHasTrait(&deadUnit, UnitTrait::SkillShotProjectile);
}

// Tries three sources in turn: the unit that the combat events credit for the dealer's kill, then
// the dealer and player as passed in, and, for a hero killed without a player involved, the first
// assisting player.
DeathRewards::Killer DeathRewards::ResolveRewardKiller(Entity* dealer, Entity* killerPlayer) const
{
    Killer killer{dealer, killerPlayer};
    Entity* creditUnit = dealer != nullptr ? GetUnitCombatEvents().KillCreditUnit(*dealer) : nullptr;
    // The credited unit replaces the player as well, even with null when no player owns that unit,
    // so unit and player stay consistent with each other.
    if (creditUnit != nullptr)
    {
        killer.unit = creditUnit;
        killer.player = PlayerOf(creditUnit);
        return killer;
    }
    // A hero that fell to a tower or a creep is credited to the player who hurt it most recently.
    const bool isKilledByNoPlayer = dealer != nullptr ? PlayerOf(dealer) == nullptr : killerPlayer == nullptr;
    // When there is a dealer, its own owner decides whether a player was involved; killerPlayer is
    // looked at only without a dealer.
    if (!UnitHasTrait(&deadUnit, UnitTrait::Hero) || !isKilledByNoPlayer)
        return killer;
    AssistingUnitDataList assisting(g_assistingUnitDataListNodeFactory);
    PlayerChangeLog::GetAssistingPlayersOfUnitKilled(deadUnit, dealer, killerPlayer, world.GetTimeSeconds(), assisting);
    if (assisting.IsEmpty())
        return killer;
    const AssistingUnitData& first = *assisting.Begin();
    // An assisting entry may name no unit (-1). The killer then has only a player, and
    // TeamOfKiller falls back to that player's team.
    killer.unit = first.unitId != -1 ? world.Entities().FindEntityOfAnyKind(first.unitId) : nullptr;
    killer.player = world.Players().GetPlayer(first.playerIndex);
    return killer;
}

void DeathRewards::GiveDeathRewards(const Killer& killer)
{
    EntityList goldEarners;
    EntityList experienceOwners;
    AddCandidates(killer, goldEarners, experienceOwners);
    // Gold needs an earner or a killing player. GiveExperience makes the matching check itself, so
    // it is called regardless.
    if (!goldEarners.IsEmpty() || killer.player != nullptr)
        GiveGold(killer, goldEarners);
    GiveExperience(killer, experienceOwners);
    world.LogEvent("Unit death rewarded { KilledUnit:%s , BDDUnit:%s , BDDPlayer:%d , GoldEarners:%s , "
                   "ExperienceOwners:%s }",
                   deadUnit.ToString().GetBuffer(),
                   killer.unit != nullptr ? killer.unit->ToString().GetBuffer() : "null",
                   killer.player != nullptr ? killer.player->IPlayer()->playerIndex : -1,
                   goldEarners.ToString().GetBuffer(), experienceOwners.ToString().GetBuffer());
}

void DeathRewards::AddCandidates(const Killer& killer, EntityList& goldEarners, EntityList& experienceOwners) const
{
    switch (deadUnit.IUnit()->Def()->death.deathRewardRange)
    {
    case UnitDeathRewardRange::Local:
        // Gold goes by the killing player's team but experience by the killing unit's. When a
        // tower without a player makes the kill, nobody earns gold here, while nearby heroes of
        // the tower's team still gain experience.
        AddNearPlayersOfTeam(TeamOfPlayer(killer.player), killer.player, goldEarners);
        AddNearPlayersOfTeam(TeamOfKiller(killer), killer.player, experienceOwners);
        break;
    case UnitDeathRewardRange::Global:
        // Both lists use the killer's team, so a kill by a unit without a player still pays its
        // whole team.
        AddAllPlayersOfTeam(TeamOfKiller(killer), killer.player, goldEarners);
        AddAllPlayersOfTeam(TeamOfKiller(killer), killer.player, experienceOwners);
        break;
    case UnitDeathRewardRange::Assist:
        // Assisting players earn both kinds wherever they stand; players near the death who did
        // not assist gain experience only.
        AddAssistingPlayers(killer.player, goldEarners);
        AddAssistingPlayers(killer.player, experienceOwners);
        AddNearPlayersOfTeam(TeamOfKiller(killer), killer.player, experienceOwners);
        break;
    default:
        ASSERT(false);
        break;
    }
}

void DeathRewards::AddNearPlayersOfTeam(int32_t teamIndex, const Entity* except, EntityList& candidates) const
{
    const Entity* team = teamIndex != -1 ? world.Teams().GetTeam(teamIndex) : nullptr;
    if (team == nullptr)
        return;
    const float range = g_worldConst->economy.localAssetsRewardRange;
    const ITeam& part = *team->ITeam();
    for (int32_t i = 0; i < part.GetPlayerCount(); ++i)
    {
        Entity* player = part.GetPlayer(i);
        // The excepted player is treated like one without a hero, and both are skipped. A dead
        // hero is skipped too, so its player takes no part in the division.
        const Entity* hero = player != nullptr && player != except ? HeroOf(*player) : nullptr;
        if (hero == nullptr || hero->IUnit()->death.IsDead())
            continue;
        // The distance is measured between the two units by their WorldAction bounds, and a hero
        // exactly at the range still counts.
        if (WorldPhysics::DistanceBetweenUnits(*deadUnit.IUnit(), *hero->IUnit(), UnitBoundingType::WorldAction) <=
            range)
            AddOnce(candidates, player);
    }
}

// Unlike the nearby variant, this asks neither for a hero nor for one that is alive or close.
void DeathRewards::AddAllPlayersOfTeam(int32_t teamIndex, const Entity* except, EntityList& candidates) const
{
    const Entity* team = teamIndex != -1 ? world.Teams().GetTeam(teamIndex) : nullptr;
    if (team == nullptr)
        return;
    const ITeam& part = *team->ITeam();
    for (int32_t i = 0; i < part.GetPlayerCount(); ++i)
    {
        Entity* player = part.GetPlayer(i);
        if (player != nullptr && player != except)
            AddOnce(candidates, player);
    }
}

void DeathRewards::AddAssistingPlayers(const Entity* except, EntityList& candidates) const
{
    AssistingUnitDataList assisting(g_assistingUnitDataListNodeFactory);
    PlayerChangeLog::GetAssistingPlayersOfUnitKilled(deadUnit, nullptr, except, world.GetTimeSeconds(), assisting);
    for (AssistingUnitDataList::ConstIterator i = assisting.Begin(); i != assisting.End(); ++i)
    {
        Entity* player = world.Players().GetPlayer(i->playerIndex);
        // Checked again on the results, so that the killer's player cannot also be paid as an
        // assistant.
        if (player != nullptr && player != except)
            AddOnce(candidates, player);
    }
}

float DeathRewards::KillRewardGold() const
{
    // A hero's worth comes from the world script, and without a script it is 0.
    if (UnitHasTrait(&deadUnit, UnitTrait::Hero))
        return world.GetScript() != nullptr ? world.GetScript()->HeroKillReward(deadUnit).GetGold() : 0.0f;
    const UnitDeathDef& def = deadUnit.IUnit()->Def()->death;
    const float minimum = def.minBaseAssetsRewardOnDeath.GetGold();
    const float maximum = def.maxBaseAssetsRewardOnDeath.GetGold();
    // The unit's percentage picks a point between minimum and maximum, and the level adds on top:
    // with 20 to 30 gold, a percentage of 0.5, level 3 and 2 gold per level this gives 20 + 0.5 *
    // 10 + 3 * 2 = 31.
    return minimum + deadUnit.IUnit()->death.AssetRewardRangePercentage() * (maximum - minimum) +
           static_cast<float>(UnitLevel(*deadUnit.IUnit())) * def.perLevelAssetsRewardOnDeath.GetGold();
}

void DeathRewards::GiveGold(const Killer& killer, const EntityList& goldEarners) const
{
    const UnitDeathDef& def = deadUnit.IUnit()->Def()->death;
    const bool isHero = UnitHasTrait(&deadUnit, UnitTrait::Hero);
    const float reward = KillRewardGold();
    const bool isPlayerOwned = deadUnit.IUnit()->ownership.HasPlayer();
    const bool isFull = def.deathRewardDistribution == UnitDeathRewardDistribution::FullPerCandidate;
    // The killing player gets the whole reward, never a divided one, scaled by that player's own
    // bounty factor. Whether the dead unit had an owner decides the reason first; the distribution
    // matters only for units without one.
    if (killer.player != nullptr)
    {
        const EconomyReason reason = isPlayerOwned ? EconomyReason::EnemyKillIncome
                                     : isFull      ? EconomyReason::ObjectiveIncome
                                                   : EconomyReason::CreepKillIncome;
        killer.player->IPlayer()->economy.GiveIncome(Assets(reward * BountyFactor(*killer.player)), reason, &deadUnit,
                                                     true);
    }
    // From here on only the other earners are paid, through the script. Returning on an empty list
    // also protects the division by its count below.
    if (goldEarners.IsEmpty() || world.GetScript() == nullptr)
        return;
    float share = reward;
    if (!isFull)
    {
        const EconomyConstData& economy = g_worldConst->economy;
        // A reward of 100 with an assist scalar of 0.5 and two earners gives each 100 * 0.5 / 2 =
        // 25; under FullPerCandidate each would get 100. The killer's part is not reduced by this.
        share = reward * (isHero ? economy.heroKillAssistIncomeScalar : economy.minionKillAssistIncomeScalar) /
                static_cast<float>(goldEarners.Count());
    }
    const EconomyReason reason = isPlayerOwned ? EconomyReason::EnemyKillAssistIncome
                                 : isFull      ? EconomyReason::ObjectiveIncome
                                               : EconomyReason::CreepKillAssistIncome;
    const bool isNoStructure = !UnitHasTrait(&deadUnit, UnitTrait::Structure);
    // The bounty factor is applied per earner after the split, so one player's bonus does not
    // shrink another's share.
    for (EntityList::ConstIterator i = goldEarners.Begin(); i != goldEarners.End(); ++i)
        world.GetScript()->AwardAssets(**i, Assets(share * BountyFactor(**i)), reason, &deadUnit, isNoStructure);
}

// A player without a hero has no attribute to read and earns at the plain rate of 1.
float DeathRewards::BountyFactor(const Entity& player)
{
    const Entity* hero = HeroOf(player);
    if (hero == nullptr)
        return 1.0f;
    return ScalarFactor(UnitAttributeValue(*hero->IUnit(), UnitAttributeType::GoldEarnedFromBountyScalar));
}

void DeathRewards::GiveExperience(const Killer& killer, const EntityList& experienceOwners) const
{
    // The lists leave out the killer's player, so that player is counted here to make the split
    // below come out right.
    const int32_t recipientCount = experienceOwners.Count() + (killer.player != nullptr ? 1 : 0);
    if (recipientCount == 0)
        return;
    const UnitDeathDef& def = deadUnit.IUnit()->Def()->death;
    const ExperienceConstData& constants = g_worldConst->experience;
    const int32_t level = UnitLevel(*deadUnit.IUnit());
    float experience = 0.0f;
    if (UnitHasTrait(&deadUnit, UnitTrait::Hero))
    {
        const int32_t last = ExperienceConstData::kExperienceLevelCount - 1;
        // The level indexes the threshold table, so it is clamped to the table's ends.
        const int32_t index = level < 0 ? 0 : (level > last ? last : level);
        // A hero is worth a scaled part of the step between two thresholds. With 100 at index 1
        // and 250 at index 2, a level of 2 and a scalar of 0.5 give (250 - 100) * 0.5 = 75. Index
        // 0 has no predecessor and measures its step from 0.
        const float previous = index >= 1 ? constants.experienceLevelTheshold[index - 1] : 0.0f;
        experience =
            (constants.experienceLevelTheshold[index] - previous) * constants.heroKillScalarOnNextExperienceLevelDelta;
    }
    else
        experience = static_cast<float>(level + 1) * def.perLevelUnitExperienceRewardOnDeath +
                     def.baseUnitExperienceRewardOnDeath;
    // The group bonus raises the total before it is divided: 100 points with a bonus scalar of 1.5
    // and three recipients give each 50. A lone recipient keeps the full amount without the bonus.
    if (recipientCount > 1)
        experience *= constants.groupExperienceBonusScalar / static_cast<float>(recipientCount);
    if (killer.player != nullptr)
        GiveExperienceToPlayer(killer.player, experience);
    for (EntityList::ConstIterator i = experienceOwners.Begin(); i != experienceOwners.End(); ++i)
        GiveExperienceToPlayer(*i, experience);
}

// Expects a player who has a hero; otherwise it asserts and gives nothing. The share was fixed
// before this call, so what one hero cannot take is not passed on to the others.
void DeathRewards::GiveExperienceToPlayer(const Entity* player, float experience) const
{
    if (!ASSERT_AS(player != nullptr, "player != NULL"))
        return;
    Entity* hero = HeroOf(*player);
    if (!ASSERT_AS(hero != nullptr, "false"))
        return;
    UnitExperience& heroExperience = hero->IUnit()->experience;
    if (heroExperience.CanAddExperiencePoints())
        heroExperience.AddExperiencePoints(experience * LevelDeltaScalar(*hero), true, true);
}

// Rewards a hero for beating a higher player hero and pays less for a lower one. Other deaths are
// not scaled by level.
float DeathRewards::LevelDeltaScalar(const Entity& hero) const
{
    if (!IsPlayerHero(*deadUnit.IUnit()))
        return 1.0f;
    const float scalar = g_worldConst->experience.experienceScalarForLevelDeltaPerLevel;
    const int32_t delta = UnitLevel(*deadUnit.IUnit()) - UnitLevel(*hero.IUnit());
    // With a scalar of 0.1, a victim three levels above the hero gives 1 + 3 * 0.1 = 1.3.
    if (delta >= 0)
        return 1.0f + static_cast<float>(delta) * scalar;
    // Three levels below gives 1 / 1.3, about 0.77. Dividing instead of subtracting keeps the
    // factor above 0 however large the gap, where 1 - 10 * 0.1 would already reach 0.
    return 1.0f / (1.0f + static_cast<float>(-delta) * scalar);
}

// Expects an empty list and leaves it empty unless the dead unit is a hero. Neither distance nor
// being alive matters, so an assisting hero who has died since is still listed.
void DeathRewards::GetAssistingHeroes(const Entity* killerPlayer, EntityList& assistingHeroes) const
{
    ASSERT_AS(assistingHeroes.Count() == 0, "assistingHeroes->Count() == 0");
    if (!UnitHasTrait(&deadUnit, UnitTrait::Hero))
        return;
    AssistingUnitDataList assisting(g_assistingUnitDataListNodeFactory);
    PlayerChangeLog::GetAssistingPlayersOfUnitKilled(deadUnit, nullptr, killerPlayer, world.GetTimeSeconds(),
                                                     assisting);
    for (AssistingUnitDataList::ConstIterator i = assisting.Begin(); i != assisting.End(); ++i)
    {
        const Entity* player = world.Players().GetPlayer(i->playerIndex);
        // The killer's player and players without a hero both end up as null here and are left
        // out.
        Entity* hero = player != nullptr && player != killerPlayer ? HeroOf(*player) : nullptr;
        if (hero != nullptr)
            AddOnce(assistingHeroes, hero);
    }
}

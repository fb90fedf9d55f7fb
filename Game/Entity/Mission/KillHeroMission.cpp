/*
 * Hunts one enemy hero. Each update dismisses the recruits, checks that the target is alive and
 * its whereabouts known, gathers the heroes that are close enough and clear of towers, weighs the
 * fight and recruits them again only if it looks won. enemyHero is the state the methods share:
 * once OnUnitReleased clears it, the next update finishes the mission. IMission asks for the
 * priority, and calls CanTakeOverUnitFrom when two hunts of equal priority want the same hero.
 */
#include "Game/Entity/Mission/KillHeroMission.h"

#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/IMissionDef.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Player/Ai/NearbyUnits.h"
#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldTeams.h"

#include <cfloat>

namespace
{
// Heroes this close to the enemy hero may join the hunt wherever it stands.
constexpr float kHuntRange = 25.0f;
// How far from a lane's path the enemy hero still counts as on the lane.
constexpr float kOnLaneRange = 7.0f;
// Kept between an attack position and the reach of the enemy's nearest tower.
constexpr float kTowerSafetyExtra = 1.0f;
// How far beyond the base's edge the enemy hero already gives the hunt kIntruderPriority.
constexpr float kBaseMargin = 10.0f;
} // namespace

KillHeroMission::KillHeroMission(Entity* missionEntity)
    : Mission(missionEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(KillHeroMission)

template <typename Io>
void KillHeroMission::Visit(Io& io)
{
    Mission::Visit(io);
    WorldEntities* entities = io.Entities();
    if (entities != nullptr)
        io.EntityReference(*entities, "enemyHero", &enemyHero, EntityType::Unit);
}

void KillHeroMission::GetChecksum(int32_t& checksum) const
{
    int32_t base = 0;
    Mission::GetChecksum(base);
    // A hunt without a target adds 0, and the unsigned sum wraps on overflow.
    const uint32_t enemyId = enemyHero != nullptr ? static_cast<uint32_t>(enemyHero->GetId()) : 0u;
    checksum = static_cast<int32_t>(static_cast<uint32_t>(base) + enemyId);
}

// Worked out afresh on each call from where the enemy hero stands, so it can change between
// updates; without a target or a team it is kPriority.
float KillHeroMission::GetPriority() const
{
    const ::IMission* part = GetIMission();
    const Entity* team = part != nullptr ? part->_team : nullptr;
    if (enemyHero != nullptr && team != nullptr && team->ITeam() != nullptr &&
        AiHelper::IsWithinBase(*enemyHero, *team->ITeam(), kBaseMargin))
        return kIntruderPriority;
    return kPriority;
}

// The assertions restate what IMission::CanTakeOverUnit has established before it calls; a breach
// is reported but does not stop the comparison.
bool KillHeroMission::CanTakeOverUnitFrom(const Entity& unit, const KillHeroMission& other) const
{
    ASSERT_AS(&other != this, "killHeroMission != this");
    ASSERT_AS(AiHelper::GetMissionFromUnitsPlayer(unit) == other.GetMissionEntity(),
              "AiHelper::GetMissionFromUnitsPlayer(unit) == killHeroMission->GetMissionEntity()");
    const ::IMission* otherPart = other.GetIMission();
    ASSERT_AS(otherPart != nullptr && GetPriority() == otherPart->GetPriority(),
              "GetPriority() == killHeroMission->GetIMission()->GetPriority()");
    ASSERT_AS(otherPart != nullptr && otherPart->Def()._missionType == MissionType::KillHero,
              "killHeroMission->GetIMission()->Def()->_missionType == MissionType::KillHero");
    if (enemyHero == nullptr || unit.IUnit() == nullptr)
        return false;
    // A hunt whose hero has gone ends at its next update; anything reachable is sooner.
    const float theirs =
        other.enemyHero != nullptr ? AiHelper::TimeToKillAfterApproach(unit, *other.enemyHero) : FLT_MAX;
    // Must be strictly sooner: with 12 for the other target and 8 for this one the unit moves,
    // with 8 for both it stays, so a tie cannot pass it back and forth.
    return theirs > AiHelper::TimeToKillAfterApproach(unit, *enemyHero);
}

// Only the recruits are let go. enemyHero stays set, so the mission idles while the target is dead
// and does not finish.
void KillHeroMission::OnUnitKilled(Entity& unit)
{
    if (&unit == enemyHero)
        DisbandAllUnits();
}

void KillHeroMission::OnUnitReleased(Entity& unit)
{
    // Drops the pointer so that no later update follows it to a released entity.
    if (&unit == enemyHero)
        enemyHero = nullptr;
}

bool KillHeroMission::OnUpdate(float)
{
    // A copy, taken before the recruits are disbanded; the lane rule below needs it to tell which
    // heroes were already in the chase.
    const EntityList previous = Recruits(0);
    DisbandAllUnits();
    if (enemyHero == nullptr)
        return true;
    const IUnit* enemyUnit = enemyHero->IUnit();
    const ::IMission* part = GetIMission();
    const Entity* teamEntity = part != nullptr ? part->_team : nullptr;
    // A dead target or a missing team only suspends the hunt, with no one recruited; the mission
    // is not finished.
    if (enemyUnit == nullptr || enemyUnit->death.IsDead() || teamEntity == nullptr || teamEntity->ITeam() == nullptr)
        return false;
    const ITeam& team = *teamEntity->ITeam();
    const int32_t teamIndex = team.teamIndex;
    // Out of sight the hunt goes on only after a hero that cannot hide, seen lately.
    if (!DetectGrid::IsDetectedByTeam(enemyHero, teamIndex) &&
        (UnitHasTrait(enemyHero, UnitTrait::Stealthed) || !PlayerHeroAi2::WasRecentlySeenByTeam(*enemyHero, teamIndex)))
        return false;

    const World& world = *GetMissionEntity()->World();
    const Entity* enemyTeamEntity = world.Teams().GetOtherTeam(teamIndex);
    const ITeam* enemyTeam = enemyTeamEntity != nullptr ? enemyTeamEntity->ITeam() : nullptr;
    const EntityList heroes = team.GetLivingPlayerHeroes();
    const bool nearOurTower = AiHelper::IsInTowerRange(enemyHero, &team, 0.0f);
    const int32_t lane = AiHelper::GetNearestLaneIndex(*enemyHero, teamIndex);
    const bool onLane = lane != -1 && AiHelper::IsNearLane(*enemyHero, lane, teamIndex, kOnLaneRange);

    EntityList candidates;
    for (EntityList::ConstIterator i = heroes.Begin(); i != heroes.End(); ++i)
    {
        Entity* hero = *i;
        if (!CanRecruitUnit(*hero))
            continue;
        // A hero without a player has no hero AI to ask about the target and is passed over.
        const Entity* player = hero->IUnit()->ownership.GetPlayer();
        if (player == nullptr || !player->IPlayer()->ai.HeroAi().CanTargetHero(*enemyHero))
            continue;
        const IUnit& heroUnit = *hero->IUnit();
        // Off the lanes this range alone decides. At a distance of 20 a hero is close there; on a
        // lane the same hero also needs to have been a recruit before, or the enemy hero to be in
        // range of our tower. A nearby or attackable enemy hero counts on a lane without either.
        const bool withinHuntRange =
            WorldPhysics::DistanceBetweenUnits(heroUnit, *enemyUnit, UnitBoundingType::WorldAction) <= kHuntRange;
        bool close = withinHuntRange;
        if (onLane)
        {
            // On a lane a hero leaves its wave only to keep up a chase, under its tower's cover or
            // when the enemy hero is upon it.
            close = (withinHuntRange && (previous.Contains(hero) || nearOurTower)) ||
                    heroUnit.ai.nearbyEnemyUnits.Contains(enemyHero) || heroUnit.ai.IsInAttackRange(*enemyUnit, 0.0f);
        }
        // Being close is not enough: a hero whose attack position fails the tower check stays out
        // of the hunt.
        if (close && AiHelper::IsAttackPositionSafeFromTower(hero, enemyHero, enemyTeam, kTowerSafetyExtra))
            candidates.PushBack(hero);
    }
    // Ensures that First below has a hero to return. Leaving here, or when the fight is not taken,
    // keeps the mission without recruits, as they were disbanded at the start.
    if (candidates.IsEmpty())
        return false;

    // The first candidate's surroundings stand for those of the whole group. Either side's may be
    // null, and that side then adds no non-heroes.
    const NearbyUnits* ourNearby = AiHelper::GetNearbyUnitsFromUnitsPlayer(*candidates.First());
    const NearbyUnits* theirNearby = AiHelper::GetNearbyUnitsFromUnitsPlayer(*enemyHero);
    // The enemy hero's group, as its side's bot last saw it.
    EntityList enemyGroup;
    if (theirNearby != nullptr)
        enemyGroup = theirNearby->friendlyHeroes;
    const EntityList enemyOnly(enemyHero);
    EntityList ours = candidates;
    if (ourNearby != nullptr)
    {
        // Friendly non-heroes are picked by attack range against the target alone, hence the list
        // of one entry.
        const EntityList inRange = AiHelper::GetUnitsInAttackRange(ourNearby->friendlyNonHeroes, enemyOnly);
        ours.InsertRange(ours.End(), inRange.Begin(), inRange.End());
    }
    EntityList theirs = enemyGroup;
    if (theirNearby != nullptr)
    {
        // The enemy's non-heroes count only as far as the threat selection picks them, and only in
        // theirs; enemyGroup stays as it was because it also names the targets of the attack.
        const EntityList threats =
            AiHelper::SelectUnitsByThreat(theirNearby->friendlyNonHeroes, candidates, *enemyHero);
        theirs.InsertRange(theirs.End(), threats.Begin(), threats.End());
    }
    // Off a lane the time theirs need to kill the candidates is set against the time ours need to
    // kill the enemy group. With 9 against 6 the fight is taken; with 6 against 9, or with equal
    // times, it is not.
    const bool fightTaken = onLane ? AiHelper::CanWinFight(*enemyHero, candidates, ours, theirs)
                                   : AiHelper::TimeToKill(candidates, theirs) > AiHelper::TimeToKill(enemyGroup, ours);
    if (!fightTaken)
        return false;

    MissionObjective objective;
    objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::AttackUnit);
    // The recruits are sent against the enemy hero's whole group, not the hunted hero alone.
    objective.targetUnits = enemyGroup;
    objective.defaultMissionAutoCastStance = static_cast<int32_t>(AutoCastStance::None);
    for (EntityList::Iterator hero = candidates.Begin(); hero != candidates.End(); ++hero)
    {
        // Group 0 is the one that the next update copies into previous, which lets these heroes
        // keep up a chase along a lane.
        RecruitUnit(**hero, 0);
        SetRecruitObjective(**hero, objective);
    }
    return false;
}

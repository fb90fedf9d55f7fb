/*
 * Chooses one computer-played hero's orders, pass by pass. PrepareHero has to run first: it
 * fetches the hero and refills the nearby lists that the later checks read. Update then raises
 * abilities and shops, and tries retreating, healing and avoiding enemy heroes in that order; the
 * first that applies ends the pass, and otherwise the mission object matching the objective's type
 * takes over. The objective comes in through SetMissionObjective and is dropped when the mission
 * changes or a unit it names is released.
 */
#include "Game/Entity/Player/Ai/PlayerHeroAi2.h"

#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelQuery.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Player/Ai/HeroShopper.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/ShopRangeQuery.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"
#include "Game/World/WorldTeams.h"

namespace
{
// An item definition counts by its index; none by 0.
uint32_t DefIdTerm(const EntityDefId& id)
{
    if (id.IsEmpty())
        return 0u;
    return static_cast<uint32_t>(id.ResolvedIndex(false));
}

// The behaviour of a mission entity; null for none, or for a type whose class the program lacks.
Mission* BehaviourOf(const Entity* missionEntity)
{
    const IMission* part = missionEntity != nullptr ? missionEntity->IMission() : nullptr;
    return part != nullptr ? part->_mission : nullptr;
}

// The unit leaves the mission when it is a hero that the mission holds.
void DisbandHeroOfMission(Mission& behaviour, const Entity* missionEntity, Entity& unit)
{
    // The player's current mission is asked afresh, because the notice sent just before may
    // already have let the hero go; it is then not disbanded a second time.
    if (UnitHasTrait(&unit, UnitTrait::Hero) && AiHelper::GetMissionFromUnitsPlayer(unit) == missionEntity)
        behaviour.DisbandUnit(unit);
}

// How long and how far a side's last sighting of a unit still tells where the unit is.
constexpr float kRecentSightingSeconds = 7.5f;
constexpr float kRecentSightingDistance = 37.5f;
// A hero this close to its sanctuary heals there.
constexpr float kSanctuaryHealDistance = 3.0f;
// Compared with a strict less-than, so a hero at exactly this fraction does not retreat on this
// ground alone.
constexpr float kRetreatHitPointFraction = 0.3f;
// Still worth going home when the next item can be bought there.
constexpr float kRetreatToBuyHitPointFraction = 0.4f;
constexpr float kLowManaFraction = 0.15f;
constexpr float kLowManaToBuyFraction = 0.25f;

// Null passes through this helper and the next, so callers can start from GetTeam without testing
// its result first.
const ITeam* TeamPart(const Entity* team)
{
    return team != nullptr ? team->ITeam() : nullptr;
}

Entity* SanctuaryOf(const Entity* team)
{
    const ITeam* part = TeamPart(team);
    return part != nullptr ? part->GetSanctuary() : nullptr;
}

bool UsesMana(const IUnit& unit)
{
    return unit.abilities.Def().UsesResourceType(AbilityResourceType::Mana);
}

// The objective carries its stance as a plain number; one outside the known stances becomes None
// instead of an enumerator that does not exist.
AutoCastStance StanceOf(int32_t value)
{
    return value >= 0 && value < kAutoCastStanceCount ? static_cast<AutoCastStance>(value) : AutoCastStance::None;
}
} // namespace

// A new bot has no hero pointer yet: PrepareHero or Update must fetch it before the steps that
// dereference it.
PlayerHeroAi2::PlayerHeroAi2(Entity* owner)
    : owner(owner)
    , moveToPositionMissionAi(owner)
    , moveToUnitMissionAi(owner)
    , attackUnitMissionAi(owner)
    , pickUpUnitMissionAi(owner)
    , captureMissionAi(owner)
    , laneMissionAi(owner)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(PlayerHeroAi2)

template <typename Io>
void PlayerHeroAi2::Visit(Io& io)
{
    // A player archived on its own, outside a world state, has no bot: the bot's references and
    // draws mean something only inside a world.
    if (io.archive.TagPtr() == nullptr)
        return;
    WorldEntities* entities = io.Entities();
    if (!ASSERT(entities != NULL))
        return;
    io.Int("_playerAiDifficulty", playerAiDifficulty, IntFormat::InRange(-1, kPlayerAiDifficultyCount - 1));
    // None (-1) is a player without a bot, which runs none; one beyond the known difficulties has no
    // period to run at, in whichever form the state came.
    if (io.IsReading() && !io.archive.HasFailed() &&
        (playerAiDifficulty < -1 || playerAiDifficulty >= kPlayerAiDifficultyCount))
    {
        io.archive.ReportRefusedValueFormat("_playerAiDifficulty is out of range. value = %d , allowed = [-1, %d]",
                                            playerAiDifficulty, kPlayerAiDifficultyCount - 1);
        // The visit goes on past this point and returns nothing, so a caller learns of the refusal
        // only from the archive's failed state.
        io.archive.MarkFailed();
    }
    // Stored as a reference to an entity of the world, which is why the world's entities are
    // required above.
    io.EntityReference(*entities, "mission", &mission, EntityType::Mission);
    io.Object("missionObjective", missionObjective);
    io.Object("moveToPositionMissionAi", moveToPositionMissionAi);
    io.Object("moveToUnitMissionAi", moveToUnitMissionAi);
    io.Object("attackUnitMissionAi", attackUnitMissionAi);
    io.Object("pickUpUnitMissionAI", pickUpUnitMissionAi);
    io.Object("captureMissionAi", captureMissionAi);
    io.Object("laneMissionAi", laneMissionAi);
    io.Object("nearbyUnits", nearbyUnits);
    io.Field("nextItemToBuy", nextItemToBuy);
    io.Int("itemGuideIndex", itemGuideIndex);
    io.Int("glyphPairIndex", glyphPairIndex);
}

// Leaves out hero, which is fetched again from the avatar and is no state of its own.
void PlayerHeroAi2::GetChecksum(int32_t& checksum) const
{
    // Unsigned addition wraps without undefined behaviour: a difficulty of -1 adds 4294967295,
    // which amounts to taking 1 off the sum. The indexes below rely on the same.
    uint32_t sum = static_cast<uint32_t>(playerAiDifficulty);
    sum += mission != nullptr ? static_cast<uint32_t>(mission->GetId()) : 0u;
    int32_t part = 0;
    missionObjective.GetChecksum(part);
    sum += static_cast<uint32_t>(part);
    // The mission objects add 0: they keep no state.
    nearbyUnits.GetChecksum(part);
    sum += static_cast<uint32_t>(part);
    sum += DefIdTerm(nextItemToBuy);
    sum += static_cast<uint32_t>(itemGuideIndex);
    sum += static_cast<uint32_t>(glyphPairIndex);
    checksum = static_cast<int32_t>(sum);
}

void PlayerHeroAi2::SetMission(Entity* newMission)
{
    if (newMission == mission)
        return;
    mission = newMission;
    // The old mission's objective must not outlive it, or Update would carry it out on behalf of
    // the new one. Passing null clears both in the same way.
    missionObjective.Reset();
}

void PlayerHeroAi2::SetMissionObjective(Entity* fromMission, const MissionObjective& objective)
{
    // Null matches null, so a bot without a mission accepts an objective given with a null
    // mission; Update still does not run it.
    if (!ASSERT_AS(fromMission == mission, "mission == _mission"))
        return;
    if (objective == missionObjective)
        return;
    missionObjective = objective;
}

// A killed unit still exists as an entity, so an objective that names it stays in place until the
// unit is released.
void PlayerHeroAi2::OnUnitKilled(Entity& unit)
{
    DisbandFromMission(unit, false);
    nearbyUnits.Forget(&unit);
}

void PlayerHeroAi2::OnUnitReleased(Entity& unit)
{
    // The objective would otherwise name a unit that no longer exists.
    if (missionObjective.targetUnit == &unit || missionObjective.targetUnits.Contains(&unit))
        missionObjective.Reset();
    // The reset comes before this notice, so an objective the mission hands out in response is not
    // wiped afterwards.
    DisbandFromMission(unit, true);
    nearbyUnits.Forget(&unit);
}

void PlayerHeroAi2::OnHeroAiDisabled(Entity& playerHero)
{
    // Held in a local, as in DisbandFromMission: the notice may change the member before the
    // second step compares against it.
    Entity* current = mission;
    Mission* behaviour = BehaviourOf(current);
    if (behaviour == nullptr)
        return;
    behaviour->OnHeroAiDisabled(playerHero);
    DisbandHeroOfMission(*behaviour, current, playerHero);
}

void PlayerHeroAi2::DisbandFromMission(Entity& unit, bool released)
{
    // The mission's own notice may already let the hero go and so change the bot's mission.
    Entity* current = mission;
    Mission* behaviour = BehaviourOf(current);
    if (behaviour == nullptr)
        return;
    if (released)
        behaviour->OnUnitReleased(unit);
    else
        behaviour->OnUnitKilled(unit);
    DisbandHeroOfMission(*behaviour, current, unit);
}

void PlayerHeroAi2::Update()
{
    // Only the pointer is refreshed here; the nearby lists stay as PrepareHero filled them.
    hero = owner->IPlayer()->avatar.Hero();
    if (!ASSERT_AS(hero != nullptr, "hero != NULL"))
        return;
    // The result is not used, since raising an ability does not end the pass.
    LevelUpAbility();
    HeroShopper shopper(*owner, *hero, nextItemToBuy, itemGuideIndex, glyphPairIndex);
    // Glyphs are tried wherever the hero stands, while items wait for the shop range below.
    shopper.BuyGlyphs();
    const WorldScript* script = owner->World()->GetScript();
    if (script != nullptr && script->GetShopRangeQuery(hero).IsInRange())
        shopper.Shop();
    // Tested after the shopping, so a hero in the middle of an ability still buys but is given no
    // new orders.
    if (IsBusyUsingAbility())
        return;
    IUnit& unit = *hero->IUnit();
    // The cast goes in front of the hero's orders, which wait behind it. Queued behind them it
    // would wait for an attack that ends only with its target, and every pass would queue it again.
    unit.autoCastAi.TryAutoCast(false);
    // Cleared before the steps that may end the pass, so a stance from an earlier objective does
    // not linger while the hero retreats, heals or keeps away.
    unit.autoCastAi.stance = AutoCastStance::None;
    // Retreat is asked before waiting: a hero at 0.2 of its hit points is sent to base even when
    // it already stands at the sanctuary, while one at 0.8 with enough mana merely waits there.
    if (Retreat())
        return;
    if (WaitToHeal())
        return;
    if (KeepAwayFromEnemyHeroes())
        return;
    // The upkeep above also serves a hero without a mission; only the objective needs one.
    if (mission == nullptr)
        return;
    unit.autoCastAi.stance = StanceOf(missionObjective.defaultMissionAutoCastStance);
    RunMissionObject();
}

void PlayerHeroAi2::ReturnToSanctuary()
{
    // The hero is not fetched here, so PrepareHero must have succeeded beforehand.
    if (!ASSERT_AS(hero != nullptr, "hero != NULL"))
        return;
    Entity* sanctuary = SanctuaryOf(GetTeam());
    if (!ASSERT_AS(sanctuary != nullptr, "sanctuary != NULL"))
        return;
    AiHelper::MoveToEntity(*hero, sanctuary, OrderParams::kAttackMoveNone, 0.0f, Vector3());
}

bool PlayerHeroAi2::PrepareHero()
{
    // Each link is tested before the next is followed, because the owner or its player part may be
    // absent. Update follows the same path without these tests.
    hero = owner != nullptr && owner->IPlayer() != nullptr ? owner->IPlayer()->avatar.Hero() : nullptr;
    if (hero == nullptr)
        return false;
    nearbyUnits.Update(*hero);
    return true;
}

// Tries one ability per call. With four abilities the draw is from 0 to 3; if the drawn one cannot
// rise, no other is tried and a later pass draws again.
bool PlayerHeroAi2::LevelUpAbility()
{
    const UnitAbilities& abilities = hero->IUnit()->abilities;
    const int32_t abilityCount = abilities.AbilityCount();
    if (!ASSERT_AS(abilityCount > 0, "abilityCount > 0"))
        return false;
    int32_t index = 0;
    // A lone ability needs no draw: the stream stays as every other client has it.
    if (abilityCount > 1)
    {
        World& world = *owner->World();
        // Drawing moves the world's stream on, so it is done only while the world permits it;
        // otherwise the step gives up with nothing changed.
        if (!ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
            return false;
        index = world.GetRandomStream().IntInRange(0, abilityCount - 1);
    }
    Entity* ability = abilities.AbilityAt(index);
    // The draw is already spent when this fails, so the stream has moved on whether or not a level
    // is gained.
    if (!IncreaseAbilityLevelQuery(ability).CanIncrease())
        return false;
    ability->IAbility()->IncreaseLevel();
    return true;
}

bool PlayerHeroAi2::IsBusyUsingAbility() const
{
    const Entity* current = hero->IUnit()->orders.CurrentOrder();
    const IOrder* orderPart = current != nullptr ? current->IOrder() : nullptr;
    const Order* order = orderPart != nullptr ? orderPart->Order() : nullptr;
    const Entity* ability = order != nullptr ? order->Ability() : nullptr;
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    // A gap anywhere in the chain, from no current order to an ability without a definition, means
    // the hero is free.
    if (part == nullptr || part->Def() == nullptr)
        return false;
    const IAbilityDef& def = *part->Def();
    // Abilities of other contexts do not hold up the pass, even while they are in use.
    if (def.context != AbilityContext::Attack && def.context != AbilityContext::Special &&
        def.context != AbilityContext::Item)
    {
        return false;
    }
    // An ability that ends when its buff goes keeps the hero busy after its commit too.
    return part->useState.isUsingAbility &&
           (!part->useState.hasCommitCompleted || def.stopUseType == AbilityStopUseType::OnSpawnedBuffRemoved);
}

bool PlayerHeroAi2::Retreat()
{
    IUnit& unit = *hero->IUnit();
    const float hitPoints = unit.damage.GetHitPointFraction();
    const bool nextAffordable =
        HeroShopper(*owner, *hero, nextItemToBuy, itemGuideIndex, glyphPairIndex).CanBuyNextItem();
    bool lowMana = false;
    if (UsesMana(unit))
    {
        const float maxMana = unit.abilities.MaxResourcePoints(AbilityResourceType::Mana);
        // Keeps the division below from a zero divisor: a mana user whose maximum is 0 counts as
        // low on mana.
        if (maxMana <= 0.0f)
            lowMana = true;
        else
        {
            const float mana = unit.abilities.ResourcePoints(AbilityResourceType::Mana) / maxMana;
            // With a maximum of 200, 25 mana (0.125) is low in itself, while 40 (0.2) is low only
            // if the next item is affordable or no next item is chosen.
            lowMana = mana < kLowManaFraction ||
                      (mana < kLowManaToBuyFraction && (nextAffordable || nextItemToBuy.IsEmpty()));
        }
    }
    // At 0.35 hit points and ample mana the hero goes home only if it can afford its next item; at
    // 0.25 it goes regardless. Low mana counts only while no enemy minions are listed nearby.
    const bool retreats = hitPoints < kRetreatHitPointFraction ||
                          (hitPoints < kRetreatToBuyHitPointFraction && nextAffordable) ||
                          (lowMana && nearbyUnits.enemyMinions.IsEmpty());
    if (!retreats)
        return false;
    AiHelper::RetreatToBase(*hero);
    return true;
}

bool PlayerHeroAi2::WaitToHeal() const
{
    const Entity* sanctuary = SanctuaryOf(GetTeam());
    // Without a sanctuary there is nowhere to wait, so the pass goes on.
    if (sanctuary == nullptr)
        return false;
    const IUnit& unit = *hero->IUnit();
    // A hero exactly at the limit still waits; only one beyond it moves on to the next step.
    if (WorldPhysics::DistanceBetweenUnits(unit, *sanctuary->IUnit(), UnitBoundingType::WorldAction) >
        kSanctuaryHealDistance)
    {
        return false;
    }
    // A hero that does not use mana counts as having 0, so with a maximum of 0 the mana test below
    // is 0 < 0 and does not hold it back.
    const float mana = UsesMana(unit) ? unit.abilities.ResourcePoints(AbilityResourceType::Mana) : 0.0f;
    // True ends the pass without giving any order, so the hero is held here until hit points and
    // mana are both full.
    return unit.damage.CurrentHitPoints() < unit.damage.MaxHitPoints() ||
           mana < unit.abilities.MaxResourcePoints(AbilityResourceType::Mana);
}

bool PlayerHeroAi2::KeepAwayFromEnemyHeroes()
{
    const EntityList& enemyHeroes = nearbyUnits.enemyHeroes;
    if (enemyHeroes.IsEmpty())
        return false;
    const int32_t objectiveType = missionObjective.missionObjectiveType;
    // This also covers a lane objective set further down on an earlier pass: it then runs through
    // RunMissionObject, and no lane is chosen anew.
    if (mission != nullptr && objectiveType == static_cast<int32_t>(MissionObjectiveType::Lane))
        return false;
    if (objectiveType == static_cast<int32_t>(MissionObjectiveType::AttackUnit))
    {
        // Heroes the objective sends the bot after are no reason to keep away.
        bool anyOther = false;
        // With heroes A and B listed and only A among the targets, B is enough to make the hero
        // keep away.
        for (auto i = enemyHeroes.Begin(); i != enemyHeroes.End() && !anyOther; ++i)
            anyOther = !missionObjective.targetUnits.Contains(*i);
        if (!anyOther)
            return false;
    }
    const Entity* team = GetTeam();
    const ITeam* teamPart = TeamPart(team);
    Entity* tower = nullptr;
    if (teamPart != nullptr)
    {
        const EntityList towers = AiHelper::GetTowers(*teamPart);
        tower = WorldPhysics::FindClosestUnit(towers, *hero->IUnit(), UnitBoundingType::WorldAction);
    }
    if (mission != nullptr)
    {
        // The lane is the one nearest to the side's tower closest to the hero, or nearest to the
        // hero itself when no tower is found.
        const Entity& reference = tower != nullptr ? *tower : *hero;
        const int32_t laneIndex = AiHelper::GetNearestLaneIndex(reference, hero->IUnit()->ownership.TeamIndex());
        // A map without lanes has no lane to hold: the hero takes cover as a free one does.
        if (laneIndex != -1)
        {
            MissionObjective lane;
            lane.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Lane);
            lane.laneIndex = laneIndex;
            // The lane replaces the mission's objective instead of standing beside it, and it is
            // set before the lane object runs because Run is given no argument.
            owner->IPlayer()->ai.SetMissionObjective(mission, lane);
            // The auto-cast stance stays None on this path, since Update applies the objective's
            // stance only after this method has returned false.
            laneMissionAi.Run();
            return true;
        }
    }
    // Tower cover is preferred; the sanctuary below is the last resort, when no tower is found.
    if (tower != nullptr)
    {
        AiHelper::MoveToTowerCover(*hero, *tower);
        return true;
    }
    Entity* sanctuary = SanctuaryOf(team);
    // Even without a sanctuary the pass counts as handled, so the hero does not go on with its
    // objective among enemy heroes.
    if (!ASSERT_AS(sanctuary != nullptr, "sanctuary != NULL"))
        return true;
    AiHelper::MoveToEntity(*hero, sanctuary, OrderParams::kAttackMoveNone, 0.0f, Vector3());
    return true;
}

void PlayerHeroAi2::RunMissionObject()
{
    // The type is a plain number in the objective; one without a case here gives no order, and the
    // hero keeps those it has.
    switch (static_cast<MissionObjectiveType>(missionObjective.missionObjectiveType))
    {
    case MissionObjectiveType::AttackUnit:
        attackUnitMissionAi.Run();
        break;
    case MissionObjectiveType::MoveToUnit:
        moveToUnitMissionAi.Run();
        break;
    case MissionObjectiveType::MoveToPosition:
        moveToPositionMissionAi.Run();
        break;
    case MissionObjectiveType::PickUpUnit:
        pickUpUnitMissionAi.Run();
        break;
    case MissionObjectiveType::Capture:
        captureMissionAi.Run();
        break;
    case MissionObjectiveType::Lane:
        laneMissionAi.Run();
        break;
    default:
        break;
    }
}

// Allows the fight unless every condition for sparing the target holds: a hero of the other side,
// played by a human, facing an Easy bot it is not attacking.
bool PlayerHeroAi2::CanTargetHero(const Entity& target) const
{
    const IUnit* targetUnit = target.IUnit();
    // A target that is not a hero unit is reported but allowed, as the handicap concerns heroes
    // only.
    if (!ASSERT_AS(targetUnit != nullptr && targetUnit->ai.AiType() == UnitAiType::Hero,
                   "target->IUnit()->ai.AiType() == UnitAiType::Hero"))
    {
        return true;
    }
    const Entity* targetPlayer = targetUnit->ownership.GetPlayer();
    if (targetPlayer == nullptr || targetPlayer->IPlayer() == nullptr)
        return true;
    // Another bot's hero is fair game: the handicap only spares humans.
    if (targetPlayer->IPlayer()->ai.IsHeroAiEnabled())
        return true;
    if (targetUnit->ownership.TeamIndex() == owner->IPlayer()->teamIndex)
        return true;
    if (GetDifficulty() != PlayerAiDifficulty::Easy)
        return true;
    // The list holds non-const pointers, so const is cast away merely to compare. An enemy that
    // has just turned on the hero counts only once the lists have been refilled.
    return nearbyUnits.attackers.Contains(const_cast<Entity*>(&target));
}

bool PlayerHeroAi2::WasRecentlySeenByTeam(const Entity& unit, int32_t teamIndex)
{
    const IUnit* part = unit.IUnit();
    const World* world = unit.World();
    if (part == nullptr || world == nullptr || !ASSERT(teamIndex >= -1 && teamIndex <= 1))
        return false;
    const UnitDetectedState& sighting = part->detect.DetectedInfo(teamIndex);
    // A negative time stands for no sighting. Without this test, -1 at a game time of 3 s would
    // give an age of 4 s and pass as recent.
    if (sighting.lastDetectedTime < 0.0f)
        return false;
    // A unit seen at 100 s still counts at 107.5 s but no longer at 108 s.
    if (world->GetTimeSeconds() - sighting.lastDetectedTime > kRecentSightingSeconds)
        return false;
    // Measured from where the unit really stands to where it was last seen, not from the bot's
    // hero: a unit now 40 away from its sighting counts as lost, however fresh that is.
    return Vector3::Distance(part->basis.Basis().position, sighting.lastDetectedPosition) <= kRecentSightingDistance;
}

// Relies on the fetched hero, so it gives null before the first PrepareHero even if the player has
// a side.
Entity* PlayerHeroAi2::GetTeam() const
{
    const World* world = owner != nullptr ? owner->World() : nullptr;
    if (hero == nullptr || world == nullptr)
        return nullptr;
    const int32_t teamIndex = hero->IUnit()->ownership.TeamIndex();
    // Only 0 and 1 are looked up; any other index, such as -1, gives null, and callers have to
    // expect that.
    return teamIndex == 0 || teamIndex == 1 ? world->Teams().GetTeam(teamIndex) : nullptr;
}

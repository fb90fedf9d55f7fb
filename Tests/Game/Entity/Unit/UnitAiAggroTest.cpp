/*
 * Checks how unit AI answers damage done to it or to its side: wave minions, towers, camp creeps
 * and quest creeps. A test places the units, fills the AI's list of nearby enemies by hand,
 * reports a hit straight to the victim's AI inside a simulation scope, then reads the AI state and
 * the orders recorded so far. Reactions of other units, such as a minion beside a struck hero,
 * come out of that one call on the victim. Two tests pass null for the order hooks so that real
 * orders run. The last one bends a unit definition and puts it back on leaving.
 */
#include "Core/Math/Basis.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldConst.h"
#include "Support/EntityLists.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Two heroes on the shipped map, in the open middle about (95, 25), far from the structures; the
// units about them are placed by each test, and the lists of what their AI saw are set by hand.
class UnitAiAggroTest : public HighmoorHeroesMatch
{
protected:
    void MoveTo(Entity* unit, float x, float z)
    {
        // The rotation is a default Matrix33, so each move also resets the unit's facing and sets
        // its height to 0.
        RunAsSimulation(world, [&] { unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(x, 0.0f, z))); });
    }

    void Hit(Entity* victim, Entity* dealer, DamageSourceType source)
    {
        // The AI takes the team apart from the dealer, so damage can come from a side with no unit
        // behind it. A null dealer counts as team 1 here, the enemy hero's side.
        const int32_t team = dealer != nullptr ? dealer->IUnit()->ownership.TeamIndex() : 1;
        RunAsSimulation(world, [&] { victim->IUnit()->ai.OnDamaged(dealer, team, source); });
    }

    static UnitAi& Ai(Entity* unit) { return unit->IUnit()->ai; }

    // The attack orders the unit AI gave on target.
    int32_t AttacksOn(const Entity* target) const
    {
        // Counts over everything recorded since the last clear, so a test that does not clear
        // between cases reads a running total.
        int32_t count = 0;
        for (const OrderParams& each : recorder.orders)
            count += each.orderType == OrderType::Attack && each.targetEntity == target ? 1 : 0;
        return count;
    }

    RecordingUnitOrders recorder;
};
} // namespace

// The minion under test is not the one hit; it must react to a blow on its hero or on a fellow
// minion. State and priority target are both compared with the expected flag, so the cases without
// aggro also prove that neither was set.
TEST_F(UnitAiAggroTest, WaveMinionsTurnOnAHeroHittingTheirSideOnlyAsThePartSays)
{
    struct Case
    {
        const char* name;
        const char* minionName;
        // What the hero hit, what else the minion saw, and how.
        bool victimIsHero;
        // These two flags choose what goes into the minion's list. The tower and the enemy minion
        // stand in the world in each case, so the list alone makes the difference.
        bool enemyTowerNear;
        bool enemyMinionNear;
        DamageSourceType source;
        bool aggro;
    };
    // Only AttackAbility damage rouses a minion. For a struck hero, the siege minion also needs no
    // enemy tower in its list. For a struck fellow it is nearly the reverse: the ordinary minion
    // needs a tower in its list and no enemy minion, and the siege minion stays put even then.
    const Case cases[] = {
        {"attack on a hero", "Minion_Fenguard", true, false, false, DamageSourceType::AttackAbility, true},
        {"ability on a hero", "Minion_Fenguard", true, false, false, DamageSourceType::SpecialAbility, false},
        {"item on a hero", "Minion_Fenguard", true, false, false, DamageSourceType::Item, false},
        {"neutral buff on a hero", "Minion_Fenguard", true, false, false, DamageSourceType::NeutralBuff, false},
        {"siege minion away from towers", "Minion_Mirebreaker", true, false, false, DamageSourceType::AttackAbility,
         true},
        {"siege minion near a tower", "Minion_Mirebreaker", true, true, false, DamageSourceType::AttackAbility, false},
        {"fellow minion near a tower", "Minion_Fenguard", false, true, false, DamageSourceType::AttackAbility, true},
        {"fellow minion away from towers", "Minion_Fenguard", false, false, false, DamageSourceType::AttackAbility,
         false},
        {"fellow minion with enemy minions about", "Minion_Fenguard", false, true, true,
         DamageSourceType::AttackAbility, false},
        {"siege minion's fellow near a tower", "Minion_Mirebreaker", false, true, false,
         DamageSourceType::AttackAbility, false},
    };
    MoveTo(hero, 95.0f, 25.0f);
    MoveTo(enemyHero, 97.0f, 25.0f);
    // Taken from the world's constants so that the placing follows the tuning: the tower's centre
    // is put exactly this far from the minion's, along z.
    const float nearTower = g_worldConst->unit.waveMinionNearTowerAggroRange;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder.orders.clear();
        Entity* minion = CreateUnit(c.minionName, 0, 95.0f, 27.0f);
        Entity* fellow = CreateUnit("Minion_Fenguard", 0, 94.0f, 27.0f);
        Entity* tower = CreateUnit("Tower_Highmoor", 1, 95.0f, 27.0f + nearTower);
        Entity* enemyMinion = CreateUnit("Minion_Fenguard", 1, 98.0f, 27.0f);
        // Assigning replaces whatever the list held after creation, so the minion sees the enemy
        // hero and just what the case adds.
        Ai(minion).nearbyEnemyUnits = ListOf({enemyHero});
        if (c.enemyTowerNear)
            Ai(minion).nearbyEnemyUnits.PushBack(tower);
        if (c.enemyMinionNear)
            Ai(minion).nearbyEnemyUnits.PushBack(enemyMinion);
        Hit(c.victimIsHero ? hero : fellow, enemyHero, c.source);
        EXPECT_EQ(Ai(minion).State() == UnitAiState::AttackingAggroTarget, c.aggro);
        EXPECT_EQ(Ai(minion).priorityAutoAttackTarget == enemyHero, c.aggro);
        // All four go down to no hit points before the next case puts new units on the same spots;
        // otherwise live ones from earlier cases would still be standing there.
        for (Entity* each : {minion, fellow, tower, enemyMinion})
            RunAsSimulation(world, [&] { each->IUnit()->damage.SetCurrentHitPoints(0.0f, true); });
    }
}

// Distance is judged from the tower to the hurt hero, not to the dealer: the enemy hero stays 15
// from the tower's centre in both cases, and the tower still attacks it in the second.
TEST_F(UnitAiAggroTest, ATowerTurnsOnAHeroHurtingAnAllyHeroWithinFiveOfIt)
{
    Entity* tower = CreateUnit("Tower_Highmoor", 0, 95.0f, 25.0f);
    // Both radii are added to the wanted gap, because the limit of 5 lies between the edges of the
    // two circles and not between their centres.
    const float towerRadius = tower->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    const float heroRadius = hero->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    struct Case
    {
        const char* name;
        float gap;
        DamageSourceType source;
        bool aggro;
    };
    // The case without aggro has to come first: the tower keeps its state from case to case and
    // the recorder is not cleared. Unlike a wave minion, the tower also answers a SpecialAbility.
    const Case cases[] = {
        {"beyond 5", 5.5f, DamageSourceType::AttackAbility, false},
        {"within 5, an ability", 4.5f, DamageSourceType::SpecialAbility, true},
    };
    MoveTo(enemyHero, 95.0f, 40.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MoveTo(hero, 95.0f, 25.0f + towerRadius + heroRadius + c.gap);
        Hit(hero, enemyHero, c.source);
        EXPECT_EQ(AttacksOn(enemyHero), c.aggro ? 1 : 0);
        EXPECT_EQ(Ai(tower).State() == UnitAiState::AttackingAggroTarget, c.aggro);
    }
    // The second case has just given the attack, so it is the last order recorded.
    const OrderParams& attack = recorder.orders.back();
    EXPECT_EQ(attack.sourceType, OrderSourceType::UnitAi);
    EXPECT_FALSE(attack.canMoveToGetInCastingRange) << "a tower does not walk";

    // Already on its aggro target, a tower does not order again; a minion hurt nearby does not
    // rouse it at all.
    Hit(hero, enemyHero, DamageSourceType::AttackAbility);
    // The total is still the 1 from the second case, so this third hit added no order.
    EXPECT_EQ(AttacksOn(enemyHero), 1);
}

TEST_F(UnitAiAggroTest, AMinionShedsItsAggroAfterAWhileAndATowerKeepsIt)
{
    // Real orders here: the tower keeps its target while its attack order runs.
    SetUnitCommandOrders(nullptr);
    SetUnitOrderStops(nullptr);
    const float nearTower = g_worldConst->unit.waveMinionNearTowerAggroRange;
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 95.0f, 27.0f);
    // About 2.2 from the hero at (95, 24) centre to centre, well within the tower's 5, so one hit
    // on the hero rouses minion and tower together.
    Entity* tower = CreateUnit("Tower_Highmoor", 0, 93.0f, 25.0f);
    Entity* enemyTower = CreateUnit("Tower_Highmoor", 1, 95.0f, 27.0f + nearTower);
    MoveTo(hero, 95.0f, 24.0f);
    MoveTo(enemyHero, 96.0f, 22.0f);
    Ai(minion).nearbyEnemyUnits = ListOf({enemyHero, enemyTower});
    Hit(hero, enemyHero, DamageSourceType::AttackAbility);
    for (Entity* unit : {minion, tower})
        EXPECT_EQ(Ai(unit).State(), UnitAiState::AttackingAggroTarget);
    // Kept to show later that a new provocation renews the stamp and does not merely restore the
    // state.
    const float aggroTime = Ai(minion).lastAggroTimeDueToAttackDamage;
    EXPECT_EQ(aggroTime, world.GetTimeSeconds());

    // Jumps the clock without simulating the ticks between, at 100 ticks to the second, then
    // updates each unit once. Orders go before the AI, so the AI decides on orders that have
    // already seen the new time.
    const auto runAi = [&](float seconds) {
        world.SetTick(world.GetTick() + static_cast<int32_t>(seconds * 100.0f));
        RunAsSimulation(world, [&] {
            for (Entity* unit : {minion, tower})
            {
                unit->IUnit()->orders.UpdateOrders();
                Ai(unit).Update();
            }
        });
    };
    // Half a second past the limit, so the aggro is clearly overdue at the single update that
    // follows.
    runAi(g_worldConst->unit.waveMinionShedAggroTime + 0.5f);
    EXPECT_NE(Ai(minion).State(), UnitAiState::AttackingAggroTarget) << "shed while the hero is still about";
    EXPECT_EQ(Ai(tower).State(), UnitAiState::AttackingAggroTarget);

    // The next provoking hit takes it up again.
    Hit(hero, enemyHero, DamageSourceType::AttackAbility);
    EXPECT_EQ(Ai(minion).State(), UnitAiState::AttackingAggroTarget);
    EXPECT_GT(Ai(minion).lastAggroTimeDueToAttackDamage, aggroTime);
}

TEST_F(UnitAiAggroTest, ACreepWithoutACampTakesDamageAsItsAggroAndHoldsAGrudgeOnce)
{
    Entity* creep = CreateUnit("Creep_Bogwolf", -1, 95.0f, 25.0f);
    MoveTo(enemyHero, 97.0f, 25.0f);
    // With no camp to set a condition, the creep must answer to damage taken and not to mere
    // nearness.
    EXPECT_TRUE(Ai(creep).IsCreepAggroCondition(UnitCreepCampAggroCondition::OnDamageTaken));
    EXPECT_FALSE(Ai(creep).IsCreepAggroCondition(UnitCreepCampAggroCondition::OnNearbyOrDamagingTarget));
    Hit(creep, enemyHero, DamageSourceType::SpecialAbility);
    // A second hit of another source from the same team must not add a second entry, hence the
    // count of 1 below.
    Hit(creep, enemyHero, DamageSourceType::AttackAbility);
    EXPECT_EQ(creep->IUnit()->creep.AggroTeams().Count(), 1);
    EXPECT_TRUE(creep->IUnit()->creep.HasAggroTeam(1));
    EXPECT_FALSE(recorder.orders.empty()) << "it attacks or walks at the dealer";

    // Damage from a side alone rouses it against that side.
    Hit(creep, nullptr, DamageSourceType::NeutralBuff);
    EXPECT_TRUE(creep->IUnit()->creep.HasAggroTeam(1));
    // Calls the AI directly because Hit would pass team 1 for a null dealer. Team 1 is already on
    // the list, so only a hit from team 0 can show a new side being added.
    RunAsSimulation(world, [&] { Ai(creep).OnDamaged(nullptr, 0, DamageSourceType::Item); });
    EXPECT_TRUE(creep->IUnit()->creep.HasAggroTeam(0));
}

// Both worlds go through the same creations, moves and hits in the same order, and are then ticked
// side by side and compared.
TEST_F(UnitAiAggroTest, TwoWorldsGivenTheSameHitsStayEqual)
{
    SetUnitCommandOrders(nullptr);
    SetUnitOrderStops(nullptr);
    StartMatch(other);
    const Entity* otherPlayers[] = {AddHeroPlayer(other, 3, 0), AddHeroPlayer(other, 4, 1)};
    // Seat 0 holds the player of team 0 and seat 1 that of team 1 in both arrays, so the loop
    // below can treat the worlds alike.
    const Entity* players[] = {player, enemyPlayer};
    const float nearTower = g_worldConst->unit.waveMinionNearTowerAggroRange;
    for (World* each : {&world, &other})
    {
        const Entity* const* seats = each == &world ? players : otherPlayers;
        Entity* ownHero = seats[0]->IPlayer()->avatar.Hero();
        Entity* dealer = seats[1]->IPlayer()->avatar.Hero();
        Entity* minion = CreateUnit(*each, "Minion_Fenguard", 0, 95.0f, 27.0f);
        CreateUnit(*each, "Tower_Highmoor", 0, 93.0f, 25.0f);
        Entity* enemyTower = CreateUnit(*each, "Tower_Highmoor", 1, 95.0f, 27.0f + nearTower);
        Entity* creep = CreateUnit(*each, "Creep_Bogwolf", -1, 99.0f, 23.0f);
        RunAsSimulation(*each, [&] {
            ownHero->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(95.0f, 0.0f, 24.0f)));
            dealer->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(97.0f, 0.0f, 23.0f)));
            minion->IUnit()->ai.nearbyEnemyUnits = ListOf({dealer, enemyTower});
            ownHero->IUnit()->ai.OnDamaged(dealer, 1, DamageSourceType::AttackAbility);
            creep->IUnit()->ai.OnDamaged(dealer, 1, DamageSourceType::AttackAbility);
        });
        // Makes sure the hit took effect in each world; otherwise the comparison below could pass
        // on units that never reacted.
        EXPECT_EQ(minion->IUnit()->ai.State(), UnitAiState::AttackingAggroTarget);
    }
    // 300 ticks are 3 seconds of world time. The assertion ends the test at the first tick that
    // fails, which is the one worth looking at.
    for (int32_t tick = 0; tick < 300; ++tick)
    {
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
}

TEST_F(UnitAiAggroTest, AFleeingQuestCreepRunsAwayAndLaterHitsOnlyExtendTheRun)
{
    Entity* creep = CreateUnit("Creep_Bogwolf", -1, 95.0f, 25.0f);
    // A reference into the definition, so the changes below reach the creep that already exists,
    // and would outlast the test if not undone.
    UnitAiDef& def = creep->IUnit()->Def()->ai;
    const UnitAiDef saved = def;
    def.aiType = UnitAiType::QuestCreep;
    def.questCreepRunFromDamage = true;
    def.questCreepRunTime = 2.0f;
    // Restores from its destructor, so a failed ASSERT, which returns from the test early, still
    // puts the definition back. The saved copy is declared first and therefore outlives this
    // object, which only refers to it.
    struct Restore
    {
        UnitAiDef& def;
        const UnitAiDef& saved;
        ~Restore() { def = saved; }
    } restore{def, saved};

    // The dealer stands right on the creep: the creep runs the way it faces.
    MoveTo(enemyHero, 95.0f, 25.0f);
    Hit(creep, enemyHero, DamageSourceType::AttackAbility);
    ASSERT_EQ(recorder.orders.size(), 1u);
    const Vector3 facing = creep->IUnit()->basis.Basis().rotation.GetRow(2);
    // For MoveInDirection the target position holds a direction, not a point on the map, which is
    // why it is compared with the facing row of the rotation.
    const Vector3& run = recorder.orders[0].targetPosition;
    EXPECT_EQ(recorder.orders[0].moveType, UnitMovePhysicsMoveType::MoveInDirection);
    EXPECT_NEAR(run.x, facing.x, 1e-4f);
    EXPECT_NEAR(run.z, facing.z, 1e-4f);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::RunningFromDamage);
    EXPECT_EQ(Ai(creep).nextStopRunningTime, world.GetTimeSeconds() + 2.0f);

    // 100 ticks are 1 second, half of the 2 second run, so the second hit lands while the creep is
    // still fleeing.
    world.SetTick(world.GetTick() + 100);
    // The dealer now stands 3 to one side, which would give another direction to flee in; the run
    // must keep its first order all the same.
    MoveTo(enemyHero, 92.0f, 25.0f);
    Hit(creep, enemyHero, DamageSourceType::AttackAbility);
    EXPECT_EQ(recorder.orders.size(), 1u) << "no second flight";
    // The end is counted from the latest hit: 1 second on, it lies 1 second later than the first
    // hit had set it.
    EXPECT_EQ(Ai(creep).nextStopRunningTime, world.GetTimeSeconds() + 2.0f);
}

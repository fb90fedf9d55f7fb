// The shipped abilities that move, throw and summon, used by heroes in a skirmish on the shipped
// map: the recall, Sedgeborn's dash and seed shot (whose seed knocks the enemy it hits back) and
// Marrowind's leap and thrall. Every use runs in two worlds that must stay equal tick by tick.
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Script/WorldScript.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Sedgeborn for player 0 on team 0 and Marrowind for player 1 on team 1, in the skirmish of both
// worlds.
class ShippedActionAbilitiesTest : public HighmoorMatch
{
protected:
    // The base starts the first world and the body the second on the same map. Both then get the
    // same players in the same order, since Run compares checksums and any difference in the setup
    // would show as a failure of the ability under test.
    ShippedActionAbilitiesTest()
        : HighmoorMatch("Highmoor_Skirmish")
    {
        StartMatch(other, "Highmoor_Skirmish");
        for (World* each : {&world, &other})
        {
            AddHeroPlayer(*each, 0, 0, "Hero_Sedgeborn");
            AddHeroPlayer(*each, 1, 1, "Hero_Marrowind");
            // The seats the heroes took are fresh ones; the player passes read their difficulty.
            for (int32_t seat : {0, 1})
                each->GetPlayerSlots().Slot(seat)._coreState._playerAiDifficulty = PlayerAiDifficulty::Hard;
        }
    }

    // Takes the world as an argument so that code run in both worlds finds each one's own hero. An
    // entity of one world must not be used in the other.
    static Entity* Hero(World& target, int32_t playerIndex)
    {
        return target.Entities().FindPlayerAtIndex(playerIndex)->IPlayer()->avatar.Hero();
    }

    // The hero's ability of that definition, learned to its first level.
    static IAbility& Learned(World& target, int32_t playerIndex, const char* name)
    {
        IUnit& hero = *Hero(target, playerIndex)->IUnit();
        Entity* found = nullptr;
        for (int32_t i = 0; i < hero.abilities.AbilityCount(); ++i)
        {
            // Made a std::string so that the characters are compared and not two pointers.
            if (std::string(hero.abilities.AbilityAt(i)->Def()->entityDefId.GetName()) == name)
                found = hero.abilities.AbilityAt(i);
        }
        EXPECT_NE(found, nullptr) << name;
        IAbility& ability = *found->IAbility();
        // An ability already learned is returned as it is, so asking for it again does not raise
        // it to a second level.
        if (ability.Level() < 0)
        {
            OutputCapture quiet;
            // Makes sure there is a point for the increase below, adding none if the hero has one.
            // What this reports stays in the local capture.
            while (hero.experience.UnspentAbilityPoints() < 1)
                hero.experience.RefundAbilityPoint();
            RunAsSimulation(target, [&] { ability.IncreaseLevel(); });
        }
        return ability;
    }

    static void Place(Entity* unit, float x, float z)
    {
        World& target = *unit->World();
        // A copy of the current basis, of which only the position is replaced, so the unit keeps
        // the way it faces.
        Basis basis = unit->IUnit()->basis.Basis();
        // The height comes from the ground at x and z, so callers give only the two flat
        // coordinates.
        basis.position = target.GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z);
        RunAsSimulation(target, [&] { unit->IUnit()->basis.TeleportTo(basis); });
    }

    // In both worlds: the code, then ticks until done holds in the first world or the limit passes,
    // the two worlds' full checksums equal after every tick.
    testing::AssertionResult Run(const std::function<void(World&)>& code, const std::function<bool()>& done,
                                 int32_t limit)
    {
        // The code gets each world in turn, but done is asked about the first world only; the
        // equal checksums are what vouch for the second.
        return RunTwinWorlds(world, other, code, done, limit);
    }

    static float GroundDistance(const Vector3& a, const Vector3& b)
    {
        // Leaves out the height, because the tests write their points with y = 0 while units stand
        // on the terrain. From (95, 0, 25) to (95, 7, 30) the result is 5, whatever the 7.
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
    }
    static const Vector3& PositionOf(const Entity* unit) { return unit->IUnit()->basis.Basis().position; }
};

TEST_F(ShippedActionAbilitiesTest, TheRecallTakesTheHeroBackToItsSpawnPointAfterItsChannel)
{
    Entity* hero = Hero(world, 0);
    ASSERT_NE(hero->IUnit()->abilities.RecallAbility(), nullptr);
    EXPECT_EQ(hero->IUnit()->abilities.RecallAbility()->IAbility()->Def()->context, AbilityContext::Recall);
    const Vector3 spawn = world.GetScript()->PlayerSpawnLocation(0).position;
    OutputCapture capture;
    ASSERT_TRUE(Run(
        [&](World& target) {
            Entity* each = Hero(target, 0);
            // Moved away from the spawn point first; a hero still standing there would pass the
            // distance check without any recall.
            Place(each, 95.0f, 25.0f);
            IAbility& recall = *each->IUnit()->abilities.RecallAbility()->IAbility();
            ASSERT_TRUE(recall.CanUseAbility());
            RunAsSimulation(target, [&] { recall.StartUse(nullptr, Vector3()); });
        },
        [&] { return !hero->IUnit()->abilities.RecallAbility()->IAbility()->IsUsingAbility(); }, 400));
    // Units near the spawn point may nudge the hero once it stands there.
    EXPECT_LT(GroundDistance(PositionOf(hero), spawn), 2.0f);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ShippedActionAbilitiesTest, TheDashAndTheLeapEndAtTheirTargetPoints)
{
    struct Case
    {
        int32_t playerIndex;
        const char* ability;
    };
    const Case cases[] = {{0, "Ability_Sedgeborn_Dash"}, {1, "Ability_Marrowind_Leap"}};
    // Five units from where each hero is placed, along z. Both cases run in the same worlds, so
    // the leap goes to the point where the dash has just ended.
    const Vector3 target(95.0f, 0.0f, 30.0f);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.ability);
        Entity* hero = Hero(world, each.playerIndex);
        OutputCapture capture;
        // Remembers that the hero has left its starting place at some tick, even though done is
        // asked anew each time.
        bool moved = false;
        ASSERT_TRUE(Run(
            [&](World& into) {
                Entity* mover = Hero(into, each.playerIndex);
                Place(mover, 95.0f, 25.0f);
                IAbility& ability = Learned(into, each.playerIndex, each.ability);
                ASSERT_TRUE(ability.CanUseAbility());
                RunAsSimulation(into, [&] { ability.StartUse(nullptr, target); });
            },
            [&] {
                // Without this, done could hold before the move begins, as the event physics are
                // not active then either. Only after more than 0.5 units of travel does their end
                // count as the end of the move.
                moved = moved || GroundDistance(PositionOf(hero), Vector3(95.0f, 0.0f, 25.0f)) > 0.5f;
                return moved && !hero->IUnit()->eventPhysics.IsActive();
            },
            300));
        EXPECT_TRUE(moved);
        EXPECT_LT(GroundDistance(PositionOf(hero), target), 0.5f);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }
}

TEST_F(ShippedActionAbilitiesTest, TheSeedHitsTheFirstEnemyOnItsLineDamagesItAndKnocksItBack)
{
    Entity* minion = nullptr;
    Entity* minions[2] = {};
    // The second world gets the same minion only so that the two stay equal; the checks below look
    // at the first.
    for (int32_t i = 0; i < 2; ++i)
        minions[i] = CreateUnit(i == 0 ? world : other, "Minion_Fenguard", 1, 95.0f, 29.0f);
    minion = minions[0];
    const float full = minion->IUnit()->damage.CurrentHitPoints();
    // A copy on purpose: PositionOf returns a reference into the unit, which would follow the
    // minion as it is pushed.
    const Vector3 before = PositionOf(minion);
    Entity* hero = Hero(world, 0);
    OutputCapture capture;
    // Waits for the damage and for the end of the push. The hit points alone could drop while the
    // minion is still being moved, and its position would be read too early.
    ASSERT_TRUE(Run(
        [&](World& target) {
            Entity* each = Hero(target, 0);
            Place(each, 95.0f, 25.0f);
            IAbility& shot = Learned(target, 0, "Ability_Sedgeborn_SeedShot");
            ASSERT_TRUE(shot.CanUseAbility());
            // Aimed at z = 34, past the minion at 29, so the seed meets it on the way and not at
            // the aimed point.
            RunAsSimulation(target, [&] { shot.StartUse(nullptr, Vector3(95.0f, 0.0f, 34.0f)); });
        },
        [&] { return minion->IUnit()->damage.CurrentHitPoints() < full && !minion->IUnit()->eventPhysics.IsActive(); },
        300));
    EXPECT_LT(minion->IUnit()->damage.CurrentHitPoints(), full);
    // Pushed on along the seed's line, away from the hero.
    EXPECT_GT(PositionOf(minion).z, before.z + 1.0f);
    EXPECT_GT(GroundDistance(PositionOf(minion), PositionOf(hero)), GroundDistance(before, PositionOf(hero)) + 1.0f);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ShippedActionAbilitiesTest, TheSeedPassesItsOwnSideAndEndsAtItsRange)
{
    // A friendly minion on the line takes nothing; the seed flies to its range and is gone.
    Entity* friendly = nullptr;
    // Three units ahead of the hero, on the line and on its team 0, in both worlds alike.
    for (World* each : {&world, &other})
    {
        Entity* created = CreateUnit(*each, "Minion_Fenguard", 0, 95.0f, 28.0f);
        if (each == &world)
            friendly = created;
    }
    const float full = friendly->IUnit()->damage.CurrentHitPoints();
    // A seed is itself a unit, so it is found by its definition among the first world's units. One
    // that is dead but still in the list is not counted.
    const auto Seeds = [this] {
        int32_t count = 0;
        const EntityList& units = world.Entities().EntitiesOfType(EntityType::Unit);
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if (std::string((*i)->Def()->entityDefId.GetName()) == "Projectile_Sedgeborn_Seed" &&
                !(*i)->IUnit()->death.IsDead())
                ++count;
        }
        return count;
    };
    OutputCapture capture;
    // The count is 0 before the shot as well as after the flight, so the test has to remember
    // having seen a seed.
    bool flew = false;
    ASSERT_TRUE(Run(
        [&](World& target) {
            Place(Hero(target, 0), 95.0f, 25.0f);
            IAbility& shot = Learned(target, 0, "Ability_Sedgeborn_SeedShot");
            // Aimed 35 units from the hero, well past the friendly minion at 3.
            RunAsSimulation(target, [&] { shot.StartUse(nullptr, Vector3(95.0f, 0.0f, 60.0f)); });
        },
        [&] {
            flew = flew || Seeds() == 1;
            return flew && Seeds() == 0;
        },
        300));
    EXPECT_TRUE(flew);
    EXPECT_EQ(Seeds(), 0);
    // Compared exactly: even the smallest loss would mean the seed had touched its own side.
    EXPECT_EQ(friendly->IUnit()->damage.CurrentHitPoints(), full);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ShippedActionAbilitiesTest, TheThrallIsAPetAndAMinionOfItsHerosPlayerUntilItGoes)
{
    Entity* player = world.Entities().FindPlayerAtIndex(1);
    OutputCapture capture;
    ASSERT_TRUE(Run(
        [&](World& target) {
            Place(Hero(target, 1), 95.0f, 25.0f);
            IAbility& raise = Learned(target, 1, "Ability_Marrowind_RaiseThrall");
            ASSERT_TRUE(raise.CanUseAbility());
            RunAsSimulation(target, [&] { raise.StartUse(nullptr, Vector3()); });
        },
        [&] { return player->IPlayer()->pets.Units().Count() > 0; }, 100));
    // Exactly one, and fatal, since the next line reads the first of the list.
    ASSERT_EQ(player->IPlayer()->pets.Units().Count(), 1);
    const Entity* thrall = *player->IPlayer()->pets.Units().Begin();
    EXPECT_STREQ(thrall->Def()->entityDefId.GetName(), "Pet_Marrowind_Thrall");
    EXPECT_EQ(thrall->IUnit()->ownership.PlayerIndex(), 1);
    EXPECT_EQ(thrall->IUnit()->ownership.TeamIndex(), 1);
    EXPECT_LT(GroundDistance(PositionOf(thrall), PositionOf(Hero(world, 1))), 2.5f);
    // A reference to the player's live list, so the second run below sees the thrall leave it.
    const EntityList& minions = player->IPlayer()->units.Minions();
    EXPECT_EQ(minions.Count(), 1);
    // The cast is there only because Contains takes a non-const pointer; the thrall is not changed
    // through it.
    EXPECT_TRUE(minions.Contains(const_cast<Entity*>(thrall)));

    // Its death and release take it from the list in both worlds alike.
    ASSERT_TRUE(Run(
        [&](World& target) {
            // Each world's thrall is found through its own player. The pointer from above belongs
            // to the first world and would be wrong in the second.
            Entity* each = *target.Entities().FindPlayerAtIndex(1)->IPlayer()->units.Minions().Begin();
            // Death alone does not end the wait, which goes on until the unit is off the list;
            // hence the longer limit of 1500 ticks. Afterwards only the list is looked at, not the
            // thrall's pointer, as the entity may be gone.
            RunAsSimulation(target, [&] { each->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
        },
        [&] { return minions.Count() == 0; }, 1500));
    EXPECT_EQ(minions.Count(), 0);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
} // namespace

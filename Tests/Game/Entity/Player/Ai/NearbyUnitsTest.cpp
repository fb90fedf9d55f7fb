// The hero bot's picture of its hero's surroundings, sorted from the hero's unit-AI lists on the
// shipped map: the hero of team 0 stands in the open field at (60, 40).
#include "Game/Entity/Player/Ai/NearbyUnits.h"

#include "Core/Math/Basis.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldPhysics.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace
{
using Units = std::vector<Entity*>;

// Copies in iteration order, so the comparisons below check order as well as membership: {hero,
// friendHero} does not equal {friendHero, hero}.
Units ToUnits(const EntityList& list)
{
    Units units;
    for (auto i = list.Begin(); i != list.End(); ++i)
        units.push_back(*i);
    return units;
}

class NearbyUnitsTest : public HighmoorMatch
{
protected:
    NearbyUnitsTest()
        : HighmoorMatch("Highmoor_Skirmish")
        , player(AddHeroPlayer(world, 0, 0))
        , hero(player->IPlayer()->avatar.Hero())
    {
        MoveTo(hero, 60.0f, 40.0f);
    }

    // Replaces the whole basis, not just the position: the unit ends up with a default-constructed
    // Matrix33 and at height 0.
    void MoveTo(Entity* unit, float x, float z)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(x, 0.0f, z))); });
    }

    // Seen by team 0 where it stands now.
    void Sight(Entity* unit)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->detect.SetDetected(0, true); });
    }

    // Only the hit points go to zero; the entity is not released here, so a test can still put its
    // pointer into the nearby lists.
    void Kill(Entity* unit)
    {
        RunAsSimulation(world, [&] { unit->IUnit()->damage.SetCurrentHitPoints(0.0f, true); });
    }

    // unit's current order: an attack on the hero.
    void AttackHero(Entity* unit)
    {
        // The order is issued and the order list updated in one simulation step, so the attack is
        // already current when the check below reads it. A failing ASSERT_EQ leaves only this
        // helper; the calling test carries on.
        RunAsSimulation(world, [&] {
            AiHelper::AttackUnit(*unit, hero);
            unit->IUnit()->orders.UpdateOrders();
        });
        ASSERT_EQ(unit->IUnit()->orders.CurrentOrderTargetEntity(), hero);
    }

    // Writes by hand the two unit-AI lists that NearbyUnits::Update sorts, so a test decides which
    // units are candidates. Both lists are cleared first: a second call replaces the earlier
    // candidates instead of adding to them.
    void SetNearby(std::initializer_list<Entity*> friends, std::initializer_list<Entity*> enemies)
    {
        UnitAi& ai = hero->IUnit()->ai;
        ai.nearbyFriendlyUnits.Clear();
        for (Entity* each : friends)
            ai.nearbyFriendlyUnits.PushBack(each);
        ai.nearbyEnemyUnits.Clear();
        for (Entity* each : enemies)
            ai.nearbyEnemyUnits.PushBack(each);
    }

    // Members are initialized in declaration order and hero's initializer reads player, so player
    // has to stay declared before hero.
    Entity* player;
    Entity* hero;
    NearbyUnits nearby;
};
} // namespace

TEST_F(NearbyUnitsTest, EachLivingUnitGoesToTheListsOfItsKindAndSide)
{
    Entity* friendHero = CreateUnit("Hero_Sedgeborn", 0, 62.0f, 40.0f);
    Entity* friendMinion = CreateUnit("Minion_Fenguard", 0, 58.0f, 40.0f);
    Entity* friendTower = CreateUnit("Tower_Highmoor", 0, 55.0f, 35.0f);
    Entity* deadFriend = CreateUnit("Minion_Fenguard", 0, 58.0f, 42.0f);
    Entity* seenHero = CreateUnit("Hero_Sedgeborn", 1, 64.0f, 44.0f);
    // Deep in team 1's half, out of team 0's sight.
    Entity* unseenHero = CreateUnit("Hero_Marrowind", 1, 110.0f, 100.0f);
    Entity* enemyMinion = CreateUnit("Minion_Reedslinger", 1, 64.0f, 40.0f);
    Entity* enemyTower = CreateUnit("Tower_Highmoor", 1, 70.0f, 45.0f);
    Entity* deadEnemy = CreateUnit("Minion_Fenguard", 1, 64.0f, 38.0f);
    Sight(seenHero);
    Kill(deadFriend);
    Kill(deadEnemy);
    // Five candidates a side. One on each side is dead and one enemy hero is unseen, and none of
    // those three may turn up in a list.
    SetNearby({hero, friendHero, friendMinion, friendTower, deadFriend},
              {seenHero, unseenHero, enemyMinion, enemyTower, deadEnemy});

    RunAsSimulation(world, [&] { nearby.Update(*hero); });
    EXPECT_EQ(ToUnits(nearby.friendlyHeroes), (Units{hero, friendHero})) << "the hero is among its own nearby units";
    // friendTower was a candidate too, yet it is expected in neither friendly list; only enemy
    // towers have a list of their own.
    EXPECT_EQ(ToUnits(nearby.friendlyNonHeroes), Units{friendMinion});
    EXPECT_EQ(ToUnits(nearby.enemyHeroes), Units{seenHero});
    EXPECT_EQ(ToUnits(nearby.enemyMinions), Units{enemyMinion});
    EXPECT_EQ(ToUnits(nearby.enemyTowers), Units{enemyTower});
    // No enemy was given an order against the hero, so being near and seen does not make a unit an
    // attacker.
    EXPECT_TRUE(nearby.attackers.IsEmpty());

    // A refill starts afresh.
    SetNearby({hero}, {});
    RunAsSimulation(world, [&] { nearby.Update(*hero); });
    EXPECT_EQ(ToUnits(nearby.friendlyHeroes), Units{hero});
    for (const EntityList* list :
         {&nearby.friendlyNonHeroes, &nearby.enemyHeroes, &nearby.enemyMinions, &nearby.enemyTowers, &nearby.attackers})
        EXPECT_TRUE(list->IsEmpty());
}

TEST_F(NearbyUnitsTest, AnAttackerAimsAtTheHeroIsSeenAndHasItInReach)
{
    // The melee minion's reach is its attack range plus 2, at least 3.
    struct Case
    {
        const char* name;
        // Distance left between the two bounding radii, not between the centres.
        float gap;
        bool attacks;
        bool seen;
        bool isAttacker;
    };
    const Case cases[] = {
        {"close, attacking, seen", 1.0f, true, true, true},
        {"close, attacking, unseen", 1.0f, true, false, false},
        {"close, seen, idle", 1.0f, false, true, false},
        {"far, attacking, seen", 12.0f, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Created far off first, because the spot beside the hero depends on the minion's own
        // bounding radius, which can be read only once it exists.
        Entity* minion = CreateUnit("Minion_Fenguard", 1, 100.0f, 100.0f);
        // Centre distance that leaves exactly gap between the two units. With radii of 0.5 and
        // 0.75 and a gap of 1, the centres would be 2.25 apart.
        const float reach = hero->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction) +
                            minion->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction) + c.gap;
        MoveTo(minion, 60.0f + reach, 40.0f);
        if (c.attacks)
            AttackHero(minion);
        if (c.seen)
            Sight(minion);
        SetNearby({hero}, {minion});
        RunAsSimulation(world, [&] { nearby.Update(*hero); });
        EXPECT_EQ(ToUnits(nearby.attackers), c.isAttacker ? Units{minion} : Units{});
        // Whatever its order, the minion is one of the enemy's minions.
        EXPECT_EQ(ToUnits(nearby.enemyMinions), Units{minion});
        // Each case makes its own minion, so the last one must not stay alive beside the hero
        // while the next case runs.
        Kill(minion);
    }
}

TEST_F(NearbyUnitsTest, AForgottenUnitLeavesEveryListAndTheChecksum)
{
    Entity* enemyMinion = CreateUnit("Minion_Fenguard", 1, 62.0f, 40.0f);
    SetNearby({hero}, {enemyMinion});
    RunAsSimulation(world, [&] { nearby.Update(*hero); });
    ASSERT_EQ(ToUnits(nearby.enemyMinions), Units{enemyMinion});
    // Starts from 0 on each call, so two results can be compared directly. With ids 7 for the hero
    // and 12 for the minion the sum is 19, the empty lists adding nothing.
    const auto checksum = [&] {
        int32_t sum = 0;
        nearby.GetChecksum(sum);
        return sum;
    };
    // Each list's first term is 0 + 1 x id.
    EXPECT_EQ(checksum(), hero->GetId() + enemyMinion->GetId());
    // Forget works on the sorted lists without another Update. The checksum drops by exactly the
    // minion's id, which shows that the hero's entry was left alone.
    nearby.Forget(enemyMinion);
    EXPECT_EQ(checksum(), hero->GetId());
    nearby.Forget(hero);
    EXPECT_TRUE(nearby.enemyMinions.IsEmpty());
    EXPECT_TRUE(nearby.friendlyHeroes.IsEmpty());
}

/*
 * Exercises a watcher that lists the entities of one item definition and one unit definition,
 * calling its creation hooks by hand. The fixture supplies the world, the hero that holds created
 * items, and one watcher; the tests then check which entities are listed, what the checksum
 * covers, and what clearing does. A watcher has to be empty when it is destroyed, so any test or
 * fixture that leaves entities listed must empty the lists first.
 */
#include "Game/Entity/Quest/QuestItemUnitWatcher.h"

#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A world with a hero player at seat 2 on team 0, and a watcher of the relic shard as item and as
// the unit it drops as.
class QuestItemUnitWatcherTest : public QuestWorlds
{
protected:
    // The base class is built before the watcher member, so the definitions exist by the time
    // Named looks them up.
    QuestItemUnitWatcherTest()
        : QuestWorlds(1,
                      QuestEntityText("Quest_Open", "Necromancer", 0, -1, 0.0f) +
                          EmptyTypeRecord<NecromancerQuestDef>("necromancerQuestDef"),
                      {"Quest_Open"})
        , watcher(Named("Item_RelicShard"), Named("Pickup_RelicShard"))
    {
        player = AddHeroPlayer(world, 2, 0);
    }

    // Empties the lists directly instead of calling watcher.Clear(), which would also end the
    // units. Without this, the watcher's destructor would report both lists as not empty.
    ~QuestItemUnitWatcherTest() override
    {
        watcher.items.Clear();
        watcher.units.Clear();
    }

    // Needs the player from the constructor, because the item goes into a free slot of that
    // player's inventory.
    Entity* CreateItem(const char* name)
    {
        Entity* proxyItem = Named(name).GetProxyItem();
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateItem(proxyItem, player, player->IPlayer()->items.FindFreeSlot(proxyItem), 0);
    }

    Entity* CreateUnit(const char* name)
    {
        CreateUnitParams params(Named(name).GetProxyUnit(), Vector3(), Matrix33());
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(params);
    }

    Entity* player = nullptr;
    QuestItemUnitWatcher watcher;
};
} // namespace

TEST_F(QuestItemUnitWatcherTest, ListsOnlyItsOwnDefinitionsAndReportsOneListedTwice)
{
    Entity* shard = CreateItem("Item_RelicShard");
    Entity* dropped = CreateUnit("Pickup_RelicShard");
    Entity* wolf = CreateUnit("Creep_Bogwolf");
    ASSERT_TRUE(shard != nullptr && dropped != nullptr && wolf != nullptr);
    // Both hooks receive all three entities, so the counts of one show that the item hook ignores
    // units, the unit hook ignores items, and the wolf matches neither definition.
    for (Entity* each : {shard, dropped, wolf})
    {
        watcher.OnItemCreated(*each);
        watcher.OnUnitCreated(*each);
    }
    EXPECT_EQ(watcher.items.Count(), 1);
    EXPECT_EQ(watcher.items.First(), shard);
    EXPECT_EQ(watcher.units.Count(), 1);
    EXPECT_EQ(watcher.units.First(), dropped);
    OutputCapture capture;
    watcher.OnItemCreated(*shard);
    EXPECT_EQ(capture.Asserts(), Strings{"!Contains(data)"});
}

TEST_F(QuestItemUnitWatcherTest, ItsChecksumSumsTheDefinitionsAndTheListedEntities)
{
    int32_t empty = 0;
    watcher.GetChecksum(empty);
    EXPECT_EQ(empty, Named("Item_RelicShard").ResolvedIndex(true) + Named("Pickup_RelicShard").ResolvedIndex(true));
    Entity* dropped = CreateUnit("Pickup_RelicShard");
    watcher.OnUnitCreated(*dropped);
    int32_t withCreep = 0;
    watcher.GetChecksum(withCreep);
    EXPECT_NE(withCreep, empty);
    // A second watcher with the same definitions and the same listed unit must reach the same sum,
    // so the checksum depends on content and not on the watcher object.
    QuestItemUnitWatcher same(Named("Item_RelicShard"), Named("Pickup_RelicShard"));
    same.OnUnitCreated(*dropped);
    int32_t sameChecksum = 0;
    same.GetChecksum(sameChecksum);
    EXPECT_EQ(sameChecksum, withCreep);
    // This local watcher still lists the unit and would report it on destruction.
    same.units.Clear();
}

TEST_F(QuestItemUnitWatcherTest, ClearReleasesTheItemsAndEndsTheUnits)
{
    Entity* shard = CreateItem("Item_RelicShard");
    Entity* dropped = CreateUnit("Pickup_RelicShard");
    watcher.OnItemCreated(*shard);
    watcher.OnUnitCreated(*dropped);
    ASSERT_FALSE(watcher.IsEmpty());
    {
        // Clearing removes an item and ends a unit, both changes to the simulation, so it runs
        // inside the scope.
        World::RandModifiableScope simulating(world);
        watcher.Clear();
    }
    EXPECT_TRUE(watcher.IsEmpty());
    EXPECT_EQ(player->IPlayer()->items.FindItem(Named("Item_RelicShard").GetProxyItem()), nullptr);
    EXPECT_TRUE(dropped->IUnit()->death.IsDead());
    // The death type tells a unit ended by the watcher from one that was killed.
    EXPECT_EQ(dropped->IUnit()->death.GetDeathType(), DeathType::LifetimeExpired);
}

TEST_F(QuestItemUnitWatcherTest, AWatcherDestroyedWhileListingIsReported)
{
    Entity* shard = CreateItem("Item_RelicShard");
    Entity* dropped = CreateUnit("Pickup_RelicShard");
    OutputCapture capture;
    {
        // The inner block makes the destructor run while the capture is still recording.
        QuestItemUnitWatcher listing(Named("Item_RelicShard"), Named("Pickup_RelicShard"));
        listing.OnItemCreated(*shard);
        listing.OnUnitCreated(*dropped);
    }
    // Items are reported before units. The parentheses keep the comma between the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(capture.Asserts(), (Strings{"items.Count() == 0", "units.Count() == 0"}));
}

/*
 * Checks what a client remembers of an enemy player: hero level, attributes, items and glyphs as
 * they were when the hero was last seen. The fake client decides which units are detected, each
 * test sets the clock and calls Update, and the state either takes a new snapshot or keeps the old
 * one. Snapshots are at least a second, or 100 ticks, apart. The arrangement of items on the bar
 * is a static function, so its cases run at the end without a world.
 */
#include "Game/Entity/Player/PlayerLastDetectedState.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Support/FakeWorldClient.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// An enemy player (seat 5, team 1) with a hero, seen from a client world whose active player sits
// on team 0.
class PlayerLastDetectedStateTest : public FenUnitWorld
{
protected:
    // The client is set before the enemy and its hero are made, so the world already counts as a
    // client world when they appear. No unit is detected yet; a test that wants a snapshot puts
    // the hero into detectedUnits.
    PlayerLastDetectedStateTest()
    {
        world.SetWorldClient(&client, nullptr);
        client.activePlayerIndex = 2;
        client.activeTeamIndex = 0;
        enemy = AddPlayer(5, 1);
        EntityDefId heroDefId;
        heroDefId.SetName("Hero_Sedgeborn");
        World::RandModifiableScope simulating(world);
        enemy->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
        hero = enemy->IPlayer()->avatar.Hero();
    }

    // The world knows the client, which goes before the base class tears the world down.
    ~PlayerLastDetectedStateTest() override
    {
        OutputCapture capture;
        world.TeardownState();
        world.Teardown();
    }

    // The state lies with the player who is seen, not with the one who looks.
    PlayerLastDetectedState& State() { return enemy->IPlayer()->lastDetectedState; }

    // An item of the shipped definition for the enemy, in a free slot of its kind.
    Entity* GiveItem(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        Entity* proxy = id.GetProxyItem();
        World::RandModifiableScope simulating(world);
        // The slot comes from the enemy's own lists, so a glyph and a boot each land among their
        // kind. Callers check the result for null before using it.
        return world.Entities().CreateItem(proxy, enemy, enemy->IPlayer()->items.FindFreeSlot(proxy), 0);
    }

    // One client update at the world time of the tick.
    void UpdateAt(int32_t tick)
    {
        // Only the clock moves and no tick is simulated, so whatever changes in the state comes
        // from the Update that follows.
        world.SetTick(tick);
        State().Update();
    }

    FakeWorldClient client;
    Entity* enemy = nullptr;
    Entity* hero = nullptr;
};

// Takes 0 to 9. None of the addresses is null, because null stands for an empty place, and none
// may be dereferenced.
Entity* Proxy(int32_t i)
{
    // Distinct addresses stand for the items' proxies; the layout only places them.
    static Entity* const kProxies[] = {reinterpret_cast<Entity*>(0x10), reinterpret_cast<Entity*>(0x20),
                                       reinterpret_cast<Entity*>(0x30), reinterpret_cast<Entity*>(0x40),
                                       reinterpret_cast<Entity*>(0x50), reinterpret_cast<Entity*>(0x60),
                                       reinterpret_cast<Entity*>(0x70), reinterpret_cast<Entity*>(0x80),
                                       reinterpret_cast<Entity*>(0x90), reinterpret_cast<Entity*>(0xA0)};
    return kProxies[i];
}
} // namespace

TEST_F(PlayerLastDetectedStateTest, AHeroSeenForTwoAndAHalfSecondsIsSampledOnceASecond)
{
    ASSERT_NE(hero, nullptr);
    // The hero is not detected yet, so this update takes nothing and leaves the level at -1. It
    // also does not use up the second: the update at the same tick below still samples.
    UpdateAt(1000);
    EXPECT_FALSE(State().WasRefreshed());
    EXPECT_EQ(State().HeroLevel(), -1);
    client.detectedUnits = {hero};
    std::vector<float> samples;
    for (int32_t tick = 1000; tick <= 1250; ++tick)
    {
        UpdateAt(tick);
        // True only for the update that took a snapshot. Were it to stay set, the ticks between
        // two samples would be collected as well.
        if (State().WasRefreshed())
            samples.push_back(State().TimeOfSnapshot());
    }
    // The loop covers ticks 1000 to 1250, and snapshots fall on 1000, 1100 and 1200. The next
    // would be due at 1300.
    EXPECT_EQ(samples, std::vector<float>({10.0f, 11.0f, 12.0f}));
    EXPECT_EQ(State().HeroLevel(), hero->IUnit()->experience.Level());
    EXPECT_TRUE(State().AttributeQuery(UnitAttributeType::MaxHitPoints) ==
                hero->IUnit()->attributes.GetAttributeQuery(UnitAttributeType::MaxHitPoints));
    // The four attributes a snapshot does not take keep what they held.
    EXPECT_TRUE(State().AttributeQuery(UnitAttributeType::PassiveGoldIncome) == PerLevelUnitValueQuery());
    // Out of sight, the snapshot stays.
    client.detectedUnits.clear();
    // Two seconds after the last snapshot a new one would be due, but the hero is not detected, so
    // the time stays at 12 seconds although the clock shows 14.
    UpdateAt(1400);
    EXPECT_FALSE(State().WasRefreshed());
    EXPECT_EQ(State().TimeOfSnapshot(), 12.0f);
    EXPECT_FALSE(State().IsQuestParticipant());
}

TEST_F(PlayerLastDetectedStateTest, AChangeOfActivePlayerClearsTheSnapshot)
{
    client.detectedUnits = {hero};
    UpdateAt(1000);
    ASSERT_TRUE(State().WasRefreshed());
    // Called directly here in place of an actual change of player. It puts back the values of a
    // state that never took a snapshot, and drops the refreshed flag that the update had just set.
    State().Reset();
    EXPECT_EQ(State().HeroLevel(), -1);
    EXPECT_EQ(State().TimeOfSnapshot(), 0.0f);
    EXPECT_FALSE(State().WasRefreshed());
    EXPECT_TRUE(State().AttributeQuery(UnitAttributeType::MaxHitPoints) == PerLevelUnitValueQuery());
    EXPECT_EQ(State().GlyphLevel(1), -1);
}

// The snapshot shows the enemy's items as its bar lays them out, and its glyph with its level; a later
// snapshot sees an item gone. (Where consumables go is the layout's own case below.)
TEST_F(PlayerLastDetectedStateTest, ASnapshotShowsTheItemsAsTheBarLaysThemOutAndTheGlyphsWithTheirLevels)
{
    Entity* blade = GiveItem("Item_IronBlade");
    Entity* boots = GiveItem("Item_WayfarerBoots");
    Entity* glyph = GiveItem("Item_GlyphOfMending");
    ASSERT_NE(blade, nullptr);
    ASSERT_NE(boots, nullptr);
    ASSERT_NE(glyph, nullptr);

    client.detectedUnits = {hero};
    UpdateAt(1000);
    ASSERT_TRUE(State().WasRefreshed());
    std::vector<Entity*> expected(PlayerLastDetectedState::kInventoryCount, nullptr);
    // The snapshot holds the proxies of the definitions and not the item entities, so what it
    // shows does not depend on an item that may be released later.
    expected[0] = blade->Def()->proxyEntity;
    expected[1] = boots->Def()->proxyEntity;
    std::vector<Entity*> shown;
    for (int32_t i = 0; i < PlayerLastDetectedState::kInventoryCount; ++i)
        shown.push_back(State().InventoryProxy(i));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(State().GlyphProxy(0), glyph->Def()->proxyEntity);
    EXPECT_EQ(State().GlyphLevel(0), glyph->IItem()->Level());
    EXPECT_EQ(State().GlyphProxy(1), nullptr);
    // An empty glyph place has level -1, which keeps it apart from any real level.
    EXPECT_EQ(State().GlyphLevel(1), -1);

    {
        World::RandModifiableScope simulating(world);
        world.Entities().ReleaseItem(blade, true);
    }
    // Exactly one second after the first snapshot, so this update samples again.
    UpdateAt(1100);
    ASSERT_TRUE(State().WasRefreshed());
    // The boots move from place 1 to place 0: the bar is filled without gaps and does not follow
    // the inventory slots.
    EXPECT_EQ(State().InventoryProxy(0), expected[1]);
    EXPECT_EQ(State().InventoryProxy(1), nullptr);
}

TEST_F(PlayerLastDetectedStateTest, OnlyAClientWorldTakesSnapshots)
{
    // The fixture gave a client interface to world only, so this second world has none and Update
    // stops at its assert.
    World& host = other;
    StartMatch(host, kSeed);
    Entity* player = AddPlayer(host, 5, 1);
    OutputCapture capture;
    player->IPlayer()->lastDetectedState.Update();
    EXPECT_EQ(capture.Asserts(), Strings({"thisEntity->WorldClient() != NULL"}));
}

TEST(PlayerLastDetectedStateLayoutTest, NormalItemsFillTheBarFromTheLeftAndConsumablesFromTheirPlace)
{
    using Item = PlayerLastDetectedState::InventoryItem;
    struct Case
    {
        const char* name;
        std::vector<Item> items;
        // The rightmost places belong to consumables, and this is how many. With 2 of the 8,
        // consumables start at place 6 and normal items have 0 to 5; with 3 they start at place 5.
        int32_t consumableButtonCount;
        std::vector<int32_t> expected; // proxy number per place, -1 for none
    };
    // Items beyond their share are left out and never borrow places from the other kind: of nine
    // normal items with two consumable buttons, numbers 6 to 8 vanish while the potion still gets
    // place 6. A count above the bar's size is cut to it, so 12 buttons leave no place for normal
    // items.
    const Case cases[] = {
        {"three items and a potion, two consumable buttons",
         {{Proxy(0), false}, {Proxy(1), false}, {Proxy(2), false}, {Proxy(3), true}},
         2,
         {0, 1, 2, -1, -1, -1, 3, -1}},
        {"consumables first in the inventory",
         {{Proxy(0), true}, {Proxy(1), false}, {Proxy(2), true}},
         3,
         {1, -1, -1, -1, -1, 0, 2, -1}},
        {"more consumables than their buttons",
         {{Proxy(0), true}, {Proxy(1), true}, {Proxy(2), true}},
         2,
         {-1, -1, -1, -1, -1, -1, 0, 1}},
        {"more normal items than their places",
         {{Proxy(0), false},
          {Proxy(1), false},
          {Proxy(2), false},
          {Proxy(3), false},
          {Proxy(4), false},
          {Proxy(5), false},
          {Proxy(6), false},
          {Proxy(7), false},
          {Proxy(8), false},
          {Proxy(9), true}},
         2,
         {0, 1, 2, 3, 4, 5, 9, -1}},
        {"no consumable buttons", {{Proxy(0), true}, {Proxy(1), false}}, 0, {1, -1, -1, -1, -1, -1, -1, -1}},
        {"more buttons than places", {{Proxy(0), true}, {Proxy(1), false}}, 12, {0, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        FixedArray<Entity*, PlayerLastDetectedState::kInventoryCount> proxies;
        PlayerLastDetectedState::LayOutInventory(each.items.data(), static_cast<int32_t>(each.items.size()),
                                                 each.consumableButtonCount, proxies);
        // Every place is compared, so the layout also has to leave null in those it does not fill.
        for (int32_t place = 0; place < PlayerLastDetectedState::kInventoryCount; ++place)
        {
            const int32_t number = each.expected[static_cast<size_t>(place)];
            EXPECT_EQ(proxies[place], number == -1 ? nullptr : Proxy(number)) << place;
        }
    }
}

/*
 * Plays through how heroes collect items from pick-up units, from whether it is allowed to what is
 * left behind, and checks which shops they may use. PickUpQuery::CanPickUp judges a picker, a pile
 * and an item, and UnitPickUp::PickUp moves the pile's count into the player's item and returns
 * whether everything was taken. A shard item holds at most 5, so larger amounts show what happens
 * to the rest. Pick-ups and hand-overs run inside a World::RandModifiableScope with their output
 * captured.
 */
#include "Game/Entity/Unit/UnitPickUp.h"

#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Query/PickUpQuery.h"
#include "Game/Entity/Unit/Query/ShopQuery.h"
#include "Game/World/Action/Operator/SetPickUpItemOperatorAtomic.h"
#include "Game/World/Action/WorldActionEntityOperator.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/HeroPlayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class UnitPickUpTest : public HighmoorHeroesMatch
{
protected:
    // Gives the same proxy entity for the same name, which is what lets the tests compare items by
    // pointer.
    static Entity* ProxyItem(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id.GetProxyItem();
    }

    Entity* GiveItem(Entity* owner, const char* name)
    {
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateItem(ProxyItem(name), owner, -1, 0);
    }

    // A pick-up lying at the centre of the map for teamIndex, holding count shards.
    Entity* ShardPile(int32_t teamIndex, int32_t count)
    {
        Entity* pile = CreateUnit("Pickup_RelicShard", teamIndex, 60.0f, 66.0f);
        EntityDefId shard;
        shard.SetName("Item_RelicShard");
        pile->IUnit()->pickUp.SetPickUp(shard, 0, count);
        return pile;
    }
};
} // namespace

TEST_F(UnitPickUpTest, TheRulesOfPickingUp)
{
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemyHero, nullptr);
    Entity* ownPile = ShardPile(0, 1);
    Entity* enemyPile = ShardPile(1, 1);
    Entity* neutralPile = ShardPile(-1, 1);
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 40.0f, 40.0f);
    Entity* shard = ProxyItem("Item_RelicShard");
    Entity* blade = ProxyItem("Item_IronBlade");
    Entity* tonic = ProxyItem("Item_MarshTonic");
    struct Case
    {
        const char* what;
        const Entity* picker;
        const Entity* pile;
        const Entity* item;
        bool expected;
    };
    // These rows run before the player is given any items below. A null pile stands for a direct
    // hand-over, where there is no pile's team to compare, while a null picker is refused.
    const std::vector<Case> fresh = {
        {"own team's pile", hero, ownPile, shard, true},
        {"pile without a team", enemyHero, neutralPile, shard, true},
        {"other team's pile", hero, enemyPile, shard, false},
        {"a unit that is no pick-up", hero, minion, nullptr, false},
        {"direct hand-over", hero, nullptr, blade, true},
        {"a minion is no player's hero", minion, neutralPile, shard, false},
        {"nobody", nullptr, neutralPile, shard, false},
    };
    for (const Case& c : fresh)
        EXPECT_EQ(PickUpQuery::CanPickUp(c.picker, c.pile, c.item), c.expected) << c.what;

    // A unique item already owned is refused; a stackable one owned needs no free slot, an unowned one does.
    GiveItem(player, "Item_RelicShard");
    GiveItem(player, "Item_MarshTonic");
    // One shard, one tonic and seven blades fill the inventory. The blade can be owned several
    // times, unlike the unique shard.
    for (int32_t i = 0; i < 7; ++i)
        GiveItem(player, "Item_IronBlade");
    // The last row passes no item, so neither ownership nor free slots are considered and the
    // answer is true despite the full inventory.
    const std::vector<Case> full = {
        {"unique item owned", hero, ownPile, shard, false},
        {"stackable owned, inventory full", hero, nullptr, tonic, true},
        {"unowned, inventory full", hero, nullptr, ProxyItem("Item_Warblade"), false},
        {"the pile alone", hero, neutralPile, nullptr, true},
    };
    for (const Case& c : full)
        EXPECT_EQ(PickUpQuery::CanPickUp(c.picker, c.pile, c.item), c.expected) << c.what;

    // Traits that arrive at run time and death shut the hero out.
    hero->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotPickUp);
    EXPECT_FALSE(PickUpQuery::CanPickUp(hero, neutralPile, nullptr)) << "CannotPickUp";
    hero->IUnit()->traits.RemoveDynamicTrait(UnitTrait::CannotPickUp);
    // Repeating the query without the trait shows that the next refusal comes from the hero's
    // death alone.
    EXPECT_TRUE(PickUpQuery::CanPickUp(hero, neutralPile, nullptr));
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        hero->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    }
    EXPECT_FALSE(PickUpQuery::CanPickUp(hero, neutralPile, nullptr)) << "a dead hero";
}

TEST_F(UnitPickUpTest, AFullDropOffLeavesTheRestOnThePile)
{
    Entity* pile = ShardPile(0, 7);
    EXPECT_EQ(pile->IUnit()->pickUp.GetItemToPickUp(), ProxyItem("Item_RelicShard"));
    int32_t pileBefore = 0;
    pile->IUnit()->GetChecksum(pileBefore);
    // Starts as the opposite of the expected answer, so only the call itself can make the check
    // below pass.
    bool taken = true;
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        taken = pile->IUnit()->pickUp.PickUp(*hero);
    }
    EXPECT_FALSE(taken);
    Entity* item = player->IPlayer()->items.FindItem(ProxyItem("Item_RelicShard"));
    ASSERT_NE(item, nullptr);
    // 7 shards meet a maximum of 5: five go into the item and two stay, so PickUp returns false
    // and the pile lives on.
    EXPECT_EQ(item->IItem()->dropOff.dropOffCount, 5) << "the shard's maximum";
    EXPECT_EQ(item->IItem()->dropOff.dropOffTeamIndex, 0) << "the pile's team";
    EXPECT_EQ(pile->IUnit()->pickUp.PickUpCount(), 2);
    // The rest left on the pile reaches the pile's checksum, whose kept parts hold the count.
    int32_t pileCount = 0;
    pile->IUnit()->pickUp.GetChecksum(pileCount);
    // With the item index and level both 0, the checksum equals the count.
    EXPECT_EQ(pileCount, 2);
    int32_t pileAfter = 0;
    pile->IUnit()->GetChecksum(pileAfter);
    EXPECT_NE(pileAfter, pileBefore);
    EXPECT_FALSE(pile->IUnit()->death.IsDead());
    EXPECT_FALSE(PickUpQuery::CanPickUp(hero, pile, ProxyItem("Item_RelicShard"))) << "at its maximum";
}

TEST_F(UnitPickUpTest, ATakenPileDiesAndAHandOverLeavesTheRestBesideTheHero)
{
    // 3 shards fit under the maximum of 5, so the pile is used up and dies, and the item takes
    // over its team index of -1.
    Entity* pile = ShardPile(-1, 3);
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        EXPECT_TRUE(pile->IUnit()->pickUp.PickUp(*enemyHero));
    }
    EXPECT_TRUE(pile->IUnit()->death.IsDead());
    EXPECT_EQ(pile->IUnit()->death.GetDeathType(), DeathType::PickUpFinished);
    Entity* item = enemyPlayer->IPlayer()->items.FindItem(ProxyItem("Item_RelicShard"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IItem()->dropOff.dropOffCount, 3);
    EXPECT_EQ(item->IItem()->dropOff.dropOffTeamIndex, -1);

    // A new unit goes to the end of the list, so the count taken here is also the index of the
    // pile left by the hand-over.
    const int32_t unitsBefore = world.Entities().Units().Count();
    bool handedOver = true;
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        // The player holds no shards yet, so 5 of the 8 are kept and 8 - 5 = 3 end up on a new
        // pile. The answer is false because something was left over.
        handedOver = UnitPickUp::GiveItemToPlayerHero(player, ProxyItem("Item_RelicShard"), 0, 8);
    }
    EXPECT_FALSE(handedOver);
    ASSERT_EQ(world.Entities().Units().Count(), unitsBefore + 1);
    Entity* rest = world.Entities().Units().GetAt(unitsBefore);
    EXPECT_STREQ(rest->Def()->entityDefId.GetName(), "Pickup_RelicShard");
    EXPECT_EQ(rest->IUnit()->pickUp.PickUpCount(), 3);
    EXPECT_EQ(rest->IUnit()->pickUp.GetItemToPickUp(), ProxyItem("Item_RelicShard"));
}

TEST_F(UnitPickUpTest, OnlyTheClientOfThePlayerWhoseHeroPicksUpHearsIt)
{
    FakeWorldClient client;
    // The client plays for the hero's owner, so of the two pick-ups below only the second may
    // reach it.
    client.activePlayerIndex = hero->IUnit()->ownership.PlayerIndex();
    world.SetWorldClient(&client, nullptr);
    Entity* pile = ShardPile(-1, 1);
    // The shipped pile is silent: the test names a sound for the while.
    SoundId& sound = const_cast<IUnitDef*>(pile->IUnit()->Def())->pickUp.pickUpSoundId;
    // The shard piles share this definition, so the sound also applies to the pile made in the
    // second round. The original is kept here to be put back at the end.
    const SoundId kept = sound;
    sound = SoundId("Shard_Taken");
    for (Entity* picker : {enemyHero, hero})
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        // The enemy hero uses up the first pile, so the hero's round lays a new one.
        if (pile == nullptr)
            pile = ShardPile(-1, 1);
        pile->IUnit()->pickUp.PickUp(*picker);
        pile = nullptr;
    }
    EXPECT_EQ(client.sounds2d, std::vector<std::string>{"Shard_Taken"});
    sound = kept;
    // The client is a local variable, so it has to be detached before it goes out of scope while
    // the fixture's world lives on.
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(UnitPickUpTest, OnlyItemsOfTheListCanBeChosen)
{
    Entity* pile = ShardPile(-1, 1);
    UnitPickUp& part = pile->IUnit()->pickUp;
    EntityDefId blade;
    blade.SetName("Item_IronBlade");
    part.SetItem(blade);
    EXPECT_EQ(part.PickUpItemIndex(), 0) << "not in the list: no change";
    EXPECT_EQ(part.GetItemToPickUp(), ProxyItem("Item_RelicShard"));
    int32_t checksum = 0;
    part.GetChecksum(checksum);
    // Item index 0 adds nothing, which leaves the pile's count of 1.
    EXPECT_EQ(checksum, 1);
}

TEST_F(UnitPickUpTest, HeroesShopAtTheirOwnTeamsShop)
{
    Entity* shops[2] = {nullptr, nullptr};
    const EntityList& units = world.Entities().Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        // The shops come with the match and not from this test, so they are found by their
        // definition. The team index picks the slot: 0 for the hero's team and 1 for the enemy's.
        if ((*i)->IUnit()->Def()->shop.isShop)
            shops[(*i)->IUnit()->ownership.TeamIndex()] = *i;
    }
    ASSERT_NE(shops[0], nullptr);
    ASSERT_NE(shops[1], nullptr);
    EXPECT_TRUE(ShopQuery::CanUseShop(hero, shops[0]));
    EXPECT_FALSE(ShopQuery::CanUseShop(hero, shops[1]));
    EXPECT_TRUE(ShopQuery::CanUseShop(enemyHero, shops[1]));
    // The minion and the tower below are both on team 0, so neither refusal can come from the
    // team.
    EXPECT_FALSE(ShopQuery::CanUseShop(CreateUnit("Minion_Fenguard", 0, 20.0f, 20.0f), shops[0])) << "no hero";
    EXPECT_FALSE(ShopQuery::CanUseShop(hero, CreateUnit("Tower_Highmoor", 0, 30.0f, 20.0f))) << "no shop";
}

TEST_F(UnitPickUpTest, SetPickUpItemChoosesAListedItemAndChecksItsName)
{
    Entity* pile = ShardPile(-1, 1);
    // Loads an index of -1 to clear the choice made by ShardPile; otherwise the item expected
    // after Apply would already be in place.
    const RoundTrip::ReadResult none = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"pickUpItemIndex -1", "pickUpItemLevel 0", "pickUpCount 1"}),
        pile->IUnit()->pickUp);
    EXPECT_TRUE(none.IsClean());
    EXPECT_EQ(pile->IUnit()->pickUp.GetItemToPickUp(), nullptr) << "no entry chosen";
    WorldActionEntityOperator choose;
    choose.SetType(WorldActionEntityOperatorType::SetPickUpItem);
    // The cast relies on SetType having just created the atomic that belongs to SetPickUpItem.
    auto* atomic = static_cast<SetPickUpItemOperatorAtomic*>(choose.atomic.get());
    ASSERT_NE(atomic, nullptr);
    atomic->pickUpItem.SetName("Item_RelicShard");
    WorldActionParams params;
    choose.Apply(params, pile, nullptr, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(pile->IUnit()->pickUp.GetItemToPickUp(), ProxyItem("Item_RelicShard"));

    struct Case
    {
        const char* name;
        std::vector<std::string> errors;
    };
    // An unknown name and a name that exists but is no item give different errors, and only the
    // second carries the pile's definition as context.
    const Case cases[] = {
        {"Item_RelicShard", {}},
        {"Item_Missing", {"EntityDefId not found: Item_Missing"}},
        {"Minion_Fenguard", {"SetPickUpItem names Minion_Fenguard, which is not an item\nContext: Pickup_RelicShard"}},
    };
    for (const Case& c : cases)
    {
        SetPickUpItemOperatorAtomic check;
        check.pickUpItem.SetName(c.name);
        OutputCapture capture;
        check.Validate(*pile->Def());
        // The location is cut from each message, so the expected texts do not depend on where an
        // error is raised.
        std::vector<std::string> errors;
        for (const std::string& error : capture.Errors())
            errors.push_back(RoundTrip::WithoutLocation(error));
        EXPECT_EQ(errors, c.errors) << c.name;
    }
}

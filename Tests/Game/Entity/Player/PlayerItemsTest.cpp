#include "Game/Entity/Player/PlayerItems.h"

#include "Game/Core/GameSignal.h"
#include "Game/Entity/Item/ItemEntity.h"
#include "Game/Entity/Item/ItemEntityDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/FakeWorldClient.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/RecordingItemAbilities.h"
#include "Support/ScopedAllocationCount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class PlayerItemsTest : public ItemMatch
{
protected:
    // The stand-in ability of the item.
    Entity* GiveAbility(Entity* item)
    {
        Entity* ability = abilities.NewAbility();
        item->IItem()->SetAbility(ability);
        return ability;
    }
    // The client interface of the world shows player 2.
    void ShowActivePlayer()
    {
        // This has to be the index of the fixture's player; the signals of a player with another
        // index are not sent.
        fakeClient.activePlayerIndex = 2;
        world.SetWorldClient(&fakeClient, nullptr);
    }
    // The world is torn down while its client interface still exists.
    ~PlayerItemsTest() override
    {
        OutputCapture capture;
        // Turned off first, so that item changes made by the teardown are not announced.
        fakeClient.shouldSendGameSignals = false;
        if (world.IsStateValid())
            world.TeardownState();
        if (world.IsWorldLoaded())
            world.Teardown();
    }

    // Keeps one state for each ability, reached with Of: tests write remainingActive or isUsing
    // there and read activeProgress back.
    RecordingItemAbilities abilities;
    FakeWorldClient fakeClient;
};
}

TEST_F(PlayerItemsTest, AnItemForATakenSlotTakesAFreeOneOfItsKindOrIsReleasedWithAReport)
{
    Entity* first = Give("T_Sword", 0);
    OutputCapture capture;
    // Slot 0 is taken, so the request is reported by an assert and then served from the next free
    // slot, 1.
    Entity* second = Give("T_Sword", 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Items().inventoryItems.ItemAt(0), first);
    EXPECT_EQ(Items().FindItemSlot(second), 1);
    EXPECT_EQ(capture.Asserts(), Strings{"slotIndex != -1 && items.At(slotIndex) == NULL"});
    // Slots 2 to 5 fill the rest of the six, and only then is there nowhere left to move an item.
    for (int32_t slot = 2; slot < 6; ++slot)
        Give("T_Sword", slot);
    const int32_t entityCount = world.Entities().EntityCount();
    // The count taken before this call must still hold after it: the refused item may not stay in
    // the world without a slot.
    EXPECT_EQ(Give("T_Sword", 3), nullptr);
    EXPECT_EQ(world.Entities().EntityCount(), entityCount);
    EXPECT_EQ(Items().inventoryItems.CountItems(), 6);
    EXPECT_EQ(Items().inventoryItems.ItemAt(0), first);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("has no free slot; it is released."), std::string::npos);
}

TEST_F(PlayerItemsTest, ARebuyResumesTheCooldownThatWasLeftWhenTheItemWasSold)
{
    // This is the definition the proxy refers to, not a copy, so the ability name set here is
    // cleared again at the end of the test.
    IItemDef& swordDef = *IItemDef::FromDef(Item("T_Sword")->Def());
    swordDef.ability.SetName("T_StandInAbility");
    abilities.defaults.activeDuration = 20.0f;
    Entity* sword = Give("T_Sword");
    ASSERT_NE(sword->IItem()->Ability(), nullptr);
    abilities.Of(*sword->IItem()->Ability()).remainingActive = 0.5f;
    world.SetTick(1000);
    ASSERT_TRUE(Items().SellItem(sword, false));
    // The record is looked up by the item's proxy, since the sold entity itself is no longer held.
    const ReleasedItemCooldownInfo* info = Items().FindReleasedItemCooldownInfo(Item("T_Sword"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->abilityActiveCooldownPercentage, 0.5f);
    EXPECT_EQ(info->abilityPassiveCooldownPercentage, 1.0f);
    EXPECT_FLOAT_EQ(info->timeOfRelease, 10.0f);

    world.SetTick(1500);
    SetGold(100.0f);
    ASSERT_TRUE(Items().PurchaseItem(Item("T_Sword"), Items().FindFreeSlot(Item("T_Sword"))));
    Entity* rebought = Items().FindItem(Item("T_Sword"));
    // Half of the cooldown was left at the sale. The 500 ticks since then are 5 of its 20 seconds,
    // another quarter, so a quarter is left and the progress is 0.75.
    EXPECT_FLOAT_EQ(abilities.Of(*rebought->IItem()->Ability()).activeProgress, 0.75f);
    swordDef.ability.Clear();
}

TEST_F(PlayerItemsTest, TheItemAbilitiesComeListByListInSlotOrder)
{
    // Given in the reverse of the expected order, so the result cannot come from the order of
    // creation: inventory by slot, then quest items, then quest rewards.
    Entity* reward = GiveAbility(Give("T_Reward"));
    Entity* quest = GiveAbility(Give("T_Quest"));
    Entity* late = GiveAbility(Give("T_Sword", 4));
    Give("T_C", 2);
    Entity* early = GiveAbility(Give("T_A", 1));
    EntityList collected;
    Items().CollectItemAbilities(collected, true);
    ASSERT_EQ(collected.Count(), 4);
    EXPECT_EQ(collected.GetAt(0), early);
    EXPECT_EQ(collected.GetAt(1), late);
    EXPECT_EQ(collected.GetAt(2), quest);
    EXPECT_EQ(collected.GetAt(3), reward);
}

TEST_F(PlayerItemsTest, AtMostTenReleasedCooldownsAreRemembered)
{
    // Eleven different items, one more than the record holds.
    const char* names[] = {"T_A",      "T_C",     "T_B",          "T_Target",   "T_Potion", "T_Triple",
                           "T_Unique", "T_Boots", "T_OtherBoots", "T_External", "T_Sword"};
    for (const char* name : names)
    {
        Entity* proxy = Item(name);
        Entity* item = world.Entities().CreateItem(proxy, player, Items().FindFreeSlot(proxy), 0);
        ASSERT_NE(item, nullptr) << name;
        abilities.Of(*GiveAbility(item)).remainingActive = 0.25f;
        // Has to come before the release, because the cooldown is read from the item's ability.
        // The release then frees the slot for the next name.
        Items().RememberReleasedItemCooldown(item);
        Items().ReleaseInventoryItem(item);
    }
    EXPECT_EQ(Items().releasedItemCooldownInfo.Count(), 10);
    EXPECT_NE(Items().FindReleasedItemCooldownInfo(Item("T_External")), nullptr);
    // A full record turns the newcomer away and keeps its older entries: the tenth item is found,
    // the eleventh is not.
    EXPECT_EQ(Items().FindReleasedItemCooldownInfo(Item("T_Sword")), nullptr);
}

TEST_F(PlayerItemsTest, AUsedUpConsumableGoesWithinThreeTicksAndTheActivePlayerHearsOfIt)
{
    ShowActivePlayer();
    RecordingGameSlots slots;
    Entity* potion = Give("T_Potion");
    const int32_t slot = Items().FindItemSlot(potion);
    ASSERT_EQ(slots.signals.size(), 1u);
    EXPECT_EQ(slots.signals[0].Type(), GameSignalType::PlayerItemsChanged);
    EXPECT_EQ(slots.signals[0].itemsChangedKind, PlayerItems::kSignalInventory);
    EXPECT_EQ(slots.signals[0].slotIndex, slot);
    slots.signals.clear();
    // Taken now because the entity is gone by the time the world is searched for it.
    const int32_t potionId = potion->GetId();
    potion->IItem()->OnAbilityUsed(nullptr);
    // Items are updated every third tick, so three ticks contain one such pass wherever the count
    // starts.
    for (int32_t i = 0; i < 3; ++i)
        RunTick(world);
    EXPECT_EQ(Items().inventoryItems.ItemAt(slot), nullptr);
    EXPECT_EQ(world.Entities().FindEntity(potionId, EntityType::Item), nullptr);
    // Other signals may arrive during these ticks, so the list is searched for the removal, which
    // carries slot -1 instead of the slot that was emptied.
    bool heard = false;
    for (const GameSignal& signal : slots.signals)
        heard = heard || (signal.Type() == GameSignalType::PlayerItemsChanged && signal.itemsChangedKind == 1 &&
                          signal.slotIndex == -1);
    EXPECT_TRUE(heard);

    // Another player's items say nothing to this interface.
    slots.signals.clear();
    Entity* other = AddPlayer(3, 0);
    GiveHero(world, other);
    other->IPlayer()->items.CreateItem(Item("T_Sword"), 0, -1.0f);
    EXPECT_TRUE(slots.signals.empty());
}

TEST_F(PlayerItemsTest, AnExpiredQuestRewardGoesUnlessItsActiveAbilityIsInUse)
{
    world.SetTick(100);
    Entity* reward = Give("T_Reward");
    RecordingItemAbilities::State& ability = abilities.Of(*GiveAbility(reward));
    ability.isUsing = true;
    ability.hasActiveAction = true;
    world.SetTick(3099);
    Items().Update();
    // 3000 ticks have passed since the reward was given at tick 100, yet it stays while its
    // ability is in use.
    world.SetTick(3100);
    Items().Update();
    EXPECT_EQ(Items().questRewardItems.ItemAt(0), reward);
    // The clock does not move again: the use of the ability was all that held the reward back.
    ability.isUsing = false;
    Items().Update();
    EXPECT_EQ(Items().questRewardItems.ItemAt(0), nullptr);

    // A reward with time left stays.
    world.SetTick(4000);
    Entity* fresh = Give("T_Reward");
    ASSERT_NE(fresh, nullptr);
    Items().Update();
    EXPECT_EQ(Items().questRewardItems.ItemAt(0), fresh);
}

TEST_F(PlayerItemsTest, TwoGearPiecesChangingOneValueKeepTheFirstAndReportTheSecond)
{
    IItemDef first;
    IItemDef second;
    for (IItemDef* def : {&first, &second})
    {
        ItemGearAbilityModifier& modifier = def->gearAbilityModifiers.PushBack();
        modifier.ability.SetName("Hero_Marrowind");
        ItemGearModifierValue& value = modifier.modifierValues.PushBack();
        value.valueType = WorldActionValueType::Damage0;
    }
    ItemEntityDef firstDef;
    ItemEntityDef secondDef;
    firstDef.entityDefId.SetName("Gear_First");
    secondDef.entityDefId.SetName("Gear_Second");
    // The definitions take copies, so the pointers compared below lead into firstDef and not into
    // the local first.
    firstDef.iItemDef = first;
    secondDef.iItemDef = second;
    ItemEntity firstGear(&firstDef);
    ItemEntity secondGear(&secondDef);
    EntityList gear;
    gear.PushBack(&firstGear);
    gear.PushBack(&secondGear);
    // Hands out pointers into the definitions' own modifier values, so the definitions must
    // outlive it. They do, being declared earlier.
    PlayerItemsGearActionValueCache cache;
    OutputCapture capture;
    cache.Rebuild(gear);
    EXPECT_EQ(capture.Errors(), Strings{"Warning - Gear ability action value collision: Gear_Second , Hero_Marrowind, "
                                        "Damage0"});
    const EntityDef* abilityDef = firstDef.iItemDef.gearAbilityModifiers[0].ability.EntityDef();
    EXPECT_EQ(cache.GetValue(abilityDef, WorldActionValueType::Damage0),
              &firstDef.iItemDef.gearAbilityModifiers[0].modifierValues[0]);
    EXPECT_EQ(cache.GetValue(abilityDef, WorldActionValueType::Damage1), nullptr);
}

TEST_F(PlayerItemsTest, ButtonsOfEachSlotMapSwapThroughTheCommandsOperationAndBadIndicesChangeNothing)
{
    Items().ChangeItemSlotButton(ItemType::Inventory, 7, 0);
    EXPECT_EQ(Items().inventoryItems.Button(0).itemIndex, 7);
    OutputCapture capture;
    // Between them these two calls raise a single assert, and the glyph button keeps its item.
    Items().ChangeItemSlotButton(ItemType::Glyph, 2, 0);
    Items().ChangeItemSlotButton(ItemType::Quest, 0, 0);
    EXPECT_EQ(capture.Asserts(), Strings{"buttons.IsIndexValid(sourceButton)"});
    EXPECT_EQ(Items().glyphItems.Button(0).itemIndex, 0);
}

TEST_F(PlayerItemsTest, AStateWithItemsReadsBackToTheSameChecksumAndBothWorldsStayEqual)
{
    world.SetTick(50);
    Give("T_Sword");
    Give("T_Triple")->IItem()->SetStackCount(2);
    Give("T_Reward");
    Give("T_Quest");
    Items().ChangeItemSlotButton(ItemType::Inventory, 6, 1);
    Items().proxyAllGlyphItems.PushBack(Item("T_A"));
    ASSERT_TRUE(CopyServerStateToClient());
    PlayerItems& read = other.Entities().FindPlayerAtIndex(2)->IPlayer()->items;
    EXPECT_EQ(read.inventoryItems.Button(1).itemIndex, 6);
    // Only one T_Triple was given, so the count of 2 comes from its stack and shows that the stack
    // size was read back.
    EXPECT_EQ(read.inventoryItems.CountItemsOfDef(Item("T_Triple")), 2);
    // Six ticks take both worlds through two item passes, where a difference in the state read
    // would show.
    for (int32_t tick = 0; tick < 6; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(tick));
}

namespace
{
// Has neither the recording abilities nor the fake client, so nothing they allocate can enter the
// count.
class PlayerItemsTickTest : public ItemMatch
{
};
} // namespace

TEST_F(PlayerItemsTickTest, AWorldWhosePlayerHoldsAndTradesItemsAllocatesNothingPerTick)
{
    if (!ScopedAllocationCount::IsAvailable())
        GTEST_SKIP() << "allocations are counted in the sanitizer build only";
    SetGold(2000.0f);
    for (const char* name : {"Item_IronBlade", "Item_ThornGuard", "Item_MarshTonic", "Item_MarshTonic", "T_Sword"})
        ASSERT_TRUE(Items().PurchaseItem(Item(name), Items().FindFreeSlot(Item(name)))) << name;
    ASSERT_TRUE(Items().SellItem(Items().FindItem(Item("T_Sword")), false));
    Give("Item_GlyphOfMending");
    Give("Item_RelicShard");
    Give("T_Reward");
    ASSERT_TRUE(player->IPlayer()->shopTransactionHistory.HasUndoableTransaction());
    // A warm-up of one second, so that memory taken on first use is not counted.
    for (int32_t tick = 0; tick < 100; ++tick)
        RunTick(world);
    ScopedAllocationCount allocations;
    // Three seconds: the items' pass every third tick and the shop's range every hundredth.
    for (int32_t tick = 100; tick < 400; ++tick)
        RunTick(world);
    EXPECT_EQ(allocations.Count(), 0u);
    // Five items were bought and one sold; three entries fit the two tonics sharing a slot. What
    // was given afterwards lies in other lists.
    EXPECT_EQ(Items().inventoryItems.CountItems(), 3);
}

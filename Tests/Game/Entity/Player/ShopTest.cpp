// The shop: purchase and sale queries and the player's purchases, sales and upgrades.
#include "Game/Entity/Player/PlayerItems.h"
#include "Game/Entity/Player/PurchaseItemJob.h"
#include "Game/Entity/Player/PurchaseItemQuery.h"
#include "Game/Entity/Player/SellItemJob.h"
#include "Game/Entity/Player/SellItemQuery.h"
#include "Game/Entity/Player/ShopRangeQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/CombatLog/WorldCombatLog.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class ShopTest : public ItemMatch
{
protected:
    // Calls PurchaseItem without asking the query first, so a purchase that is not allowed raises
    // an assert besides returning false. ShippedShopTest::Buy asks first.
    bool Buy(const char* name) { return Items().PurchaseItem(Item(name), Items().FindFreeSlot(Item(name))); }
    PurchaseItemQuery Query(const char* name)
    {
        return Items().CreatePurchaseQuery(Item(name), Items().FindFreeSlot(Item(name)));
    }
    void MoveHeroTo(float x, float z)
    {
        // Works on a copy of the basis so that the hero keeps its rotation and only the position
        // changes.
        Basis basis = Hero()->IUnit()->basis.Basis();
        basis.position = Vector3(x, 0.0f, z);
        Hero()->IUnit()->basis.SetBasis(basis, true);
    }
};
}

// One query is changed step by step: the default is not valid and so never in range, a valid one
// is in range until it requires range, and ignoreRange then overrules the distance of 1000.
TEST(ShopRangeQueryTest, RangeAppliesOnlyToAValidQueryThatAsksForItAndAliveHeroes)
{
    ShopRangeQuery query;
    EXPECT_FALSE(query.IsInRange());
    query.isValid = true;
    EXPECT_TRUE(query.IsInRange());
    query.requiresRange = true;
    query.heroPosition = Vector3(1000.0f, 0.0f, 0.0f);
    EXPECT_FALSE(query.IsInRange());
    query.ignoreRange = true;
    EXPECT_TRUE(query.IsInRange());
}

TEST_F(ShopTest, OwnedPrerequisitesCostNothingWithTheDiscountAndTheirPriceWithout)
{
    Give("T_A");
    Give("T_C");
    // The full price is 1100; the two owned items together take 400 off it.
    EXPECT_EQ(Items().GetPurchasePrice(Item("T_Target"), true).GetGold(), 700.0f);
    EXPECT_EQ(Items().GetPurchasePrice(Item("T_Target"), false).GetGold(), 1100.0f);
    // One copy serves one prerequisite.
    EXPECT_EQ(Items().GetPurchasePrice(Item("T_B"), true).GetGold(), 200.0f);
}

TEST_F(ShopTest, APurchaseWithAFullInventorySucceedsWhenItConsumesAnOwnedPrerequisite)
{
    Entity* a = Give("T_A");
    Give("T_C");
    // T_A, T_C and four swords fill the six slots, so FindFreeSlot has nothing to offer and the
    // query's slot is -1.
    for (int32_t i = 0; i < 4; ++i)
        Give("T_Sword");
    const int32_t aSlot = Items().FindItemSlot(a);
    SetGold(700.0f);
    const PurchaseItemQuery query = Query("T_Target");
    EXPECT_EQ(query.slotIndex, -1);
    EXPECT_EQ(query.prerequisites.ownedPrerequisites.Count(), 1);
    EXPECT_TRUE(query.prerequisites.ownsPartOfMissingPrerequisite);
    // Prerequisites that are not all owned do not forbid the purchase; what is missing is paid for
    // with the 700 gold.
    EXPECT_FALSE(query.ArePrerequisitesMet());
    ASSERT_TRUE(query.CanPurchaseAtCost());
    ASSERT_TRUE(Buy("T_Target"));
    EXPECT_EQ(Gold(), 0.0f);
    Entity* target = Items().FindItem(Item("T_Target"));
    ASSERT_NE(target, nullptr);
    // The new item takes over the slot that the consumed T_A had.
    EXPECT_EQ(Items().FindItemSlot(target), aSlot);
    EXPECT_EQ(Items().FindItem(Item("T_A")), nullptr);
    EXPECT_EQ(Items().FindItem(Item("T_C")), nullptr);
    // Six items less the two consumed plus the new one leave five.
    EXPECT_EQ(Items().inventoryItems.CountItems(), 5);
    // A new slot is needed without a prerequisite to free one.
    SetGold(1000.0f);
    // The sword fills the last slot again. Gold is ample, so only the lack of a slot can refuse
    // T_Unique.
    Give("T_Sword");
    EXPECT_FALSE(Query("T_Unique").CanPurchaseAtCost());
}

TEST_F(ShopTest, AStackableItemHeldStacksIntoItsSlotEvenWithAFullInventory)
{
    SetGold(1000.0f);
    ASSERT_TRUE(Buy("T_Potion"));
    Entity* potion = Items().FindItem(Item("T_Potion"));
    Give("T_Triple");
    for (int32_t i = 0; i < 6; ++i)
        Give("T_Sword");
    const PurchaseItemQuery query = Query("T_Potion");
    // A held stack with room takes the new unit, so the query asks for no slot and the swords
    // cannot block it.
    EXPECT_FALSE(query.needSlot);
    EXPECT_EQ(query.alreadyOwnedCount, 1);
    ASSERT_TRUE(Buy("T_Potion"));
    // The entity from the first purchase is still the one held, with a higher count, and no second
    // potion entity takes a slot.
    EXPECT_EQ(potion->IItem()->StackCount(), 2);
    EXPECT_EQ(Items().inventoryItems.CountItems(), 8);
    // Two potions at 40 each: 1000 - 80 = 920.
    EXPECT_EQ(Gold(), 920.0f);
}

// Each refusal is set up so that a single rule causes it; at the end the debug flag lifts them all
// at once.
TEST_F(ShopTest, TheOwnedMaximumExclusivityRangeAndGoldHoldUnlessRestrictionsOrCostsAreWaived)
{
    SetGold(1000.0f);
    ASSERT_TRUE(Buy("T_Unique"));
    ASSERT_TRUE(Buy("T_Boots"));
    EXPECT_FALSE(Query("T_Unique").CanPurchaseAtCost());
    const PurchaseItemQuery boots = Query("T_OtherBoots");
    EXPECT_EQ(boots.exclusivity.conflictingExclusivityType, static_cast<int32_t>(ItemExclusivityType::Boots));
    EXPECT_FALSE(boots.CanPurchaseAtCost());
    SetGold(5.0f);
    EXPECT_FALSE(Query("T_Sword").CanPurchaseAtCost());
    // The first argument waives the cost, so the query that 5 gold could not satisfy now passes.
    EXPECT_TRUE(Query("T_Sword").CanPurchase(true, false));
    script->ignoreCosts = true;
    EXPECT_TRUE(Query("T_Sword").CanAfford());
    // Costs count again from here on, so the next refusal is not judged under the script's waiver.
    script->ignoreCosts = false;
    MoveHeroTo(500.0f, 500.0f);
    // With 1000 gold the distance is the only reason left to refuse the sword.
    SetGold(1000.0f);
    EXPECT_FALSE(Query("T_Sword").CanPurchaseAtCost());

    world.GetDebugWorldState().ignorePurchaseRestrictions = true;
    // The hero is still far away, has no gold and holds both the unique item and a pair of boots,
    // so every rule above would refuse if it were not waived.
    SetGold(0.0f);
    EXPECT_TRUE(Query("T_Unique").CanPurchaseAtCost());
    EXPECT_TRUE(Query("T_OtherBoots").CanPurchaseAtCost());
    EXPECT_TRUE(Query("T_Sword").CanPurchaseAtCost());
}

TEST_F(ShopTest, ADeadHeroBuysFromAnywhere)
{
    SetGold(100.0f);
    MoveHeroTo(500.0f, 500.0f);
    // The refusal of the living hero is the counterpart: 100 gold is enough, only the range fails.
    EXPECT_FALSE(Query("T_Sword").CanPurchaseAtCost());
    {
        // The death changes the simulated world, so it is made inside this scope, which ends
        // before the purchase.
        World::RandModifiableScope simulating(world);
        Hero()->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    }
    // A query takes the hero's condition when it is created, so a new one is needed after the
    // death.
    EXPECT_TRUE(Query("T_Sword").shopRange.ignoreRange);
    EXPECT_TRUE(Buy("T_Sword"));
}

TEST_F(ShopTest, SellingOneOfAStackRefundsOneUnitsShareAndKeepsTheRest)
{
    SetGold(90.0f);
    ASSERT_TRUE(Buy("T_Triple"));
    Entity* triple = Items().FindItem(Item("T_Triple"));
    EXPECT_EQ(triple->IItem()->StackCount(), 3);
    EXPECT_EQ(Gold(), 0.0f);
    // 90 gold bought three units, so one unit's share is 30, and the ordinary refund is half of
    // that, 15.
    EXPECT_EQ(Items().CreateSellQuery(triple).GetRefund(false).GetGold(), 15.0f);
    ASSERT_TRUE(Items().SellItem(triple, false));
    EXPECT_EQ(triple->IItem()->StackCount(), 2);
    EXPECT_EQ(Gold(), 15.0f);
    // With true the whole share of 30 comes back. The gold runs 15, 45 and, after the last
    // ordinary sale, 60.
    ASSERT_TRUE(Items().SellItem(triple, true));
    ASSERT_TRUE(Items().SellItem(triple, false));
    // The item goes with its last unit; `triple` must not be used after that sale.
    EXPECT_EQ(Items().FindItem(Item("T_Triple")), nullptr);
    EXPECT_EQ(Gold(), 60.0f);
}

TEST_F(ShopTest, AFailingQueryChangesNeitherGoldNorItems)
{
    SetGold(10.0f);
    Entity* sword = Give("T_Sword");
    // The count would give away an item entity that was created for the purchase and then left
    // without an owner.
    const int32_t entityCount = world.Entities().EntityCount();
    OutputCapture capture;
    EXPECT_FALSE(Items().PurchaseItem(Item("T_Target"), 3));
    // The sword could be sold where the hero stood; out of range, the sale's query fails as well.
    MoveHeroTo(500.0f, 500.0f);
    EXPECT_FALSE(Items().SellItem(sword, false));
    EXPECT_EQ(Gold(), 10.0f);
    EXPECT_EQ(world.Entities().EntityCount(), entityCount);
    EXPECT_EQ(Items().FindItem(Item("T_Sword")), sword);
    // The asserts report the text of their conditions, in the order purchase, then sale. Rewording
    // either condition in the game code means changing it here too.
    EXPECT_EQ(capture.Asserts(),
              (Strings{"query.CanPurchase(thisEntity->World()->script->IgnoreCostsWhenPurchasingItems(query.player))",
                       "query.CanSell()"}));
}

TEST_F(ShopTest, APurchaseIsAnItemPurchasedEventOfTheHeroWithTheNewItem)
{
    struct Listener : WorldCombatLogListener
    {
        void OnCombatLogEvent(const WorldCombatLogEvent& event) override { events.push_back(event); }
        std::vector<WorldCombatLogEvent> events;
    } listener;
    world.CombatLog().AddCallback(&listener);
    SetGold(100.0f);
    world.SetTick(250);
    ASSERT_TRUE(Buy("T_Sword"));
    // The log was given the address of a local object, so the listener is taken out before it goes
    // out of scope.
    world.CombatLog().RemoveCallback(&listener);
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0]._kind, CombatLogEventKind::ItemPurchased);
    EXPECT_EQ(listener.events[0]._target, Hero());
    EXPECT_EQ(listener.events[0]._item, Items().FindItem(Item("T_Sword")));
    // Tick 250 is 2.5 s, at 100 ticks a second.
    EXPECT_FLOAT_EQ(listener.events[0]._time, 2.5f);
}

namespace
{
// The shipped items, constants and hero in the match of FenUnitWorld.
class ShippedShopTest : public FenUnitWorld
{
protected:
    ShippedShopTest()
    {
        LoadShippedWorldConst(systems);
        player = AddPlayer(2, 0);
        ItemMatch::GiveHero(world, player);
    }
    // Gives the proxy entity that stands for the definition, not an item in anybody's inventory.
    static Entity* Item(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return IItemDef::ProxyItemOf(id);
    }
    bool Buy(const char* name)
    {
        PlayerItems& items = player->IPlayer()->items;
        Entity* proxy = Item(name);
        const PurchaseItemQuery query = items.CreatePurchaseQuery(proxy, items.FindFreeSlot(proxy));
        // The query is asked first and a refusal ends here as a plain false. PurchaseItem would
        // assert instead, and the test's capture has to stay clean.
        return query.CanPurchaseAtCost() && items.PurchaseItem(proxy, query.slotIndex);
    }

    Entity* player;
};
}

TEST_F(ShippedShopTest, AHeroBuysTheShippedRecipeFromItsPartsAndSellsIt)
{
    PlayerEconomy& economy = player->IPlayer()->economy;
    PlayerItems& items = player->IPlayer()->items;
    economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(1000.0f));
    OutputCapture capture;
    ASSERT_TRUE(Buy("Item_IronBlade"));
    ASSERT_TRUE(Buy("Item_ThornGuard"));
    // The two parts cost 550 together. The recipe is 950 in full, so with both owned 950 - 550 =
    // 400 remains to be paid.
    EXPECT_EQ(economy.GetGold(), 450.0f);
    EXPECT_EQ(items.GetPurchasePrice(Item("Item_Warblade"), true).GetGold(), 400.0f);
    ASSERT_TRUE(Buy("Item_Warblade"));
    EXPECT_EQ(economy.GetGold(), 50.0f);
    // Both parts are consumed, which leaves the blade alone in the inventory.
    EXPECT_EQ(items.inventoryItems.CountItems(), 1);
    Entity* warblade = items.FindItem(Item("Item_Warblade"));
    ASSERT_NE(warblade, nullptr);
    // The blade's modifiers reach the hero's attack power.
    const float attackPower =
        player->IPlayer()->avatar.Hero()->IUnit()->attributes.GetAttributeValue(UnitAttributeType::AttackPower);
    EXPECT_FALSE(Buy("Item_WayfarerBoots"));
    ASSERT_TRUE(items.SellItem(warblade, false));
    // Half of the full price of 950 is refunded, not half of the 400 paid last: 50 + 475 = 525.
    EXPECT_EQ(economy.GetGold(), 50.0f + 950.0f * 0.5f);
    EXPECT_EQ(items.inventoryItems.CountItems(), 0);
    // Compared with the value measured while the blade was held, so the hero's own attack power
    // need not be known.
    EXPECT_FLOAT_EQ(
        player->IPlayer()->avatar.Hero()->IUnit()->attributes.GetAttributeValue(UnitAttributeType::AttackPower),
        attackPower - 30.0f);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Errors())
                                   << testing::PrintToString(capture.Asserts());
}

TEST_F(ShopTest, AJobBuysOrSellsOnlyWhatItsQueryAllowsAndFindsAFreeSlotForMinusOne)
{
    SetGold(25.0f);
    PurchaseItemJob purchase;
    purchase.player = player;
    purchase.proxyItem = Item("T_Sword");
    // No slot is set on the job, so it has to find one itself; in the empty inventory that is slot
    // 0.
    ASSERT_TRUE(purchase.Execute());
    EXPECT_EQ(Items().FindItemSlot(Item("T_Sword")), 0);
    OutputCapture capture;
    // Of the 25 gold 5 are left, too little for a second sword at 20. The job returns false
    // without an assert, unlike PurchaseItem called directly.
    EXPECT_FALSE(purchase.Execute());
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(Items().inventoryItems.CountItems(), 1);

    SellItemJob sale;
    sale.player = player;
    sale.item = Items().FindItem(Item("T_Sword"));
    MoveHeroTo(500.0f, 500.0f);
    EXPECT_FALSE(sale.Execute());
    MoveHeroTo(0.0f, 0.0f);
    EXPECT_TRUE(sale.Execute());
    // 5 gold left over plus half the sword's price of 20.
    EXPECT_EQ(Gold(), 15.0f);
    EXPECT_TRUE(capture.IsClean());
}

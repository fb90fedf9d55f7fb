// Items' abilities on the shipped data: the hero holds the ability of every item its player owns,
// uses it through the ordinary use command (a consumable then loses a stack), and the links
// follow hero changes, sales, saves and a second world fed the same commands.
#include "Game/Command/Type/HeroUseAbilityCommand.h"
#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
// Seats of the match, whose settings the ticking passes read.
constexpr int32_t kSeat = 0;
constexpr int32_t kEnemySeat = 1;
constexpr const char* kGameMode = "Highmoor_Open";

// Resolves a definition name to its proxy entity, the key by which items and abilities are looked
// up below.
Entity* Proxy(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id.GetProxyEntity();
}

// Accepts null and answers "none", so it can be used in comparisons and failure messages without a
// check.
std::string NameOf(const Entity* entity)
{
    return entity != nullptr ? entity->Def()->entityDefId.GetName() : "none";
}

Entity* PlayerOf(const World& target)
{
    return target.Players().GetPlayer(kSeat);
}

// Goes through the player on each call, so after a hero change it returns the new hero while
// pointers taken earlier still point at the old one.
Entity* HeroOf(const World& target)
{
    return PlayerOf(target)->IPlayer()->avatar.Hero();
}

PlayerItems& ItemsOf(const World& target)
{
    return PlayerOf(target)->IPlayer()->items;
}

// Null when the player holds no such item, which is how the tests see that a purchase worked or
// that an item is gone.
Entity* ItemOf(const World& target, const char* itemName)
{
    return ItemsOf(target).FindItem(Proxy(itemName));
}

// Counts the abilities of the whole world, both heroes' own included, so tests compare it with a
// count taken beforehand instead of a fixed number.
int32_t AbilityCount(const World& target)
{
    return target.Entities().EntitiesOfType(EntityType::Ability).Count();
}

// The command runs at once, without a tick, so the item can be looked up as soon as this returns.
// A refused purchase is not reported here; callers check with ItemOf.
void Buy(World& target, const char* itemName)
{
    PurchaseItemCommand command;
    command.playerId.id = PlayerOf(target)->GetId();
    command.itemDefId.SetName(itemName);
    target.ExecuteCommand(command, kSeat);
}

// The item must not be null, since its id is read. The sale takes effect at once, so the caller's
// pointers to the item and its ability must not be used afterwards.
void Sell(World& target, const Entity* item)
{
    SellItemCommand command;
    command.playerId.id = PlayerOf(target)->GetId();
    command.itemId.id = item->GetId();
    target.ExecuteCommand(command, kSeat);
}

// Names only the ability; the hero follows from the seat. This merely starts the use, and the
// world has to tick before it has any effect.
void Use(World& target, const char* abilityName)
{
    HeroUseAbilityCommand command;
    command.abilityDefId.SetName(abilityName);
    target.ExecuteCommand(command, kSeat);
}

void RunTicks(World& target, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        RunWorldTick(target);
}

// The item's ability is of that name, owned by owner, with the item as its parent.
testing::AssertionResult HoldsAbility(const Entity* item, const char* abilityName, const Entity* owner)
{
    // A null item counts as having no ability, so the result of ItemOf can be passed in unchecked.
    const Entity* ability = item != nullptr ? item->IItem()->Ability() : nullptr;
    if (ability == nullptr)
        return testing::AssertionFailure() << "no ability";
    const IAbility& part = *ability->IAbility();
    // All three links must agree: the ability's definition, the hero that owns it and the item it
    // came from. The failure text prints what was found for each.
    if (NameOf(ability) != abilityName || part.OwnerUnit() != owner || part.ParentItem() != item)
        return testing::AssertionFailure() << NameOf(ability) << " owned by " << NameOf(part.OwnerUnit()) << ", parent "
                                           << NameOf(part.ParentItem());
    return testing::AssertionSuccess();
}

class ItemAbilitiesTest : public HighmoorMatch
{
protected:
    ItemAbilitiesTest() { SeatPlayers(world); }

    ~ItemAbilitiesTest() override
    {
        OutputCapture capture;
        // Only the test that copies a save fills this world, so each step is guarded. The state is
        // torn down before the world that holds it.
        if (loaded.IsStateValid())
            loaded.TeardownState();
        if (loaded.IsWorldLoaded())
            loaded.Teardown();
    }

    // A human player with a hero on each side, the first one with gold to spend.
    static void SeatPlayers(World& target)
    {
        AddHeroPlayer(target, kSeat, 0);
        AddHeroPlayer(target, kEnemySeat, 1);
        // Called for every world that takes part in a comparison, so they all start with the same
        // players and the same gold.
        PlayerOf(target)->IPlayer()->economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(1000.0f));
    }

    // Uses the ability through the command and runs the world until the use has ended, at most
    // two seconds; whether the hero was seen using it.
    static bool UseToTheEnd(World& target, const char* abilityName)
    {
        Use(target, abilityName);
        // Becomes true once a tick ends with this ability in use; the first later tick without it
        // means the use is over. A refused use is never seen, so the loop runs all 200 ticks and
        // two seconds of world time pass before false is returned. Callers that measure cooldowns
        // must allow for that.
        bool wasSeen = false;
        for (int32_t tick = 0; tick < 200; ++tick)
        {
            RunWorldTick(target);
            const Entity* used = HeroOf(target)->IUnit()->abilities.GetAbilityBeingUsed();
            if (used != nullptr && NameOf(used) == abilityName)
                wasSeen = true;
            else if (wasSeen)
                return true;
        }
        // Reached when the ability was never seen, or when it is still in use after the last tick;
        // the latter counts as true.
        return wasSeen;
    }

    // A world loaded from a save; torn down with the fixture.
    World loaded{"Loaded"};
};
} // namespace

TEST_F(ItemAbilitiesTest, TheHeroHoldsTheAbilityOfABoughtItemAndANewHeroTakesItOver)
{
    OutputCapture capture;
    Entity* hero = HeroOf(world);
    // Taken before the purchase, so the difference afterwards is the item's ability alone.
    const int32_t abilitiesBefore = AbilityCount(world);
    Buy(world, "Item_GlyphOfMending");
    Entity* glyph = ItemOf(world, "Item_GlyphOfMending");
    ASSERT_NE(glyph, nullptr);
    EXPECT_TRUE(HoldsAbility(glyph, "Ability_Glyph_Mending", hero));
    EXPECT_EQ(AbilityCount(world), abilitiesBefore + 1);
    Entity* ability = glyph->IItem()->Ability();
    const Entity* proxy = Proxy("Ability_Glyph_Mending");
    EXPECT_EQ(hero->IUnit()->abilities.FindAbilityByProxy(proxy), ability);
    EntityList autoCast;
    hero->IUnit()->abilities.CollectAutoCastAbilities(autoCast);
    EXPECT_TRUE(autoCast.Contains(ability));
    // Only the player's hero holds its items' abilities.
    const Entity* enemyHero = world.Players().GetPlayer(kEnemySeat)->IPlayer()->avatar.Hero();
    EXPECT_EQ(enemyHero->IUnit()->abilities.FindAbilityByProxy(proxy), nullptr);

    EntityDefId sedgeborn;
    sedgeborn.SetName("Hero_Sedgeborn");
    {
        // The hero is spawned directly and not by a command or a tick, so the test opens this
        // scope itself, for that one call.
        World::RandModifiableScope simulating(world);
        PlayerOf(world)->IPlayer()->avatar.SpawnHero(sedgeborn, EntityDefId());
    }
    Entity* newHero = HeroOf(world);
    ASSERT_EQ(NameOf(newHero), "Hero_Sedgeborn");
    EXPECT_TRUE(HoldsAbility(glyph, "Ability_Glyph_Mending", newHero));
    // The same ability entity as before the change: it moved to the new hero with its state and
    // was not made afresh. The unchanged count below confirms that no second one exists.
    EXPECT_EQ(newHero->IUnit()->abilities.FindAbilityByProxy(proxy), ability);
    EXPECT_EQ(AbilityCount(world) - abilitiesBefore, 1);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ItemAbilitiesTest, AUseThroughTheCommandSpendsATonicWhoseCooldownOutlivesItsSaleAndBuyBack)
{
    OutputCapture capture;
    Entity* hero = HeroOf(world);
    const int32_t abilitiesBefore = AbilityCount(world);
    Buy(world, "Item_MarshTonic");
    // The second purchase goes onto the stack of the first: one item with two stacks, and still a
    // single ability.
    Buy(world, "Item_MarshTonic");
    Entity* tonic = ItemOf(world, "Item_MarshTonic");
    ASSERT_NE(tonic, nullptr);
    EXPECT_TRUE(HoldsAbility(tonic, "Ability_MarshTonic_Drink", hero));
    EXPECT_EQ(tonic->IItem()->StackCount(), 2);
    EXPECT_EQ(AbilityCount(world), abilitiesBefore + 1);
    IUnit& unit = *hero->IUnit();
    // Lowered so that the healing has room to show; the checks below only ask for more than 100.
    unit.damage.SetCurrentHitPoints(100.0f, false);

    ASSERT_TRUE(UseToTheEnd(world, "Ability_MarshTonic_Drink"));
    const IAbility& drink = *tonic->IItem()->Ability()->IAbility();
    EXPECT_EQ(tonic->IItem()->StackCount(), 1);
    EXPECT_GT(unit.damage.CurrentHitPoints(), 100.0f);
    EXPECT_GT(drink.lastExecuteTime, 0.0f);
    EXPECT_EQ(unit.abilities.LastAbilityExecuteTime(), drink.lastExecuteTime);
    // Within its cooldown the tonic cannot be drunk again.
    EXPECT_FALSE(UseToTheEnd(world, "Ability_MarshTonic_Drink"));
    EXPECT_EQ(tonic->IItem()->StackCount(), 1);

    // The sale releases the ability and remembers how far its cooldown had come.
    const float remaining = drink.ActiveCooldownRemainingPercentage();
    ASSERT_GT(remaining, 0.0f);
    Sell(world, tonic);
    EXPECT_EQ(ItemOf(world, "Item_MarshTonic"), nullptr);
    EXPECT_EQ(AbilityCount(world), abilitiesBefore);
    // A tick is a hundredth of a second, so 1.5 seconds pass while the tonic is sold.
    RunTicks(world, 150);
    Buy(world, "Item_MarshTonic");
    Entity* boughtBack = ItemOf(world, "Item_MarshTonic");
    ASSERT_NE(boughtBack, nullptr);
    EXPECT_TRUE(HoldsAbility(boughtBack, "Ability_MarshTonic_Drink", hero));
    const IAbility& resumed = *boughtBack->IItem()->Ability()->IAbility();
    // The cooldown of 15 seconds kept running in between: 1.5 / 15 is 0.1, so a remaining share of
    // 0.8 at the sale must now read 0.7. A cooldown that paused or restarted would miss this by
    // far more than the tolerance.
    EXPECT_NEAR(resumed.ActiveCooldownRemainingPercentage(), remaining - 1.5f / 15.0f, 1e-4f);
    EXPECT_FALSE(UseToTheEnd(world, "Ability_MarshTonic_Drink"));

    // Once ready, the last stack goes with its use and the used-up tonic with its ability.
    RunTicks(world, 1500);
    ASSERT_TRUE(UseToTheEnd(world, "Ability_MarshTonic_Drink"));
    // UseToTheEnd returns on the tick the use ends; these few ticks let the world remove the
    // used-up item before it is looked for.
    RunTicks(world, 3);
    EXPECT_EQ(ItemOf(world, "Item_MarshTonic"), nullptr);
    EXPECT_EQ(AbilityCount(world), abilitiesBefore);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ItemAbilitiesTest, TheDormantCharmsAbilityAwakensItIntoItsUpgradeWhoseOwnAbilityMendsTheHero)
{
    OutputCapture capture;
    Entity* hero = HeroOf(world);
    Buy(world, "Item_DormantCharm");
    Entity* charm = ItemOf(world, "Item_DormantCharm");
    ASSERT_NE(charm, nullptr);
    EXPECT_TRUE(HoldsAbility(charm, "Ability_DormantCharm_Awaken", hero));
    // Noted while the charm still exists, to compare with the slot of the item that replaces it.
    const int32_t slot = ItemsOf(world).FindItemSlot(charm);

    ASSERT_TRUE(UseToTheEnd(world, "Ability_DormantCharm_Awaken"));
    RunTicks(world, 3);
    EXPECT_EQ(ItemOf(world, "Item_DormantCharm"), nullptr) << "the charm is gone";
    Entity* awakened = ItemOf(world, "Item_AwakenedCharm");
    ASSERT_NE(awakened, nullptr);
    EXPECT_EQ(ItemsOf(world).FindItemSlot(awakened), slot) << "in the charm's slot";
    EXPECT_TRUE(HoldsAbility(awakened, "Ability_AwakenedCharm_Mend", hero));

    IUnit& unit = *hero->IUnit();
    unit.damage.SetCurrentHitPoints(100.0f, false);
    ASSERT_TRUE(UseToTheEnd(world, "Ability_AwakenedCharm_Mend"));
    EXPECT_GT(unit.damage.CurrentHitPoints(), 100.0f);
    EXPECT_FALSE(UseToTheEnd(world, "Ability_AwakenedCharm_Mend")) << "within its cooldown";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Reports());
}

TEST_F(ItemAbilitiesTest, TwoWorldsFedTheSameCommandsAgreeAndASaveKeepsTheLinks)
{
    // The second world needs the same start and the same seats as the first before any tick runs,
    // or the two would differ from the outset.
    StartMatch(other);
    SeatPlayers(other);
    OutputCapture capture;
    int32_t tick = 0;
    // Holds the tick counter by reference, so both worlds get the same commands on the same tick,
    // each time before that tick is run. Purchases come first, the tonic is drunk on tick 5 and
    // the glyph used on tick 60, which leaves time for both uses to finish by tick 120.
    const auto run = [&tick](World& target) {
        switch (tick)
        {
        case 1:
            Buy(target, "Item_GlyphOfMending");
            Buy(target, "Item_MarshTonic");
            Buy(target, "Item_MarshTonic");
            break;
        case 5:
            Use(target, "Ability_MarshTonic_Drink");
            break;
        case 60:
            Use(target, "Ability_Glyph_Mending");
            break;
        default:
            break;
        }
    };
    for (; tick < 120; ++tick)
    {
        run(world);
        run(other);
        // Stops at the first tick that fails, which points to where the worlds parted instead of
        // only showing a different end.
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    const Entity* tonic = ItemOf(world, "Item_MarshTonic");
    const Entity* glyph = ItemOf(world, "Item_GlyphOfMending");
    ASSERT_NE(tonic, nullptr);
    ASSERT_NE(glyph, nullptr);
    // Two were bought and one was drunk.
    EXPECT_EQ(tonic->IItem()->StackCount(), 1);
    EXPECT_GT(glyph->IItem()->Ability()->IAbility()->lastExecuteTime, 0.0f);

    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    ASSERT_TRUE(CopyWorldState(world, loaded, kGameMode));
    // The seats come with the match, not with its state.
    loaded.GetPlayerSlots() = world.GetPlayerSlots();
    Entity* loadedTonic = ItemOf(loaded, "Item_MarshTonic");
    EXPECT_TRUE(HoldsAbility(ItemOf(loaded, "Item_GlyphOfMending"), "Ability_Glyph_Mending", HeroOf(loaded)));
    EXPECT_TRUE(HoldsAbility(loadedTonic, "Ability_MarshTonic_Drink", HeroOf(loaded)));
    // HoldsAbility tolerates a null item, but the lines below dereference it.
    ASSERT_NE(loadedTonic, nullptr);
    // The link is checked from both ends: the hero's abilities and the item must lead to the same
    // entity in the loaded world.
    EXPECT_EQ(HeroOf(loaded)->IUnit()->abilities.FindAbilityByProxy(Proxy("Ability_MarshTonic_Drink")),
              loadedTonic->IItem()->Ability());
    EXPECT_EQ(AbilityCount(loaded), AbilityCount(world));
    // The loaded world plays on as the saved one, the tonic's cooldown running in both.
    for (int32_t more = 0; more < 60; ++more)
        ASSERT_TRUE(RunTickInBothWorlds(world, loaded, more));
    // Compared exactly, since both worlds ran the same ticks from the same state. The drink was
    // ordered on tick 5 and 180 ticks have run, so under two of the 15 seconds have passed and the
    // values are not simply both zero.
    EXPECT_EQ(loadedTonic->IItem()->Ability()->IAbility()->ActiveCooldownRemainingPercentage(),
              tonic->IItem()->Ability()->IAbility()->ActiveCooldownRemainingPercentage());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(ItemAbilitiesTest, ATeardownReleasesEveryItemAbilityWithoutAReport)
{
    Buy(world, "Item_GlyphOfMending");
    Buy(world, "Item_MarshTonic");
    ASSERT_NE(ItemOf(world, "Item_MarshTonic"), nullptr);
    // Begins after the purchases, so only what the teardown reports is counted.
    OutputCapture capture;
    world.TeardownState();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    // Zero and not an earlier count, because the heroes' own abilities go with the state as well.
    EXPECT_EQ(AbilityCount(world), 0);
}

// The hero bot's shopping on the test items of ItemMatch (Target of A and B, B of C) and the
// shipped glyphs, with the item guide and glyph pairs of the player's hero set by each test.
#include "Game/Entity/Player/Ai/HeroShopper.h"

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/PlayerItems.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/RecommendedGlyphPair.h"
#include "Game/Entity/Unit/UnitItemGuide.h"
#include "Game/World/World.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The bot's saving state, as the bot keeps it.
struct ShopperState
{
    // An empty name means nothing is chosen; the shopper clears it again once the item is bought.
    EntityDefId nextItemToBuy;
    // Index of the guide step being worked on. It may equal the number of steps, which means the
    // guide is finished.
    int32_t itemGuideIndex = 0;
    // Stays at -1 until a pair is taken, and from then on holds that pair for the rest of the
    // match.
    int32_t glyphPairIndex = -1;

    // Lets the two-world test compare what both bots remember. Every field takes part, so a new
    // field of the state has to be added here too.
    bool operator==(const ShopperState& rhs) const
    {
        return nextItemToBuy == rhs.nextItemToBuy && itemGuideIndex == rhs.itemGuideIndex &&
               glyphPairIndex == rhs.glyphPairIndex;
    }
};

using Steps = std::initializer_list<std::initializer_list<const char*>>;

// A null name gives the default id, which is how a glyph pair without a second glyph is written.
EntityDefId IdOf(const char* name)
{
    EntityDefId id;
    if (name != nullptr)
        id.SetName(name);
    return id;
}

class HeroShopperTest : public ItemMatch
{
protected:
    // Clears the definition's own guide and pairs first, so a test that sets only one of them is
    // not disturbed by purchases from the other.
    HeroShopperTest()
    {
        SetGuide({});
        SetGlyphPairs({});
    }

    // This is the definition and not a copy, so a change made here reaches every hero that uses
    // the same definition.
    static IUnitDef& HeroDefOf(Entity* owner) { return *owner->IPlayer()->avatar.Hero()->IUnit()->Def(); }

    // The definitions are this fixture's own, so the hero's guide can be the test's.
    void SetGuide(Steps steps)
    {
        DynamicVector<UnitItemGuide>& guides = HeroDefOf(player).items.itemGuides;
        guides.Clear();
        for (const auto& step : steps)
        {
            // A cleared vector hands back its old elements.
            UnitItemGuide& guide = guides.PushBack();
            guide.items.Clear();
            for (const char* name : step)
                guide.items.PushBack(IdOf(name));
        }
    }
    void SetGlyphPairs(std::initializer_list<std::pair<const char*, const char*>> pairs)
    {
        DynamicVector<RecommendedGlyphPair>& list = HeroDefOf(player).ai.recommendedGlyphPairs;
        list.Clear();
        for (const auto& [first, second] : pairs)
        {
            RecommendedGlyphPair& pair = list.PushBack();
            pair.firstGlyph = IdOf(first);
            pair.secondGlyph = IdOf(second);
        }
    }
    static void SetGlyphPoints(Entity* owner, int32_t points)
    {
        owner->IPlayer()->avatar.Hero()->IUnit()->experience.SetUnspentGlyphPoints(points);
    }
    // Builds a new shopper for each call. What lasts between passes is in the state, which the
    // shopper changes in place, so the state has to outlive it.
    static HeroShopper ShopperOf(Entity* owner, ShopperState& state)
    {
        return HeroShopper(*owner, *owner->IPlayer()->avatar.Hero(), state.nextItemToBuy, state.itemGuideIndex,
                           state.glyphPairIndex);
    }
    // One pass of the bot's shopping, as its update runs it inside the tick.
    static void Pass(World& target, Entity* owner, ShopperState& state)
    {
        // Drawing a glyph pair or an upgrade needs this scope. Without it the draw is refused with
        // an assert and the pair index stays at -1.
        World::RandModifiableScope simulating(target);
        HeroShopper shopper = ShopperOf(owner, state);
        shopper.BuyGlyphs();
        shopper.Shop();
    }
    void Pass() { Pass(world, player, state); }
    void Pass(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            Pass();
    }
    // Asks without a random scope and without a pass, so the question alone buys nothing.
    bool CanBuyNextItem() { return ShopperOf(player, state).CanBuyNextItem(); }
    std::string NextItem() const { return state.nextItemToBuy.GetName(); }
    int32_t Owned(const char* name) { return Items().inventoryItems.CountItemsOfDef(Item(name)); }
    // The checksum is computed from a zero start each time, so two equal results mean the stream
    // was not advanced in between, and a different one means something was drawn.
    int32_t RandomState() const
    {
        int32_t checksum = 0;
        world.GetRandomStreamState().GetChecksum(checksum);
        return checksum;
    }
    void MoveHeroTo(const Vector3& position)
    {
        Basis basis = Hero()->IUnit()->basis.Basis();
        basis.position = position;
        Hero()->IUnit()->basis.SetBasis(basis, true);
    }
    // Gives the item until no slot of its kind is free.
    void FillInventoryWith(const char* name)
    {
        // Ends only if each Give takes up a slot. An item that could stack onto one already held
        // would keep the loop running.
        while (Items().FindFreeSlot(Item(name)) != -1)
            Give(name);
    }

    ShopperState state;
};
} // namespace

TEST_F(HeroShopperTest, AStepIsCompleteWhenEachItemIsOwnedAsOftenAsItIsListed)
{
    // The step lists the sword twice. With none or one owned the sword is still chosen and the
    // index stays at 0; with two the step is complete, the index moves to 1 and that pass chooses
    // nothing yet.
    struct Case
    {
        int32_t ownedSwords;
        const char* nextItem;
        int32_t itemGuideIndex;
    };
    for (const Case& each : {Case{0, "T_Sword", 0}, Case{1, "T_Sword", 0}, Case{2, "", 1}})
    {
        SCOPED_TRACE(each.ownedSwords);
        SetGuide({{"T_Sword", "T_Sword"}, {"T_A"}});
        // The cases share one inventory, so the swords of the case before are released. Otherwise
        // the third case would start with one sword and end with three.
        while (Entity* sword = Items().FindItem(Item("T_Sword")))
            Items().ReleaseInventoryItem(sword);
        for (int32_t i = 0; i < each.ownedSwords; ++i)
            Give("T_Sword");
        state = ShopperState();
        // Without gold nothing can be bought, so the number of swords stays as given and the
        // choice can still be read after the pass.
        SetGold(0.0f);
        Pass();
        EXPECT_EQ(NextItem(), each.nextItem);
        EXPECT_EQ(state.itemGuideIndex, each.itemGuideIndex);
    }
    // The next pass takes the next step.
    Pass();
    EXPECT_EQ(NextItem(), "T_A");
    EXPECT_EQ(state.itemGuideIndex, 1);
}

TEST_F(HeroShopperTest, AConsumableInAStepIsNeverChosenAndNeverHoldsTheStepBack)
{
    // The potion is listed first, so a shopper that merely took the first missing item would
    // choose it.
    SetGuide({{"T_Potion", "T_Sword"}, {"T_A"}});
    SetGold(0.0f);
    Pass();
    EXPECT_EQ(NextItem(), "T_Sword");
    // The sword costs 20, so this pass buys it and clears the choice.
    SetGold(20.0f);
    Pass();
    EXPECT_EQ(Owned("T_Sword"), 1);
    EXPECT_EQ(Owned("T_Potion"), 0);
    EXPECT_EQ(NextItem(), "");
    // The purchase, the move to the next step and the next choice show up in separate passes: this
    // one finds the step complete and moves the index to 1, and the one after it chooses T_A.
    Pass();
    EXPECT_EQ(state.itemGuideIndex, 1);
    Pass();
    EXPECT_EQ(NextItem(), "T_A");
}

TEST_F(HeroShopperTest, AnItemTheShopWouldRefuseEvenWithGoldIsNotChosenAndTheStepWaits)
{
    SetGuide({{"T_OtherBoots", "T_Sword"}});
    // The boots held are what makes the shop refuse the other boots. Gold plays no part in it.
    Give("T_Boots");
    SetGold(0.0f);
    Pass();
    EXPECT_EQ(NextItem(), "T_Sword") << "the boots exclude each other, so the sword comes first";
    SetGuide({{"T_OtherBoots"}});
    state = ShopperState();
    // There is gold in plenty, so a refusal can only come from the boots already held. Several
    // passes show that the step is neither skipped nor retried into a purchase.
    SetGold(1000.0f);
    Pass(3);
    EXPECT_EQ(NextItem(), "");
    EXPECT_EQ(state.itemGuideIndex, 0);
    EXPECT_EQ(Owned("T_OtherBoots"), 0);
}

TEST_F(HeroShopperTest, TheGuideEndsAfterItsLastStep)
{
    SetGuide({{"T_Sword"}});
    SetGold(20.0f);
    Pass(3);
    EXPECT_EQ(Owned("T_Sword"), 1);
    // The index comes to rest at 1, the number of steps, and a pass beyond the end chooses
    // nothing.
    EXPECT_EQ(state.itemGuideIndex, 1);
    EXPECT_EQ(NextItem(), "");
    SetGuide({});
    state = ShopperState();
    // With no steps the index 0 is already the end of the guide.
    Pass();
    EXPECT_EQ(state.itemGuideIndex, 0) << "a hero without a guide buys nothing";
}

TEST_F(HeroShopperTest, TheNextItemIsBoughtOnlyInShopRangeAndOnceAffordable)
{
    SetGuide({{"T_Sword"}});
    // Half of the sword's price of 20: enough to see the choice made, not enough to buy.
    SetGold(10.0f);
    Pass();
    EXPECT_EQ(NextItem(), "T_Sword");
    EXPECT_FALSE(CanBuyNextItem());
    SetGold(20.0f);
    // No pass has run since the gold changed, so the answer comes from the present gold and not
    // from a stored result.
    EXPECT_TRUE(CanBuyNextItem());
    // Taken before the move, since the hero stands in the shop's range at the start and has to
    // come back to the same place.
    const Vector3 home = Hero()->IUnit()->basis.Basis().position;
    MoveHeroTo(Vector3(500.0f, 0.0f, 500.0f));
    EXPECT_TRUE(CanBuyNextItem()) << "affordable away from the shop, which sends the hero home";
    Pass();
    EXPECT_EQ(Owned("T_Sword"), 0) << "out of the shop's range";
    MoveHeroTo(home);
    Pass();
    EXPECT_EQ(Owned("T_Sword"), 1);
    EXPECT_EQ(Gold(), 0.0f);
    EXPECT_EQ(NextItem(), "");
    EXPECT_FALSE(CanBuyNextItem()) << "nothing is chosen";
}

TEST_F(HeroShopperTest, ANextItemThatNamesNoItemIsChosenAgain)
{
    SetGuide({{"T_Sword"}});
    // The id has a name, but a hero's and not an item's. The shopper must treat it like an empty
    // choice instead of waiting for it forever.
    state.nextItemToBuy = IdOf("Hero_Marrowind");
    EXPECT_FALSE(CanBuyNextItem());
    // With no gold the new choice is not bought in the same pass and can be read afterwards.
    SetGold(0.0f);
    Pass();
    EXPECT_EQ(NextItem(), "T_Sword");
}

TEST_F(HeroShopperTest, ComponentsAreBoughtWhileTheWholeItemIsNotAffordable)
{
    SetGuide({{"T_Target"}});
    // A (300) is affordable, B (300 with its C) is not, nor is C after A.
    SetGold(350.0f);
    Pass();
    // The choice stays on the whole item while its parts are bought, so later passes go on with
    // the same target.
    EXPECT_EQ(NextItem(), "T_Target");
    EXPECT_EQ(Owned("T_A"), 1);
    EXPECT_EQ(Owned("T_B") + Owned("T_C"), 0);
    EXPECT_EQ(Gold(), 50.0f);
    // B is still out of reach: its own component C is bought.
    SetGold(120.0f);
    Pass();
    EXPECT_EQ(Owned("T_C"), 1);
    EXPECT_EQ(Owned("T_A"), 1) << "an owned component is not bought again";
    // With C owned, B costs only the rest of its 300, which 200 covers. C is used up by it.
    SetGold(200.0f);
    Pass();
    EXPECT_EQ(Owned("T_B"), 1);
    EXPECT_EQ(Owned("T_C"), 0) << "B is built from C";
    // With A and B owned exactly 500 is left to pay, so the gold ends at 0. Both parts go into the
    // target, which leaves one item in the inventory.
    SetGold(500.0f);
    Pass();
    EXPECT_EQ(Owned("T_Target"), 1);
    EXPECT_EQ(Items().inventoryItems.CountItems(), 1);
    EXPECT_EQ(Gold(), 0.0f);
    EXPECT_EQ(NextItem(), "");
}

TEST_F(HeroShopperTest, AFullInventorySellsOneItemOfTheFirstStepThatTheNextItemIsNotBuiltFrom)
{
    SetGuide({{"T_A", "T_C", "T_Sword", "T_Boots"}, {"T_Target"}});
    // Selling starts only after the first step is done, so the test begins on the second one.
    state.itemGuideIndex = 1;
    // The order of giving is the slot order. The search passes over T_Unique, which the first step
    // does not list, then A and C, which the target needs, and stops at the sword ahead of the
    // boots.
    for (const char* name : {"T_Unique", "T_A", "T_C", "T_Sword", "T_Boots"})
        Give(name);
    FillInventoryWith("T_OtherBoots");
    const int32_t held = Items().inventoryItems.CountItems();
    // Starting from nothing, the 10 gold found afterwards can only be the refund, half of the
    // sword's price of 20.
    SetGold(0.0f);
    Pass();
    EXPECT_EQ(NextItem(), "T_Target");
    EXPECT_EQ(Items().inventoryItems.CountItems(), held - 1);
    EXPECT_EQ(Owned("T_Sword"), 0) << "the first candidate in slot order";
    EXPECT_EQ(Owned("T_Boots"), 1) << "one item per pass";
    EXPECT_EQ(Owned("T_A") + Owned("T_C"), 2) << "the target is built from A and, through B, from C";
    EXPECT_EQ(Owned("T_Unique"), 1) << "not in the first step";
    EXPECT_EQ(Gold(), 10.0f) << "the sword's refund";
    // With a slot free again nothing more is sold.
    Pass(3);
    EXPECT_EQ(Items().inventoryItems.CountItems(), held - 1);
    EXPECT_EQ(Owned("T_Boots"), 1);
}

TEST_F(HeroShopperTest, WhileTheFirstStepIsBoughtNothingIsSoldForIt)
{
    // The sword belongs to the step still being bought. Selling it for the space would make that
    // step incomplete again.
    SetGuide({{"T_Sword", "T_Unique"}, {"T_A"}});
    Give("T_Sword");
    FillInventoryWith("T_OtherBoots");
    const int32_t held = Items().inventoryItems.CountItems();
    // The gold would pay for the item, so the missing slot alone holds the purchase back.
    SetGold(1000.0f);
    Pass(3);
    EXPECT_EQ(NextItem(), "T_Unique");
    EXPECT_EQ(Items().inventoryItems.CountItems(), held);
    EXPECT_EQ(Owned("T_Sword"), 1);
    EXPECT_EQ(Gold(), 1000.0f);
}

TEST_F(HeroShopperTest, TheGlyphPairIsDrawnOnceAndNeverChanges)
{
    // The third pair repeats the first. What counts is the index, so all three values from 0 to 2
    // are allowed.
    SetGlyphPairs({{"Item_GlyphOfMending", "Item_GlyphOfDeepMending"},
                   {"Item_GlyphOfMending", "Item_GlyphOfSwiftMending"},
                   {"Item_GlyphOfMending", "Item_GlyphOfDeepMending"}});
    // The pair is settled even while there is no point to spend on it.
    SetGlyphPoints(player, 0);
    const int32_t before = RandomState();
    Pass();
    EXPECT_NE(RandomState(), before) << "one draw";
    const int32_t chosen = state.glyphPairIndex;
    EXPECT_GE(chosen, 0);
    EXPECT_LT(chosen, 3);
    const int32_t after = RandomState();
    // The one point goes to the first glyph of the pair. None remains for an upgrade, which might
    // have needed a draw of its own.
    SetGlyphPoints(player, 1);
    Pass(3);
    EXPECT_EQ(state.glyphPairIndex, chosen);
    EXPECT_EQ(RandomState(), after) << "no further draw, and no upgrade to draw while no points are left";

    SetGlyphPairs({{"Item_GlyphOfMending", "Item_GlyphOfDeepMending"}});
    state = ShopperState();
    Pass();
    EXPECT_EQ(state.glyphPairIndex, 0);
    EXPECT_EQ(RandomState(), after) << "a single pair is taken without a draw";
}

TEST_F(HeroShopperTest, AGlyphPairIsNotDrawnOutsideTheSimulation)
{
    // Two pairs are needed here, since a single one would be taken without touching the random
    // stream and nothing would be reported.
    SetGlyphPairs({{"Item_GlyphOfMending", nullptr}, {"Item_GlyphOfMending", nullptr}});
    OutputCapture capture;
    ShopperOf(player, state).BuyGlyphs();
    EXPECT_EQ(state.glyphPairIndex, -1);
    ASSERT_FALSE(capture.Asserts().empty());
    EXPECT_EQ(capture.Asserts()[0], "isRandModifiable");
}

TEST_F(HeroShopperTest, ThePairsGlyphsAreBoughtInOrderWithTheGlyphPointsHeld)
{
    SetGlyphPairs({{"Item_GlyphOfMending", "Item_GlyphOfDeepMending"}});
    SetGlyphPoints(player, 0);
    Pass();
    EXPECT_EQ(Items().glyphItems.CountItems(), 0) << "no glyph points";
    SetGlyphPoints(player, 1);
    Pass();
    EXPECT_NE(Items().glyphItems.FindItem(Item("Item_GlyphOfMending")), nullptr);
    // Set to 1 again because the pass before spent its point. This one pays for the second glyph,
    // which takes the place of the first.
    SetGlyphPoints(player, 1);
    Pass();
    EXPECT_EQ(Items().glyphItems.FindItem(Item("Item_GlyphOfMending")), nullptr) << "the upgrade replaced it";
    EXPECT_NE(Items().glyphItems.FindItem(Item("Item_GlyphOfDeepMending")), nullptr);
    // The first glyph is gone from the inventory by now, yet it must not be bought anew, so this
    // point stays unspent.
    SetGlyphPoints(player, 1);
    Pass();
    EXPECT_EQ(Items().glyphItems.CountItems(), 1) << "a glyph once owned is not bought again";
    EXPECT_EQ(Hero()->IUnit()->experience.UnspentGlyphPoints(), 1);
}

TEST_F(HeroShopperTest, AnOwnedGlyphIsUpgradedToOneOfItsUpgradesDrawnFromTheWorld)
{
    SetGlyphPairs({{"Item_GlyphOfMending", nullptr}});
    // One point buys the glyph and the other upgrades it, both within the same pass.
    SetGlyphPoints(player, 2);
    const int32_t before = RandomState();
    Pass();
    EXPECT_NE(RandomState(), before) << "two upgrades to choose from";
    EXPECT_EQ(Items().glyphItems.FindItem(Item("Item_GlyphOfMending")), nullptr);
    EXPECT_EQ(Items().glyphItems.CountItems(), 1);
    const bool deep = Items().glyphItems.FindItem(Item("Item_GlyphOfDeepMending")) != nullptr;
    const bool swift = Items().glyphItems.FindItem(Item("Item_GlyphOfSwiftMending")) != nullptr;
    // Exactly one of the two upgrades is held: the test fails on both as well as on neither.
    EXPECT_NE(deep, swift);
    EXPECT_EQ(Hero()->IUnit()->experience.UnspentGlyphPoints(), 0);
}

TEST_F(HeroShopperTest, TwoWorldsFedTheSameStepsKeepEqualChecksums)
{
    Entity* otherPlayer = nullptr;
    {
        OutputCapture capture;
        // Both worlds need the same seed, or their random draws would differ from the first glyph
        // pair on.
        StartMatch(other, kSeed);
        other.ReplaceScript(new FakeWorldScript);
        otherPlayer = AddPlayer(other, 2, 0);
        GiveHero(other, otherPlayer);
    }
    // Makes sure the worlds start out equal, so that a later difference comes from the steps fed
    // to them.
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    // Set through one hero only. The other bot can keep the same state only because its hero reads
    // the same definition.
    SetGuide({{"T_A", "T_Potion"}, {"T_Target"}, {"T_Sword", "T_Sword"}});
    SetGlyphPairs({{"Item_GlyphOfMending", nullptr}, {"Item_GlyphOfMending", "Item_GlyphOfSwiftMending"}});
    ShopperState otherState;
    // These amounts are added to the gold held, 1550 in all, and not set as the other tests do.
    const std::vector<float> gold = {350.0f, 0.0f, 120.0f, 400.0f, 600.0f, 40.0f, 40.0f};
    for (int32_t step = 0; step < static_cast<int32_t>(gold.size()); ++step)
    {
        SCOPED_TRACE(step);
        for (Entity* owner : {player, otherPlayer})
        {
            PlayerEconomy& economy = owner->IPlayer()->economy;
            economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(gold[step]));
            // The points are set and not added, running 0, 1, 2 and over again, so passes without
            // a point take turns with passes that can buy or upgrade.
            SetGlyphPoints(owner, step % 3);
        }
        Pass(world, player, state);
        Pass(other, otherPlayer, otherState);
        EXPECT_TRUE(state == otherState);
        // Both passes come before the shared tick. Stopping at the first difference keeps the step
        // in the trace the one that caused it.
        ASSERT_TRUE(RunTickInBothWorlds(step));
    }
    EXPECT_EQ(state.itemGuideIndex, 2) << "the steps reached the last step";
    EXPECT_EQ(Owned("T_Target"), 1);
}

/*
 * Checks how an item's drop-off count is stored, split into ability charges and dropped as a
 * pick-up unit in the world. The first test works on a state object built over its own definition,
 * while the others give the hero a quest item, set its count and drop it through the fixture. They
 * then look at the units in the world and at what is left of the item. Two of them change the
 * loaded quest definition, which the fixture restores at its end.
 */
#include "Game/Entity/Item/ItemDropOff.h"

#include "Game/Entity/Item/ItemDropOffState.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/ItemMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingItemAbilities.h"

#include <gtest/gtest.h>

namespace
{
class ItemDropOffTest : public ItemMatch
{
protected:
    ItemDropOffTest()
        : questDef(IItemDef::FromDef(Item("T_Quest")->Def())->dropOff)
        , savedPercentage(questDef.dropPercentageOnDeath)
    {
    }
    ~ItemDropOffTest() override { questDef.dropPercentageOnDeath = savedPercentage; }

    // Counts the pick-ups by the proxy of their definition. Tests compare the number before and
    // after a drop, so pick-ups already in the world do not matter.
    int32_t PickUpCount() const
    {
        int32_t count = 0;
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            count += (*i)->Def()->proxyEntity == Proxy("Pickup_RelicShard") ? 1 : 0;
        return count;
    }
    // Takes the end of the list as the newest unit, so it has to be called straight after the drop
    // and before anything else creates a unit.
    Entity* LastUnit() const
    {
        const EntityList& units = world.Entities().Units();
        return units.GetAt(units.Count() - 1);
    }
    void Drop(Entity* item, bool onDeath)
    {
        // The scope lasts until the function returns, so the whole drop runs as it would within
        // the simulation.
        World::RandModifiableScope simulating(world);
        item->IItem()->dropOff.DropOff(onDeath);
    }

    RecordingItemAbilities abilities;
    // A reference into the loaded definition, not a copy, so a test's change reaches the item
    // under test. It must stay declared before savedPercentage, whose initial value is read
    // through it.
    ItemDropOff& questDef;
    float savedPercentage;
};
}

TEST_F(ItemDropOffTest, ACountIsKeptUpToTheMaximumWithWholeThresholdsHeldAsCharges)
{
    struct Case
    {
        int32_t maxDropOffCount;
        int32_t threshold;
        int32_t count;
        int32_t stored;
        int32_t excess;
        int32_t charges;
        int32_t total;
    };
    // For a maximum of 5, a threshold of 3 and a count of 7, two whole thresholds become 2 charges
    // and 1 is stored, with no excess and a total of 2 * 3 + 1 = 7. With a threshold of 0 nothing
    // turns into charges, so a maximum of 2 stores 2 and returns 5. A maximum of -1 sets no limit.
    const Case cases[] = {
        {-1, -1, 7, 7, 0, 0, 7}, {5, 3, 7, 1, 0, 2, 7}, {2, 0, 7, 2, 5, 0, 2},
        {5, 3, 2, 2, 0, 0, 2},   {4, 1, 9, 0, 0, 9, 9},
    };
    Entity* item = Give("T_Sword");
    Entity* ability = abilities.NewAbility();
    item->IItem()->SetAbility(ability);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.maxDropOffCount << " " << each.threshold);
        ItemDropOff def;
        def.canBeDroppedOff = true;
        def.maxDropOffCount = each.maxDropOffCount;
        def.addAbilityChargeDropOffThreshold = each.threshold;
        // All cases share one ability, so the charges of the case before must be cleared.
        abilities.Of(*ability).charges = 0;
        ItemDropOffState state(&def, item);
        EXPECT_EQ(state.SetCount(each.count), each.excess);
        EXPECT_EQ(state.dropOffCount, each.stored);
        EXPECT_EQ(abilities.Of(*ability).charges, each.charges);
        EXPECT_EQ(state.TotalCount(), each.total);
        state.ResetAbilityCharges();
        // The reset takes away only what was held as charges: the total of 7 falls to the stored
        // 1, while without a threshold it stays as it was.
        EXPECT_EQ(state.TotalCount(), each.threshold > 0 ? each.stored : each.total);
    }
    // The stand-in ability dies with the fixture, before the world lets go of the item.
    item->IItem()->SetAbility(nullptr);
}

// Of 5 carried, 2 remain, so 3 went into the one pick-up. Any share above 0.4 and up to 0.6 gives
// that when rounded up.
TEST_F(ItemDropOffTest, ADyingCarrierDropsItsShareRoundedUpAndKeepsTheRest)
{
    Entity* quest = Give("T_Quest");
    ASSERT_NE(quest, nullptr);
    quest->IItem()->dropOff.dropOffTeamIndex = 0;
    quest->IItem()->dropOff.SetCount(5);
    const int32_t before = PickUpCount();
    Drop(quest, true);
    ASSERT_EQ(PickUpCount(), before + 1);
    EXPECT_EQ(quest->IItem()->dropOff.dropOffCount, 2);
    EXPECT_EQ(LastUnit()->IUnit()->ownership.GetOwnership().teamIndex, 0);

    // A negative share switches the drop on death off: no unit appears and the count stays at 2.
    questDef.dropPercentageOnDeath = -1.0f;
    Drop(quest, true);
    EXPECT_EQ(PickUpCount(), before + 1);
    EXPECT_EQ(quest->IItem()->dropOff.dropOffCount, 2);
}

TEST_F(ItemDropOffTest, DroppingTheWholeTotalReleasesTheItemAfterMakingTheUnitBehindTheHero)
{
    Entity* quest = Give("T_Quest");
    // The id is taken beforehand because the drop releases the item, after which the pointer must
    // not be used.
    const int32_t id = quest->GetId();
    quest->IItem()->dropOff.SetCount(3);
    Drop(quest, false);
    EXPECT_EQ(world.Entities().FindEntity(id, EntityType::Item), nullptr);
    EXPECT_EQ(Items().questItems.ItemAt(0), nullptr);
    const Vector3 hero = Hero()->IUnit()->basis.Basis().position;
    const Vector3 dropped = LastUnit()->IUnit()->basis.Basis().position;
    const float radius = Hero()->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    EXPECT_FLOAT_EQ(dropped.x, hero.x);
    // The unit appears at the hero's x and 2.25 bounding radii further down the z axis.
    EXPECT_FLOAT_EQ(dropped.z, hero.z - 2.25f * radius);
}

// A share of 3.0 of 4 carried would be 12, but the drop is limited to the 4. That is the whole
// total, so the item is released as well.
TEST_F(ItemDropOffTest, ADeathShareAboveTheWholeDropsNoMoreThanIsCarried)
{
    Entity* quest = Give("T_Quest");
    const int32_t id = quest->GetId();
    quest->IItem()->dropOff.SetCount(4);
    questDef.dropPercentageOnDeath = 3.0f;
    const int32_t before = PickUpCount();
    Drop(quest, true);
    EXPECT_EQ(PickUpCount(), before + 1);
    EXPECT_EQ(world.Entities().FindEntity(id, EntityType::Item), nullptr);
}

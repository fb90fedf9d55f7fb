// The selected unit and the control groups of a client on a client world: what the fog, the
// unit's release and its death take from them, and the signals each change raises.
#include "Game/WorldClient/WorldClientSelection.h"

#include "Game/Core/GameSignalType.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/WorldClient/WorldClientControlGroups.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/FakeMatchClient.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class WorldClientSelectionTest : public AbilityUnitWorld
{
protected:
    WorldClientSelectionTest()
        : AbilityUnitWorld(ExtraUnits())
    {
        // The link goes both ways: the client reads its world, and the world tells its client of
        // units that die or are released.
        fake.world = &client;
        client.SetWorldClient(&fake, nullptr);
    }
    ~WorldClientSelectionTest() override
    {
        // Keeps what the teardown prints within this capture.
        OutputCapture capture;
        if (client.IsStateValid())
            client.TeardownState();
        client.SetWorldClient(nullptr, nullptr);
    }

    // Test_Beacon: a plain unit every side always sees.
    static std::vector<std::string> ExtraUnits()
    {
        // The text is that of a plain unit with its trait swapped. If the text had no "Minion"
        // trait, find would give npos and replace would throw.
        std::string beacon = UnitText("Test_Beacon", PlainAbilities());
        const std::string minion = "trait \"Minion\"";
        beacon.replace(beacon.find(minion), minion.size(), "trait \"AlwaysVisible\"");
        return {beacon};
    }

    Entity* EnemyInSight(const char* name = "Test_Plain")
    {
        Entity* unit = CreateUnit(client, name, -1, 1);
        // The client sees an enemy as long as it is in this list; IntoTheFog takes it out again.
        fake.detectedUnits.push_back(unit);
        return unit;
    }
    void IntoTheFog(Entity* unit)
    {
        // The unit must be in the list, since erase must not be given the end iterator.
        fake.detectedUnits.erase(std::find(fake.detectedUnits.begin(), fake.detectedUnits.end(), unit));
    }
    static int32_t CountOf(const RecordingGameSlots& slots, GameSignalType type)
    {
        const std::vector<GameSignalType> types = slots.Types();
        return static_cast<int32_t>(std::count(types.begin(), types.end(), type));
    }
    bool IsInAnyGroup(const Entity* unit)
    {
        // Looks through every group, so a unit that left only some of them is still found.
        for (int32_t i = 0; i < WorldClientControlGroups::kGroupCount; ++i)
            if (fake.GetControlGroups().GetGroup(i).Contains(const_cast<Entity*>(unit)))
                return true;
        return false;
    }
    void PutInGroups(Entity* unit)
    {
        // Several groups, the first among them, so that leaving just one is not enough to pass.
        for (int32_t i : {0, 4, 9})
            fake.GetControlGroups().GetGroup(i).PushBack(unit);
    }

    FakeMatchClient fake;
};
} // namespace

TEST_F(WorldClientSelectionTest, AnEnemyWalkingIntoTheFogIsDeselectedAtTheNextTickWithOneSignal)
{
    Entity* enemy = EnemyInSight();
    WorldClientSelection& selection = fake.GetSelection();
    RecordingGameSlots slots;
    selection.SetSelectedUnit(enemy);
    selection.SetSelectedUnit(enemy);
    EXPECT_EQ(CountOf(slots, GameSignalType::SelectedUnitChanged), 1) << "choosing the same unit again is no change";
    selection.Update();
    EXPECT_EQ(selection.SelectedUnit(), enemy);

    IntoTheFog(enemy);
    selection.Update();
    EXPECT_EQ(selection.SelectedUnit(), nullptr);
    // A second update in the fog finds nothing selected and raises nothing: the two signals are
    // the choice and the one deselection.
    selection.Update();
    EXPECT_EQ(CountOf(slots, GameSignalType::SelectedUnitChanged), 2);
}

TEST_F(WorldClientSelectionTest, AnAlwaysVisibleUnitStaysSelectedInTheFogAndDeselectingNothingIsSilent)
{
    Entity* beacon = EnemyInSight("Test_Beacon");
    WorldClientSelection& selection = fake.GetSelection();
    RecordingGameSlots slots;
    selection.Deselect();
    EXPECT_TRUE(slots.signals.empty());

    selection.SetSelectedUnit(beacon);
    IntoTheFog(beacon);
    selection.Update();
    EXPECT_EQ(selection.SelectedUnit(), beacon);
    selection.Deselect();
    // One signal for the choice and one for the explicit deselection; the update in the fog added
    // none.
    EXPECT_EQ(CountOf(slots, GameSignalType::SelectedUnitChanged), 2);
}

TEST_F(WorldClientSelectionTest, AReleasedSelectedUnitRaisesOneChangeAndOneRemovalAndLeavesEveryGroup)
{
    Entity* enemy = EnemyInSight();
    Entity* other = EnemyInSight();
    PutInGroups(enemy);
    // The second unit shares the same groups, to show that only the released one is taken out.
    PutInGroups(other);
    fake.GetSelection().SetSelectedUnit(enemy);
    // Recording starts after the choice, so the one change counted below is the deselection.
    RecordingGameSlots slots;
    // The preparation alone already clears the selection and the groups, before the entity itself
    // is released.
    client.Entities().PrepareUnitRelease(enemy);
    EXPECT_EQ(fake.GetSelection().SelectedUnit(), nullptr);
    EXPECT_FALSE(IsInAnyGroup(enemy));
    EXPECT_TRUE(IsInAnyGroup(other));
    client.Entities().ReleaseEntity(enemy);
    EXPECT_EQ(CountOf(slots, GameSignalType::SelectedUnitChanged), 1);
    EXPECT_EQ(CountOf(slots, GameSignalType::UnitRemoved), 1);

    // A client without signals still forgets the unit.
    fake.shouldSendGameSignals = false;
    // Drops the signals of the first release, so that an empty list proves the second one silent.
    slots.signals.clear();
    fake.GetSelection().SetSelectedUnit(other);
    client.Entities().PrepareUnitRelease(other);
    client.Entities().ReleaseEntity(other);
    EXPECT_TRUE(slots.signals.empty());
    EXPECT_EQ(fake.GetSelection().SelectedUnit(), nullptr);
    EXPECT_FALSE(IsInAnyGroup(other));
}

TEST_F(WorldClientSelectionTest, AUnitThatDiesLeavesEveryGroupAtItsDeath)
{
    Entity* enemy = EnemyInSight();
    Entity* other = EnemyInSight();
    PutInGroups(enemy);
    PutInGroups(other);
    // This only marks the unit for death; the groups are cleared when the next tick processes it,
    // so both states are checked in turn.
    RunAsSimulation(client, [&] { enemy->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
    EXPECT_TRUE(IsInAnyGroup(enemy)) << "the death is processed by the tick";
    RunTick(client);
    ASSERT_TRUE(enemy->IUnit()->death.IsDead());
    EXPECT_FALSE(IsInAnyGroup(enemy));
    EXPECT_TRUE(IsInAnyGroup(other));
}

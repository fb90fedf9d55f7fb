/*
 * Checks how units join, leave and act inside a wave, in a match world with real definitions. The
 * first fixture spawns waves and compares three views of membership: the wave's unit list, each
 * unit's waveMember, and the wave definition. The second ties an empty dynamic wave to a spawner
 * that names a lane, so that waveMember.Update can be called on one member at a time and the order
 * it issues inspected. Member behaviour is set in a definition that units share, so it has to be
 * saved before a test and put back after it.
 */
#include "Game/Entity/Unit/UnitWaveMember.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Target/TargetConstraint.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldPointGroups.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Goes from a definition name to its proxy unit. The Def() reached through it is the shared,
// writable definition, so a change made there reaches units of that name until it is undone.
Entity* WaveMemberProxyOf(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id.GetProxyUnit();
}

// Waves of the shipped definitions on the shipped map, whose one lane "MidLane" runs from
// (28, 28) to (100, 100).
class UnitWaveMemberTest : public HighmoorMatch
{
protected:
    ~UnitWaveMemberTest() override
    {
        // A failed ASSERT leaves the test body early, but the fixture is still destroyed, so
        // restoring here also covers failed tests. Without it the last behaviour set would leak
        // into later tests.
        WaveMemberProxyOf("Minion_Fenguard")->IUnit()->Def()->waveMember.waveMemberBehavior = keptBehavior;
        TeardownWorlds();
    }

    // Creates a wave for team 0 and then has it create its members. Creating the wave unit alone
    // is not enough; SpawnUnits fills its unit list.
    Entity* WaveAt(float x, float z)
    {
        Entity* wave = CreateUnit("Wave_Fen", 0, x, z);
        RunAsSimulation(world, [&] { wave->IUnit()->wave.SpawnUnits(""); });
        return wave;
    }

    // Copies the entity pointers into a vector, which gives access by index and stays complete
    // when the wave's own list shrinks. The entities are not owned by the result.
    static std::vector<Entity*> UnitsOf(const EntityList& list)
    {
        std::vector<Entity*> result;
        for (auto i = list.Begin(); i != list.End(); ++i)
            result.push_back(*i);
        return result;
    }

    // Returns null when the unit has no added orders, so a caller must know that one exists before
    // dereferencing. The result points into the order itself and is valid no longer than that
    // order.
    static const OrderParams* LastAddedOrder(const Entity* unit)
    {
        const EntityList& added = unit->IUnit()->orders.AddedOrders();
        if (added.Count() == 0)
            return nullptr;
        const Entity* last = nullptr;
        for (auto i = added.Begin(); i != added.End(); ++i)
            last = *i;
        return &last->IOrder()->Order()->OrderParams();
    }

    // Initialised after the HighmoorMatch base and before the test body, so it holds the value
    // from before the test changed anything.
    UnitWaveMemberBehavior keptBehavior =
        WaveMemberProxyOf("Minion_Fenguard")->IUnit()->Def()->waveMember.waveMemberBehavior;
};
} // namespace

TEST_F(UnitWaveMemberTest, AWaveCreatesItsMembersInOrderInFormationOfItsSideAndLevel)
{
    // Team 1 and, below, level 2 are neither zero nor the values used by the other tests, so a
    // member that failed to take them from its wave would show.
    Entity* wave = CreateUnit("Wave_Fen", 1, 95.0f, 25.0f);
    // The level must be set before SpawnUnits, because the members are expected to have the wave's
    // level as they are created.
    RunAsSimulation(world, [&] { wave->IUnit()->experience.SetLevel(2, false); });
    OutputCapture capture;
    RunAsSimulation(world, [&] { wave->IUnit()->wave.SpawnUnits("Marsh"); });
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
    const std::vector<Entity*> members = UnitsOf(wave->IUnit()->wave.Units());
    ASSERT_EQ(members.size(), 5u);
    const UnitWaveDef& def = wave->IUnit()->Def()->wave;
    // The index j links three things that must agree: the place in the wave's unit list, the
    // member's WaveMemberDefIndex, and the entry in the definition's unitDefs.
    for (int32_t j = 0; j < 5; ++j)
    {
        SCOPED_TRACE(j);
        const IUnit& member = *members[j]->IUnit();
        EXPECT_EQ(member.waveMember.Wave(), wave);
        EXPECT_EQ(member.waveMember.WaveMemberDefIndex(), j);
        EXPECT_STREQ(members[j]->Def()->entityDefId.GetName(), def.unitDefs[j].defaultUnitDefId.GetName());
        EXPECT_EQ(member.ownership.TeamIndex(), 1);
        EXPECT_EQ(member.experience.Level(), 2);
        const Vector3& at = member.basis.Basis().position;
        // The formation offset is two-dimensional: its x is added to world x and its y to world z.
        // An offset of (1, -2) would put a member at (96, 23).
        EXPECT_NEAR(at.x, 95.0f + def.unitDefs[j].offset.x, 1e-4f);
        EXPECT_NEAR(at.z, 25.0f + def.unitDefs[j].offset.y, 1e-4f);
        // Detection ran for every member once all of them stood.
        EXPECT_TRUE(member.detect.IsDetectedByTeam(1));
    }
    // The wave itself is no member of a wave; target filters tell the two apart.
    EXPECT_EQ(wave->IUnit()->waveMember.Wave(), nullptr);
    WorldActionParams params;
    params.world = &world;
    const TargetConstraint isWaveUnit(TargetConstraintType::IsWaveUnit);
    // The same pair is tried both ways round. The member passes as the first entity and the wave
    // fails there, so swapping the arguments changes the answer.
    EXPECT_TRUE(isWaveUnit.IsSatisfied(params, members[0], wave).isSatisfied);
    EXPECT_FALSE(isWaveUnit.IsSatisfied(params, wave, members[0]).isSatisfied);
}

TEST_F(UnitWaveMemberTest, TheLastMemberToDieKillsItsWave)
{
    Entity* wave = WaveAt(95.0f, 25.0f);
    // The copy is needed because each death takes a unit out of the wave's list while the loop
    // still has to reach the rest.
    const std::vector<Entity*> members = UnitsOf(wave->IUnit()->wave.Units());
    ASSERT_EQ(members.size(), 5u);
    for (size_t i = 0; i < members.size(); ++i)
    {
        // Checked before each kill, so the wave must still be alive with a single member left.
        EXPECT_FALSE(wave->IUnit()->death.IsDead());
        RunAsSimulation(world, [&] { members[i]->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
        // Death cuts the link from both ends: the member forgets its wave and formation index, and
        // the wave's list gets shorter. With five members, the first death (i = 0) leaves 5 - 0 -
        // 1 = 4, the last leaves 0.
        EXPECT_EQ(members[i]->IUnit()->waveMember.Wave(), nullptr);
        EXPECT_EQ(members[i]->IUnit()->waveMember.WaveMemberDefIndex(), -1);
        EXPECT_EQ(wave->IUnit()->wave.Units().Count(), static_cast<int32_t>(members.size() - i - 1));
    }
    EXPECT_TRUE(wave->IUnit()->death.IsDead());
    EXPECT_EQ(wave->IUnit()->death.GetDeathType(), DeathType::WaveEmpty);
}

TEST_F(UnitWaveMemberTest, ADynamicWaveTakesUnitsOneByOneAndAMemberedWaveRefusesThem)
{
    Entity* spawner = CreateUnit("Barracks_Highmoor", 0, 95.0f, 25.0f);
    Entity* dynamic = nullptr;
    // The new wave is linked both ways: it names the spawner as its source, and the spawner lists
    // it among its waves. It also has the spawner's team.
    RunAsSimulation(world, [&] { dynamic = spawner->IUnit()->waveSpawner.CreateDynamicWave(); });
    ASSERT_NE(dynamic, nullptr);
    EXPECT_STREQ(dynamic->Def()->entityDefId.GetName(), "Wave_Dynamic");
    EXPECT_EQ(dynamic->IUnit()->wave.WaveSpawner(), spawner);
    EXPECT_EQ(dynamic->IUnit()->ownership.TeamIndex(), 0);
    EXPECT_EQ(UnitsOf(spawner->IUnit()->waveSpawner.Waves()), std::vector<Entity*>{dynamic});
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 96.0f, 25.0f);
    dynamic->IUnit()->wave.AddUnit(minion);
    EXPECT_EQ(minion->IUnit()->waveMember.Wave(), dynamic);
    // A unit added by hand fills no slot of a formation, so its index stays -1 although its wave
    // is set.
    EXPECT_EQ(minion->IUnit()->waveMember.WaveMemberDefIndex(), -1);
    EXPECT_EQ(UnitsOf(dynamic->IUnit()->wave.Units()), std::vector<Entity*>{minion});

    OutputCapture capture;
    Entity* membered = WaveAt(90.0f, 25.0f);
    Entity* loose = CreateUnit("Minion_Fenguard", 0, 97.0f, 25.0f);
    membered->IUnit()->wave.AddUnit(loose);
    // Wave_Fen lists units in its definition, so AddUnit refuses others: it asserts and leaves the
    // unit without a wave.
    EXPECT_EQ(capture.Asserts(), Strings{"def->unitDefs.Count() == 0"});
    EXPECT_EQ(loose->IUnit()->waveMember.Wave(), nullptr);
    // A unit of another wave stays where it is.
    dynamic->IUnit()->wave.AddUnit(*membered->IUnit()->wave.Units().Begin());
    EXPECT_EQ(capture.Asserts().back(), "wave == NULL || _wave == NULL");
    membered->IUnit()->wave.RemoveUnit(loose);
    // RemoveUnit expects a unit of this very wave. The loose minion was refused above and has
    // none, so the call asserts.
    EXPECT_EQ(capture.Asserts().back(), "unit->IUnit()->waveMember.Wave() == thisEntity");
}

namespace
{
// Members of a wave from team 0's spawner of the lane, between Lane-1 (46, 46) and Lane-2 (64, 64)
// at (55, 55), with the minions the test says they see.
class UnitWaveMemberRulesTest : public UnitWaveMemberTest
{
protected:
    UnitWaveMemberRulesTest()
    {
        spawner = CreateUnit("Barracks_Highmoor", 0, 28.0f, 28.0f);
        // The lane is named in the spawner's metadata, not in the wave. Orders issued by Update
        // are later expected on this same point group.
        UnitMetaData& record = spawner->IUnit()->CreateMetaData();
        record.pointGroupName = "MidLane";
        wave = CreateUnit("Wave_Dynamic", 0, 28.0f, 28.0f);
        wave->IUnit()->wave.SetWaveSpawner(spawner);
        // Long past any collision avoidance.
        world.SetTick(2000);
    }

    // Gives the unit a lane order as its starting situation. Both directions use kAttackMoveAll,
    // so a member walking back differs from one walking on just by the reverse flag.
    void Walk(Entity* unit, bool reverse)
    {
        OrderParams params;
        params.SetupMoveOnPointGroup(*unit, world.GetWorldPointGroups().FindGroupIndex("MidLane"), reverse,
                                     Vector3(0.0f, 0.0f, 1.0f), Vector3(), OrderParams::kAttackMoveAll);
        RunAsSimulation(world, [&] {
            unit->IUnit()->orders.AddOrder(params);
            // The added order is processed at once, so the unit is already following it when the
            // test calls Update.
            unit->IUnit()->orders.UpdateOrders();
        });
    }

    Entity* spawner = nullptr;
    Entity* wave = nullptr;
};
} // namespace

TEST_F(UnitWaveMemberRulesTest, AMemberFollowsItsRulesForItsSituation)
{
    enum class Walking
    {
        None,
        On,
        Back
    };
    enum class Issued
    {
        Nothing,
        OnAttacking,
        BackPassive
    };
    // One situation and the order expected from a single Update. The lane rises in x and z, so
    // from (55, 55) minions at (60, 60) are ahead and those at (50, 50) behind.
    struct Case
    {
        const char* label;
        UnitWaveMemberBehavior behavior;
        Walking walking;
        int32_t minionsAhead;
        int32_t minionsBehind;
        Issued issued;
    };
    // For RetreatWithoutMinions the rows bracket the limit: three minions ahead are enough, two
    // are not, and three behind do not help. What follows also depends on the current walk: with
    // none ahead, an idle member waits, one walking on turns back, and one already going back gets
    // no new order.
    const Case cases[] = {
        {"without a behaviour it walks on", UnitWaveMemberBehavior::Invalid, Walking::None, 0, 0, Issued::OnAttacking},
        {"a careful member walks behind its minions", UnitWaveMemberBehavior::RetreatWithoutMinions, Walking::None, 3,
         0, Issued::OnAttacking},
        {"a careful member without minions waits", UnitWaveMemberBehavior::RetreatWithoutMinions, Walking::None, 0, 0,
         Issued::Nothing},
        {"a careful member ahead of its minions falls back", UnitWaveMemberBehavior::RetreatWithoutMinions, Walking::On,
         0, 3, Issued::BackPassive},
        {"a careful member with too few minions falls back", UnitWaveMemberBehavior::RetreatWithoutMinions, Walking::On,
         2, 0, Issued::BackPassive},
        {"a careful member behind enough minions walks on", UnitWaveMemberBehavior::RetreatWithoutMinions, Walking::On,
         3, 0, Issued::Nothing},
        {"a falling-back member with minions ahead again walks on", UnitWaveMemberBehavior::RetreatWithoutMinions,
         Walking::Back, 3, 0, Issued::OnAttacking},
        {"a falling-back member alone keeps falling back", UnitWaveMemberBehavior::RetreatWithoutMinions, Walking::Back,
         0, 0, Issued::Nothing},
        {"a staying member without fights walks on", UnitWaveMemberBehavior::StayWithWaveMinionsInCombat, Walking::None,
         3, 0, Issued::OnAttacking},
        {"a staying member on its way keeps walking", UnitWaveMemberBehavior::StayWithWaveMinionsInCombat, Walking::On,
         3, 0, Issued::Nothing},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        WaveMemberProxyOf("Minion_Fenguard")->IUnit()->Def()->waveMember.waveMemberBehavior = each.behavior;
        Entity* unit = CreateUnit("Minion_Fenguard", 0, 55.0f, 55.0f);
        wave->IUnit()->wave.AddUnit(unit);
        if (each.walking != Walking::None)
            Walk(unit, each.walking == Walking::Back);
        EntityList seen;
        for (int32_t i = 0; i < each.minionsAhead; ++i)
            seen.PushBack(CreateUnit("Minion_Fenguard", 0, 60.0f + i, 60.0f));
        for (int32_t i = 0; i < each.minionsBehind; ++i)
            seen.PushBack(CreateUnit("Minion_Fenguard", 0, 50.0f - i, 50.0f));
        // Set by hand because units from earlier cases still stand around the same spot and must
        // not be counted for this one.
        unit->IUnit()->ai.nearbyFriendlyUnits = seen;
        // Counted after Walk, so the order that set up the situation is not mistaken for one
        // issued by Update.
        const int32_t before = unit->IUnit()->orders.AddedOrders().Count();
        OutputCapture capture;
        RunAsSimulation(world, [&] { unit->IUnit()->waveMember.Update(); });
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        const bool issued = unit->IUnit()->orders.AddedOrders().Count() != before;
        ASSERT_EQ(issued, each.issued != Issued::Nothing);
        // Leaving here also protects the dereference below: an idle member that issued nothing may
        // have no added order at all.
        if (!issued)
            continue;
        const OrderParams& order = *LastAddedOrder(unit);
        EXPECT_EQ(order.orderType, OrderType::MoveOnPointGroup);
        EXPECT_EQ(order.sourceType, OrderSourceType::Script);
        EXPECT_EQ(order.pointGroupIndex, world.GetWorldPointGroups().FindGroupIndex("MidLane"));
        // Falling back means the same lane in reverse and without attacking on the way; walking on
        // is forward and attacks.
        EXPECT_EQ(order.reversePointGroupOrder, each.issued == Issued::BackPassive);
        EXPECT_EQ(order.attackMoveType,
                  each.issued == Issued::BackPassive ? OrderParams::kAttackMoveNone : OrderParams::kAttackMoveAll);
    }
}

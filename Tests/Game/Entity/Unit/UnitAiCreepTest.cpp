/*
 * Follows creeps through their AI states: fighting, being pulled home by leash or lane, healing
 * and turning at the start, and for quest creeps wandering, waiting and fleeing. Some tests put a
 * recorder in place of real orders and step a single unit's AI by hand, to pin down one decision;
 * others run whole world ticks so that movement, damage and regeneration take part. The last two
 * compare two worlds tick by tick, one of them read from a saved state. Where a test bends a
 * unit's AI definition, a scoped guard restores it afterwards.
 */
#include "Core/Math/Basis.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Math/Vector2.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/EntityLists.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

constexpr const char* kUnitAiCreepGameMode = "Highmoor_Skirmish";
// Off every lane: the bottom lane runs from (60, 13) to (114, 14), the middle one along x = z.
constexpr float kStartX = 80.0f;
constexpr float kStartZ = 26.0f;
// Where the shipped camp stands in the open middle of the map.
constexpr float kCampX = 95.0f;
constexpr float kCampZ = 25.0f;

// ExecuteTick leaves the counter to the caller, so it is raised by one after each tick; 100 such
// ticks make one second of world time.
void UnitAiCreepRunTicks(World& target, int32_t count)
{
    OutputCapture capture;
    for (int32_t i = 0; i < count; ++i)
    {
        target.ExecuteTick();
        target.SetTick(target.GetTick() + 1);
    }
}

// The distance from the start position to the creep's collision circle, within which it stands
// at its start.
float DistanceFromStart(const Entity* creep)
{
    return WorldPhysics::DistanceFromPointToUnit(creep->IUnit()->creep.StartBasis().position, *creep->IUnit(), false,
                                                 UnitBoundingType::Collision);
}

// A blow of dealer that reaches the victim's AI as damage does.
void Hit(World& target, Entity* victim, Entity* dealer, float amount)
{
    // Goes through the damage code instead of calling the AI directly, so the creep's state does
    // not show the blow until the world has run a tick.
    DamageInfo info;
    info.damageType = DamageType::Physical;
    info.damageSourceType = DamageSourceType::AttackAbility;
    PendingDamage hit;
    hit.SetDamage(info, amount, target);
    hit.SetDealer(dealer);
    RunAsSimulation(target, [&] { victim->IUnit()->damage.ApplyDamageWithDodge(hit); });
}

// Restores a shipped unit's AI definition that a test has bent to a case.
class ScopedAiDef
{
public:
    // Must be built before the definition is changed, since the copy taken here is what comes
    // back.
    explicit ScopedAiDef(UnitAiDef& def_)
        : def(def_)
        , saved(def_)
    {
    }
    // Runs on each way out of the test, also when a failed ASSERT returns early.
    ~ScopedAiDef() { def = saved; }
    // A copy would write the definition back a second time, at the end of its own life.
    ScopedAiDef(const ScopedAiDef&) = delete;
    ScopedAiDef& operator=(const ScopedAiDef&) = delete;

private:
    UnitAiDef& def;
    const UnitAiDef saved;
};

// The skirmish on the shipped map with a hero on each side; creeps are made by each test.
class UnitAiCreepTest : public HighmoorMatch
{
protected:
    // The base class comes first because adding players needs its world. The heroes then follow in
    // the order of their declaration, so player 3 on team 0 joins before player 4 on team 1.
    UnitAiCreepTest()
        : HighmoorMatch(kUnitAiCreepGameMode)
        , hero(AddHeroPlayer(world, 3, 0)->IPlayer()->avatar.Hero())
        , enemyHero(AddHeroPlayer(world, 4, 1)->IPlayer()->avatar.Hero())
    {
    }

    static UnitAi& Ai(Entity* unit) { return unit->IUnit()->ai; }
    static UnitAiDef& DefOf(Entity* unit) { return unit->IUnit()->Def()->ai; }
    static Vector3 PositionOf(const Entity* unit) { return unit->IUnit()->basis.Basis().position; }

    // turned: facing along x instead of z, as a creep stands at its start.
    void MoveTo(Entity* unit, float x, float z, bool turned = false)
    {
        // The default rotation faces along z, as (0, 0, 1). The turned one has (1, 0, 0) as its
        // facing row, a quarter turn away.
        Basis basis(Matrix33(), Vector3(x, 0.0f, z));
        if (turned)
            basis.SetRotation(0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f);
        RunAsSimulation(world, [&] { unit->IUnit()->basis.TeleportTo(basis); });
    }

    void SetState(Entity* unit, UnitAiState state)
    {
        RunAsSimulation(world, [&] { Ai(unit).SetState(state); });
    }

    // Takes a share of the unit's own maximum, so 0.25 leaves a quarter of its health whatever the
    // unit.
    void SetHitPointFraction(Entity* unit, float fraction)
    {
        RunAsSimulation(world, [&] {
            unit->IUnit()->damage.SetCurrentHitPoints(unit->IUnit()->damage.MaxHitPoints() * fraction, true);
        });
    }

    // The world's time moves on by seconds; the unit's orders see it, then its AI updates.
    void UpdateAi(Entity* unit, float seconds = 0.0f)
    {
        // Adding 0.5 rounds to the nearest tick instead of cutting off: 0.2 s gives 20 ticks even
        // if the product falls just under 20. The default of 0 gives 0.5, cut to 0, so the clock
        // stands still.
        world.SetTick(world.GetTick() + static_cast<int32_t>(seconds * 100.0f + 0.5f));
        RunAsSimulation(world, [&] {
            // Orders go first, so the AI sees whether an order has ended by now. An order the AI
            // gives in this call waits for the next pass.
            unit->IUnit()->orders.UpdateOrders();
            Ai(unit).Update();
        });
    }

    // Ticks until done answers true or the ticks run out; whether it did.
    bool RunUntil(int32_t maxTicks, const std::function<bool()>& done)
    {
        // The condition is asked before each tick and once more after the last, so a result
        // reached on the final tick still counts, and one that already holds costs no tick.
        for (int32_t i = 0; i < maxTicks; ++i)
        {
            if (done())
                return true;
            UnitAiCreepRunTicks(world, 1);
        }
        return done();
    }

    static float AngleFromStart(const Entity* creep)
    {
        // Row 2 of a rotation is the direction the unit faces.
        const Vector3 start = creep->IUnit()->creep.StartBasis().rotation.GetRow(2);
        const Vector3 now = creep->IUnit()->basis.Basis().rotation.GetRow(2);
        // Height is dropped and both directions are brought to length 1, so that only the turn
        // about the vertical axis is measured.
        Vector3 a(start.x, 0.0f, start.z);
        Vector3 b(now.x, 0.0f, now.z);
        return Vector3::AngleBetween(a.Normalize(), b.Normalize());
    }

    Entity* hero;
    Entity* enemyHero;
};
} // namespace

TEST_F(UnitAiCreepTest, APulledCreepWalksHomeWithRegenerationAndStopsOnlyFacingItsStart)
{
    struct Case
    {
        const char* name;
        float x;
        float z;
    };
    // Beyond the leash of 12 but far from the lanes; within the leash but within 5 of the bottom lane.
    const Case cases[] = {{"beyond its leash", kStartX, kStartZ + 14.0f},
                          {"near a lane", kStartX + 4.0f, kStartZ - 9.0f}};
    ASSERT_EQ(DefOf(hero).aiType, UnitAiType::Hero);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Entity* creep = CreateUnit("Creep_Bogwolf", -1, kStartX, kStartZ);
        const UnitAiDef& def = DefOf(creep);
        ASSERT_TRUE(def.creepHasLeash);
        ASSERT_TRUE(def.creepCanUsePassivRegen);
        // Leash and lane are tried from the middle of a fight, not from the resting state.
        SetState(creep, UnitAiState::AttackingAutoAcquiredTarget);
        MoveTo(creep, c.x, c.z, true);
        SetHitPointFraction(creep, 0.25f);
        // In the first case the centre is 14 from the start, beyond the leash of 12 even after
        // taking off the creep's radius. In the second it is about 9.8 away, within the leash, but
        // only some 3.6 from the lane.
        const bool beyond = DistanceFromStart(creep) >= def.creepLeashRange;
        const bool nearLane = AiHelper::DistanceToLane(*creep, 2, 0) <= 5.0f;
        // With two truth values, not equal means exactly one holds, so a pull home can be put down
        // to that one reason.
        ASSERT_NE(beyond, nearLane) << "each case pulls one way only";

        UpdateAi(creep);
        EXPECT_EQ(Ai(creep).State(), UnitAiState::ReturningToCreepStartBasis);
        EXPECT_TRUE(creep->IUnit()->damage.useCreepPassiveRegenerationBonus);
        // The AI's move came after the orders were updated in the call above, so one more pass is
        // needed before it shows as the current order.
        RunAsSimulation(world, [&] { creep->IUnit()->orders.UpdateOrders(); });
        EXPECT_EQ(creep->IUnit()->orders.CurrentOrderType(), OrderType::Move) << "on its way at once";

        // Home again: it has healed on the way, turns to face as it stood and only then is itself.
        bool turned = false;
        // Up to 15 seconds of ticks. The condition also serves as an observer: turning is a
        // passing phase that would be over by the time the loop ends, so it is noted while it
        // happens.
        ASSERT_TRUE(RunUntil(1500, [&] {
            if (Ai(creep).State() == UnitAiState::ReturningToCreepStartBasis)
            {
                turned = turned || creep->IUnit()->movePhysics.MoveType() == UnitMovePhysicsMoveType::TurnToDirection;
                EXPECT_TRUE(creep->IUnit()->damage.useCreepPassiveRegenerationBonus);
            }
            return Ai(creep).State() == UnitAiState::SelfOrder;
        }));
        EXPECT_TRUE(turned);
        EXPECT_LE(DistanceFromStart(creep), creep->IUnit()->movePhysics.GetDerivedRadius());
        EXPECT_LE(AngleFromStart(creep), 0.01f);
        // Exactly full, because the creep does not leave the returning state while it is still
        // wounded.
        EXPECT_EQ(creep->IUnit()->damage.GetHitPointFraction(), 1.0f);
        EXPECT_FALSE(creep->IUnit()->damage.useCreepPassiveRegenerationBonus);
        // Clears the start for the next case, which makes its own creep on the same spot.
        RunAsSimulation(world, [&] { creep->IUnit()->damage.SetCurrentHitPoints(0.0f, true); });
    }
}

// The recorder holds back real orders, so the creep neither walks nor turns by itself, and each
// case decides its facing and health alone.
TEST_F(UnitAiCreepTest, AReturningCreepTakesUpItsPlaceOnlyAtFullHealthAndItsStartFacing)
{
    RecordingUnitOrders recorder;
    Entity* creep = CreateUnit("Creep_Bogwolf", -1, kStartX, kStartZ);
    SetState(creep, UnitAiState::ReturningToCreepStartBasis);
    struct Case
    {
        const char* name;
        bool turned;
        float hitPoints;
        UnitAiState state;
        // The order the AI gives: none, or a turn.
        bool turns;
    };
    // The case that succeeds comes last, since it ends the returning state that the other two
    // start from. A creep facing the wrong way is told to turn; one that is only wounded gets no
    // order and waits to heal.
    const Case cases[] = {
        {"turned away", true, 1.0f, UnitAiState::ReturningToCreepStartBasis, true},
        {"wounded", false, 0.5f, UnitAiState::ReturningToCreepStartBasis, false},
        {"whole and facing its start", false, 1.0f, UnitAiState::SelfOrder, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder.orders.clear();
        MoveTo(creep, kStartX, kStartZ, c.turned);
        SetHitPointFraction(creep, c.hitPoints);
        UpdateAi(creep);
        EXPECT_EQ(Ai(creep).State(), c.state);
        // Asserted, not just expected, because the first order is read right after.
        ASSERT_EQ(recorder.orders.size(), c.turns ? 1u : 0u);
        if (c.turns)
        {
            // The target position is a direction here, and the start faces along z, hence the 1.
            const OrderParams& turn = recorder.orders[0];
            EXPECT_EQ(turn.sourceType, OrderSourceType::UnitAi);
            EXPECT_EQ(turn.moveType, UnitMovePhysicsMoveType::TurnToDirection);
            EXPECT_NEAR(turn.targetPosition.z, 1.0f, 1e-6f) << "towards the start's facing";
        }
    }

    // Away from its start without an order, a creep in its own state sets off home on the next update.
    MoveTo(creep, kStartX + 3.0f, kStartZ);
    // From its resting state the creep needs two updates to leave: the first only changes the
    // state, the second gives the move order.
    UpdateAi(creep);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::ReturningToCreepStartBasis);
    EXPECT_TRUE(recorder.orders.empty());
    UpdateAi(creep);
    ASSERT_EQ(recorder.orders.size(), 1u);
    EXPECT_EQ(recorder.orders[0].moveType, UnitMovePhysicsMoveType::MoveToPosition);
    EXPECT_EQ(recorder.orders[0].attackMoveType, OrderParams::kAttackMoveNone);
    EXPECT_EQ(recorder.orders[0].targetPosition.x, kStartX);
}

TEST_F(UnitAiCreepTest, ByNightACreepRousesItsWholeCampAgainstTheSideOfADetectedEnemyWithinItsRange)
{
    Entity* camp = CreateUnit("CreepCamp_Bogwolf", -1, kCampX, kCampZ);
    // Spawned by a direct call, without waiting for the camp's own timing.
    RunAsSimulation(world, [&] { camp->IUnit()->creepCamp.SpawnCreeps(); });
    const EntityList& creeps = camp->IUnit()->creepCamp.Units();
    ASSERT_EQ(creeps.Count(), 2);
    // Only this one is given an enemy to see and has its AI updated. When the other creep also
    // holds the grudge, it must have come through the camp.
    Entity* watcher = *creeps.Begin();
    const float range = DefOf(watcher).creepAutoAggroRange;
    ASSERT_GT(range, 0.0f);
    // Team -1 is the creeps' side. Detection holds in all three cases, so day or night and the
    // distance are what decide.
    enemyHero->IUnit()->detect.SetDetected(-1, true);
    struct Case
    {
        const char* name;
        bool night;
        // The free space between the edges of the two units, not the distance of their centres.
        float gap;
        bool roused;
    };
    const Case cases[] = {
        {"by day", false, range - 1.0f, false},
        {"by night, beyond the range", true, range + 1.0f, false},
        {"by night, within the range", true, range - 1.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Forcing a transition flips the current state, so it is done only when the case wants the
        // other one; the two night cases in a row need just one flip.
        if (c.night != (world.GetDayNightState() == WorldDayNightState::Night))
            RunAsSimulation(world, [&] { world.DayNight().ForceDayNightTransition(); });
        ASSERT_EQ(world.GetDayNightState() == WorldDayNightState::Night, c.night);
        // Adding both radii turns the gap into a distance of centres, so range - 1 puts the edges
        // 1 inside the range and range + 1 puts them 1 outside.
        const float edges = watcher->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction) +
                            enemyHero->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
        MoveTo(enemyHero, PositionOf(watcher).x, PositionOf(watcher).z - edges - c.gap);
        Ai(watcher).nearbyEnemyUnits = ListOf({enemyHero});
        UpdateAi(watcher);
        // Each creep's list is cleared right after the check, so a grudge cannot carry over into a
        // later case.
        for (EntityList::ConstIterator i = creeps.Begin(); i != creeps.End(); ++i)
        {
            EXPECT_EQ((*i)->IUnit()->creep.HasAggroTeam(1), c.roused);
            (*i)->IUnit()->creep.ClearAggroTeams();
        }
    }
}

TEST_F(UnitAiCreepTest, ACreepWithoutALeashFightsOnUntilNothingIsLeftToFightFor)
{
    Entity* creep = CreateUnit("Creep_Bogwolf", -1, kStartX, kStartZ);
    ScopedAiDef restore(DefOf(creep));
    // The creep is moved to (90, 14), about 15.6 from its start; with the leash still on, that and
    // the nearby lane would send it home and hide what is tested here.
    DefOf(creep).creepHasLeash = false;
    // Far beyond where a leash would pull, on the bottom lane; the enemy hero beside it, seen and hated.
    MoveTo(creep, 90.0f, 14.0f);
    MoveTo(enemyHero, 120.0f, 60.0f);
    enemyHero->IUnit()->detect.SetDetected(-1, true);
    // The grudge and the list entry are set by hand, so the creep has an enemy to fight for
    // without any blow being struck.
    creep->IUnit()->creep.AddAggroTeam(1);
    Ai(creep).nearbyEnemyUnits.PushBack(enemyHero);
    SetState(creep, UnitAiState::AttackingAutoAcquiredTarget);

    OrderParams chase;
    chase.SetupMoveToPosition(OrderSourceType::UnitAi, *creep, PositionOf(enemyHero), OrderParams::kAttackMoveAll,
                              Vector3());
    // A running order alone is enough to keep the creep in its fight, so the first check is made
    // while it has one.
    RunAsSimulation(world, [&] { creep->IUnit()->orders.AddOrder(chase); });
    UpdateAi(creep);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::AttackingAutoAcquiredTarget) << "with an order";

    RunAsSimulation(world, [&] { creep->IUnit()->orders.StopAllOrders(); });
    // Idle time adds up over the updates: 1 second is still forgiven, and the 4.5 that follow make
    // 5.5, past the limit of 5.
    UpdateAi(creep, 1.0f);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::AttackingAutoAcquiredTarget) << "an enemy about, briefly idle";
    UpdateAi(creep, 4.5f);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::ReturningToCreepStartBasis) << "idle for 5 s";

    // Without any enemy about it goes home at once.
    SetState(creep, UnitAiState::AttackingAutoAcquiredTarget);
    RunAsSimulation(world, [&] { creep->IUnit()->orders.StopAllOrders(); });
    Ai(creep).nearbyEnemyUnits.Clear();
    // No time passes in this update, so the creep leaves because its list is empty and not because
    // it has been idle.
    UpdateAi(creep);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::ReturningToCreepStartBasis);
    EXPECT_EQ(creep->IUnit()->creep.AggroTeams().Count(), 0) << "forgiven on the way home";
}

TEST_F(UnitAiCreepTest, AWaitingQuestCreepAlternatesWanderingAndStandingStill)
{
    // With the orders only recorded, the creep never leaves its start, and each wander target can
    // be worked out from that one point.
    RecordingUnitOrders recorder;
    Entity* creep = CreateUnit("Troll_Bridge", -1, kStartX, kStartZ);
    const UnitAiDef& def = DefOf(creep);
    ASSERT_EQ(def.aiType, UnitAiType::QuestCreep);
    ASSERT_GT(def.questCreepPreWaitTime, 0.0f);
    ASSERT_GT(def.questCreepWaitTime, 0.0f);
    ASSERT_GT(def.questCreepWanderRange, 0.0f);
    // Only an upper bound is checked: the first change may come sooner than the full time before a
    // wait, but not later.
    const float firstWait = Ai(creep).nextWaitChangeTime;
    EXPECT_LE(firstWait, world.GetTimeSeconds() + def.questCreepPreWaitTime);

    // Every wander draws a direction, then a distance, from the world's stream.
    struct Spell
    {
        UnitAiState state;
        float start;
        float end;
    };
    std::vector<Spell> spells;
    // 100 updates of 0.2 s cover 20 seconds of world time.
    for (int32_t update = 0; update < 100; ++update)
    {
        // Copies the random stream as it stands before the update, so that the AI's draws can be
        // repeated afterwards.
        const RandomStream before = world.GetRandomStreamState();
        const size_t orderCount = recorder.orders.size();
        UpdateAi(creep, 0.2f);
        const float now = world.GetTimeSeconds();
        const UnitAiState state = Ai(creep).State();
        // A change of state opens a new spell; otherwise the current one is extended to now.
        if (spells.empty() || spells.back().state != state)
            spells.push_back({state, now, now});
        spells.back().end = now;
        if (state == UnitAiState::Wait)
        {
            EXPECT_EQ(recorder.orders.size(), orderCount) << "no wandering while it waits, at " << now;
            continue;
        }
        ASSERT_EQ(state, UnitAiState::SelfOrder);
        // Exactly one new order for each update spent wandering.
        ASSERT_EQ(recorder.orders.size(), orderCount + 1) << now;
        // Replays the draws on a copy. Direction has to come before distance, because the other
        // way round the same stream would yield different numbers. The same sums on the same draws
        // allow an exact comparison.
        RandomStream expected = before;
        const Vector2 direction = expected.UnitVector2();
        const float distance = expected.FloatInRange(0.0f, def.questCreepWanderRange);
        const OrderParams& wander = recorder.orders.back();
        EXPECT_EQ(wander.attackMoveType, OrderParams::kAttackMoveAll);
        EXPECT_EQ(wander.targetPosition.x, kStartX + direction.x * distance);
        EXPECT_EQ(wander.targetPosition.z, kStartZ + direction.y * distance);
    }
    // The first and the last spell are left out below, so four leave at least two to measure. As
    // neighbouring spells differ in state, that covers one of waiting and one of wandering.
    ASSERT_GE(spells.size(), 4u);
    // Between the first and the last spell, each lasts its time to within an update.
    for (size_t i = 1; i + 1 < spells.size(); ++i)
    {
        SCOPED_TRACE(i);
        const float expected =
            spells[i].state == UnitAiState::Wait ? def.questCreepWaitTime : def.questCreepPreWaitTime;
        // Measured from start to start. A change shows only at an update, so a spell may be off by
        // one step of 0.2 s, plus a little for rounding.
        EXPECT_NEAR(spells[i + 1].start - spells[i].start, expected, 0.2f + 1e-3f);
    }
}

TEST_F(UnitAiCreepTest, AFleeingQuestCreepRunsUntilItsTimeAfterTheLatestHitAndIsNeverLeashed)
{
    Entity* creep = CreateUnit("Troll_Bridge", -1, kStartX, kStartZ);
    ScopedAiDef restore(DefOf(creep));
    UnitAiDef& def = DefOf(creep);
    // Set so that running from damage is the one thing that moves the creep: wandering and waiting
    // are switched off by -1, and the leash is cut to 3 so that the run is sure to pass it.
    def.questCreepRunFromDamage = true;
    def.questCreepRunTime = 2.0f;
    def.questCreepWanderRange = -1.0f;
    def.questCreepPreWaitTime = -1.0f;
    def.questCreepWaitTime = -1.0f;
    def.creepLeashRange = 3.0f;
    // The hero stands 3 to the side of smaller x, so the way out leads along growing x.
    MoveTo(hero, kStartX - 3.0f, kStartZ);
    // Damage reaches the AI as the world processes it.
    Hit(world, creep, hero, 10.0f);
    UnitAiCreepRunTicks(world, 1);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::RunningFromDamage);
    const float firstEnd = Ai(creep).nextStopRunningTime;
    // Out of the creep's sight: it would otherwise turn on the hero once the run ends.
    MoveTo(hero, 40.0f, 100.0f);

    // 1 second into a run of 2, so the next hit finds the creep still running.
    UnitAiCreepRunTicks(world, 100);
    EXPECT_GT(PositionOf(creep).x, kStartX + 2.5f) << "straight away from the hero";
    // Sideways drift may be at most a fifth of the way covered: after 2.5 along x, less than 0.5
    // along z.
    EXPECT_LT(Abs(PositionOf(creep).z - kStartZ), 0.2f * (PositionOf(creep).x - kStartX));
    Hit(world, creep, hero, 10.0f);
    UnitAiCreepRunTicks(world, 1);
    const float runEnd = Ai(creep).nextStopRunningTime;
    // The second hit is processed 101 ticks after the first, the 100 above and the one that
    // delivers it, so the end moves by 1.01 seconds.
    EXPECT_NEAR(runEnd, firstEnd + 1.01f, 1e-3f);
    ASSERT_TRUE(RunUntil(400, [&] { return Ai(creep).State() != UnitAiState::RunningFromDamage; }));
    EXPECT_GE(world.GetTimeSeconds(), runEnd) << "the later hit extended the run";
    // The run must not stop early, but the AI may take up to a quarter of a second to notice that
    // its time is up.
    EXPECT_LT(world.GetTimeSeconds(), runEnd + 0.25f);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::SelfOrder);

    // The run over, it stands where it got to, far beyond its leash.
    const Vector3 stopped = PositionOf(creep);
    // Two more seconds give the leash time to act; the creep must still be resting in place
    // although it is out of range.
    UnitAiCreepRunTicks(world, 200);
    EXPECT_GT(DistanceFromStart(creep), def.creepLeashRange);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::SelfOrder);
    EXPECT_LT(Vector3::DistanceXZ(PositionOf(creep), stopped), 0.5f);
}

TEST_F(UnitAiCreepTest, AQuestCreepOnItsLeashWalksHomeAndOtherStatesAreReported)
{
    RecordingUnitOrders recorder;
    Entity* creep = CreateUnit("Troll_Bridge", -1, kStartX, kStartZ);
    ScopedAiDef restore(DefOf(creep));
    // Waiting is switched off so that it cannot step in between the states checked here.
    DefOf(creep).questCreepPreWaitTime = -1.0f;
    DefOf(creep).questCreepWaitTime = -1.0f;
    SetState(creep, UnitAiState::AttackingAutoAcquiredTarget);
    // Two more than the leash from the centre, so that the creep's edge is still beyond it when
    // its radius is taken off.
    MoveTo(creep, kStartX, kStartZ + DefOf(creep).creepLeashRange + 2.0f);
    SetHitPointFraction(creep, 0.5f);
    UpdateAi(creep);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::ReturningToCreepStartBasis);
    // Unlike a creep leaving its resting state, one pulled out of a fight gets its new state and
    // its move order in the same update.
    ASSERT_EQ(recorder.orders.size(), 1u);
    EXPECT_EQ(recorder.orders[0].moveType, UnitMovePhysicsMoveType::MoveToPosition);

    // Back within the leash without an order but not yet whole, it keeps walking home.
    MoveTo(creep, kStartX, kStartZ + 2.0f);
    // The recorder never carried out the first move, so the creep is again without an order and is
    // given another one.
    UpdateAi(creep);
    EXPECT_EQ(Ai(creep).State(), UnitAiState::ReturningToCreepStartBasis);
    EXPECT_EQ(recorder.orders.size(), 2u);

    // A state no quest creep takes, with an order that keeps it there.
    SetState(creep, UnitAiState::AttackingAggroTarget);
    OrderParams walk;
    walk.SetupMoveToPosition(OrderSourceType::UnitAi, *creep, Vector3(kStartX, 0.0f, kStartZ),
                             OrderParams::kAttackMoveNone, Vector3());
    RunAsSimulation(world, [&] { creep->IUnit()->orders.AddOrder(walk); });
    // Catches the assertion the AI raises on the unexpected state as text, so the test can name it
    // instead of failing on it.
    OutputCapture capture;
    UpdateAi(creep);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST_F(UnitAiCreepTest, AReturningCreepSavedAndReadFinishesItsWayAlikeInBothWorlds)
{
    Entity* creep = CreateUnit("Creep_Bogwolf", -1, kStartX, kStartZ);
    SetState(creep, UnitAiState::AttackingAutoAcquiredTarget);
    MoveTo(creep, kStartX, kStartZ + 14.0f, true);
    SetHitPointFraction(creep, 0.25f);
    // Not quite half a second: long enough for the creep to turn homeward, too short for it to
    // arrive, so the state is saved in the middle of the walk.
    UnitAiCreepRunTicks(world, 45);
    ASSERT_EQ(Ai(creep).State(), UnitAiState::ReturningToCreepStartBasis);

    OutputCapture capture;
    const std::string data = WriteWorldState(world, RoundTrip::Form::Binary);
    ASSERT_TRUE(other.LoadWorld(kUnitAiCreepGameMode));
    ASSERT_TRUE(ReadWorldState(other, RoundTrip::Form::Binary, data, world));
    // The same id must lead to the creep in the world that was read back.
    const Entity* copy = other.Entities().FindEntity(creep->GetId(), EntityType::Unit);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->IUnit()->ai.State(), UnitAiState::ReturningToCreepStartBasis);
    // The regeneration bonus has to survive the save together with the state, or the copy would
    // heal at another pace and the worlds would drift apart.
    EXPECT_TRUE(copy->IUnit()->damage.useCreepPassiveRegenerationBonus);
    // 6 seconds, compared after each tick, so a difference is reported at the tick where it first
    // appears.
    for (int32_t tick = 0; tick < 600; ++tick)
    {
        for (World* each : {&world, &other})
            UnitAiCreepRunTicks(*each, 1);
        ASSERT_TRUE(HaveEqualChecksums(world, other)) << "tick " << tick;
    }
    EXPECT_EQ(copy->IUnit()->ai.State(), UnitAiState::SelfOrder);
}

// The camp stands where the skirmish's spawner places it, before the spawner's own time comes.
TEST_F(UnitAiCreepTest, AHeroPullingTheShippedCampSeesItFightLeashAndReturnAlikeOnTwoWorlds)
{
    // Players, camps and creeps are added in the same order in both worlds, so the ids gathered
    // from the first also find their counterparts in the second.
    StartMatch(other, kUnitAiCreepGameMode);
    Entity* otherHero = AddHeroPlayer(other, 3, 0)->IPlayer()->avatar.Hero();
    AddHeroPlayer(other, 4, 1);
    Entity* heroes[] = {hero, otherHero};
    World* worlds[] = {&world, &other};
    for (World* each : worlds)
    {
        Entity* camp = CreateUnit(*each, "CreepCamp_Bogwolf", -1, kCampX, kCampZ);
        RunAsSimulation(*each, [&] { camp->IUnit()->creepCamp.SpawnCreeps(); });
    }
    // The creeps the camp placed, by id.
    std::vector<int32_t> creeps;
    const EntityList& units = world.Entities().Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        // Asking for a camp of its own picks out the creeps a camp has spawned from any others on
        // the map.
        if ((*i)->IUnit()->ai.AiType() == UnitAiType::Creep && (*i)->IUnit()->creep.CreepCamp() != nullptr)
            creeps.push_back((*i)->GetId());
    }
    ASSERT_EQ(creeps.size(), 2u);
    // Looks the creep up by id at each use, so the same code serves either world.
    const auto creepOf = [](World& target, int32_t id) { return target.Entities().FindEntity(id, EntityType::Unit); };

    // The hero comes up and, once the creeps have seen it about, strikes the first creep and walks
    // off north, well beyond the leash.
    for (int32_t w = 0; w < 2; ++w)
    {
        RunAsSimulation(*worlds[w], [&] {
            heroes[w]->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(kCampX, 0.0f, kCampZ + 3.5f)));
        });
    }
    // 0.6 seconds for the creeps to notice the hero before it strikes.
    for (World* each : worlds)
        UnitAiCreepRunTicks(*each, 60);
    for (int32_t w = 0; w < 2; ++w)
    {
        // Only the first creep is struck, yet the end of the test expects both to be back in
        // place.
        Hit(*worlds[w], creepOf(*worlds[w], creeps[0]), heroes[w], 60.0f);
        OrderParams away;
        // 30 beyond the camp's centre, far more than the leash of 12, and without attacking on the
        // way, so the chase must break off by leash.
        away.SetupMoveToPosition(OrderSourceType::Command, *heroes[w], Vector3(kCampX, 0.0f, kCampZ + 30.0f),
                                 OrderParams::kAttackMoveNone, Vector3());
        RunAsSimulation(*worlds[w], [&] { GetUnitCommandOrders().AddOrder(*heroes[w], away); });
    }
    bool fought = false;
    bool returned = false;
    bool home = false;
    // At most 20 seconds, ending as soon as both creeps are home.
    for (int32_t tick = 0; tick < 2000 && !home; ++tick)
    {
        for (World* each : worlds)
            UnitAiCreepRunTicks(*each, 1);
        ASSERT_TRUE(HaveEqualChecksums(world, other)) << "tick " << tick;
        // Takes the value from earlier ticks, so home cannot be true on the tick the first creep
        // turns back. The loop then holds it only if each creep is in its resting state.
        home = returned;
        for (int32_t id : creeps)
        {
            const UnitAi& ai = creepOf(world, id)->IUnit()->ai;
            fought = fought || ai.State() == UnitAiState::AttackingAutoAcquiredTarget;
            // Returning counts only once a fight has been seen, which enforces the order of fight,
            // return, rest.
            returned = returned || (fought && ai.State() == UnitAiState::ReturningToCreepStartBasis);
            home = home && ai.State() == UnitAiState::SelfOrder;
        }
    }
    EXPECT_TRUE(fought);
    EXPECT_TRUE(returned);
    EXPECT_TRUE(home) << "both creeps stand at their places again";
    for (int32_t id : creeps)
    {
        const Entity* creep = creepOf(world, id);
        // The resting state alone does not prove the place, so distance and health are checked
        // too.
        EXPECT_LE(DistanceFromStart(creep), creep->IUnit()->movePhysics.GetDerivedRadius());
        EXPECT_EQ(creep->IUnit()->damage.GetHitPointFraction(), 1.0f);
    }
    // The hero is alive at the end, so the creeps did not go home because their enemy had died.
    EXPECT_FALSE(hero->IUnit()->death.IsDead());
}

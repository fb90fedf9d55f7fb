/*
 * Drives the state machine that carries out an ability use through its paths: using at once,
 * walking into range, waiting for detection, refusing and stopping. The first fixture runs no
 * world ticks; each test sets up an order, starts a machine on it, then writes the movement's
 * outcome or the time by hand and checks the state after the next update. The second fixture works
 * in a client world and checks which refusals reach the player as feedback. In both, the machines
 * are owned by the fixture and are deleted before the world whose orders they were built on goes
 * away.
 */
#include "Game/Entity/Order/UseAbilityFSM.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/UnitMoveParams.h"
#include "Game/Input/Feedback/InputFeedbackSystem.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldPhysics.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ShippedWorldConst.h"
#include "Support/StandInMoveOrder.h"
#include "Support/TarnUnitWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using State = UseAbilityFSM::State;

// A hero of team 0 at (8, 8) facing +z with its melee attack (range 1.6, firing arc 30 degrees).
// The machines under test run on an order entity in no queue; the test moves time, the target's
// detection and the outcome of the hero's movement by hand.
class UseAbilityFSMTest : public TarnUnitWorld
{
protected:
    // The attack is looked up through the hero, so the member hero must stay declared before
    // attack: members are initialized in the order of their declaration.
    UseAbilityFSMTest()
        : hero(WithShippedConstants(systems, world))
        , attack(hero->IUnit()->abilities.AttackAbilityOfSet(0))
    {
    }

    // The use's timing and cooldowns follow the shipped world constants.
    static Entity* WithShippedConstants(ScopedWorldSystems& systems, World& world)
    {
        // The constants have to be in place before the hero is created. Doing both in one function
        // lets it happen inside the initializer list.
        LoadShippedWorldConst(systems);
        return CreateUnit(world, "Hero_Marrowind", 0, 8.0f, 8.0f);
    }

    // This body runs before the destructors of the base classes, so the machines go while the
    // world and the order entities they refer to still exist.
    ~UseAbilityFSMTest() override
    {
        for (UseAbilityFSM* machine : machines)
            delete machine;
    }

    // The target may be null: the smart cast test passes none and lets the rule in the parameters
    // choose.
    OrderParams AttackParams(Entity* target) const
    {
        OrderParams params;
        params.InitCommon(*hero, OrderSourceType::Command);
        params.orderType = OrderType::Attack;
        params.targetEntity = target;
        return params;
    }

    // A machine working for an order of params of the hero; it lives as long as the test.
    UseAbilityFSM& MachineFor(const OrderParams& params)
    {
        Entity* order = world.Entities().CreateOrder(params, hero);
        // The vector holds pointers, so the reference returned here stays valid when later
        // machines make the vector grow.
        machines.push_back(new UseAbilityFSM(*order->IOrder()->Order()));
        return *machines.back();
    }

    // A minion of teamIndex at (x, z), seen by team 0 when detected.
    Entity* Minion(int32_t teamIndex, float x, float z, bool detected)
    {
        Entity* minion = CreateUnit("Minion_Fenguard", teamIndex, x, z);
        // Detection is written directly because no tick runs here that could work it out.
        minion->IUnit()->detect.SetDetected(0, detected);
        return minion;
    }

    void Start(UseAbilityFSM& machine)
    {
        RunAsSimulation(world, [&] { machine.Start(attack); });
    }
    State Update(UseAbilityFSM& machine)
    {
        State state = State::Invalid;
        RunAsSimulation(world, [&] { state = machine.Update(); });
        return state;
    }

    // Writes the result of the walk without moving the hero, which stays at (8, 8). The angular
    // part is set to Done in either case, so the linear state alone tells arrival from failure at
    // the machine's next update.
    void EndMove(UnitMoveDoneState linear)
    {
        UnitMovePhysicsState& state = hero->IUnit()->movePhysics.State();
        state.doneLinearState = linear;
        state.doneAngularState = UnitMoveDoneState::Done;
    }

    // Sets the clock forward without simulating the ticks between. One tick counts as ten
    // milliseconds in the steps below.
    void PassTime(int32_t ticks) { world.SetTick(world.GetTick() + ticks); }

    IAbility& Attack() const { return *attack->IAbility(); }

    // The hero and its attack are shared by the cases of a test, so each case must leave both idle
    // for the next.
    Entity* hero;
    Entity* attack;
    std::vector<UseAbilityFSM*> machines;
};

// What happens before the machine's next update.
enum class Step
{
    Nothing,
    MoveArrives,
    MoveFails,
    UseEnds,
    TenMillisecondsPass,
    TwentyMillisecondsPass,
};

// One path through the machine: the target and the order's permissions, the state expected right
// after the start, and then one expected state for each step. Empty steps mean that the start
// alone already reaches an end state.
struct Walk
{
    const char* name;
    int32_t targetTeam;
    float targetX;
    bool isDetected;
    OrderType orderType;
    bool canMove;
    bool canMoveToLastKnownPosition;
    // Invalid stands for an ordinary order, which uses the target entity it was given.
    AbilitySmartCastTarget smartCast;
    bool isCoolingDown;
    State afterStart;
    std::vector<std::pair<Step, State>> steps;
};

// In the longest row the walk arrives, and the machine waits for detection. It still waits after
// 10 and 20 milliseconds, and gives up at the update after 40, so the wait must end somewhere
// after 20 and no later than 40.
TEST_F(UseAbilityFSMTest, EveryEndStateIsReachedByItsPath)
{
    // The hero stands at x = 8, so the centres are 1.5 apart for a target at 9.5 and 6 apart for
    // one at 14, against a range of 1.6.
    const AbilitySmartCastTarget none = AbilitySmartCastTarget::Invalid;
    // The target stands on the line the hero faces: at 9.5 it is in range, at 14 it is not.
    const std::vector<Walk> walks = {
        {"in range: used", 1, 9.5f, true, OrderType::Attack, true, false, none, false, State::Used, {}},
        {"a friend is no target", 0, 9.5f, true, OrderType::Attack, true, false, none, false, State::InvalidTarget, {}},
        {"a smart cast at the attack target without one",
         1,
         9.5f,
         true,
         OrderType::UseAbility,
         true,
         false,
         AbilitySmartCastTarget::AttackTarget,
         false,
         State::InvalidTarget,
         {}},
        {"unseen, no walk to where it was seen",
         1,
         14.0f,
         false,
         OrderType::Attack,
         true,
         false,
         none,
         false,
         State::TargetLost,
         {}},
        {"out of range, may not move",
         1,
         14.0f,
         true,
         OrderType::Attack,
         false,
         false,
         none,
         false,
         State::OutOfRange,
         {}},
        // TargetLost comes first; the range check still ends it as OutOfRange in the same update.
        {"unseen and out of range, may not move",
         1,
         14.0f,
         false,
         OrderType::Attack,
         false,
         false,
         none,
         false,
         State::OutOfRange,
         {}},
        {"in range while cooling down",
         1,
         9.5f,
         true,
         OrderType::UseAbility,
         true,
         false,
         none,
         true,
         State::CannotUse,
         {}},
        {"an attack waits out its cooldown walking up",
         1,
         9.5f,
         true,
         OrderType::Attack,
         true,
         false,
         none,
         true,
         State::MoveToTarget,
         {{Step::MoveArrives, State::CannotUse}}},
        {"the walk into range fails",
         1,
         14.0f,
         true,
         OrderType::Attack,
         true,
         false,
         none,
         false,
         State::MoveToTarget,
         {{Step::Nothing, State::MoveToTarget}, {Step::MoveFails, State::MoveFailed}}},
        {"the walk into range arrives",
         1,
         14.0f,
         true,
         OrderType::Attack,
         true,
         false,
         none,
         false,
         State::MoveToTarget,
         {{Step::MoveArrives, State::Used}}},
        {"the walk to where it was seen fails",
         1,
         14.0f,
         false,
         OrderType::Attack,
         true,
         true,
         none,
         false,
         State::MoveToLastKnownTargetPosition,
         {{Step::MoveFails, State::MoveFailed}}},
        {"not seen again where it was seen",
         1,
         14.0f,
         false,
         OrderType::Attack,
         true,
         true,
         none,
         false,
         State::MoveToLastKnownTargetPosition,
         {{Step::MoveArrives, State::WaitForDetection},
          {Step::TenMillisecondsPass, State::WaitForDetection},
          {Step::TenMillisecondsPass, State::WaitForDetection},
          {Step::TwentyMillisecondsPass, State::TargetLost}}},
    };
    for (const Walk& walk : walks)
    {
        SCOPED_TRACE(walk.name);
        // A new target for each row, released at its end, keeps minions from piling up at the same
        // spot and standing in for one another.
        Entity* target = Minion(walk.targetTeam, walk.targetX, 8.0f, walk.isDetected);
        OrderParams params = AttackParams(target);
        params.orderType = walk.orderType;
        params.canMoveToGetInCastingRange = walk.canMove;
        params.canUseAbilityFSMMoveToLastKnownTargetPosition = walk.canMoveToLastKnownPosition;
        params.smartCastTarget = walk.smartCast;
        UseAbilityFSM& machine = MachineFor(params);
        // A progress of 1 is a cooldown that has run out, 0.5 one that is half way. It is set for
        // every row, since a row that used the attack may leave it cooling down.
        Attack().useState.cooldownProgress.progress = walk.isCoolingDown ? 0.5f : 1.0f;
        OutputCapture capture;
        Start(machine);
        EXPECT_EQ(machine.GetState(), walk.afterStart) << ToString(machine.GetState());
        for (const auto& [step, expected] : walk.steps)
        {
            // Step::Nothing matches no branch: the update runs with nothing changed and must keep
            // the machine where it is.
            if (step == Step::MoveArrives || step == Step::MoveFails)
                EndMove(step == Step::MoveArrives ? UnitMoveDoneState::Done : UnitMoveDoneState::Failed);
            else if (step == Step::UseEnds)
                RunAsSimulation(world, [&] { Attack().StopUse(false, true); });
            else if (step == Step::TenMillisecondsPass)
                PassTime(1);
            else if (step == Step::TwentyMillisecondsPass)
                PassTime(2);
            // The message is built only on failure, after the update ran, so it names the state
            // that the update led to.
            EXPECT_EQ(Update(machine), expected) << ToString(machine.GetState());
        }
        // Indexing the first assert is fine in the message, which is evaluated only when the list
        // is not empty.
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        EXPECT_TRUE(UseAbilityFSM::IsFinished(machine.GetState()));
        // An end state stays.
        EXPECT_EQ(Update(machine), machine.GetState());
        // Stopping leaves nothing running behind.
        RunAsSimulation(world, [&] { machine.Stop(); });
        // Stop returns the machine to the state of one that was never started, and also ends the
        // use and the walk on the hero. A use or walk left over would spoil the start of the next
        // row.
        EXPECT_EQ(machine.GetState(), State::Invalid);
        EXPECT_EQ(machine.Ability(), nullptr);
        EXPECT_FALSE(Attack().IsUsingAbility());
        EXPECT_FALSE(hero->IUnit()->movePhysics.IsStarted());
        Release(world, target);
    }
}

// Follows the arrival distance of one walk while the target stands, flees and comes back. Standing
// or approaching gives range plus offset; fleeing takes off 0.2 times the target's top speed and
// stops at 0. With an offset of 0 and a top speed of 3, that is 0.1 - 0.6 = -0.5, held at 0.
TEST_F(UseAbilityFSMTest, TheWalkIntoRangeStopsShortByTheRangeAndTheTargetThatTurnsAwayIsChased)
{
    // A short reach makes the chase distance of a minion walking away come out below 0.
    IAbilityDef& def = *IAbilityDef::FromDef(attack->Def());
    WorldActionValueTable& range = def.valueTables[static_cast<int32_t>(WorldActionValueType::Range0)];
    // Assigning an empty table first drops what the shipped range held, so the fixed value is all
    // that remains.
    range = WorldActionValueTable();
    range.InitFixed(0.1f);
    Entity* target = Minion(1, 14.0f, 8.0f, true);
    UseAbilityFSM& machine = MachineFor(AttackParams(target));
    const auto checksumOf = [&machine] {
        // GetChecksum adds to the value it is handed. Starting from 0 on each call makes two
        // results directly comparable.
        int32_t checksum = 0;
        machine.GetChecksum(checksum);
        return checksum;
    };
    const int32_t unstarted = checksumOf();
    Start(machine);
    ASSERT_EQ(machine.GetState(), State::MoveToTarget);
    const int32_t walking = checksumOf();
    EXPECT_NE(walking, unstarted);
    // These are references, so the expectations after each update read the move as it stands then,
    // not as it was first made.
    const UnitMovePhysics& move = hero->IUnit()->movePhysics;
    const IUnit& owner = *hero->IUnit();
    const IUnit& targetUnit = *target->IUnit();
    // The range counts between the world action bounds, while the walk ends by the distance
    // between collision bounds; the offset converts one into the other. It holds for the whole
    // test, since no tick runs and neither unit changes place.
    const float offset = WorldPhysics::DistanceBetweenUnits(owner, targetUnit, UnitBoundingType::Collision) -
                         WorldPhysics::DistanceBetweenUnits(owner, targetUnit, UnitBoundingType::WorldAction);
    EXPECT_EQ(move.Params().targetEntity, target);
    EXPECT_EQ(move.MoveType(), OrderParams::MoveTypeToEntity(target));
    EXPECT_FLOAT_EQ(move.Params().ArrivalDistance(), 0.1f + offset);

    // The minion walks away from the hero: the move is made again with the chase distance.
    Entity* walkAway = CreateStandInMoveOrder(world, target);
    // The move gives the minion a started movement along +x, away from the hero. Its velocity is
    // then written by hand, as no tick will build it up. The order that starts this move is also
    // the one that stops it at the end.
    UnitMoveParams away;
    away.moveType = UnitMovePhysicsMoveType::MoveInDirection;
    away.targetPosition = Vector3(1.0f, 0.0f, 0.0f);
    target->IUnit()->movePhysics.Start(walkAway, away);
    target->IUnit()->movePhysics.State().velocity = Vector3(5.0f, 0.0f, 0.0f);
    const float speed = targetUnit.attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
    // Guards the premise: if the chase distance came out positive, the expected 0 below would say
    // nothing about the lower limit.
    ASSERT_LT(0.1f + offset - 0.2f * speed, 0.0f);
    EXPECT_EQ(Update(machine), State::MoveToTarget);
    EXPECT_TRUE(machine.IsTargetMovingAway());
    EXPECT_EQ(move.Params().ArrivalDistance(), 0.0f);
    EXPECT_TRUE(move.IsStarted());
    EXPECT_NE(checksumOf(), walking);

    // Walking towards the hero is no walking away: the whole range counts again.
    target->IUnit()->movePhysics.State().velocity = Vector3(-5.0f, 0.0f, 0.0f);
    EXPECT_EQ(Update(machine), State::MoveToTarget);
    EXPECT_FALSE(machine.IsTargetMovingAway());
    EXPECT_FLOAT_EQ(move.Params().ArrivalDistance(), 0.1f + offset);
    // The kept checksum follows the machine's values back to the sum they had.
    EXPECT_EQ(checksumOf(), walking);
    // Only the state changes here, which shows that the kept checksum takes in the state itself
    // and not just the values of the walk.
    machine.SetState(State::FaceTarget);
    EXPECT_NE(checksumOf(), walking);
    machine.SetState(State::MoveToTarget);
    EXPECT_EQ(checksumOf(), walking);
    RunAsSimulation(world, [&] { machine.Stop(); });
    target->IUnit()->movePhysics.Stop(walkAway);
}

// The arc of 30 degrees leaves 15 to each side, so -14 still counts as facing and 20 does not. The
// negative angles check that both sides are treated alike.
TEST_F(UseAbilityFSMTest, TheHeroFacesTargetsWithinHalfItsFiringArc)
{
    struct Case
    {
        float degrees;
        bool isFacing;
    };
    // Half of 30 degrees either side of +z.
    for (const Case& each : {Case{0.0f, true}, Case{10.0f, true}, Case{-14.0f, true}, Case{20.0f, false},
                             Case{-90.0f, false}, Case{180.0f, false}})
    {
        SCOPED_TRACE(each.degrees);
        const float radians = each.degrees * 3.14159265f / 180.0f;
        // Zero degrees is +z, hence the sine for x and the cosine for z: -90 degrees puts the
        // minion at (5, 8), and 180 at (8, 5).
        Entity* target = Minion(1, 8.0f + 3.0f * std::sin(radians), 8.0f + 3.0f * std::cos(radians), true);
        OrderParams params = AttackParams(target);
        // At a distance of 3 the target is out of reach. Without leave to move, the start ends
        // there and begins no walk, yet the machine can still tell whether the hero faces the
        // target.
        params.canMoveToGetInCastingRange = false;
        UseAbilityFSM& machine = MachineFor(params);
        OutputCapture capture;
        Start(machine);
        EXPECT_EQ(machine.IsFacingTarget(), each.isFacing);
        RunAsSimulation(world, [&] { machine.Stop(); });
        Release(world, target);
    }
}

// Calls the static ResolveTarget on an order directly, with no machine started. The order has no
// target entity of its own, so a unit can come only from the smart cast rule: the last known
// attack target or the hero itself.
TEST_F(UseAbilityFSMTest, SmartCastsChooseTheirTargetWhenTheUseStarts)
{
    Entity* enemy = Minion(1, 9.5f, 8.0f, true);
    Entity* structure = CreateUnit("Tower_Highmoor", 1, 8.0f, 14.0f);
    struct Case
    {
        AbilitySmartCastTarget rule;
        Entity* lastKnown;
        bool resolves;
        Entity* target;
    };
    // The same rule appears with and without a usable unit. A tower is refused only for being a
    // structure, as the minion passes under the same rule. The nearby friendly hero is not found,
    // because the one hero the fixture creates is the caster.
    for (const Case& each : {Case{AbilitySmartCastTarget::AttackTarget, enemy, true, enemy},
                             Case{AbilitySmartCastTarget::AttackTarget, nullptr, false, nullptr},
                             Case{AbilitySmartCastTarget::AttackTargetNotStructure, structure, false, nullptr},
                             Case{AbilitySmartCastTarget::AttackTargetNotStructure, enemy, true, enemy},
                             Case{AbilitySmartCastTarget::Self, nullptr, true, hero},
                             Case{AbilitySmartCastTarget::NearbyFriendlyHero, nullptr, false, nullptr}})
    {
        SCOPED_TRACE(ToString(each.rule));
        OrderParams params = AttackParams(nullptr);
        params.orderType = OrderType::UseAbility;
        params.smartCastTarget = each.rule;
        params.lastKnownAttackTarget = each.lastKnown;
        const Order& order = *world.Entities().CreateOrder(params, hero)->IOrder()->Order();
        Entity* target = nullptr;
        Vector3 point;
        EXPECT_EQ(UseAbilityFSM::ResolveTarget(attack, order, target, point), each.resolves);
        // The target is compared only on success; what a failed call leaves in it is not part of
        // the test.
        if (each.resolves)
        {
            EXPECT_EQ(target, each.target);
        }
    }
}
} // namespace

namespace
{
// Shipped heroes of the client world whose uses may be refused while the client's player looks on,
// with the client's input feedback system.
class UseAbilityFSMFeedbackTest : public ClientAbilityUnitWorld
{
protected:
    // The global sound system is saved before it is replaced, so that the destructor can put it
    // back for later tests.
    UseAbilityFSMFeedbackTest()
        : previousSounds(g_soundSystem)
    {
        // The feedback's sound is played.
        g_soundSystem = &sounds;
        fake.SetInputFeedbackSystem(&feedback);
    }
    // The feedback system and the fake sounds are members and are destroyed after this body. The
    // pointers to them held by the client fake and the global must therefore be taken back here.
    ~UseAbilityFSMFeedbackTest() override
    {
        for (UseAbilityFSM* machine : machines)
            delete machine;
        fake.SetInputFeedbackSystem(nullptr);
        g_soundSystem = previousSounds;
    }

    // The hero's ability of the definition, learned.
    static Entity* Learned(Entity* hero, const char* name)
    {
        for (int32_t slot = 0; slot < 4; ++slot)
        {
            Entity* ability = hero->IUnit()->abilities.SpecialAbility(slot);
            if (ability == nullptr || std::string(ability->Def()->entityDefId.GetName()) != name)
                continue;
            // A level below 0 marks an ability that is not learned yet. One increase is enough to
            // learn it, and an ability already learned keeps its level.
            if (ability->IAbility()->Level() < 0)
                RunAsSimulation(*ability->World(), [&] { ability->IAbility()->IncreaseLevel(); });
            return ability;
        }
        // ADD_FAILURE records the failure but does not leave the function. The null returned next
        // is what stops the test, at its check of the ability.
        ADD_FAILURE() << name;
        return nullptr;
    }

    // The ability's use, cooling down, by an order of its owner (on target when given); the state
    // the machine starts in.
    State StartCoolingDown(Entity* ability, Entity* target)
    {
        Entity* owner = ability->IAbility()->OwnerUnit();
        OrderParams params;
        params.InitCommon(*owner, OrderSourceType::Command);
        // The order type matters for the attack: under OrderType::Attack a cooldown is waited out
        // in MoveToTarget, while under UseAbility it is refused at once with CannotUse.
        params.orderType = OrderType::UseAbility;
        params.targetEntity = target;
        Entity* order = client.Entities().CreateOrder(params, owner);
        machines.push_back(new UseAbilityFSM(*order->IOrder()->Order()));
        // Set before the start, because the refusal is decided while the machine starts and no
        // update follows.
        ability->IAbility()->useState.cooldownProgress.progress = 0.5f;
        RunAsSimulation(client, [&] { machines.back()->Start(ability); });
        return machines.back()->GetState();
    }

    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
    // The fake belongs to a base class, so it is already constructed when its address is taken
    // here.
    InputFeedbackSystem feedback{&fake};
    std::vector<UseAbilityFSM*> machines;
};
} // namespace

// The player hears why their own hero cannot use an ability; never of its attacks, which wait, nor
// of another unit's refusals.
TEST_F(UseAbilityFSMFeedbackTest, TheActiveHerosRefusedUseIsExplainedToThePlayer)
{
    Entity* hero = CreateUnit(client, "Hero_Marrowind", -1, 0);
    Entity* other = CreateUnit(client, "Hero_Marrowind", -1, 0);
    Entity* enemy = CreateUnit(client, "Minion_Fenguard", -1, 1);
    // Without detection the attack could end as a lost target, and the case would no longer be
    // about the cooldown.
    RunAsSimulation(client, [&] { enemy->IUnit()->detect.SetDetected(0, true); });
    // Both heroes share a definition and a team. Being the fake's hero unit is what sets this one
    // apart from the other.
    fake.heroUnit = hero;
    struct Case
    {
        const char* name;
        Entity* ability;
        Entity* target;
        InputFeedbackId shown;
    };
    // Marrowmend heals its user: it needs no target.
    for (const Case& c :
         {Case{"another hero's", Learned(other, "Ability_Marrowind_Marrowmend"), nullptr, InputFeedbackId::Invalid},
          Case{"the active hero's attack", hero->IUnit()->abilities.AttackAbilityOfSet(0), enemy,
               InputFeedbackId::Invalid},
          Case{"the active hero's", Learned(hero, "Ability_Marrowind_Marrowmend"), nullptr,
               InputFeedbackId::UseAbilityFailedCooldownNotExpired}})
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.ability, nullptr);
        OutputCapture capture;
        // Clears the id left by the case before, so that an expected Invalid really means that
        // this use showed nothing.
        feedback.Reset();
        // All three uses are refused in the same way; only the feedback differs. That shows the
        // silence comes from whose ability it is and of what kind, not from a use that went
        // through.
        EXPECT_EQ(StartCoolingDown(c.ability, c.target), State::CannotUse);
        EXPECT_EQ(feedback.GetLastId(), c.shown);
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    }
}

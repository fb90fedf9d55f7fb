/*
 * Drives ability uses through their whole course in a simulated world: start, execute, commit,
 * stop and cooldown. The tests rewrite named ability definitions with a counting action and chosen
 * times, start a use on the fixture's unit, run server ticks and read the ability's use state
 * back. Uses advance on a fast step every third tick, so a moment takes effect at the first such
 * step at or after it. Cooldown progress goes from 0 at the start of a use to 1 when the ability
 * is ready again. Buff effects pass through a replaceable link object, which a recording version
 * stands in for where the order of events matters. Later tests put abilities straight into the
 * running state to look only at what stops them.
 */
#include "Game/Entity/Ability/AbilityBuffLinks.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEventPhysicsNotices.h"
#include "Game/World/Simulation/WorldSimulation.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedWorldConst.h"
#include "Support/TimedTestAbility.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The buff side of a use, recorded: the trigger events the owner's buffs receive, and buffs that
// die when asked and tell their source ability.
class RecordingBuffLinks : public AbilityBuffLinks
{
public:
    // The object registers itself as the current links, so it must exist before the start whose
    // events a test wants to see. The destructor sets the links to null and does not bring back an
    // earlier object, so two of these must not overlap.
    RecordingBuffLinks() { SetAbilityBuffLinks(this); }
    ~RecordingBuffLinks() override { SetAbilityBuffLinks(nullptr); }
    // The registered pointer is the address of this very object; a copy would not be registered,
    // and its destructor would still clear the links.
    RecordingBuffLinks(const RecordingBuffLinks&) = delete;
    RecordingBuffLinks& operator=(const RecordingBuffLinks&) = delete;

    bool IsDead(const Entity& buff) const override { return Contains(dead, &buff); }
    void MakeDead(Entity& buff) override
    {
        // The buff enters the dead list before the source ability is told, so an IsDead call made
        // from inside OnBuffMadeDead already answers true. With no source set, the death is only
        // recorded.
        dead.push_back(&buff);
        events.push_back("dead");
        if (source != nullptr)
            source->OnBuffMadeDead(&buff);
    }
    // Whatever buff is asked about, the answer is the one owner the test has set, or null until it
    // sets one.
    Entity* Owner(const Entity&) const override { return owner; }
    void UpdatePendingBuffs(Entity&) override { events.push_back("pending"); }
    void TriggerAbilityStarted(Entity&, Entity&, Entity* target, const Vector3& point) override
    {
        // Only the x coordinate decides whether a point counts as given, so a test that expects
        // "with a point" must pass a nonzero x, such as the 4.0 of the dynamic ability test.
        events.push_back(std::string("started ") + (target != nullptr ? "at a target" : "untargeted") +
                         (point.x != 0.0f ? " with a point" : ""));
    }
    void TriggerAbilityUsed(Entity&, Entity&) override { events.push_back("used"); }

    static bool Contains(const std::vector<const Entity*>& list, const Entity* entity)
    {
        for (const Entity* each : list)
        {
            if (each == entity)
                return true;
        }
        return false;
    }

    std::vector<std::string> events;
    std::vector<const Entity*> dead;
    // Neither pointer is owned. They matter only to a test in which a buff is created and watched;
    // the others leave them null.
    IAbility* source = nullptr;
    Entity* owner = nullptr;
};

// Times of a use in seconds: its cooldown, execute, commit and stop times.
struct AbilityUseTiming
{
    // Zero for the execute, commit and stop times makes the use finish within its own start. The
    // members run execute before commit, and the brace lists in the tests depend on that order.
    float cooldown;
    float executeTime;
    float commitTime;
    float stopTime;
};

// Holds one server unit and three of its abilities for each test. Indices 0, 1 and 2 are the
// abilities whose definitions the tests edit as Test_Attack, Test_Strike and, left unedited, the
// blast. The ability pointers are borrowed from the unit and are valid only while it lives in the
// server world.
class AbilityUseTest : public AbilityUnitWorld
{
protected:
    AbilityUseTest()
    {
        LoadShippedWorldConst(systems);
        unit = CreateUnit("Test_TwoSets");
        attack = AbilityOf(unit, 0);
        strike = AbilityOf(unit, 1);
        blast = AbilityOf(unit, 2);
    }

    // The index must name an ability the unit has, because the result is dereferenced at once. The
    // twin test uses the same indices on a client unit to reach the matching abilities.
    static IAbility* AbilityOf(Entity* owner, int32_t index)
    {
        return owner->IUnit()->abilities.AbilityAt(index)->IAbility();
    }

    // A use that runs, its action run or not, without going through a start.
    static void MarkRunning(IAbility& ability, bool hasActionExecuted)
    {
        ability.useState.isUsingAbility = true;
        ability.useState.hasActionExecuted = hasActionExecuted;
        // Progress starts at 0 so that a stop which gives the cooldown back shows as a jump to 1,
        // while a stop that keeps it leaves 0.
        ability.useState.cooldownProgress.progress = 0.0f;
    }

    // The results follow the order of the arguments, so a whole row of expectations can be
    // compared in one go.
    static std::vector<bool> Running(std::initializer_list<const IAbility*> abilities)
    {
        std::vector<bool> running;
        for (const IAbility* ability : abilities)
            running.push_back(ability->IsUsingAbility());
        return running;
    }

    // The definition name's active action becomes a counting one of targeting with the timing.
    static TestWorldActionAtomic* GiveActiveAction(const char* name, WorldActionTargetingType targeting,
                                                   const AbilityUseTiming& timing)
    {
        // AbilityTiming takes the commit time before the execute time, the reverse of
        // AbilityUseTiming, so the two are swapped here. With {5, 0.05, 0.08, 0.11} the execute
        // time is 0.05 and the commit time 0.08. The change is made to the definition, not to one
        // ability, so units of both worlds see it.
        TestWorldActionAtomic* atomic = GiveTimedTestAction(
            AbilityDef(name), AbilityTiming{timing.cooldown, timing.commitTime, timing.executeTime, timing.stopTime});
        atomic->targetingType = targeting;
        return atomic;
    }

    static void SetTable(IAbilityDef& def, WorldActionValueType type, float value)
    {
        WorldActionValueTable& table = def.valueTables[static_cast<int32_t>(type)];
        // The table is replaced by a fresh one first, so nothing the definition held before mixes
        // with the fixed value.
        table = WorldActionValueTable();
        table.InitFixed(value);
    }

    static void Start(World& world, IAbility& ability, Entity* target = nullptr, const Vector3& point = Vector3())
    {
        // A start may draw from the world's random stream, for the critical attack and the
        // cooldown variance, so it runs inside the scope that lets the simulation do so.
        World::RandModifiableScope simulating(world);
        ability.StartUse(target, point);
    }
    void Start(IAbility& ability, Entity* target = nullptr, const Vector3& point = Vector3())
    {
        Start(server, ability, target, point);
    }

    // The server at tick, its unit's abilities' timers last advanced then, as if its fast step
    // had just run.
    void SetTick(int32_t tick)
    {
        server.SetTick(tick);
        // Jumping the tick moves the world's clock as well. Without this, the time skipped, up to
        // 3 s for tick 300, would be counted as elapsed time of the use at the next step.
        for (IAbility* ability : {attack, strike, blast})
            ability->useState.lastTimeProgressUpdated = server.GetTimeSeconds();
    }

    // Ticks of the server until a fast ability step after the current tick's has run.
    void RunToNextFastStep()
    {
        // GetTick() - 1 is the tick that has just run, and fast steps fall on multiples of 3. From
        // 300, the run of tick 300 itself does not count, so four ticks run and the loop ends
        // after 303; the next call runs three and ends after 306. At 0.01 s a tick, the steps
        // after a start at 300 come at 0.03, 0.06, 0.09 and 0.12 s.
        const int32_t from = server.GetTick();
        do
            RunTick(server);
        while ((server.GetTick() - 1) % 3 != 0 || server.GetTick() - 1 == from);
    }

    // Includes the systems and the contents of entities, so a difference in an ability's use state
    // is not hidden by a narrower checksum.
    static WorldChecksumParams FullParams()
    {
        WorldChecksumParams params;
        params.includeSystems = true;
        params.includeEntityContents = true;
        return params;
    }

    Entity* unit = nullptr;
    IAbility* attack = nullptr;
    IAbility* strike = nullptr;
    IAbility* blast = nullptr;
};
} // namespace

// With all moments at zero no tick needs to run: the action has executed and the use has ended
// when StartUse returns. Tick 300 is 3.0 s, which is the execute time recorded.
TEST_F(AbilityUseTest, AUseOfNoTimeRunsItsWholeCourseInsideTheStart)
{
    RecordingBuffLinks links;
    TestWorldActionAtomic* action = GiveActiveAction("Test_Strike", WorldActionTargetingType::Untargeted, {5, 0, 0, 0});
    SetTick(300);
    Start(*strike);
    EXPECT_EQ(action->executeCount, 1);
    EXPECT_FALSE(strike->IsUsingAbility());
    EXPECT_EQ(strike->useState.cooldownProgress.progress, 0.0f) << "the cooldown started with the use";
    EXPECT_FLOAT_EQ(strike->lastExecuteTime, 3.0f);
    EXPECT_EQ(links.events, (Strings{"started untargeted", "used"}));
}

TEST_F(AbilityUseTest, AUseExecutesCommitsAndStopsAtItsMoments)
{
    RecordingBuffLinks links;
    TestWorldActionAtomic* action =
        GiveActiveAction("Test_Strike", WorldActionTargetingType::Untargeted, {5, 0.05f, 0.08f, 0.11f});
    SetTick(300);
    Start(*strike);
    EXPECT_EQ(action->executeCount, 0);
    RunToNextFastStep();
    EXPECT_FALSE(strike->useState.hasActionExecuted) << "0.03 s of 0.06 s";
    RunToNextFastStep();
    EXPECT_EQ(action->executeCount, 1);
    EXPECT_FALSE(strike->useState.hasCommitCompleted);
    RunToNextFastStep();
    EXPECT_TRUE(strike->useState.hasCommitCompleted);
    EXPECT_TRUE(strike->IsUsingAbility());
    RunToNextFastStep();
    EXPECT_FALSE(strike->IsUsingAbility());
    EXPECT_EQ(action->executeCount, 1);
    EXPECT_FLOAT_EQ(strike->lastExecuteTime, 3.06f);
    // About 0.12 s of a 5 s cooldown has passed, so progress is above 0 but far from 1.
    EXPECT_GT(strike->useState.cooldownProgress.progress, 0.0f);
    EXPECT_LT(strike->useState.cooldownProgress.progress, 1.0f) << "a finished use keeps its cooldown";
}

// The two fast steps take at most seven ticks, 0.07 s, well short of the execute time of 0.3 s.
// The use can thus end only because its target is lost, and progress 1 shows that the cooldown is
// returned.
TEST_F(AbilityUseTest, AnEntityTargetGoneBeforeTheExecuteMomentStopsTheUseAndGivesTheCooldownBack)
{
    struct Case
    {
        const char* name;
        std::function<void(Entity*)> loseTarget;
    };
    const Case cases[] = {
        {"the target dies", [](Entity* target) { target->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); }},
        {"the target leaves the world",
         [this](Entity* target) {
             server.Entities().PrepareUnitRelease(target);
             server.Entities().ReleaseEntity(target);
         }},
    };
    TestWorldActionAtomic* action =
        GiveActiveAction("Test_Strike", WorldActionTargetingType::EntityTarget, {5, 0.3f, 0.3f, 0.6f});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Entity* target = CreateUnit("Test_Plain", -1, 1);
        Start(*strike, target);
        ASSERT_TRUE(strike->IsUsingAbility());
        RunToNextFastStep();
        // In the second case the entity is released here, so the pointer must not be read
        // afterwards; the checks below look only at the ability.
        c.loseTarget(target);
        RunToNextFastStep();
        EXPECT_FALSE(strike->IsUsingAbility());
        EXPECT_EQ(strike->useState.targetEntity, nullptr);
        EXPECT_EQ(strike->useState.cooldownProgress.progress, 1.0f);
        EXPECT_EQ(action->executeCount, 0);
    }
}

// Execute and commit are both at 0.05 s, so the step at 0.03 s comes too early to pay and the one
// at 0.06 s pays. The hit points drop by 30, the mana by 20 and the charges from 2 to 1.
TEST_F(AbilityUseTest, TheCostsAndAChargeArePaidAtTheExecuteMoment)
{
    TestWorldActionAtomic* action =
        GiveActiveAction("Test_Strike", WorldActionTargetingType::Untargeted, {5, 0.05f, 0.05f, 0.3f});
    IAbilityDef& def = AbilityDef("Test_Strike");
    SetTable(def, WorldActionValueType::AbilityHitPointCost, 30.0f);
    SetTable(def, WorldActionValueType::AbilityResourceCost, 20.0f);
    // The definition's own costs are cleared so that the two entries added below, at indices 0 and
    // 1, are the whole price.
    def.resourceCosts.Clear();
    def.resourceCosts.PushBack().resourceType = AbilityResourceType::Health;
    def.resourceCosts[0].resourceValue = WorldActionValueType::AbilityHitPointCost;
    def.resourceCosts.PushBack().resourceType = AbilityResourceType::Mana;
    def.resourceCosts[1].resourceValue = WorldActionValueType::AbilityResourceCost;
    def.requiresChargeToUse = true;
    strike->charges = 2;
    IUnit& owner = *unit->IUnit();
    const float hitPoints = owner.damage.CurrentHitPoints();
    const float mana = owner.abilities.ResourcePoints(AbilityResourceType::Mana);
    SetTick(300);
    Start(*strike);
    RunToNextFastStep();
    EXPECT_EQ(owner.damage.CurrentHitPoints(), hitPoints) << "nothing is paid at the start";
    EXPECT_EQ(owner.abilities.ResourcePoints(AbilityResourceType::Mana), mana);
    EXPECT_EQ(strike->charges, 2);
    RunToNextFastStep();
    ASSERT_EQ(action->executeCount, 1);
    EXPECT_FLOAT_EQ(owner.damage.CurrentHitPoints(), hitPoints - 30.0f);
    EXPECT_FLOAT_EQ(owner.abilities.ResourcePoints(AbilityResourceType::Mana), mana - 20.0f);
    EXPECT_EQ(strike->charges, 1);
}

// StartUse asks whether the use is allowed, logs a refusal and goes on regardless, so a caller
// that wants a refusal to hold must ask before starting.
TEST_F(AbilityUseTest, AStartThatTheQueryRefusesIsLoggedAndStartsAllTheSame)
{
    GiveActiveAction("Test_Strike", WorldActionTargetingType::Untargeted, {5, 0.3f, 0.3f, 0.6f});
    strike->useState.cooldownProgress.progress = 0.5f;
    OutputCapture capture;
    Start(*strike);
    EXPECT_TRUE(strike->IsUsingAbility());
    Strings refusals;
    for (const std::string& line : capture.Prints())
    {
        if (line.find("UseAbilityQuery::CanUse failed") != std::string::npos)
            refusals.push_back(line);
    }
    ASSERT_EQ(refusals.size(), 1u);
    // The line says isUsingAbility: false, so the query ran before the ability was marked as
    // running. The trailing comma pins the progress to 0.5 and nothing longer.
    EXPECT_NE(refusals[0].find("isUsingAbility: false cooldownRemainingPercentage: 0.5,"), std::string::npos)
        << refusals[0];
}

// The random stream's checksum is taken on both sides of each start to see whether a number was
// drawn. The debug switch beats even an immune target and draws nothing; an immune target draws
// nothing either. Drawing when the outcome is already fixed would shift every later random result.
TEST_F(AbilityUseTest, TheCriticalAttackIsDrawnOnlyWhenTheOwnersChanceDecides)
{
    FakeUnitAttributeSources sources;
    GiveActiveAction("Test_Strike", WorldActionTargetingType::EntityTarget, {5, 0.3f, 0.3f, 0.6f});
    Entity* target = CreateUnit("Test_Plain", -1, 1);
    // A structure cannot be struck critically.
    Entity* immune = CreateUnit("Tower_Highmoor", -1, 1);
    // A chance of 1.0 makes the result certain but the draw still happens, so the last case can
    // expect both a critical attack and a changed stream. The modifier counts only once the state
    // is recalculated.
    sources.AddBuffModifier(unit, UnitFloatModifierType::AttackCriticalChanceAdditive, 1.0f);
    unit->IUnit()->attributes.RecalculateModifierState();
    struct Case
    {
        const char* name;
        bool alwaysCritical;
        Entity* target;
        bool isCritical;
        bool draws;
    };
    const Case cases[] = {
        {"the debug switch", true, immune, true, false},
        {"a target that cannot be struck critically", false, immune, false, false},
        {"the owner's certain chance", false, target, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        server.GetDebugWorldState().alwaysCriticalHit = c.alwaysCritical;
        int32_t before = 0;
        server.GetRandomStreamState().GetChecksum(before);
        Start(*strike, c.target);
        int32_t after = 0;
        server.GetRandomStreamState().GetChecksum(after);
        EXPECT_EQ(strike->useState.isCriticalAttack, c.isCritical);
        EXPECT_EQ(before != after, c.draws);
        // The start does not end a running use, so each case stops its own before the next begins.
        strike->StopUse(false, false);
    }
}

// A maximum of 0.25 means the drawn value lies from -0.25 to 0.25. Stopping resets it to 0, so it
// belongs to a single use and does not carry over.
TEST_F(AbilityUseTest, TheAttackRateVarianceIsDrawnWithinItsBounds)
{
    GiveActiveAction("Test_Attack", WorldActionTargetingType::Untargeted, {5, 0.3f, 0.3f, 0.6f});
    AbilityDef("Test_Attack").activeCooldownTimeMaxVariance = 0.25f;
    std::vector<float> variances;
    for (int32_t i = 0; i < 4; ++i)
    {
        Start(*attack);
        variances.push_back(attack->useState.cooldownRateVariance);
        EXPECT_LE(attack->useState.cooldownRateVariance, 0.25f);
        EXPECT_GE(attack->useState.cooldownRateVariance, -0.25f);
        attack->StopUse(false, false);
        EXPECT_EQ(attack->useState.cooldownRateVariance, 0.0f);
    }
    EXPECT_NE(variances[0], variances[1]) << "each use draws its own";
}

// With this stop type the watched buff decides the end. Sixty ticks are 0.6 s, twice the stop time
// of 0.3 s, and the use still runs; it ends at a fast step after the buff's death is reported.
TEST_F(AbilityUseTest, AUseThatWatchesItsBuffLastsUntilTheBuffDies)
{
    RecordingBuffLinks links;
    TestWorldActionAtomic* action =
        GiveActiveAction("Test_Strike", WorldActionTargetingType::Untargeted, {5, 0, 0, 0.3f});
    AbilityDef("Test_Strike").stopUseType = AbilityStopUseType::OnSpawnedBuffRemoved;
    // Any entity stands in for the created buff: the recording links answer for it.
    Entity* buff = CreateUnit("Test_Plain");
    action->result.createdBuff = buff;
    links.source = strike;
    links.owner = unit;
    Start(*strike);
    EXPECT_EQ(strike->useState.watchedBuff, buff);
    for (int32_t i = 0; i < 60; ++i)
        RunTick(server);
    EXPECT_TRUE(strike->IsUsingAbility()) << "the stop time does not end it";
    links.MakeDead(*buff);
    RunToNextFastStep();
    EXPECT_FALSE(strike->IsUsingAbility());

    // Emptying the dead list makes the same entity count as a living buff again, so the second use
    // can watch it.
    links.events.clear();
    links.dead.clear();
    Start(*strike);
    // The first argument, true here, asks for the buff's death too. The "dead" event comes last
    // because the action and its "pending" and "used" events were already over in the start, whose
    // execute time is zero.
    strike->StopUse(true, false);
    EXPECT_EQ(links.events, (Strings{"started untargeted", "pending", "used", "dead"}))
        << "stopping earlier kills the buff";
    EXPECT_EQ(strike->useState.watchedBuff, nullptr);
}

// UseDynamicAbility is handed both a target and a point each time, and the targeting decides which
// of them reaches the start: the target alone, neither, or the point alone. When the use ends, the
// owner dies with the lifetime-expired type.
TEST_F(AbilityUseTest, TheDynamicAbilityStartsByItsTargetingAndItsOwnerDiesWithTheUse)
{
    RecordingBuffLinks links;
    struct Case
    {
        WorldActionTargetingType targeting;
        const char* started;
    };
    const Case cases[] = {
        {WorldActionTargetingType::EntityTarget, "started at a target"},
        {WorldActionTargetingType::Untargeted, "started untargeted"},
        {WorldActionTargetingType::PointTarget, "started untargeted with a point"},
        {WorldActionTargetingType::DirectionTarget, "started untargeted with a point"},
    };
    Entity* target = CreateUnit("Test_Plain", -1, 1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.targeting));
        GiveActiveAction("Test_Boon", c.targeting, {5, 0.02f, 0.02f, 0.05f});
        CreateUnitParams params(Proxy("Test_Plain"), Vector3(), Matrix33());
        params.extraAbility = Proxy("Test_Boon");
        Entity* user = nullptr;
        {
            World::RandModifiableScope simulating(server);
            user = server.Entities().CreateUnit(params);
        }
        // Events recorded while the unit was being created are dropped, so the list holds only
        // what the use itself causes.
        links.events.clear();
        {
            World::RandModifiableScope simulating(server);
            user->IUnit()->abilities.UseDynamicAbility(target, Vector3(4.0f, 0.0f, 2.0f));
        }
        EXPECT_EQ(links.events, Strings{c.started});
        IAbility& dynamic = *user->IUnit()->abilities.DynamicAbility()->IAbility();
        EXPECT_TRUE(dynamic.IsUsingAbility());
        EXPECT_FALSE(user->IUnit()->death.IsDead());
        // Twelve ticks are 0.12 s, enough to reach the fast step after the 0.05 s stop time; the
        // bound keeps a use that never ends from hanging the test.
        for (int32_t i = 0; i < 12 && dynamic.IsUsingAbility(); ++i)
            RunTick(server);
        EXPECT_FALSE(dynamic.IsUsingAbility());
        EXPECT_TRUE(user->IUnit()->death.IsDead());
        EXPECT_EQ(user->IUnit()->death.GetDeathType(), DeathType::LifetimeExpired);
    }
}

// The slow step falls on every twentieth tick. From tick 1, forty runs cover ticks 1 to 40 and so
// two steps. After the death, twenty more cover 41 to 60, and the step at 60 must leave the count
// at 2.
TEST_F(AbilityUseTest, ThePassiveActionRunsOnTheSlowStepWhileItsOwnerLives)
{
    IAbilityDef& def = AbilityDef("Test_Strike");
    TestWorldActionAtomic* passive = MakeTestAction(
        def.passiveAction, WorldActionType::UseEntityOperatorsOnSingleEntity, WorldActionConstraintType::None);
    SetTick(1);
    for (int32_t i = 0; i < 40; ++i)
        RunTick(server);
    EXPECT_EQ(passive->executeCount, 2) << "ticks 20 and 40";
    unit->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    for (int32_t i = 0; i < 20; ++i)
        RunTick(server);
    EXPECT_EQ(passive->executeCount, 2);
}

// Equal uses are given to units created in the same order in both worlds, and the full checksums
// are compared after each tick. That covers the random draws too, since the attack draws a
// variance at each start. The second half saves during a strike and lets the loaded world run
// beside the server.
TEST_F(AbilityUseTest, TwoWorldsWithTheSameUsesKeepEqualChecksumsAndASaveMidUseReloadsAlike)
{
    GiveActiveAction("Test_Strike", WorldActionTargetingType::EntityTarget, {0.5f, 0.09f, 0.12f, 0.3f});
    GiveActiveAction("Test_Attack", WorldActionTargetingType::Untargeted, {0.2f, 0.03f, 0.06f, 0.09f});
    AbilityDef("Test_Attack").activeCooldownTimeMaxVariance = 0.2f;
    AbilityDef("Test_Attack").activeCooldownRateScalarType = AbilityCooldownRateScalarType::Attack;
    Entity* twin = CreateUnit(client, "Test_TwoSets");
    Entity* target = CreateUnit("Test_Plain", -1, 1);
    Entity* twinTarget = CreateUnit(client, "Test_Plain", -1, 1);
    // The strike starts again after 35 ticks although its 0.5 s cooldown is 50 ticks long, so
    // starts may be refused and logged. They run all the same, and the capture takes the output.
    OutputCapture quiet;
    ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    // Each use starts once the one before it has stopped: a start does not end a running use.
    for (int32_t i = 0; i < 70; ++i)
    {
        if (i == 0 || i == 35)
        {
            Start(server, *strike, target);
            Start(client, *AbilityOf(twin, 1), twinTarget);
        }
        if (i % 20 == 5)
        {
            Start(server, *attack);
            Start(client, *AbilityOf(twin, 0));
        }
        RunTick(server);
        RunTick(client);
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << i;
    }
    Start(server, *strike, target);
    // At most four ticks, 0.04 s, pass before the save, which is short of the 0.09 s execute time.
    // The saved use therefore still has its action ahead of it.
    RunToNextFastStep();
    ASSERT_TRUE(strike->IsUsingAbility());
    ASSERT_FALSE(strike->useState.hasActionExecuted);

    const std::string data = WriteWorldState(server, RoundTrip::Form::TextFloatBits);
    World reloaded{"Reloaded"};
    ASSERT_TRUE(reloaded.LoadWorld("Fen_Open"));
    EXPECT_TRUE(ReadWorldState(reloaded, RoundTrip::Form::TextFloatBits, data, server));
    // The use stops 0.3 s after its start: 30 ticks, a few of them run before the save.
    for (int32_t i = 0; i < 36; ++i)
    {
        // The comparison comes before the ticks, so the first pass checks the state just loaded,
        // before either world has moved on.
        ASSERT_TRUE(HaveEqualChecksums(server, reloaded, FullParams())) << i;
        RunTick(server);
        RunTick(reloaded);
    }
    EXPECT_FALSE(strike->IsUsingAbility()) << "the use ran its course in both";
    // This world is local to the test, so the test has to tear it down itself, its state first.
    reloaded.TeardownState();
    reloaded.Teardown();
}

// Index 0 counts as the attack and the other two as specials. Adding the trait stops the forbidden
// uses by itself, without a tick. For example, Silenced leaves the attack running and sends both
// specials from progress 0 to 1.
TEST_F(AbilityUseTest, EachTraitStopsWhatItForbids)
{
    struct Case
    {
        UnitTrait trait;
        bool attackRuns;
        bool specialsRun;
    };
    const std::vector<Case> cases = {
        {UnitTrait::Stunned, false, false},
        {UnitTrait::CannotAttack, false, true},
        {UnitTrait::CannotUseAbilities, true, false},
        {UnitTrait::Silenced, true, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.trait));
        for (IAbility* ability : {attack, strike, blast})
            MarkRunning(*ability, false);
        unit->IUnit()->traits.AddDynamicTrait(each.trait);
        EXPECT_EQ(Running({attack, strike, blast}),
                  (std::vector<bool>{each.attackRuns, each.specialsRun, each.specialsRun}));
        for (IAbility* ability : {strike, blast})
            EXPECT_EQ(ability->useState.cooldownProgress.progress, each.specialsRun ? 0.0f : 1.0f)
                << "a use stopped before its action gives its cooldown back";
        // The trait is taken away and the remaining uses are stopped so that the next case starts
        // clean. StopUse asserts on an ability that does not run, hence the check.
        unit->IUnit()->traits.RemoveDynamicTrait(each.trait);
        for (IAbility* ability : {attack, strike, blast})
        {
            if (ability->IsUsingAbility())
                ability->StopUse(false, false);
        }
    }
}

// Calls the stop directly with a trait the unit does not carry. A use survives only if three
// things hold together: the definition has the flag, the action has executed and the trait is
// Silenced. The other cases each break one of them.
TEST_F(AbilityUseTest, SilencedLetsAnExecutedActionFinishWhenTheDefinitionSaysSo)
{
    AbilityDef("Test_Strike").ignoreSilencedIfActionHasExecuted = true;
    struct Case
    {
        const char* name;
        IAbility* ability;
        bool hasActionExecuted;
        UnitTrait trait;
        bool keepsRunning;
    };
    const std::vector<Case> cases = {
        {"executed, ignoring silence", strike, true, UnitTrait::Silenced, true},
        {"not executed yet", strike, false, UnitTrait::Silenced, false},
        {"executed, stunned", strike, true, UnitTrait::Stunned, false},
        {"executed, without the flag", blast, true, UnitTrait::Silenced, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        MarkRunning(*each.ability, each.hasActionExecuted);
        unit->IUnit()->abilities.StopUsingAbilities(each.trait);
        EXPECT_EQ(each.ability->IsUsingAbility(), each.keepsRunning);
        // Progress becomes 1 only for a use stopped before its action ran, the second case. The
        // third and fourth stop as well but stay at 0, since an executed action keeps its
        // cooldown.
        EXPECT_EQ(each.ability->useState.cooldownProgress.progress,
                  each.keepsRunning || each.hasActionExecuted ? 0.0f : 1.0f);
        if (each.ability->IsUsingAbility())
            each.ability->StopUse(false, false);
    }
}

// Being linked to a primary is not enough to be stopped along with it; the primary must also be
// swapped to its child. The same call is made before and after setting that flag to show the
// difference.
TEST_F(AbilityUseTest, AStoppedSpecialTakesTheSecondaryItIsSwappedTo)
{
    // The capture ability stands in as the strike's secondary: no set lists it as a special.
    IAbility* grab = AbilityOf(unit, 4);
    grab->SetPrimaryAbility(strike->ThisEntity());
    MarkRunning(*grab, false);
    unit->IUnit()->abilities.StopUsingAbilities(UnitTrait::Stunned);
    EXPECT_TRUE(grab->IsUsingAbility()) << "not swapped to it";
    strike->isSwappedToChild = true;
    unit->IUnit()->abilities.StopUsingAbilities(UnitTrait::Stunned);
    EXPECT_FALSE(grab->IsUsingAbility());
    strike->isSwappedToChild = false;
    grab->ClearPrimaryAbility(strike->ThisEntity());
}

// A use stops when the movement's level reaches the minimum in its definition. At level 2 the
// attack's minimum of 3 is not reached, the strike's 2 is, and the blast's -1 is below any level
// used here.
TEST_F(AbilityUseTest, ScriptedMovementStopsTheUsesItDisables)
{
    AbilityDef("Test_Attack").minDisablingEventPhysicsLevel = 3;
    AbilityDef("Test_Strike").minDisablingEventPhysicsLevel = 2;
    MarkRunning(*attack, true);
    MarkRunning(*strike, true);
    MarkRunning(*blast, false);
    GetUnitEventPhysicsNotices().StopAbilitiesDisabledByEventPhysics(*unit, 2);
    EXPECT_EQ(Running({attack, strike, blast}), (std::vector<bool>{true, false, false}))
        << "level 3 is above 2; -1 is disabled by every level";
    EXPECT_EQ(strike->useState.cooldownProgress.progress, 0.0f) << "its action ran: the cooldown goes on";
    attack->StopUse(false, false);
}

// The refusal leaves the state untouched: the assert is recorded and progress stays at 0.25, even
// with both arguments true. Callers must check IsUsingAbility first, as the loops above do.
TEST_F(AbilityUseTest, StoppingAUseThatDoesNotRunIsRefused)
{
    strike->useState.cooldownProgress.progress = 0.25f;
    OutputCapture capture;
    strike->StopUse(true, true);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"useState.isUsingAbility"});
    EXPECT_EQ(strike->useState.cooldownProgress.progress, 0.25f);
}

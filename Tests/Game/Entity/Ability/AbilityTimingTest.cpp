/*
 * Checks how an ability's timers run: use, action, commit and cooldown progress, the passive
 * cooldown, and the rates that scale them. Progress is a fraction from 0, just started, to 1,
 * finished. Prepare writes a timing into the ability's definition and restarts its timers at the
 * current time. Tests then move the tick and either call UpdateProgress, which stores the result,
 * or query a value projected to now. SetModifiers supplies the owner's rates. One tick is 0.01 s
 * of world time.
 */
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/WatchedBuffTiming.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Simulation/WorldSimulation.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldConst.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/OutputCapture.h"
#include "Support/ShippedWorldConst.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
using M = UnitFloatModifierType;
using Strings = std::vector<std::string>;
using Modifiers = std::initializer_list<std::pair<M, float>>;

// Equals 10 s of world time, which the fast step test reads back as 10.0. It is not a multiple of
// three, so the first two ticks from here are not fast ticks.
constexpr int32_t kStartTick = 1000;
// World time at tick 1000 and later is a float of about 1e-6 s precision.
constexpr float kClockTolerance = 1e-4f;

// The timing of a use: the three times and the cooldown of its table.
struct Timing
{
    // Rows fill this by position: cooldown, execute, commit, stop. All are seconds before a rate
    // is applied.
    float cooldown;
    float executeTime;
    float commitTime;
    float stopTime;
};

// A watched buff that has run for a given time of a given duration.
class FixedBuffTiming : public WatchedBuffTiming
{
public:
    FixedBuffTiming(float timeSinceStart, float duration)
        : timeSinceStart(timeSinceStart)
        , duration(duration)
    {
        // The object registers itself as the timing source while it lives, so a test can tie the
        // watched buff's timing to a scope.
        SetWatchedBuffTiming(this);
    }
    ~FixedBuffTiming() override { SetWatchedBuffTiming(nullptr); }
    // A copy's destructor would unregister the original, so copying is ruled out.
    FixedBuffTiming(const FixedBuffTiming&) = delete;
    FixedBuffTiming& operator=(const FixedBuffTiming&) = delete;

    // Answers for whatever entity is passed and reports success even with a duration of 0, which
    // leaves judging the duration to the ability.
    bool QueryDuration(const Entity&, float& since, float& total) const override
    {
        since = timeSinceStart;
        total = duration;
        return true;
    }

    float timeSinceStart;
    float duration;
};

// Holds a unit with its attack in slot 0 and Test_Strike in slot 1, and prepares these abilities
// in place. Preparing edits definitions, so abilities that share one also share the last timing
// given to it.
class AbilityTimingTest : public AbilityUnitWorld
{
protected:
    AbilityTimingTest()
    {
        // The shipped constants bring the minimum attack cooldown of 0.25 s that several rows
        // count on.
        LoadShippedWorldConst(systems);
        server.SetTick(kStartTick);
        unit = CreateUnit("Test_TwoSets");
    }

    ~AbilityTimingTest() override
    {
        // Prepare and the tests switch actions on in these definitions by giving them a type; here
        // they are switched off again. The passive cooldown test counts on finding no passive
        // action at its start.
        for (const char* name : {"Test_Attack", "Test_Strike"})
        {
            AbilityDef(name).activeAction.type = WorldActionType::Invalid;
            AbilityDef(name).passiveAction.type = WorldActionType::Invalid;
        }
    }

    // The unit's attack (slot 0) or special Test_Strike (slot 1), given an active action whose
    // cooldown table holds timing.cooldown, and a use just started.
    IAbility& Ability(int32_t slot, AbilityCooldownRateScalarType rateType, const Timing& timing)
    {
        return Prepare(*unit->IUnit()->abilities.AbilityAt(slot)->IAbility(), rateType, timing);
    }

    // An ability of definition name owned by a new shipped hero, prepared as above.
    IAbility& HeroAbility(const char* name, AbilityCooldownRateScalarType rateType, const Timing& timing)
    {
        // Each call makes a new hero, so its ability has no history; the field names the latest
        // one.
        hero = CreateUnit("Hero_Marrowind");
        World::RandModifiableScope simulating(server);
        Entity* ability = server.Entities().CreateAbility(Def(name), nullptr, hero);
        return Prepare(*ability->IAbility(), rateType, timing);
    }

    IAbility& Prepare(IAbility& part, AbilityCooldownRateScalarType rateType, const Timing& timing)
    {
        // Def() gives a const view. The cast lets the test edit the definition itself, which the
        // timing code reads.
        IAbilityDef& def = const_cast<IAbilityDef&>(*part.Def());
        // A type other than Invalid makes the action present. With Invalid there is no cooldown
        // time, as the end of the reductions test shows.
        def.activeAction.type = static_cast<WorldActionType>(0);
        SetTable(def, WorldActionValueType::AbilityCooldown, timing.cooldown);
        def.activeCooldownTimeValue = WorldActionValueType::AbilityCooldown;
        def.activeCooldownRateScalarType = rateType;
        def.executeTime = timing.executeTime;
        def.commitTime = timing.commitTime;
        def.stopTime = timing.stopTime;
        part.useState.useProgress.progress = 0.0f;
        part.useState.actionProgress.progress = 0.0f;
        part.useState.commitProgress.progress = 0.0f;
        part.useState.cooldownProgress.progress = 0.0f;
        // Updates add the time passed since this stamp. Left at an older time, the first update
        // would count everything since then.
        part.useState.lastTimeProgressUpdated = server.GetTimeSeconds();
        return part;
    }

    static void SetTable(IAbilityDef& def, WorldActionValueType type, float value)
    {
        WorldActionValueTable& table = def.valueTables[static_cast<int32_t>(type)];
        // Replaced whole before the fixed value goes in, so nothing of an earlier table remains.
        table = WorldActionValueTable();
        table.InitFixed(value);
    }

    // The owner's modifier totals as its buffs would give them.
    void SetModifiers(Modifiers modifiers)
    {
        // Clearing first keeps the rates of the previous row out. The recalculation comes after
        // the adds, so that the unit's totals include them.
        sources.buffModifiers.clear();
        for (const auto& [type, value] : modifiers)
            sources.AddBuffModifier(unit, type, value);
        unit->IUnit()->attributes.RecalculateModifierState();
    }

    // The ability's timers after a progress update seconds later.
    void Advance(IAbility& part, float seconds)
    {
        // Adding 0.5 rounds to the nearest tick, so a product that lands just under a whole number
        // does not lose one. 0.6 s gives 60 ticks.
        server.SetTick(server.GetTick() + static_cast<int32_t>(seconds * 100.0f + 0.5f));
        // True includes the passive timer; false would leave it alone, as the passive cooldown
        // test shows.
        part.UpdateProgress(true);
    }

    FakeUnitAttributeSources sources;
    Entity* unit = nullptr;
    Entity* hero = nullptr;
};
} // namespace

// The execute, commit and stop times share one factor. For the attack rows it is the final
// cooldown over the base one; for the specials it is 1 unless the cooldown is shorter than the
// stop time, and then all three shrink to fit. Timing {0.5, 0.4, 0.6, 1.0} has factor 0.5, which
// gives 0.2, 0.3 and 0.5.
TEST_F(AbilityTimingTest, TheUseTimersRunTheirTimesUnlessTheCooldownIsShorter)
{
    struct Case
    {
        const char* name;
        int32_t slot;
        AbilityCooldownRateScalarType rateType;
        Modifiers modifiers;
        Timing timing;
        // The cooldown and the durations of the action, commit and use timers.
        float cooldown, action, commit, use;
    };
    using R = AbilityCooldownRateScalarType;
    // Attack rates are not symmetric: 0.25 divides, 1 / 1.25 = 0.8, while -0.25 multiplies, 1 *
    // 1.25 = 1.25, and not 1 / 0.75. The minimum row has factor 0.25 / 0.2 = 1.25, hence 0.125,
    // 0.15 and 0.2.
    const Case cases[] = {
        {"unscaled special", 1, R::Special, {}, {10.0f, 0.5f, 0.6f, 1.0f}, 10.0f, 0.5f, 0.6f, 1.0f},
        {"compressed into the cooldown", 1, R::None, {}, {0.5f, 0.4f, 0.6f, 1.0f}, 0.5f, 0.2f, 0.3f, 0.5f},
        {"attack rate 0.25",
         0,
         R::Attack,
         {{M::AttackCooldownRateScalar, 0.25f}},
         {1.0f, 0.4f, 0.6f, 1.0f},
         0.8f,
         0.32f,
         0.48f,
         0.8f},
        {"attack rate -0.25",
         0,
         R::Attack,
         {{M::AttackCooldownRateScalar, -0.25f}},
         {1.0f, 0.4f, 0.6f, 1.0f},
         1.25f,
         0.5f,
         0.75f,
         1.25f},
        // The shipped minimum of 0.25 s lengthens a 0.2 s attack and its swing with it.
        {"attack minimum", 0, R::Attack, {}, {0.2f, 0.1f, 0.12f, 0.16f}, 0.25f, 0.125f, 0.15f, 0.2f},
    };
    // The numbers of the last row hold for this minimum, so a changed constant stops the test here
    // with a clear cause.
    ASSERT_EQ(g_worldConst->attack.minAttackCooldownTime, 0.25f);
    for (const Case& c : cases)
    {
        SetModifiers(c.modifiers);
        IAbility& part = Ability(c.slot, c.rateType, c.timing);
        EXPECT_FLOAT_EQ(part.ActiveCooldownTime(), c.cooldown) << c.name;
        // 0.1 s is less than the shortest timer, 0.125 s, so no timer has finished and each
        // fraction still reveals its duration. For the 0.8 s cooldown it is 0.125.
        Advance(part, 0.1f);
        const AbilityUseState& use = part.useState;
        // Ten ticks of world time are 0.1 s to the float precision of the clock.
        EXPECT_NEAR(use.cooldownProgress.progress, 0.1f / c.cooldown, kClockTolerance) << c.name;
        EXPECT_NEAR(use.actionProgress.progress, std::min(1.0f, 0.1f / c.action), kClockTolerance) << c.name;
        EXPECT_NEAR(use.commitProgress.progress, std::min(1.0f, 0.1f / c.commit), kClockTolerance) << c.name;
        EXPECT_NEAR(use.useProgress.progress, 0.1f / c.use, kClockTolerance) << c.name;
        // The stamp must move to now, or the next update would count the same 0.1 s twice.
        EXPECT_FLOAT_EQ(use.lastTimeProgressUpdated, server.GetTimeSeconds()) << c.name;
    }
}

TEST_F(AbilityTimingTest, AUseWithoutAStopTimeCompletesAtOnceAndTheDebugSwitchCommitsHeroAttacksOnTheStrike)
{
    // A stop time of 0 finishes use, action and commit together, although execute and commit are
    // set to 0.5. Advancing by 0 s shows that no time needs to pass, and the cooldown stays at 0.
    IAbility& instant = Ability(1, AbilityCooldownRateScalarType::None, {5.0f, 0.5f, 0.5f, 0.0f});
    Advance(instant, 0.0f);
    EXPECT_EQ(instant.useState.actionProgress.progress, 1.0f);
    EXPECT_EQ(instant.useState.commitProgress.progress, 1.0f);
    EXPECT_EQ(instant.useState.useProgress.progress, 1.0f);
    EXPECT_EQ(instant.useState.cooldownProgress.progress, 0.0f);

    // The switch makes a hero's attack commit when it executes; other uses keep their commit time.
    server.GetDebugWorldState().overrideHeroAttackCommitTimesWithExecuteTimes = true;
    struct Case
    {
        const char* name;
        bool isHero;
        const char* ability;
        AbilityCooldownRateScalarType rateType;
        bool commitsOnExecute;
    };
    const Case cases[] = {
        {"a minion's attack", false, "Test_Attack", AbilityCooldownRateScalarType::Attack, false},
        {"a hero's attack", true, "Test_Attack", AbilityCooldownRateScalarType::Attack, true},
        {"a hero's special", true, "Test_Strike", AbilityCooldownRateScalarType::None, false},
    };
    for (const Case& c : cases)
    {
        // After 0.1 s the action is at 0.1 / 0.2 = 0.5. The commit is at 0.1 / 0.5 = 0.2, or at
        // 0.5 as well when the switch replaces its time, so equal progress means that the use
        // commits on execute.
        const Timing timing = {1.0f, 0.2f, 0.5f, 1.0f};
        // The minion uses a slot it already has, the hero gets an ability created for it. The
        // switch needs both a hero and an attack, and two of the rows drop one condition each.
        IAbility& part = c.isHero
                             ? HeroAbility(c.ability, c.rateType, timing)
                             : Ability(c.rateType == AbilityCooldownRateScalarType::Attack ? 0 : 1, c.rateType, timing);
        Advance(part, 0.1f);
        EXPECT_EQ(part.useState.commitProgress.progress == part.useState.actionProgress.progress, c.commitsOnExecute)
            << c.name;
    }
}

// Special rates multiply as reductions: 10 * (1 - 0.2) * (1 - 0.1) = 7.2. The attack rate divides:
// 10 / (1 + 1) = 5.
TEST_F(AbilityTimingTest, TheOwnersRatesScaleTheCooldowns)
{
    struct Case
    {
        const char* name;
        int32_t slot;
        AbilityCooldownRateScalarType rateType;
        Modifiers modifiers;
        float base;
        float cooldown;
    };
    using R = AbilityCooldownRateScalarType;
    // The last two rows separate the minimum from the rate type: slot 1 with the attack rate keeps
    // 0.1, while slot 0 with no rate is raised to 0.25. The first row ignores a modifier that is
    // present.
    const Case cases[] = {
        {"none", 1, R::None, {{M::AbilityCooldownRateScalar, 0.2f}}, 10.0f, 10.0f},
        {"special",
         1,
         R::Special,
         {{M::AbilityCooldownRateScalar, 0.2f}, {M::ExtraAbilityCooldownRateScalar, 0.1f}},
         10.0f,
         7.2f},
        {"attack rate on a special", 1, R::Attack, {{M::AttackCooldownRateScalar, 1.0f}}, 10.0f, 5.0f},
        {"attack without minimum outside the attack context", 1, R::Attack, {}, 0.1f, 0.1f},
        {"attack with minimum", 0, R::None, {}, 0.1f, 0.25f},
    };
    for (const Case& c : cases)
    {
        SetModifiers(c.modifiers);
        IAbility& part = Ability(c.slot, c.rateType, {c.base, 0.0f, 0.0f, 0.0f});
        // The base is free of rates and of the minimum: it stays 0.1 in the row whose cooldown
        // ends at 0.25.
        EXPECT_FLOAT_EQ(part.BaseActiveCooldownTime(), c.base) << c.name;
        EXPECT_FLOAT_EQ(part.ActiveCooldownTime(), c.cooldown) << c.name;
    }
}

TEST_F(AbilityTimingTest, ThePassiveCooldownHasItsOwnRateAndAnAttackRateIsRefused)
{
    IAbility& part = Ability(1, AbilityCooldownRateScalarType::None, {1.0f, 0.0f, 0.0f, 0.0f});
    IAbilityDef& def = const_cast<IAbilityDef&>(*part.Def());
    // Asked before the action is switched on below; without a passive action the cooldown is 0.
    EXPECT_EQ(part.PassiveCooldownTime(), 0.0f) << "no passive action";
    def.passiveAction.type = static_cast<WorldActionType>(0);
    SetTable(def, WorldActionValueType::AbilityPassiveCooldown, 4.0f);
    def.passiveCooldownTimeValue = WorldActionValueType::AbilityPassiveCooldown;
    def.passiveCooldownRateScalarType = AbilityCooldownRateScalarType::Special;
    // The special rate applies to the passive cooldown too: 4 * (1 - 0.25) = 3 s, so the 1.5 s
    // below are half of it.
    SetModifiers({{M::AbilityCooldownRateScalar, 0.25f}});
    EXPECT_FLOAT_EQ(part.PassiveCooldownTime(), 3.0f);

    part.passiveCooldownProgress.progress = 0.0f;
    Advance(part, 1.5f);
    EXPECT_NEAR(part.passiveCooldownProgress.progress, 0.5f, kClockTolerance);
    part.passiveCooldownProgress.progress = 0.0f;
    // The same 1.5 s that half filled the timer above, now with false: the passive progress must
    // stay at 0, or starting a use would move it.
    server.SetTick(server.GetTick() + 150);
    part.UpdateProgress(false);
    EXPECT_EQ(part.passiveCooldownProgress.progress, 0.0f) << "the use's start leaves the passive timer";

    // The attack rate belongs to active cooldowns. For the passive one the multiplier falls back
    // to the neutral 1, and the assert is raised.
    def.passiveCooldownRateScalarType = AbilityCooldownRateScalarType::Attack;
    OutputCapture capture;
    EXPECT_EQ(part.CooldownRateMultiplier(false), 1.0f);
    EXPECT_EQ(capture.Asserts(), Strings{"isActiveNotPassive"});
}

// Remaining is 1 minus the progress projected to now: 1 s of 4 leaves 0.75, and 1 s of 2 leaves
// 0.5. Ignoring cooldowns clears both for a special but just the passive one for an attack. A use
// that has not executed yet reports no active cooldown remaining.
TEST_F(AbilityTimingTest, TheRemainingPercentagesProjectToNowWithTheirDebugExceptions)
{
    struct Case
    {
        const char* name;
        int32_t slot;
        bool ignoreCooldowns;
        bool isUsingBeforeExecute;
        float active;
        float passive;
    };
    const Case cases[] = {
        {"running", 1, false, false, 0.75f, 0.5f},
        {"special, cooldowns ignored", 1, true, false, 0.0f, 0.0f},
        {"attack, cooldowns ignored", 0, true, false, 0.75f, 0.0f},
        {"in use before the execute moment", 1, false, true, 0.0f, 0.5f},
    };
    for (const Case& c : cases)
    {
        IAbility& part = Ability(c.slot, AbilityCooldownRateScalarType::None, {4.0f, 1.0f, 1.0f, 1.0f});
        IAbilityDef& def = const_cast<IAbilityDef&>(*part.Def());
        def.passiveAction.type = static_cast<WorldActionType>(0);
        SetTable(def, WorldActionValueType::AbilityPassiveCooldown, 2.0f);
        def.passiveCooldownTimeValue = WorldActionValueType::AbilityPassiveCooldown;
        def.passiveCooldownRateScalarType = AbilityCooldownRateScalarType::None;
        part.passiveCooldownProgress.progress = 0.0f;
        // Prepare left actionProgress at 0, so setting this flag is enough to put the use before
        // its execute moment.
        part.useState.isUsingAbility = c.isUsingBeforeExecute;
        // Written in each row, false included, so the switch does not carry over from the row
        // before.
        server.GetDebugWorldState().ignoreAbilityCooldowns = c.ignoreCooldowns;
        // One second after the last update, not stored.
        server.SetTick(server.GetTick() + 100);
        EXPECT_FLOAT_EQ(part.ActiveCooldownRemainingPercentage(), c.active) << c.name;
        EXPECT_FLOAT_EQ(part.PassiveCooldownRemainingPercentage(), c.passive) << c.name;
        EXPECT_EQ(part.useState.cooldownProgress.progress, 0.0f) << c.name;
        // Prepare does not reset this flag, so the row ends its own use.
        part.useState.isUsingAbility = false;
    }
}

// An attack rate scales the stop time along with the cooldown, 0.6 * 0.8 = 0.48. Without it the
// shorter of stop time and cooldown counts.
TEST_F(AbilityTimingTest, TheEffectiveStopTimeFollowsTheAttackRateOrTheShorterCooldown)
{
    struct Case
    {
        const char* name;
        int32_t slot;
        AbilityCooldownRateScalarType rateType;
        Modifiers modifiers;
        Timing timing;
        float stopTime;
    };
    using R = AbilityCooldownRateScalarType;
    // The attack row without a base time has no ratio to scale by, since that would divide by 0.
    // Its stop time stays 0.6 and is not cut down to the cooldown.
    const Case cases[] = {
        {"attack at rate 0.25", 0, R::Attack, {{M::AttackCooldownRateScalar, 0.25f}}, {1.0f, 0.0f, 0.0f, 0.6f}, 0.48f},
        {"attack without a base time", 0, R::Attack, {}, {0.0f, 0.0f, 0.0f, 0.6f}, 0.6f},
        {"longer cooldown", 1, R::None, {}, {3.0f, 0.0f, 0.0f, 0.6f}, 0.6f},
        {"shorter cooldown", 1, R::None, {}, {0.4f, 0.0f, 0.0f, 0.6f}, 0.4f},
    };
    for (const Case& c : cases)
    {
        SetModifiers(c.modifiers);
        EXPECT_FLOAT_EQ(Ability(c.slot, c.rateType, c.timing).EffectiveStopTime(), c.stopTime) << c.name;
    }
}

TEST_F(AbilityTimingTest, TheUseProgressComesFromTheStopTimeOrTheWatchedBuff)
{
    IAbility& part = Ability(1, AbilityCooldownRateScalarType::None, {10.0f, 0.0f, 0.0f, 2.0f});
    IAbilityDef& def = const_cast<IAbilityDef&>(*part.Def());
    def.stopUseType = AbilityStopUseType::OnStopTimeElapsed;
    // The stored 0.25 plus 50 ticks, 0.5 s of a 2 s stop time, projects to 0.5 without an update
    // in between.
    part.useState.useProgress.progress = 0.25f;
    server.SetTick(server.GetTick() + 50);
    // Lies outside 0 to 1, so a query that wrote nothing could not pass for a result.
    float fraction = -1.0f;
    EXPECT_TRUE(part.UseProgressQuery(fraction));
    EXPECT_FLOAT_EQ(fraction, 0.5f);

    def.stopUseType = AbilityStopUseType::OnSpawnedBuffRemoved;
    EXPECT_FALSE(part.UseProgressQuery(fraction)) << "no watched buff";
    // A plain unit will do as the watched buff, since FixedBuffTiming does not look at the entity
    // it is asked about.
    Entity* buff = CreateUnit("Test_Plain");
    part.useState.watchedBuff = buff;
    {
        FixedBuffTiming timing(3.0f, 4.0f);
        EXPECT_TRUE(part.UseProgressQuery(fraction));
        EXPECT_FLOAT_EQ(fraction, 0.75f);
        // 5 s into a 4 s buff would be 1.25; the fraction is capped at 1.
        timing.timeSinceStart = 5.0f;
        EXPECT_TRUE(part.UseProgressQuery(fraction));
        EXPECT_EQ(fraction, 1.0f);

        // Dividing by this duration is avoided: the query fails, sets the fraction to 0 and raises
        // an assert.
        timing.duration = 0.0f;
        OutputCapture capture;
        EXPECT_FALSE(part.UseProgressQuery(fraction)) << "a buff without a positive duration shows no progress";
        EXPECT_EQ(fraction, 0.0f);
        EXPECT_EQ(capture.Asserts(), Strings{"durationQuery.duration > 0.f"});
    }
    // The watched buff is still set, but its timing source was unregistered at the end of the
    // block, so no fraction can be had.
    EXPECT_FALSE(part.UseProgressQuery(fraction)) << "a buff of no known duration";
    part.useState.watchedBuff = nullptr;

    def.stopUseType = AbilityStopUseType::Invalid;
    EXPECT_FALSE(part.UseProgressQuery(fraction));
}

// Progress counts up, so a reduction adds to it and stops at 1. ReduceFixed turns seconds into a
// share of the cooldown: 2 / 10 = 0.2 takes 0.5 to 0.7. Of the remaining: 0.4 + 0.6 * 0.5 = 0.7.
// Of the total: 0.4 + 0.5 = 0.9. Set writes the amount as the progress, and Reset ignores it and
// starts the cooldown over at 0.
TEST_F(AbilityTimingTest, TheFiveCooldownReductions)
{
    struct Case
    {
        AbilityCooldownReductionType type;
        bool isActive;
        float progress;
        float amount;
        float reduced;
    };
    using T = AbilityCooldownReductionType;
    // A 10 s active and a 4 s passive cooldown.
    const Case cases[] = {
        {T::Set, true, 0.5f, 0.2f, 0.2f},
        {T::Reset, true, 0.5f, 0.9f, 0.0f},
        {T::Reset, false, 0.5f, 0.0f, 0.0f},
        {T::ReduceFixed, true, 0.5f, 2.0f, 0.7f},
        {T::ReduceFixed, true, 0.9f, 2.0f, 1.0f},
        {T::ReduceFixed, false, 0.5f, 1.0f, 0.75f},
        {T::ReducePercentageOfRemaining, true, 0.4f, 0.5f, 0.7f},
        {T::ReducePercentageOfRemaining, false, 0.0f, 0.25f, 0.25f},
        {T::ReducePercentageOfTotal, true, 0.4f, 0.5f, 0.9f},
        {T::ReducePercentageOfTotal, true, 0.8f, 0.5f, 1.0f},
    };
    IAbility& part = Ability(1, AbilityCooldownRateScalarType::None, {10.0f, 0.0f, 0.0f, 0.0f});
    IAbilityDef& def = const_cast<IAbilityDef&>(*part.Def());
    def.passiveAction.type = static_cast<WorldActionType>(0);
    SetTable(def, WorldActionValueType::AbilityPassiveCooldown, 4.0f);
    def.passiveCooldownTimeValue = WorldActionValueType::AbilityPassiveCooldown;
    def.passiveCooldownRateScalarType = AbilityCooldownRateScalarType::None;
    for (const Case& c : cases)
    {
        TimeProgress& cooldown = c.isActive ? part.useState.cooldownProgress : part.passiveCooldownProgress;
        // The timer that is not addressed serves as a control. 0.125 is exact in binary, so it can
        // be compared for equality.
        TimeProgress& other = c.isActive ? part.passiveCooldownProgress : part.useState.cooldownProgress;
        cooldown.progress = c.progress;
        other.progress = 0.125f;
        part.ApplyCooldownReduction(c.type, c.isActive, c.amount);
        EXPECT_FLOAT_EQ(cooldown.progress, c.reduced) << ToString(c.type) << " " << c.isActive << " " << c.progress;
        EXPECT_EQ(other.progress, 0.125f) << ToString(c.type);
    }

    // Without an active action there is no cooldown to turn the 2 s into a share of, so the
    // progress stays as it is.
    def.activeAction.type = WorldActionType::Invalid;
    part.useState.cooldownProgress.progress = 0.5f;
    part.ApplyCooldownReduction(T::ReduceFixed, true, 2.0f);
    EXPECT_EQ(part.useState.cooldownProgress.progress, 0.5f) << "no cooldown time to take seconds off";
    OutputCapture capture;
    // Here the type is the invalid one: nothing changes, and the captured assert text is just the
    // word false.
    part.ApplyCooldownReduction(T::Invalid, true, 1.0f);
    EXPECT_EQ(part.useState.cooldownProgress.progress, 0.5f);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

// Timers advance in the fast step, which falls on 1002 and 1005 here. RunTick simulates the
// current tick, so two calls cover 1000 and 1001 and the third covers 1002.
TEST_F(AbilityTimingTest, TheFastStepAdvancesLevelledAbilitiesEveryThirdTick)
{
    IAbility& strike = Ability(1, AbilityCooldownRateScalarType::None, {0.05f, 0.0f, 0.0f, 0.0f});
    IAbility& blast = *unit->IUnit()->abilities.AbilityAt(2)->IAbility();
    // With internal levelling and no level learned, the step has to skip this ability, which its
    // unchanged stamp shows at the end.
    const_cast<IAbilityDef&>(*blast.Def()).levelSource = AbilityLevelSource::Internal;
    const float blastUpdated = blast.useState.lastTimeProgressUpdated;
    RunTick(server);
    RunTick(server);
    EXPECT_FLOAT_EQ(strike.useState.lastTimeProgressUpdated, 10.0f) << "ticks 1000 and 1001 are not fast ticks";
    RunTick(server);
    EXPECT_FLOAT_EQ(strike.useState.lastTimeProgressUpdated, 10.02f);
    // The ticks in between are not lost, since the update counts the time since the stamp: 0.02 s
    // of 0.05 s is 0.4.
    EXPECT_NEAR(strike.useState.cooldownProgress.progress, 0.4f, kClockTolerance);
    for (int32_t i = 0; i < 3; ++i)
        RunTick(server);
    // Three more ticks include 1005, where 0.05 s have passed and the cooldown is just complete.
    EXPECT_FLOAT_EQ(strike.useState.lastTimeProgressUpdated, 10.05f);
    EXPECT_EQ(strike.useState.cooldownProgress.progress, 1.0f);
    EXPECT_EQ(blast.useState.lastTimeProgressUpdated, blastUpdated) << "an unlearned ability keeps still";
}

TEST_F(AbilityTimingTest, AHeroWhoseCooldownEndsHasItsOrdersLookedAtAgain)
{
    // Held by reference, so the checks below see heroes added later.
    const EntityList& heroes = server.Simulation().HeroesWithAddedOrStoppedOrders();
    IAbility& strike = Ability(1, AbilityCooldownRateScalarType::None, {0.5f, 0.0f, 0.0f, 0.0f});
    // The cooldown does end here, 0.6 s against 0.5 s, so the unit stays off the list for not
    // being a hero and not for still cooling down.
    Advance(strike, 0.6f);
    EXPECT_FALSE(heroes.Contains(unit)) << "not a hero";
    IAbility& heroStrike = HeroAbility("Test_Strike", AbilityCooldownRateScalarType::None, {0.5f, 0.0f, 0.0f, 0.0f});
    // 0.3 s of 0.5 s brings the timer to 0.6. The second 0.3 s takes it past the end, and that
    // completion puts the hero on the list.
    Advance(heroStrike, 0.3f);
    EXPECT_FALSE(heroes.Contains(hero)) << "still cooling down";
    Advance(heroStrike, 0.3f);
    EXPECT_TRUE(heroes.Contains(hero));
}

// Runs the same ability in two worlds side by side and compares checksums that cover systems and
// entity contents, so timers that drift apart show as a difference.
TEST_F(AbilityTimingTest, TwoWorldsAdvanceTheirTimersAlike)
{
    WorldChecksumParams params;
    params.includeSystems = true;
    params.includeEntityContents = true;
    // Both worlds need the same tick, since it decides the world time and which ticks are fast.
    client.SetTick(kStartTick);
    Entity* twin = CreateUnit(client, "Test_TwoSets");
    IAbility& strike = Ability(1, AbilityCooldownRateScalarType::None, {0.2f, 0.1f, 0.2f, 0.3f});
    IAbility& twinStrike = *twin->IUnit()->abilities.AbilityAt(1)->IAbility();
    // Prepare restarted the timers of the server's ability alone; copying the use state gives the
    // twin the same start.
    twinStrike.useState = strike.useState;
    ASSERT_TRUE(HaveEqualChecksums(server, client, params));
    // The ticks cover 0.3 s, more than the 0.2 s cooldown, which also compresses the 0.3 s stop
    // time. Running, compressed and finished timers are thus all compared, and a failure names the
    // first tick that differs.
    for (int32_t i = 0; i < 31; ++i)
    {
        RunTick(server);
        RunTick(client);
        ASSERT_TRUE(HaveEqualChecksums(server, client, params)) << i;
    }
    // Equal checksums could also come from timers that stand still; this shows that the twin's
    // cooldown ran to its end.
    EXPECT_EQ(twinStrike.useState.cooldownProgress.progress, 1.0f);
}

/*
 * Checks how a DebugWorldState is written, read, summed into a checksum and assigned. Each test
 * starts from default-built states, changes a few fields and compares the outcome with values
 * worked out by hand. Writing and reading go through the archive helpers, while assignment is
 * watched through a recorder of game signals, which has to exist before the assignment is made.
 */
#include "Game/World/DebugWorldState.h"

#include "Core/Type/Checksum.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/RecordingArchive.h"
#include "Support/RecordingGameSlots.h"

#include <gtest/gtest.h>

TEST(DebugWorldStateTest, DefaultsReadBackWithTheScalarsAtOneAndTheBoostAtZero)
{
    DebugWorldState defaults;
    const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, defaults);
    DebugWorldState read;
    // Both fields are moved off their defaults first, so the read has to put the defaults back; a
    // read that skipped them would leave 7 and true.
    read.heroDamageScalar = 7.0f;
    read.ignoreDamage = true;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Binary, data, read).IsClean());
    EXPECT_EQ(1.0f, read.heroDamageScalar);
    EXPECT_EQ(1.0f, read.heroTimeToMaxSpeedAngularScalar);
    EXPECT_EQ(0.0f, read.defaultIncomeRateBoost);
    EXPECT_FALSE(read.ignoreDamage);
    EXPECT_TRUE(read == defaults);
}

TEST(DebugWorldStateTest, KeysRunFromTheSwitchesThroughTheScalarsToTheLastSwitch)
{
    DebugWorldState state;
    state.fastSurrender = true;
    state.heroHealingScalar = 0.5f;
    state.overrideHeroAttackCommitTimesWithExecuteTimes = true;
    RecordingArchive archive;
    state.Write(archive);
    const std::vector<std::string> labels = archive.Labels();
    // Indices 0 to 27 are switches, 28 is the boost, 29 to 34 are the six scalars and 35 is the
    // last switch: 28 + 1 + 6 + 1 = 36.
    ASSERT_EQ(36u, labels.size());
    EXPECT_EQ("ignoreDamage", labels[0]);
    EXPECT_EQ("alwaysShowFirstSpawnerEnemyEffects", labels[27]);
    EXPECT_EQ("defaultIncomeRateBoost", labels[28]);
    EXPECT_EQ("heroTimeToMaxSpeedAngularScalar", labels[34]);
    EXPECT_EQ("overrideHeroAttackCommitTimesWithExecuteTimes", labels[35]);
    ExpectRoundTrip(state);
}

TEST(DebugWorldStateTest, ChecksumCountsTheSwitchesOnAndEachScalarsBits)
{
    DebugWorldState state;
    int32_t base = 0;
    state.GetChecksum(base);
    // The boost starts at 0 and six scalars at 1, while switches that are off add nothing.
    uint32_t scalars = ComputeFletcher32(0.0f);
    for (int i = 0; i < 6; ++i)
        scalars += ComputeFletcher32(1.0f);
    EXPECT_EQ(static_cast<int32_t>(scalars), base);

    state.ignoreDeath = true;
    state.overrideHeroAttackCommitTimesWithExecuteTimes = true;
    state.heroDamageScalar = 2.0f;
    int32_t changed = 0;
    state.GetChecksum(changed);
    // Two switches turned on add 2, and the changed scalar swaps its term for 1 with the term for
    // 2. The sums are unsigned, so the subtraction may wrap.
    EXPECT_EQ(static_cast<int32_t>(scalars + 2u - ComputeFletcher32(1.0f) + ComputeFletcher32(2.0f)), changed);
}

TEST(DebugWorldStateTest, AssigningSignalsOnlyAChangeOfADetectionSwitch)
{
    const struct
    {
        const char* name;
        void (*change)(DebugWorldState&);
        bool signals;
    } cases[] = {
        {"nothing", [](DebugWorldState&) {}, false},
        {"fastSurrender", [](DebugWorldState& state) { state.fastSurrender = true; }, false},
        {"heroDamageScalar", [](DebugWorldState& state) { state.heroDamageScalar = 3.0f; }, false},
        {"ignoreVisualDetection", [](DebugWorldState& state) { state.ignoreVisualDetection = true; }, true},
        {"ignoreSimulationDetection", [](DebugWorldState& state) { state.ignoreSimulationDetection = true; }, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        RecordingGameSlots slots;
        DebugWorldState source;
        c.change(source);
        DebugWorldState target;
        target.Assign(source);
        // The fields are copied whether or not a signal is sent.
        EXPECT_TRUE(target == source);
        EXPECT_EQ(slots.Types(), c.signals ? std::vector<GameSignalType>{GameSignalType::DebugDetectionSettingChanged}
                                           : std::vector<GameSignalType>{});
        // Assigning the same state again changes no switch.
        slots.signals.clear();
        target.Assign(source);
        EXPECT_TRUE(slots.signals.empty());
    }
}

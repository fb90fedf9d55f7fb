/*
 * Exercises a sound definition by itself, with no sound system behind it: what an archive carries,
 * when another instance may start, and how file names are drawn from the shuffle bag. EmberStrike
 * supplies a 3D sample, and IsSameDefinition is the comparison handed to the round-trip helper.
 * The playback tests set the counters and start time by hand, since no sound is really started.
 * The fixture captures the output, so a test can also state which assert it expects.
 */
#include "Core/Sound/SoundDef.h"

#include "Core/Math/RandomStream.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
class SoundDefTest : public ::testing::Test
{
protected:
    OutputCapture capture;
    PoolRegistryScope pools;
};

// The numbers all have exact binary fractions (0.75, 0.25), so a trip through text can be compared
// with plain equality. Two file names make the count and the order of the names matter.
SoundDef EmberStrike()
{
    SoundDef def;
    def.id = "ember_strike";
    def.type = SoundType::Effect;
    def.startVolume = 0.75f;
    def.maxInstances = 8;
    def.minRestartTime = 0.25f;
    def.is3d = true;
    def.startFadeDistance = 5.0f;
    def.stopFadeDistance = 60.0f;
    def.fileNames.PushBack("ember_strike_a");
    def.fileNames.PushBack("ember_strike_b");
    return def;
}

// The fields a definition reads; the play state (instances, shuffle bag) is not part of it.
bool IsSameDefinition(const SoundDef& a, const SoundDef& b)
{
    // Equal counts must be settled first, because the loop below indexes both lists with the same
    // i.
    if (a.fileNames.Count() != b.fileNames.Count())
        return false;
    for (int32_t i = 0; i < a.fileNames.Count(); ++i)
    {
        if (std::string(a.fileNames[i]) != std::string(b.fileNames[i]))
            return false;
    }
    // The fade distances are compared for flat sounds too. A flat sample therefore has to keep
    // their defaults to pass, as they are not archived for it.
    return std::string(a.id) == std::string(b.id) && a.type == b.type && a.startVolume == b.startVolume &&
           a.maxInstances == b.maxInstances && a.minRestartTime == b.minRestartTime && a.is3d == b.is3d &&
           a.startFadeDistance == b.startFadeDistance && a.stopFadeDistance == b.stopFadeDistance;
}

TEST_F(SoundDefTest, ThreeDimensionalDefinitionRoundTripsInEveryForm)
{
    const SoundDef def = EmberStrike();
    ExpectRoundTrip(def, IsSameDefinition);

    SoundDef written = def;
    // Pins the order of the fields as well as their values: the two fade distances stand between
    // is3d and the file names, and the count comes before the names it counts.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, written),
              RoundTrip::Lines({"id \"ember_strike\"", "type \"Effect\"", "startVolume 0.75", "maxInstances 8",
                                "minRestartTime 0.25", "is3d true", "startFadeDistance 5.0", "stopFadeDistance 60.0",
                                "fileNameCount 2", "fileName \"ember_strike_a\"", "fileName \"ember_strike_b\""}));
}

TEST_F(SoundDefTest, ReadingLeavesTheShuffleBagEmptyWithRoomForEveryFile)
{
    SoundDef written = EmberStrike();
    SoundDef read;
    // A stale entry, so that an empty bag afterwards proves that reading emptied it.
    read.shuffleBag.PushBack(7);
    EXPECT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, written), read).IsClean());
    EXPECT_TRUE(read.shuffleBag.IsEmpty());
    // Two file names were read, so the bag has room for two indices before anything is picked.
    EXPECT_EQ(read.shuffleBag.MaxCount(), 2);
}

TEST_F(SoundDefTest, FlatDefinitionHasNoFadeDistancesAndKeepsItsDefaults)
{
    SoundDef def;
    def.id = "ui_click";
    def.type = SoundType::UserInterface;
    def.startVolume = 0.5f;
    def.maxInstances = 1;
    def.minRestartTime = 0.0f;
    def.fileNames.PushBack("ui_click");
    ExpectRoundTrip(def, IsSameDefinition);

    def.startFadeDistance = 3.0f; // not written for a 2D sound
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // The search text is the shared tail of startFadeDistance and stopFadeDistance, so one search
    // covers both.
    EXPECT_EQ(text.find("FadeDistance"), std::string::npos);
    SoundDef read;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, read).IsClean());
    // The 3.0 set above never reached the text, so the fresh definition still has its own default.
    EXPECT_EQ(read.startFadeDistance, 1.0f);
    EXPECT_EQ(read.stopFadeDistance, 100.0f);
}

TEST_F(SoundDefTest, ReadingChecksTheStartVolumeAndThatGroupVoicesAreThreeDimensional)
{
    SoundDef read;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"id \"herald\"", "type \"VoiceGroup\"", "startVolume 1.5", "maxInstances 1",
                                          "minRestartTime 0.0", "is3d false", "fileNameCount 0"}),
                        read);
    // The volume of 1.5 and the flat group voice are reported separately, one as an assert and one
    // as an error. Neither stops the read: the type and the file count below still arrive.
    EXPECT_EQ(result.asserts, (std::vector<std::string>{"startVolume >= 0.f && startVolume <= 1.f"}));
    EXPECT_EQ(result.errors, (std::vector<std::string>{"SoundId herald is type VoiceGroup but is not 3d"}));
    EXPECT_EQ(read.type, SoundType::VoiceGroup);
    EXPECT_EQ(read.fileNames.Count(), 0);
}

TEST_F(SoundDefTest, CanPlayKeepsToTheInstanceLimitAndTheRestartTime)
{
    ScopedTestClock clock;
    SoundDef def;
    def.maxInstances = 2;
    def.minRestartTime = 0.5f;
    EXPECT_TRUE(def.CanPlay()) << "never started";

    // The clock advances in milliseconds and Seconds() gives seconds, so the start time is set 10
    // s further on.
    clock.Advance(10000);
    def.lastStartTime = clock.Seconds();
    // One instance of two allowed, so the refusals that follow come from the restart time alone.
    def.instanceCount = 1;
    EXPECT_FALSE(def.CanPlay()) << "started just now";
    clock.Advance(500);
    EXPECT_FALSE(def.CanPlay()) << "exactly 0.5 s later is not strictly past the restart time";
    // 501 ms after the start, the first step that is strictly more than 0.5 s.
    clock.Advance(1);
    EXPECT_TRUE(def.CanPlay());
    def.instanceCount = 2;
    EXPECT_FALSE(def.CanPlay()) << "a third overlapping instance is refused";

    SoundDef silent;
    // With no restart time to wait for, the instance limit is what refuses: 0 running is not below
    // 0 allowed.
    silent.minRestartTime = 0.0f;
    EXPECT_FALSE(silent.CanPlay()) << "with maxInstances 0 nothing plays";
}

TEST_F(SoundDefTest, PickFileNamePlaysEveryFileOnceBeforeAnyRepeats)
{
    RandomStream random;
    RandomStream* previous = g_randomStream;
    // The global points at a local until the last line of the test puts it back. The checks
    // between are EXPECTs, which carry on after a failure; an ASSERT would return early and leave
    // the pointer dangling.
    g_randomStream = &random;

    SoundDef def;
    for (const char* name : {"a", "b", "c"})
        def.fileNames.PushBack(name);
    for (int32_t cycle = 0; cycle < 4; ++cycle)
    {
        // A set drops duplicates, so three picks fill it with three names only if none repeats
        // within the cycle.
        std::set<std::string> picked;
        for (int32_t i = 0; i < 3; ++i)
            picked.insert(def.PickFileName());
        EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"})) << "cycle " << cycle;
        EXPECT_TRUE(def.shuffleBag.IsEmpty());
    }
    def.PickFileName();
    // The bag is refilled by the pick that finds it empty, not by the one that empties it: three
    // files go in and one is drawn, leaving 2.
    EXPECT_EQ(def.shuffleBag.Count(), 2) << "the fourth pick starts a new cycle";

    SoundDef single;
    single.fileNames.PushBack("only");
    EXPECT_STREQ(single.PickFileName(), "only");
    EXPECT_STREQ(single.PickFileName(), "only");

    SoundDef none;
    EXPECT_STREQ(none.PickFileName(), "");
    // One assert in total, so the single-file picks above raised none; picking from no files
    // asserts and still returns an empty text.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"fileCount > 0"}));
    g_randomStream = previous;
}
} // namespace

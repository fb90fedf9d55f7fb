/*
 * Checks the text form of animation sequences, which key frames a range of frames sets off, and
 * how a group hands out its sequences. The sequence tests read one shared text and play ranges of
 * it into a recorder, which turns each callback into a string so that kind, frame and order are
 * compared at once. The group tests replace the global random stream with a seeded one for their
 * duration, so their draws repeat from run to run.
 */
#include "Game/Entity/Unit/UnitAnimationSequence.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Skin/SkinEntity.h"
#include "Game/Entity/Skin/SkinEntityDef.h"
#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"
#include "Game/Entity/Unit/UnitAddonAnimationSequence.h"
#include "Game/Entity/Unit/UnitAnimationSequenceGroup.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Each key frame the sequence set off, as "<kind> <keyFrame>".
class RecordingKeyframePlayer : public IUnitAnimationKeyframePlayer
{
public:
    void PlayEffect(Entity&, const UnitAnimationEffectKeyframe& keyframe) override
    {
        played.push_back("effect " + std::to_string(keyframe.keyFrame));
    }
    void PlayGroundEffect(Entity&, const UnitAnimationGroundEffectKeyframe& keyframe) override
    {
        played.push_back("groundEffect " + std::to_string(keyframe.keyFrame));
    }
    void PlayFootstep(Entity&, const UnitAnimationFootstepKeyframe& keyframe) override
    {
        played.push_back("footstep " + std::to_string(keyframe.keyFrame));
    }
    void PlayDialog(Entity&, const UnitAnimationDialogKeyframe& keyframe) override
    {
        played.push_back("unitDialog " + std::to_string(keyframe.keyFrame));
    }

    // One list for all four kinds, in the order of the calls, so a test also sees which kind was
    // played first.
    std::vector<std::string> played;
};

// A walk with a swoosh at 2, a dust puff at 10, both feet and a grunt at 10.
const std::string kWalkSequence = RoundTrip::Lines({
    "animationId \"MeshAnimation/Test_Walk.meshAnimation\"",
    "effectCount 2",
    "effect",
    "\tkeyFrame 10",
    "\teffectId \"Effect/Test_Swoosh.effect\"",
    "\tsoundId \"Test_Swoosh\"",
    "\tspawnPoint \"\"",
    "effect",
    "\tkeyFrame 2",
    "\teffectId \"\"",
    "\tsoundId \"\"",
    "\tspawnPoint \"\"",
    "groundEffectCount 1",
    "groundEffect",
    "\tkeyFrame 10",
    "\teffectAliasName \"Dust\"",
    "\tspawnPoint \"\"",
    "footstepCount 2",
    "footstep",
    "\tkeyFrame 10",
    "\tfootType \"Left\"",
    "\tfootstepType \"Walk\"",
    "footstep",
    "\tkeyFrame 20",
    "\tfootType \"Right\"",
    "\tfootstepType \"Walk\"",
    "unitDialogCount 1",
    "unitDialog",
    "\tkeyFrame 10",
    "\tdialogType \"Attack\"",
});

class UnitAnimationSequenceTest : public ::testing::Test
{
protected:
    // Reads the shared text anew for each test. The checks are EXPECT because the ASSERT macros
    // return from the function and do not compile in a constructor.
    UnitAnimationSequenceTest()
        : unit(&def)
    {
        const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, kWalkSequence, walk);
        EXPECT_TRUE(read.IsClean());
        EXPECT_TRUE(read.consumedAll);
    }

    // Each call has a recorder of its own, so the result holds this range's key frames and nothing
    // from an earlier call.
    std::vector<std::string> Play(int32_t from, int32_t to)
    {
        RecordingKeyframePlayer player;
        walk.PlayKeyframes(unit, from, to, player);
        return player.played;
    }

    // Any entity stands for the unit: the key frames only hand it on.
    SkinEntityDef def;
    // Must stay declared after def: members are built in declaration order, and unit is given
    // def's address.
    SkinEntity unit;
    UnitAnimationSequence walk;
};

TEST_F(UnitAnimationSequenceTest, ReadsEveryKeyframeListAndWritesTheSameText)
{
    EXPECT_STREQ(walk.animationId.GetName(), "MeshAnimation/Test_Walk.meshAnimation");
    ASSERT_EQ(walk.effects.Count(), 2);
    // Index 0 is the effect at frame 10, although the other one is at frame 2: the list keeps the
    // order of the text.
    EXPECT_STREQ(walk.effects[0].effectId.GetName(), "Effect/Test_Swoosh.effect");
    EXPECT_STREQ(walk.effects[0].soundId.GetName(), "Test_Swoosh");
    EXPECT_EQ(walk.effects[0].spawnPoint, UnitMeshPointGroupId::Invalid);
    ASSERT_EQ(walk.groundEffects.Count(), 1);
    EXPECT_STREQ(walk.groundEffects[0].effectAliasName, "Dust");
    ASSERT_EQ(walk.footsteps.Count(), 2);
    EXPECT_EQ(walk.footsteps[1].footType, UnitFootType::Right);
    EXPECT_EQ(walk.footsteps[1].footstepType, UnitFootStepType::Walk);
    ASSERT_EQ(walk.unitDialogs.Count(), 1);
    EXPECT_EQ(walk.unitDialogs[0].dialogType, UnitDialogType::Attack);
    // The whole text has to match, so counts, tabs and line ends are checked along with the
    // values.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, walk), kWalkSequence);
}

TEST_F(UnitAnimationSequenceTest, FiresTheKeyframesFromTheFirstFrameUpToNotIncludingTheLast)
{
    using Played = std::vector<std::string>;
    // The range covers frame 10 alone and meets one key frame in each list. The lists are played
    // in turn: effects, ground effects, footsteps, dialogs.
    EXPECT_EQ(Play(10, 11), (Played{"effect 10", "groundEffect 10", "footstep 10", "unitDialog 10"}));
    // Frame 10 is left to the range that starts with it. Playing 5 to 10 and then 10 to 11
    // therefore fires it once, not twice.
    EXPECT_EQ(Play(5, 10), Played{});
    EXPECT_EQ(Play(10, 10), Played{});
    // The order is by list and then by place in the text, not by time: the effect at 10 comes
    // before the one at 2, and the footstep at 20 before the dialog at 10.
    EXPECT_EQ(Play(0, 30),
              (Played{"effect 10", "effect 2", "groundEffect 10", "footstep 10", "footstep 20", "unitDialog 10"}));
}

TEST_F(UnitAnimationSequenceTest, AnAddonSequenceFiresOnlyItsEffects)
{
    UnitAddonAnimationSequence addon;
    addon.animationId.SetName("MeshAnimation/Test_Flap.meshAnimation");
    addon.effects.PushBack().keyFrame = 3;
    addon.effects.PushBack().keyFrame = 7;
    RecordingKeyframePlayer player;
    // From 3 up to 7 fires frame 3 and leaves out 7; the empty range from 7 to 7 after it fires
    // nothing.
    addon.PlayKeyframes(unit, 3, 7, player);
    addon.PlayKeyframes(unit, 7, 7, player);
    EXPECT_EQ(player.played, std::vector<std::string>{"effect 3"});
    ExpectRoundTrip(addon, [](const UnitAddonAnimationSequence& a, const UnitAddonAnimationSequence& b) {
        // The arguments are const, so Write is given copies. Two sequences count as equal when
        // their texts are.
        UnitAddonAnimationSequence left = a;
        UnitAddonAnimationSequence right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
}

class UnitAnimationSequenceGroupTest : public ::testing::Test
{
protected:
    // The initializer saves the old global stream before the body puts the seeded one in its
    // place.
    UnitAnimationSequenceGroupTest()
        : previousStream(g_randomStream)
    {
        stream.SetSeed(2027);
        g_randomStream = &stream;
    }
    // The global pointer must be put back here, because stream is destroyed with the fixture and
    // would leave it dangling.
    ~UnitAnimationSequenceGroupTest() override { g_randomStream = previousStream; }

    void AddSequences(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            group.sequences.PushBack().animationId.SetName(("Anim_" + std::to_string(i)).c_str());
    }

    RandomStream stream;
    RandomStream* previousStream;
    UnitAnimationSequenceGroup group;
};

TEST_F(UnitAnimationSequenceGroupTest, AnEmptyGroupGivesNoSequence)
{
    EXPECT_EQ(group.GetRandomSequence(), nullptr);
    EXPECT_EQ(group.GetOnlySequence(), nullptr);
}

TEST_F(UnitAnimationSequenceGroupTest, OneSequenceIsGivenWithoutADraw)
{
    AddSequences(1);
    // A second stream with the fixture's seed. Its next number equals that of stream only if the
    // group took none in between.
    RandomStream untouched;
    untouched.SetSeed(2027);
    EXPECT_EQ(group.GetRandomSequence(), &group.sequences[0]);
    EXPECT_EQ(group.GetOnlySequence(), &group.sequences[0]);
    EXPECT_EQ(stream.IntInRange(0, 1000000), untouched.IntInRange(0, 1000000));
}

TEST_F(UnitAnimationSequenceGroupTest, ThreeSequencesAreDrawnAboutEvenly)
{
    AddSequences(3);
    int32_t picks[3] = {};
    constexpr int32_t kDraws = 3000;
    for (int32_t i = 0; i < kDraws; ++i)
    {
        const UnitAnimationSequence* picked = group.GetRandomSequence();
        ASSERT_NE(picked, nullptr);
        // The returned pointer points into the group's own list, so its distance from the first
        // element is the index drawn.
        ++picks[picked - &group.sequences[0]];
    }
    for (int32_t count : picks)
    {
        // An even share is 1000 of 3000 draws with a standard deviation of about 26, so a margin
        // of 150 is wide; the fixed seed also makes the counts repeat.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(UnitAnimationSequenceGroupTest, GettingTheOnlySequenceOfSeveralIsReported)
{
    AddSequences(2);
    OutputCapture capture;
    // After the assert the call still answers, with the first sequence. The next check compares
    // the text of the asserted condition, so rewording that condition changes the expected string.
    EXPECT_EQ(group.GetOnlySequence(), &group.sequences[0]);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"sequences.Count() == 1"});
}

TEST_F(UnitAnimationSequenceGroupTest, ASequenceWithoutAnAnimationIsReportedWithEntityAndContext)
{
    AddSequences(1);
    // This second sequence gets no animation id while the first has one, so exactly one error is
    // expected.
    group.sequences.PushBack();
    OutputCapture capture;
    group.Validate("Hero_Test", "Death");
    ASSERT_EQ(capture.Errors().size(), 1u);
    // The search stops at "AnimationId = ", so how an unset id is printed is left open.
    EXPECT_NE(RoundTrip::WithoutLocation(capture.Errors()[0])
                  .find("Invalid MeshAnimationId found.\n\nEntity = Hero_Test\nContext = Death\nAnimationId = "),
              std::string::npos);
}
} // namespace

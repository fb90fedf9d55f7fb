// The unit's animator on a client unit whose mesh has one bone, fed an injected world time: the gait
// chosen by speed and how fast and how strongly it plays, the spawn before the idle, the phases of
// a jump and of a knockback, the look overlay's frames, divisors from data that are not above 0,
// the playback multiplier and frames that advance no time, the freeze at the end of a match, the
// animations of an ability in use and the phases of a capture.
#include "Game/Entity/Unit/UnitAnimator.h"

#include "Core/Math/MathLib.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAnimatorDef.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Support/BasisUnit.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/UncappedMoveSpeeds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// An animation lasts its frame count times this step: T_Spawn with 5 frames takes 0.5 s, and
// T_Idle with 4 loops every 0.4 s. The times and rates expected below are worked out from these
// lengths, so changing the step or a frame count moves them.
constexpr float kAnimatorTestFrameStep = 0.1f;

struct AnimationFile
{
    // Serves both as the file name in the MeshAnimation folder and as the id that the sequences
    // look up, so the two have to match.
    const char* name;
    int32_t frames;
    bool loop;
};

// Every animation of the tests, each of kAnimatorTestFrameStep per frame.
const AnimationFile kAnimatorTestAnimations[] = {
    {"T_Idle", 4, true},    {"T_Walk", 8, true},  {"T_Run", 6, true},     {"T_Spawn", 5, false}, {"T_Death", 6, false},
    {"T_Leap", 3, false},   {"T_Fly", 4, true},   {"T_Land", 3, false},   {"T_Fall", 4, false},  {"T_GetUp", 4, false},
    {"T_Stumble", 4, true}, {"T_Look", 5, false}, {"T_Strike", 6, false}, {"T_Crit", 8, false},  {"T_Stun", 4, true},
};

// Gives each test a client unit whose skin definition holds short animations and fixed timings.
// That definition is shared by the units made from the skin, so a change through def reaches units
// that exist already as well as those created later. The constructor keeps a copy of it and the
// destructor puts it back.
class UnitAnimatorTest : public ClientAbilityUnitWorld
{
protected:
    // The order matters: the mesh and animation files are written before the unit that uses them
    // is made, and the skin definition is reached through that unit. The first Frame comes later,
    // in the test, when the groups and timings set here are in place.
    UnitAnimatorTest()
    {
        MeshDef figure;
        MeshAnimationBuilder::AddBones(figure, 1);
        figure.materials.PushBack();
        for (const Vector3& corner : {Vector3(-1.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 2.0f, 0.0f)})
            figure.vertices.PushBack().p = corner;
        MeshTriangle& triangle = figure.triangles.PushBack();
        triangle.v0 = 0;
        triangle.v1 = 1;
        triangle.v2 = 2;
        // vertexCount is a field apart from the vertices, so it is filled in once all three
        // corners have been added.
        figure.vertexCount = figure.vertices.Count();
        meshes.WriteMesh("Figure", figure);
        for (const AnimationFile& file : kAnimatorTestAnimations)
        {
            // The pose changes from frame to frame, 0.0 at frame 0 and 0.3 at frame 3, so playing
            // an animation really moves the bone.
            auto animation = MeshAnimationBuilder::Make(
                1, file.frames, kAnimatorTestFrameStep, file.loop,
                [](int32_t frame, int32_t) { return MeshAnimationBuilder::BonePose(0.1f * frame); });
            meshes.folder.Write(std::string("MeshAnimation/") + file.name + ".meshAnimation",
                                MeshFileBytes::Of(*animation, RoundTrip::Form::Binary));
        }
        client.SetUnitRenderClock(&clock);
        unit = Create(false);
        def = &unit->IUnit()->skins.GetCurrentSkinDef()->animator;
        // Copied before the first change below, because the destructor restores the shared
        // definition from it.
        kept = *def;
        // A state that plays its animation once gives way this long before the animation ends:
        // T_Spawn of 0.5 s is left at 0.4 s. The rates expected for the landing, the get-up and
        // the ability add the same 0.1 s to the time they fill.
        def->blendTime = 0.1f;
        // With the shortest and the longest wait equal, the drawn wait is 3 s whatever the random
        // number, so the timer can be compared with a fixed value.
        def->fidgetMinWaitTime = 3.0f;
        def->fidgetMaxWaitTime = 3.0f;
        // In radians per second: at 100, a frame of 0.1 s may turn the look by 10, more than the
        // pi from one side to the other, so the look arrives within one frame.
        def->lookSpeed = 100.0f;
        // Dropping the skin's own animations leaves just the groups that are set here. A test that
        // needs a jump, a stumble or a capture adds those groups itself.
        def->resolved = UnitAnimatorDef::Animations();
        SetGroup(UnitAnimationType::Idle, "T_Idle");
        SetGroup(UnitAnimationType::Spawn, "T_Spawn");
        SetGroup(UnitAnimationType::Death, "T_Death");
        AddMove(0.0f, 2.0f, "T_Walk");
        worldTime = client.GetTimeSeconds();
    }

    ~UnitAnimatorTest() override
    {
        *def = kept;
        // The meshes go before the mesh systems do.
        OutputCapture capture;
        // meshes is a member of this class while client comes from the base, and members are
        // destroyed before the base. Left to the base destructor, the units would let go of their
        // meshes after the mesh systems are gone.
        client.TeardownState();
    }

    // Makes a plain unit; withSpawn asks its animator to begin with the spawn. The modifier state
    // is rebuilt right away, so that attributes read afterwards, such as the top speed, rest on a
    // state built for this unit.
    Entity* Create(bool withSpawn)
    {
        CreateUnitParams params(Proxy("Test_Plain"), Vector3(), Matrix33());
        params.animatorFlag = withSpawn;
        World::RandModifiableScope simulating(client);
        Entity* created = client.Entities().CreateUnit(params);
        created->IUnit()->attributes.RecalculateModifierState();
        return created;
    }

    // Replaces the group's content with one sequence, so that a pick from the group has a single
    // outcome. It may be called in mid-test, as the look test does before it stuns the unit.
    void SetGroup(UnitAnimationType type, const char* animation)
    {
        UnitAnimationSequenceGroup& group = def->resolved.groups[static_cast<int32_t>(type)];
        group.sequences.Clear();
        // A slot of the vector may keep what it held before: each is made afresh.
        UnitAnimationSequence& sequence = group.sequences.PushBack();
        sequence = UnitAnimationSequence();
        sequence.animationId.SetName(animation);
    }

    // Appends a gait. The order of the calls is the order of the list, and the last gait added is
    // the one that speeds below the first threshold get. The constructor has already put T_Walk
    // in, so a test that wants its own list clears standardMoves first.
    void AddMove(float threshold, float playbackSpeed, const char* animation)
    {
        UnitAnimationMoveDef& move = def->resolved.moves.standardMoves.PushBack();
        move = UnitAnimationMoveDef();
        move.minSpeedThreshold = threshold;
        move.playbackSpeed = playbackSpeed;
        move.sequenceGroup.sequences.PushBack().animationId.SetName(animation);
    }

    // A null entity means the fixture's unit, here and in Blend, Playing and Frame.
    UnitAnimator& Animator(Entity* of = nullptr) { return (of != nullptr ? of : unit)->IUnit()->animator; }
    const MeshBlendState& Blend(Entity* of = nullptr) const
    {
        return (of != nullptr ? of : unit)->IUnit()->mesh.GetMesh()->GetBlendState();
    }
    // The empty name when nothing plays lets a comparison fail with a message instead of reading a
    // name through null.
    std::string Playing(Entity* of = nullptr) const
    {
        const MeshAnimation* animation = Blend(of).primary.animation;
        return animation != nullptr ? animation->GetName() : "";
    }

    // One frame of dt seconds at the injected world time, which moves on by dt.
    void Frame(float dt, float speed = 1.0f, Entity* of = nullptr)
    {
        // The time moves first, so the update sees the end of the frame. To hit a moment t, a test
        // sets worldTime to t - 0.01 and calls Frame(0.01f).
        worldTime += dt;
        Animator(of).RenderUpdate(worldTime, dt, speed);
    }

    // Writes the velocity straight into the movement state without running a movement step.
    void SetVelocity(float x) { unit->IUnit()->movePhysics.State().velocity = Vector3(x, 0.0f, 0.0f); }

    ScopedMeshSystems meshes;
    TestClock clock;
    Entity* unit = nullptr;
    UnitAnimatorDef* def = nullptr;
    UnitAnimatorDef kept;
    float worldTime = 0.0f;
};
} // namespace

// A gait's range starts at its own threshold, included, and ends before the next one: with 2, 4
// and 7, a speed of 3.9 picks the first and 4.0 the second, while 50 stays with the third. A speed
// of 1 lies below them all and takes the last gait, not the slowest.
TEST(UnitAnimationMovesTest, TheGaitIsTheOneWhoseRangeHoldsTheSpeedAndTheLastBelowTheFirstThreshold)
{
    UnitAnimationMoves moves;
    for (float threshold : {2.0f, 4.0f, 7.0f})
        moves.standardMoves.PushBack().minSpeedThreshold = threshold;
    moves.alternateMoves.PushBack().minSpeedThreshold = 0.5f;
    struct Case
    {
        float speed;
        bool useAlternate;
        int32_t standardIndex;
    };
    for (const Case& c : {Case{1.0f, false, 2}, Case{2.0f, false, 0}, Case{3.9f, false, 0}, Case{4.0f, false, 1},
                          Case{6.0f, false, 1}, Case{7.0f, false, 2}, Case{50.0f, false, 2}})
    {
        SCOPED_TRACE(c.speed);
        // Addresses are compared, so the answer must be the element of the list itself and not an
        // equal copy.
        EXPECT_EQ(UnitAnimationMoves::SelectMove(moves, c.useAlternate, c.speed),
                  &moves.standardMoves[c.standardIndex]);
    }
    // At 3.0 the standard list would answer with its first gait, so the alternate list is seen to
    // take precedence. Emptied, it hands over to the standard list; with both empty the answer is
    // null, which a caller has to expect.
    EXPECT_EQ(UnitAnimationMoves::SelectMove(moves, true, 3.0f), &moves.alternateMoves[0]);
    moves.alternateMoves.Clear();
    EXPECT_EQ(UnitAnimationMoves::SelectMove(moves, true, 3.0f), &moves.standardMoves[0]) << "no alternates";
    moves.standardMoves.Clear();
    EXPECT_EQ(UnitAnimationMoves::SelectMove(moves, false, 3.0f), nullptr);
}

TEST_F(UnitAnimatorTest, AUnitCreatedToSpawnPlaysItsSpawnOnceAndThenFallsThroughToIdle)
{
    Entity* spawned = Create(true);
    Frame(0.05f, 1.0f, spawned);
    EXPECT_EQ(Animator(spawned).GetState(), UnitAnimatorState::Spawn);
    EXPECT_EQ(Playing(spawned), "T_Spawn");
    EXPECT_NEAR(Blend(spawned).primary.time, 0.05f, 1e-5f) << "from its start";
    for (int32_t frame = 0; frame < 3; ++frame)
        Frame(0.1f, 1.0f, spawned);
    EXPECT_EQ(Animator(spawned).GetState(), UnitAnimatorState::Spawn) << "0.35 s of 0.5 s";
    // It ends a blend time before it comes to rest.
    Frame(0.1f, 1.0f, spawned);
    // 0.45 s have passed, beyond the 0.5 - 0.1 = 0.4 s at which the spawn gives way.
    EXPECT_EQ(Animator(spawned).GetState(), UnitAnimatorState::Idle);
    EXPECT_EQ(Animator(spawned).GetPreviousState(), UnitAnimatorState::Spawn);
    EXPECT_EQ(Playing(spawned), "T_Idle");
    // The frame that enters Idle already counts against the wait: 3 - 0.1 = 2.9.
    EXPECT_NEAR(Animator(spawned).GetFidgetTimer(), 2.9f, 1e-5f) << "entering Idle drew the wait of 3 s";
    Frame(0.1f, 1.0f, spawned);
    EXPECT_NEAR(Animator(spawned).GetFidgetTimer(), 2.8f, 1e-5f);

    // A unit made without the flag idles at once.
    Frame(0.1f);
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Idle);
    // Invalid as the previous state shows that no spawn came before the idle, not even for one
    // update.
    EXPECT_EQ(Animator().GetPreviousState(), UnitAnimatorState::Invalid);
}

TEST_F(UnitAnimatorTest, TheGaitPlaysAtTheUnitsSpeedOverItsPlaybackSpeedAndSlowMovesBlendWithTheIdle)
{
    const UncappedMoveSpeeds uncapped;
    IUnit& part = *unit->IUnit();
    const float maxSpeed = part.attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
    const float baseSpeed = part.Def()->movePhysics.baseMaxSpeedLinear;
    const float scale = part.render.GetVisualScale();
    ASSERT_GT(maxSpeed, 1.0f);
    ASSERT_GT(baseSpeed, 1.0f);
    def->resolved.moves.standardMoves.Clear();
    // Both thresholds lie above the unit's top speed, whatever the data say, so the choice falls
    // to the last gait: T_Walk with a playback speed of 5.
    AddMove(maxSpeed + 1.0f, 4.0f, "T_Run");
    AddMove(maxSpeed + 2.0f, 5.0f, "T_Walk");

    Frame(0.1f);
    SetVelocity(baseSpeed);
    Frame(0.1f);
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Move);
    EXPECT_EQ(Playing(), "T_Walk") << "below the first threshold: the last gait";
    EXPECT_EQ(Animator().GetMovePlaybackSpeed(), 5.0f);
    // At the full base speed the rate is the top speed from the attributes over the gait's
    // playback speed, then over the visual scale. A top speed of 4 at scale 2 would give 4 / 5 / 2
    // = 0.4, so a figure drawn larger steps more slowly.
    EXPECT_FLOAT_EQ(Animator().GetLastPlaybackSpeed(), maxSpeed / 5.0f / scale);

    // Slower than the unit's base speed: the gait slows with it, or, blended with the idle, fades.
    SetVelocity(baseSpeed * 0.5f);
    Frame(0.1f);
    // At half the base speed the rate is that share, 0.5, over the scale; the playback speed of 5
    // does not enter.
    EXPECT_FLOAT_EQ(Animator().GetLastPlaybackSpeed(), 0.5f / scale);
    SetVelocity(0.0f);
    // Half a second at rest brings the unit back to Idle, so the next move is a fresh entry with
    // blending switched on.
    for (int32_t frame = 0; frame < 5; ++frame)
        Frame(0.1f);
    ASSERT_EQ(Animator().GetState(), UnitAnimatorState::Idle);
    def->shouldMoveBlendWithIdle = true;
    SetVelocity(baseSpeed * 0.5f);
    Frame(0.1f);
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Move);
    EXPECT_FLOAT_EQ(Animator().GetLastPlaybackSpeed(), 1.0f / scale) << "the weight carries the speed";
    // The gait's share is the speed over its playback speed: a base speed of 4 would give 2 / 5 =
    // 0.4 and leave 0.6 to the idle. The 40 frames, 4 s in all, give the blend time to settle
    // there.
    const float weight = baseSpeed * 0.5f / 5.0f;
    for (int32_t frame = 0; frame < 40; ++frame)
        Frame(0.1f);
    EXPECT_NEAR(Blend().blend, weight, 1e-4f) << "the gait's share of the pose";
    EXPECT_EQ(Playing(), "T_Walk");
    ASSERT_NE(Blend().secondary.animation, nullptr);
    EXPECT_STREQ(Blend().secondary.animation->GetName(), "T_Idle");
}

TEST_F(UnitAnimatorTest, DivisorsThatAreNotAboveZeroPlayAtRateOneWithOneReport)
{
    const float baseSpeed = unit->IUnit()->Def()->movePhysics.baseMaxSpeedLinear;
    SetGroup(UnitAnimationType::Stumble, "T_Stumble");
    // Puts a unit into a knockback that names Stumble as its animation, then sets the injected
    // time to the event's start so that the next Frame falls inside the event. The velocity is
    // cleared first, so the walk before it does not carry over. The 6.0f is the speed from which
    // the stumble's rate is worked out.
    const auto stumble = [&](Entity* of) {
        World::RandModifiableScope simulating(client);
        of->IUnit()->movePhysics.State().velocity = Vector3();
        of->IUnit()->eventPhysics.Start(UnitEventPhysicsParams::Knockback(
            of, -1, 0.2f, Vector3(0.0f, 0.0f, 1.0f), 6.0f, 0.0f, 3.0f, UnitEventPhysicsFacingType::InTravelDirection,
            false, static_cast<int32_t>(UnitAnimatorState::Stumble), true, UnitEventPhysicsDisjoinType::Never));
        worldTime = of->IUnit()->eventPhysics.State().startTime;
    };
    for (float divisor : {0.0f, -2.0f})
    {
        SCOPED_TRACE(divisor);
        // The divisor goes in before the walker is made. Walker and capture are new for each
        // divisor, so the expected counts of one and then two reports hold in both rounds.
        def->resolved.moves.standardMoves.Clear();
        AddMove(0.0f, divisor, "T_Walk");
        def->stumbleAnimationSpeed = divisor;
        Entity* walker = Create(false);
        walker->IUnit()->movePhysics.State().velocity = Vector3(baseSpeed, 0.0f, 0.0f);
        OutputCapture capture;
        Frame(0.1f, 1.0f, walker);
        Frame(0.1f, 1.0f, walker);
        EXPECT_EQ(Playing(walker), "T_Walk");
        // Rate 1 replaces just the quotient; a gait is still divided by the visual scale. The
        // stumble below has no such division and is expected at exactly 1.
        EXPECT_FLOAT_EQ(Animator(walker).GetLastPlaybackSpeed(), 1.0f / walker->IUnit()->render.GetVisualScale());
        ASSERT_EQ(capture.Errors().size(), 1u) << "once, not every frame";
        EXPECT_NE(capture.Errors()[0].find("playbackSpeed"), std::string::npos);

        // A stumble plays at the event's speed over the skin's "stumbleAnimationSpeed".
        stumble(walker);
        Frame(0.01f, 1.0f, walker);
        // The state names the event and not its override: it is Knockback while the stumble
        // animation plays.
        EXPECT_EQ(Animator(walker).GetState(), UnitAnimatorState::Knockback);
        EXPECT_EQ(Playing(walker), "T_Stumble");
        EXPECT_EQ(Animator(walker).GetLastPlaybackSpeed(), 1.0f);
        ASSERT_EQ(capture.Errors().size(), 2u);
        EXPECT_NE(capture.Errors()[1].find("stumbleAnimationSpeed"), std::string::npos);
        walker->IUnit()->eventPhysics.Stop(UnitEventPhysicsStopType::Released);
    }
    def->stumbleAnimationSpeed = 2.0f;
    stumble(unit);
    Frame(0.01f);
    EXPECT_EQ(Animator().GetLastPlaybackSpeed(), 3.0f) << "6 over 2";
    unit->IUnit()->eventPhysics.Stop(UnitEventPhysicsStopType::Released);
}

TEST_F(UnitAnimatorTest, AJumpLeapsFliesAndLandsAndAKnockbackFallsAndGetsUpInTime)
{
    IUnit& part = *unit->IUnit();
    SetGroup(UnitAnimationType::JumpLeap, "T_Leap");
    SetGroup(UnitAnimationType::JumpFly, "T_Fly");
    SetGroup(UnitAnimationType::JumpLand, "T_Land");
    {
        World::RandModifiableScope simulating(client);
        part.eventPhysics.Start(UnitEventPhysicsParams::Jump(unit, -1, 0.1f, 0.2f, Vector3(8.0f, 0.0f, 0.0f), 4.0f,
                                                             1.0f, UnitEventPhysicsDisjoinType::Never));
    }
    ASSERT_TRUE(part.eventPhysics.IsActive());
    const float start = part.eventPhysics.State().startTime;
    // Start delay, travel and stop delay make up the whole jump. With more than 1 s the parts
    // cannot meet: the leap ends at 0.2 s and the landing starts after 0.7 s, which leaves a
    // flight between them.
    const float total = 0.1f + part.eventPhysics.State().travelTime + 0.2f;
    ASSERT_GT(total, 1.0f);
    const float landStart = total - 0.3f;
    struct Step
    {
        float at;
        int32_t phase;
        const char* playing;
    };
    // The leap ends a blend time before its 0.3 s.
    for (const Step& step : {Step{0.1f, 0, "T_Leap"}, Step{0.25f, 1, "T_Fly"}, Step{landStart - 0.05f, 1, "T_Fly"},
                             Step{landStart + 0.05f, 2, "T_Land"}})
    {
        SCOPED_TRACE(step.at);
        // Each step goes straight to its moment and gives the animator just 0.01 s of frame time.
        // The phases come out right only if they follow from the world time since the event's
        // start, not from animation time added up.
        worldTime = start + step.at - 0.01f;
        Frame(0.01f);
        EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Jump);
        EXPECT_EQ(Animator().GetJumpPhase(), step.phase);
        EXPECT_EQ(Playing(), step.playing);
    }
    // The landing is stretched over the time left plus the blend time: 0.3 / (0.3 + 0.1) = 0.75.
    EXPECT_FLOAT_EQ(Animator().GetLastPlaybackSpeed(), 0.3f / (total - landStart + 0.1f));
    part.eventPhysics.Stop(UnitEventPhysicsStopType::Released);

    // A knockback without an override falls over its travel and gets up over its stop delay.
    SetGroup(UnitAnimationType::FallDown, "T_Fall");
    SetGroup(UnitAnimationType::GetUp, "T_GetUp");
    {
        World::RandModifiableScope simulating(client);
        // The 0.3f is the stop delay that the get-up has to fill, and the -1 in the last line of
        // arguments names no override.
        part.eventPhysics.Start(UnitEventPhysicsParams::Knockback(unit, -1, 0.3f, Vector3(0.0f, 0.0f, 1.0f), 5.0f, 1.0f,
                                                                  2.0f, UnitEventPhysicsFacingType::InTravelDirection,
                                                                  false, -1, true, UnitEventPhysicsDisjoinType::Never));
    }
    ASSERT_TRUE(part.eventPhysics.IsActive());
    const float knockStart = part.eventPhysics.State().startTime;
    const float travelEnd = part.eventPhysics.State().travelTime;
    ASSERT_GT(travelEnd, 0.0f);
    worldTime = knockStart;
    Frame(0.01f);
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Knockback);
    EXPECT_EQ(Animator().GetTravelPhase(), 0);
    EXPECT_EQ(Playing(), "T_Fall");
    // The 0.4 s of the fall are fitted to the travel alone, with no blend time added: a travel of
    // 0.8 s would give a rate of 0.5.
    EXPECT_FLOAT_EQ(Animator().GetLastPlaybackSpeed(), 0.4f / travelEnd) << "the fall fills the travel";
    worldTime = knockStart + travelEnd + 0.05f;
    Frame(0.01f);
    EXPECT_EQ(Animator().GetTravelPhase(), 1);
    EXPECT_EQ(Playing(), "T_GetUp");
    // Here the blend time is added, which gives 0.4 / 0.4 = 1. After the stop delay of 0.3 s the
    // get-up still has 0.1 s left to blend out in.
    EXPECT_FLOAT_EQ(Animator().GetLastPlaybackSpeed(), 0.4f / (0.1f + 0.3f)) << "the get-up fills the stop delay";
    part.eventPhysics.Stop(UnitEventPhysicsStopType::Released);
}

TEST_F(UnitAnimatorTest, TheLookOverlayShowsTheFrameOfTheLookAngle)
{
    SetGroup(UnitAnimationType::Look, "T_Look");
    UnitMovePhysicsState& move = unit->IUnit()->movePhysics.State();
    struct Case
    {
        float angle;
        float lookValue;
        int32_t frame;
    };
    // Five frames across -pi/2 to pi/2; near the middle looks straight ahead.
    for (const Case& c : {Case{kHalfPi, kHalfPi, 4}, Case{3.0f, kHalfPi, 4}, Case{-kHalfPi, -kHalfPi, 0},
                          Case{0.05f, 0.0f, 2}, Case{0.4f, 0.4f, 3}})
    {
        SCOPED_TRACE(c.angle);
        // 3.0 lies past pi/2 and is cut back to it, which shows frame 4; 0.05 is near enough to
        // the middle to count as 0 and shows frame 2. The case of 0.4 has to stay last, because
        // the checks after the loop go on from that look.
        move.angleToTarget = c.angle;
        Frame(0.1f);
        EXPECT_FLOAT_EQ(Animator().GetLookValue(), c.lookValue);
        const MeshAnimationState& overlay = Blend().overlay;
        ASSERT_NE(overlay.animation, nullptr);
        EXPECT_EQ(overlay.keyFrameIndex, c.frame);
        // The overlay's time follows from the frame shown and not from the time passed: the first
        // two cases are a frame apart and expect the same time.
        EXPECT_FLOAT_EQ(overlay.time, static_cast<float>(c.frame) / 29.97f);
    }
    // The look follows at its speed.
    def->lookSpeed = 1.0f;
    move.angleToTarget = -kHalfPi;
    Frame(0.1f);
    // At 1 radian per second a frame of 0.1 s turns the look from 0.4 to 0.3, however far away the
    // target is.
    EXPECT_NEAR(Animator().GetLookValue(), 0.3f, 1e-5f);
    // A stunned unit cannot look: back toward the middle.
    SetGroup(UnitAnimationType::Stun, "T_Stun");
    unit->IUnit()->traits.AddDynamicTrait(UnitTrait::Stunned);
    Frame(0.1f);
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Stun);
    EXPECT_NEAR(Animator().GetLookValue(), 0.2f, 1e-5f);
    unit->IUnit()->traits.RemoveDynamicTrait(UnitTrait::Stunned);
}

TEST_F(UnitAnimatorTest, PlaybackSpeedScalesTheFrameAndAFrameWithoutTimeLeavesAStateAlone)
{
    Entity* fast = Create(false);
    // Even a frame of no time picks the first state. Both units are idle from here on with their
    // wait of 3 s untouched.
    Frame(0.0f);
    Frame(0.0f, 1.0f, fast);
    ASSERT_EQ(Animator().GetState(), UnitAnimatorState::Idle) << "a first frame picks a state";
    const float idleTime = Blend().primary.time;
    const float fastTime = Blend(fast).primary.time;
    // Both units get the same product of time and multiplier, 0.05 x 1 and 0.01 x 5, so their
    // animations advance alike. The fidget wait ignores the multiplier and loses 0.01 s, not 0.05
    // s.
    Animator().RenderUpdate(worldTime, 0.05f, 1.0f);
    Animator(fast).RenderUpdate(worldTime, 0.01f, 5.0f);
    // The idle loops at 0.4 s, so the expected time is wrapped: 0.38 + 0.05 would read 0.03.
    EXPECT_NEAR(Blend().primary.time, std::fmod(idleTime + 0.05f, 0.4f), 1e-5f);
    EXPECT_NEAR(Blend(fast).primary.time, std::fmod(fastTime + 0.05f, 0.4f), 1e-5f) << "five times 0.01 s";
    EXPECT_NEAR(Animator(fast).GetFidgetTimer(), 2.99f, 1e-5f) << "the wait runs in frame time";

    // Through the frame's clock: the unit clock advances a unit, a frame of no time leaves it be.
    clock.unitAdvance = 0.1f;
    const float before = Blend().primary.time;
    // UpdateForFrame takes no arguments; its time comes from the clock that the constructor handed
    // to the client.
    Animator().UpdateForFrame();
    EXPECT_NEAR(Blend().primary.time, std::fmod(before + 0.1f, 0.4f), 1e-5f);
    clock.unitAdvance = 0.0f;
    const float held = Blend().primary.time;
    // The state is forced without the trait that goes with it, so an update that chose a state
    // again would show. Unlike the very first frame, a later frame of no time chooses nothing.
    Animator().SetState(UnitAnimatorState::Stun);
    Animator().UpdateForFrame();
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Stun);
    EXPECT_EQ(Blend().primary.time, held);
}

TEST_F(UnitAnimatorTest, AfterTheMatchEndsUnitsFreezeUnlessTheyMayAnimate)
{
    Frame(0.1f);
    const float held = Blend().primary.time;
    {
        OutputCapture capture;
        client.GetGameOver().SetGameOver(0, WorldGameOverType::KeepKill);
    }
    Frame(0.1f);
    EXPECT_EQ(Blend().primary.time, held);
    UnitTraitSet& traits = unit->IUnit()->Def()->traits;
    // This trait is set on the definition, which the destructor does not restore, so the test
    // takes it back at its end.
    traits.Set(UnitTrait::CanAnimatePostGameOver, true);
    Frame(0.1f);
    // A frame of 0.1 s is shorter than the loop of 0.4 s, so a running idle cannot land on the
    // held time again.
    EXPECT_NE(Blend().primary.time, held);
    // CanAnimatePostGameOver is still set at this point, so the check shows that FreezeAnimations
    // wins over it.
    unit->IUnit()->traits.AddDynamicTrait(UnitTrait::FreezeAnimations);
    const float frozen = Blend().primary.time;
    Frame(0.1f);
    EXPECT_EQ(Blend().primary.time, frozen) << "frozen whatever the match";
    traits.Set(UnitTrait::CanAnimatePostGameOver, false);
    unit->IUnit()->traits.RemoveDynamicTrait(UnitTrait::FreezeAnimations);
}

TEST_F(UnitAnimatorTest, AnAbilityInUseShowsItsSequenceTimedToItsStopAndItsEndReturnsToIdle)
{
    Entity* fighter = CreateUnit(client, "Test_TwoSets");
    fighter->IUnit()->animator.Reset();
    UnitAnimatorDef& fighterDef = fighter->IUnit()->skins.GetCurrentSkinDef()->animator;
    ASSERT_EQ(&fighterDef, def) << "the test units share their skin";
    IAbilityDef& attackDef = AbilityDef("Test_Attack");
    // The destructor restores the skin definition but not this flag of the ability's definition,
    // so it is kept here and put back at the end.
    const bool keptHasAnimations = attackDef.effectsDef.hasAnimations;
    attackDef.effectsDef.hasAnimations = true;
    // StartAbilityAnimation finds this entry by the ability's id. The two groups hold different
    // animations, so the name that plays tells which group was chosen.
    UnitAbilityAnimationDef& entry = def->resolved.abilities.PushBack();
    entry = UnitAbilityAnimationDef();
    entry.abilityDefId.SetName("Test_Attack");
    entry.blendTime = 0.05f;
    entry.standard.sequences.PushBack().animationId.SetName("T_Strike");
    entry.criticalAttack.sequences.PushBack().animationId.SetName("T_Crit");

    Entity* attack = fighter->IUnit()->abilities.AttackAbility();
    ASSERT_NE(attack, nullptr);
    IAbility& ability = *attack->IAbility();
    Frame(0.1f, 1.0f, fighter);
    ASSERT_EQ(Animator(fighter).GetState(), UnitAnimatorState::Idle);
    // The choice between the groups is made when the animation starts, so the flag has to be set
    // before the first start and cleared before the second.
    ability.useState.isCriticalAttack = true;
    Animator(fighter).StartAbilityAnimation(attack);
    ASSERT_NE(Animator(fighter).GetAbilitySequence(), nullptr);
    EXPECT_STREQ(Animator(fighter).GetAbilitySequence()->animationId.GetName(), "T_Crit");
    Animator(fighter).StopAbilityAnimation(attack, false);
    ability.useState.isCriticalAttack = false;

    Animator(fighter).StartAbilityAnimation(attack);
    EXPECT_STREQ(Animator(fighter).GetAbilitySequence()->animationId.GetName(), "T_Strike");
    // The 0.1 equals the skin's blend time; the entry's own 0.05 does not enter. With an effective
    // stop time of 0.5 s the 0.6 s strike would play at rate 1, with 1.1 s at 0.5.
    const float stopTime = ability.EffectiveStopTime() + 0.1f;
    ASSERT_GT(stopTime, 0.0f);
    EXPECT_FLOAT_EQ(Animator(fighter).GetAbilityAnimationSpeed(), 0.6f / stopTime);
    Frame(0.05f, 1.0f, fighter);
    EXPECT_EQ(Animator(fighter).GetState(), UnitAnimatorState::Ability);
    EXPECT_EQ(Playing(fighter), "T_Strike");
    EXPECT_FLOAT_EQ(Animator(fighter).GetLastPlaybackSpeed(), 0.6f / stopTime);
    // Another ability's end does not stop it; its own end lets it play out.
    Entity* strike = fighter->IUnit()->abilities.AbilityAt(1);
    ASSERT_NE(strike, nullptr);
    Animator(fighter).StopAbilityAnimation(strike, false);
    EXPECT_EQ(Animator(fighter).GetAbility(), attack);
    Animator(fighter).StopAbilityAnimation(attack, true);
    EXPECT_EQ(Animator(fighter).GetAbility(), nullptr);
    // The animator has let go of the ability, but the animation already shown goes on. The state
    // is Invalid meanwhile, and the 20 frames after it carry the unit on to Idle.
    Frame(0.05f, 1.0f, fighter);
    EXPECT_EQ(Animator(fighter).GetState(), UnitAnimatorState::Invalid) << "the strike plays out";
    EXPECT_EQ(Playing(fighter), "T_Strike");
    for (int32_t frame = 0; frame < 20; ++frame)
        Frame(0.1f, 1.0f, fighter);
    EXPECT_EQ(Animator(fighter).GetState(), UnitAnimatorState::Idle);

    // The use itself starts and ends the animation.
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(client);
        ability.StartUse(nullptr, Vector3());
        ASSERT_TRUE(ability.IsUsingAbility());
        EXPECT_EQ(Animator(fighter).GetAbility(), attack);
        ability.StopUse(false, false);
    }
    EXPECT_EQ(Animator(fighter).GetAbility(), nullptr);

    // An ability without an entry warns and shows nothing.
    def->resolved.abilities.Clear();
    OutputCapture capture;
    // The entry is gone while the ability's definition still says that it has animations. The
    // lookup finds nothing, the sequence stays null and one printed line names the ability.
    Animator(fighter).StartAbilityAnimation(attack);
    EXPECT_EQ(Animator(fighter).GetAbilitySequence(), nullptr);
    ASSERT_EQ(capture.Prints().size(), 1u);
    EXPECT_NE(capture.Prints()[0].find("*** Warning: No ability animation sequence found. Ability=Test_Attack"),
              std::string::npos);
    Animator(fighter).StopAbilityAnimation(attack, false);
    attackDef.effectsDef.hasAnimations = keptHasAnimations;
}

TEST_F(UnitAnimatorTest, ACapturePlaysItsPhasesInTurnAndANewTargetStartsItsFirstPhaseAfresh)
{
    // The test units share their definition: captured units take 0.5 s in the first phase.
    float& slowCaptureRateTime = unit->IUnit()->Def()->captureTarget.slowCaptureRateTime;
    const float keptRate = slowCaptureRateTime;
    slowCaptureRateTime = 0.5f;
    SetGroup(UnitAnimationType::CapturePreCapture, "T_Strike");
    SetGroup(UnitAnimationType::CaptureDuringCapture, "T_Stun");
    Entity* first = Create(false);
    Entity* second = Create(false);
    // The link is set on the captured unit with the capturer as its source, while the animator
    // observed is the capturer's.
    first->IUnit()->captureTarget.SetCaptureSource(unit);
    for (int32_t frame = 0; frame < 3; ++frame)
        Frame(0.1f);
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Capture);
    EXPECT_EQ(Playing(), "T_Strike");
    EXPECT_NEAR(Blend().primary.time, 0.3f, 1e-5f);

    // Another target between two frames: the state stays Capture, and the first phase plays again
    // from its start.
    first->IUnit()->captureTarget.SetCaptureSource(nullptr);
    second->IUnit()->captureTarget.SetCaptureSource(unit);
    Frame(0.1f);
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Capture);
    EXPECT_EQ(Animator().GetCapturePhase(), 0);
    // 0.1 and not 0.4: the new target restarts the phase although neither the state nor the
    // animation's name has changed. A comparison of those two alone would miss the switch.
    EXPECT_NEAR(Blend().primary.time, 0.1f, 1e-5f);

    // This brings the second capture to 0.1 + 0.5 = 0.6 s, past the 0.5 s of the first phase.
    Frame(0.5f);
    EXPECT_EQ(Animator().GetCapturePhase(), 1);
    EXPECT_EQ(Playing(), "T_Stun");
    second->IUnit()->captureTarget.SetCaptureSource(nullptr);
    Frame(0.1f);
    EXPECT_EQ(Animator().GetState(), UnitAnimatorState::Idle);
    // The rate belongs to the unit definition, which the destructor does not restore, so it is put
    // back here.
    slowCaptureRateTime = keptRate;
}

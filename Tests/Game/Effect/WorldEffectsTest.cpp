// World effects on a client world whose tick a test sets: the pools, delays and durations, sounds
// without effects, the start in view, which clients see a request, and projectiles that fly at
// once, from time 0, toward a target that moves and toward one that leaves the world.
#include "Game/Effect/WorldEffects.h"

#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectId.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Sound/SoundDef.h"
#include "Core/Sound/SoundId.h"
#include "Core/Sound/SoundSettings.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Effect/PlayProjectileEffectParams.h"
#include "Game/Effect/PointEffectParams.h"
#include "Game/Effect/ProjectileEffectParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Const/UnitConstEffect.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/BasisUnit.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/EffectDefBuilder.h"
#include "Support/ExpectNearBasis.h"
#include "Support/FakeSoundSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedEffectCore.h"
#include "Support/ScopedMeshSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{
// Opens both the manifest and the sound file. The last hex escape ends where it should only
// because T is no hex digit; text starting with a digit or a letter from A to F would be drawn
// into it.
const char kWorldEffectsSoundHeader[] = "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\n";
// Away from 0, so that times counted from the start of the world and times counted from an
// effect's creation cannot be mistaken for each other; at 0.01 s a tick this is 10 s.
constexpr int32_t kWorldEffectsStartTick = 1000;

// Only a 3D sound carries fade distances. No definition lists a file name, so the tests need no
// audio data.
std::string WorldEffectsSoundDef(const char* id, bool is3d)
{
    return std::string("soundDef\r\n\tid \"") + id +
           "\"\r\n\ttype \"UserInterface\"\r\n\tstartVolume 1.0\r\n\tmaxInstances 4\r\n\tminRestartTime "
           "0.0\r\n\tis3d " +
           (is3d ? "true\r\n\tstartFadeDistance 5.0\r\n\tstopFadeDistance 50.0" : "false") +
           "\r\n\tfileNameCount 0\r\n";
}

// A client world of the test units at the origin under a camera that looks at them, with effects
// that run until stopped (one simulating unseen), a 2D and a 3D sound, and world effects of 16 a kind.
class WorldEffectsTest : public ClientAbilityUnitWorld
{
protected:
    // The globals are remembered in the initialiser list, before the body points them at the
    // fixture's own systems. The mesh, effect and sound files are written before the systems that
    // look for them are set up.
    WorldEffectsTest()
        : previousSoundSettings(g_soundSettings)
        , previousSounds(g_soundSystem)
        , previousRegistry(g_effectDefSystem)
    {
        MeshDef figure;
        figure.materials.PushBack();
        MeshPoint& point = figure.points.PushBack();
        point.name = "Target0";
        point.basis.position = Vector3(0.0f, 2.0f, 0.5f);
        systems.WriteMesh("Figure", figure);
        WriteEffect("Test_Glow", false);
        WriteEffect("Test_Unseen", true);
        systems.folder.Write("Sound/_SoundManifest.soundManifest",
                             std::string(kWorldEffectsSoundHeader) +
                                 "manifestItemCount 1\r\nmanifestItem \"Test\"\r\n");
        systems.folder.Write("Sound/Test.sound", std::string(kWorldEffectsSoundHeader) + "soundDefCount 2\r\n" +
                                                     WorldEffectsSoundDef("beep", false) +
                                                     WorldEffectsSoundDef("thud", true));
        g_soundSettings = &soundSettings;
        g_soundSystem = &sounds;
        sounds.Setup();
        g_effectDefSystem = &registry;
        registry.Setup();
        effectSystem.Setup(nullptr, nullptr);

        client.SetUnitRenderClock(&clock);
        client.SetTick(kWorldEffectsStartTick);
        // Every unit potentially visible and every tile seen, unless a test says otherwise.
        client.GetDebugWorldState().ignoreVisualDetection = true;
        client.GetDebugWorldState().ignoreSimulationDetection = true;
        camera.viewport = Viewport(640u, 360u, 0.0f, 1.0f);
        // The camera stands high and back on -Z and looks down at the origin. The view tests rely
        // on this: places near the origin are in sight and places further back on -Z are not.
        camera.basis = Basis(Vector3(0.0f, 18.0f, -14.0f), Vector3(), Vector3(0.0f, 1.0f, 0.0f));
        camera.UpdateTransforms();
        effects = MakeEffects(16);
        // Whatever the setup printed or reported is dropped, so that a test's closing check judges
        // the test alone.
        output.Clear();
    }
    ~WorldEffectsTest() override
    {
        effects->Clear();
        effects.reset();
        effectSystem.Teardown();
        registry.UnloadAll();
        g_effectDefSystem = previousRegistry;
        sounds.Teardown();
        g_soundSystem = previousSounds;
        g_soundSettings = previousSoundSettings;
    }

    // The file is named after the effect, which is how the EffectId members with the same names
    // find it. Only the simulateIfNotVisible flag tells the two test effects apart.
    void WriteEffect(const char* name, bool simulateIfNotVisible)
    {
        EffectDef def(name, DataAddress());
        def.effectType = EffectType::Particle;
        def.simulateIfNotVisible = simulateIfNotVisible;
        EffectDefBuilder::AddEmitter(def, 10.0f);
        systems.folder.Write(std::string("Effect/") + name + ".effect", EffectDefBuilder::FileText(def));
    }

    // Both kinds of effect get a pool of the same size. The effect system and the camera are
    // handed over by address, so the fixture has to outlive what is made here.
    std::unique_ptr<WorldEffects> MakeEffects(int32_t poolSize)
    {
        auto made = std::make_unique<WorldEffects>(&fake);
        made->SetupPools(poolSize, poolSize);
        made->SetEffectSystem(&effectSystem);
        made->SetViewCamera(&camera);
        return made;
    }

    // Ticks of the client: the world effects, then the effect system, as the client runs them.
    void Step(int32_t ticks = 1)
    {
        for (int32_t i = 0; i < ticks; ++i)
        {
            // The tick moves on before the update, so an effect created at tick 1000 is first
            // updated at tick 1001. Tests that count ticks from the start of an effect have to
            // allow for that one.
            client.SetTick(client.GetTick() + 1);
            effects->Update();
            // The same 0.01 s that a world tick lasts, so the effect system keeps pace with the
            // world.
            effectSystem.Update(0.01f);
        }
    }

    // The list of potentially visible units is built after the move, so that it is made from the
    // unit's final place. Team 0 is the default; a test that needs an enemy passes another team.
    Entity* UnitAt(const Vector3& position, int32_t teamIndex = 0)
    {
        Entity* unit = CreateUnit(client, "Test_Plain", -1, teamIndex);
        MoveUnitTo(unit, position);
        fake.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
        return unit;
    }
    // The unit jumps there and a new frame draws it as of now.
    void MoveUnitTo(Entity* unit, const Vector3& position)
    {
        RunAsSimulation(client, [&] { unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), position)); });
        ++clock.frameCounter;
        // The drawing clock is brought level with the tick, as 1000 ticks are 10 s; otherwise the
        // new frame would draw the unit for some other moment.
        clock.unitTime = static_cast<float>(client.GetTick()) * WorldEffects::kSecondsPerTick;
    }

    // Counts since the list of calls was last emptied, not since the last step.
    int32_t CallCount(const char* call) const
    {
        return static_cast<int32_t>(std::count(sounds.calls.begin(), sounds.calls.end(), call));
    }
    // The line has to match in full, its warning prefix included.
    bool Printed(const std::string& line) const
    {
        const std::vector<std::string> lines = output.PrintedLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Both shortcuts need a pool that holds at least one effect; a test checks the count first or
    // has just created one. The reference is good only while that effect is alive.
    PointEffect& FirstPoint() { return *effects->GetPointEffects().Begin(); }
    ProjectileEffect& FirstProjectile() { return *effects->GetProjectileEffects().Begin(); }

    OutputCapture output;
    ScopedMeshSystems systems;
    ScopedEffectCore core;
    SoundSettings soundSettings;
    SoundSettings* previousSoundSettings;
    FakeSoundSystem sounds;
    SoundSystem* previousSounds;
    EffectDefSystem registry;
    EffectDefSystem* previousRegistry;
    EffectSystem effectSystem;
    TestClock clock;
    Camera camera;
    EffectId glow{"Test_Glow"};
    EffectId unseen{"Test_Unseen"};
    SoundId beep{"beep"};
    SoundId thud{"thud"};
    // Held by pointer so that a test can put world effects with other pools in their place.
    std::unique_ptr<WorldEffects> effects;
};
} // namespace

TEST_F(WorldEffectsTest, APoolSetToNothingHoldsOneEffectAndWarnsAtTheNext)
{
    // A size of 0 is raised to 1, so each pool still has room for a single effect.
    effects = MakeEffects(0);
    const WorldEffectBasis here(Vector3(1.0f, 0.0f, 1.0f));
    // The first round fills both pools; the second finds them full, creates nothing and leaves a
    // warning for each kind.
    for (int32_t i = 0; i < 2; ++i)
    {
        effects->CreatePointEffect(PointEffectParams(&glow, nullptr, here));
        effects->CreateProjectileEffect(
            ProjectileEffectParams(nullptr, here, &glow, WorldEffectBasis(), 1.0f, 0.0f, nullptr, nullptr));
    }
    EXPECT_EQ(effects->GetPointEffects().Count(), 1);
    EXPECT_EQ(effects->GetProjectileEffects().Count(), 1);
    EXPECT_TRUE(Printed("*** WARNING *** No more available nodes to create point effects."));
    EXPECT_TRUE(Printed("*** WARNING *** No more available nodes to create projectile effects."));
    // Holds although both warnings were printed: a full pool is told of in print and is not an
    // assert.
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldEffectsTest, ADelayedEffectStartsWithItsSoundWhenTheDelayHasPassed)
{
    PointEffectParams params(&glow, &beep, WorldEffectBasis(Vector3(1.0f, 0.0f, 1.0f)));
    params.delay = 2.0f;
    effects->CreatePointEffect(params);
    // The delay of 2 s is 200 ticks, so after 199 the effect waits at 1.99 s.
    Step(199);
    EXPECT_EQ(FirstPoint().GetEffect(), nullptr);
    // A waiting effect carries a mark in place of a start time, so it cannot pass for one that
    // started at some early time.
    EXPECT_EQ(FirstPoint().StartTime(), WorldEffect::kNotStarted);
    EXPECT_EQ(CallCount("PlaySound2d"), 0);
    // The 200th tick completes the delay, and effect and sound start in the same update.
    Step();
    EXPECT_NE(FirstPoint().GetEffect(), nullptr);
    // The start is counted from the creation, so the delay does not run from the first update.
    EXPECT_FLOAT_EQ(FirstPoint().StartTime(), FirstPoint().CreationTime() + 2.0f);
    EXPECT_EQ(CallCount("PlaySound2d"), 1);
    // Another second passes: the effect has no duration and runs until stopped, so it must still
    // hold its place, and its sound must not come again.
    Step(100);
    EXPECT_EQ(effects->GetPointEffects().Count(), 1) << "alive while its effect runs";
    EXPECT_EQ(CallCount("PlaySound2d"), 1) << "the sound plays once";
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldEffectsTest, ADurationEndsTheEffectThatLongAfterItsStart)
{
    PointEffectParams params(&glow, nullptr, WorldEffectBasis(Vector3(1.0f, 0.0f, 1.0f)));
    // The duration counts only with this flag set; the delayed effect in the test above leaves it
    // alone and does not end.
    params.hasDuration = true;
    params.duration = 0.5f;
    effects->CreatePointEffect(params);
    // Started at the first tick: alive 0.49 s after it, gone 0.51 s after it.
    Step(50);
    EXPECT_EQ(effects->GetPointEffects().Count(), 1);
    // Two ticks step over the 0.50 s mark itself, where rounding would decide whether the effect
    // is still alive.
    Step(2);
    EXPECT_EQ(effects->GetPointEffects().Count(), 0);
    EXPECT_TRUE(output.IsClean());
}

// A start out of the camera's sight plays neither effect nor sound unless the definition simulates
// unseen; a sound without an effect plays in its own dimension and the effect goes at once.
TEST_F(WorldEffectsTest, AStartPlaysOnlyInViewOrUnseenAndASoundAloneEndsAtOnce)
{
    // The two sound counts are kept apart because a sound has to play in its own dimension and
    // must not turn up in the other.
    struct Case
    {
        const char* name;
        EffectId* effect;
        SoundId* sound;
        Vector3 position;
        bool hasEffect;
        int32_t sounds2d;
        int32_t sounds3d;
    };
    const Vector3 seen(1.0f, 0.0f, 1.0f);
    // The camera stands at z = -14 and looks toward +Z, so a place at z = -40 is at its back.
    const Vector3 behind(0.0f, 18.0f, -40.0f);
    for (const Case& c :
         {Case{"2D sound alone", nullptr, &beep, seen, false, 1, 0},
          Case{"3D sound alone", nullptr, &thud, seen, false, 0, 1}, Case{"in view", &glow, &thud, seen, true, 0, 1},
          Case{"out of view", &glow, &thud, behind, false, 0, 0},
          Case{"out of view, simulated unseen", &unseen, &beep, behind, true, 1, 0}})
    {
        SCOPED_TRACE(c.name);
        // Calls and effects are emptied for each case, so the counts below belong to that case
        // alone.
        sounds.calls.clear();
        effects->Clear();
        effects->CreatePointEffect(PointEffectParams(c.effect, c.sound, WorldEffectBasis(c.position)));
        Step();
        // After a single update an effect that could not start is already gone: it does not wait
        // to come into view.
        EXPECT_EQ(effects->GetPointEffects().Count(), c.hasEffect ? 1 : 0);
        EXPECT_EQ(CallCount("PlaySound2d"), c.sounds2d);
        EXPECT_EQ(CallCount("PlaySound3d"), c.sounds3d);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldEffectsTest, ARequestShowsOnlyOnTheClientsItsVisibilityNames)
{
    Entity* unit = UnitAt(Vector3(1.0f, 0.0f, 1.0f), 1);
    // The index is a team or a player depending on the type; the last two numbers say who is
    // watching.
    struct Case
    {
        WorldEffectClientVisibilityType type;
        int32_t index;
        int32_t playerIndex;
        int32_t teamIndex;
        bool isShown;
    };
    using Type = WorldEffectClientVisibilityType;
    // The index is compared as it stands: Team 1 is refused to a watcher of team -1, yet Team -1
    // is shown to that same watcher. For Player 3 the team does not matter, and AllButTeam 0 shows
    // to team 1 but not to team 0. Invalid shows to nobody.
    for (const Case& c :
         {Case{Type::Team, 1, 3, 1, true}, Case{Type::Team, 1, 0, 0, false}, Case{Type::Team, 1, -1, -1, false},
          Case{Type::Team, -1, -1, -1, true}, Case{Type::Player, 3, 3, 1, true}, Case{Type::Player, 3, 2, 1, false},
          Case{Type::AllButTeam, 0, 3, 1, true}, Case{Type::AllButTeam, 0, 0, 0, false},
          Case{Type::Everyone, -1, -1, -1, true}, Case{Type::Invalid, -1, -1, -1, false}})
    {
        SCOPED_TRACE(std::string(ToString(c.type)) + " " + std::to_string(c.index) + " for player " +
                     std::to_string(c.playerIndex) + " of team " + std::to_string(c.teamIndex));
        fake.activePlayerIndex = c.playerIndex;
        fake.activeTeamIndex = c.teamIndex;
        effects->Clear();
        // Each case asks twice, once on a unit and once at a bare point, since both kinds of
        // request have to obey the visibility: both appear or neither does.
        PlayPointEffectParams onUnit(&glow, nullptr, WorldEffectClientVisibility(c.type, c.index));
        onUnit.sourceEntity = unit;
        onUnit.sourceSpace = WorldEffectBasisSpace::Entity;
        effects->PlayPointEffect(onUnit);
        PlayPointEffectParams atPoint(&glow, nullptr, WorldEffectClientVisibility(c.type, c.index));
        atPoint.position = Vector3(1.5f, 0.0f, 1.5f);
        effects->PlayPointEffect(atPoint);
        EXPECT_EQ(effects->GetPointEffects().Count(), c.isShown ? 2 : 0);
    }
    // The cases above may have reported something, so the closing check covers only what follows.
    output.Clear();

    // A point the active team does not see shows nothing; a spectator sees every point, as it sees
    // every unit.
    client.GetDebugWorldState().ignoreSimulationDetection = false;
    // The one unit here belongs to team 1, so team 0 has nobody who could see the point. Everyone
    // is named as the audience, which leaves sight as the only thing that can hold the effect
    // back.
    for (const int32_t team : {0, -1})
    {
        fake.activeTeamIndex = team;
        effects->Clear();
        PlayPointEffectParams atPoint(&glow, nullptr, WorldEffectClientVisibility(Type::Everyone, -1));
        atPoint.position = Vector3(1.5f, 0.0f, 1.5f);
        effects->PlayPointEffect(atPoint);
        EXPECT_EQ(effects->GetPointEffects().Count(), team == -1 ? 1 : 0) << "team " << team;
    }
    EXPECT_TRUE(output.IsClean());
}

// An effect of the world constants rides on the mesh point its record names, or on the unit itself
// when it names none; a unit the client cannot see and a record that names nothing show nothing.
TEST_F(WorldEffectsTest, AUnitEffectSitsOnItsMeshPointOrOnTheUnitWhereTheUnitMayBeSeen)
{
    // Left on team 0 and seen through the fixture's detection settings, so only the record decides
    // what is shown in the first part.
    Entity* unit = UnitAt(Vector3(1.0f, 0.0f, 1.0f));
    UnitConstEffect record;
    // Simulated unseen: no frame draws the unit here.
    record.effectId = unseen;
    record.soundId = beep;
    struct Case
    {
        MeshPointId point;
        WorldEffectBasisSpace space;
    };
    for (const Case& c : {Case{MeshPointId::Target0, WorldEffectBasisSpace::MeshPoint},
                          Case{MeshPointId::Invalid, WorldEffectBasisSpace::Entity}})
    {
        SCOPED_TRACE(ToString(c.point));
        // Empties the pool, so that FirstPoint below is the effect of this case.
        effects->Clear();
        record.attachPoint = c.point;
        effects->PlayUnitEffect(*unit, record);
        ASSERT_EQ(effects->GetPointEffects().Count(), 1);
        const WorldEffectBasis& placement = FirstPoint().GetPlacement();
        // Position and rotation have to ride on the same thing; a mix would let the effect move
        // with the point but turn with the unit.
        EXPECT_EQ(placement.PositionSpace(), c.space);
        EXPECT_EQ(placement.RotationSpace(), c.space);
        EXPECT_EQ(placement.GetEntity(), unit);
        EXPECT_EQ(placement.GetMeshPointId(), c.point);
    }
    // Nothing was updated inside the loop, so the first case's effect was cleared before it could
    // start. Only the second one plays, which is why a single sound is expected.
    Step();
    EXPECT_NE(FirstPoint().GetEffect(), nullptr);
    EXPECT_EQ(CallCount("PlaySound2d"), 1);

    effects->Clear();
    // A default record names neither an effect nor a sound.
    effects->PlayUnitEffect(*unit, UnitConstEffect());
    EXPECT_EQ(effects->GetPointEffects().Count(), 0);
    // An enemy the active team does not detect.
    client.GetDebugWorldState().ignoreVisualDetection = false;
    // Both settings have to be off, or the enemy would still count as seen.
    client.GetDebugWorldState().ignoreSimulationDetection = false;
    fake.activeTeamIndex = 0;
    Entity* enemy = UnitAt(Vector3(1.5f, 0.0f, 1.5f), 1);
    // The same record has just played on the other unit, so only the detection can be what stops
    // it here.
    effects->PlayUnitEffect(*enemy, record);
    EXPECT_EQ(effects->GetPointEffects().Count(), 0);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldEffectsTest, AProjectileWithoutTravelTimeSitsAtItsTargetAndLandsOnceThenGoesFiveSecondsLater)
{
    const Vector3 target(4.0f, 1.0f, 3.0f);
    // The launch angle of 0.5 must make no difference, as there is no flight to bend.
    effects->CreateProjectileEffect(ProjectileEffectParams(nullptr, WorldEffectBasis(Vector3(1.0f, 0.0f, 1.0f)), &glow,
                                                           WorldEffectBasis(target), 0.0f, 0.5f, &glow, &beep));
    // Asked before any update: with a travel time of 0 there is no share of the way to work out,
    // and the projectile has to be at its end already.
    ExpectVectorNear(target, FirstProjectile().GetBasis().position);
    // The first update both launches and lands it, so the five seconds count from this tick.
    Step();
    EXPECT_TRUE(FirstProjectile().HasArrived());
    EXPECT_TRUE(FirstProjectile().IsCleaningUp());
    ASSERT_EQ(effects->GetPointEffects().Count(), 1) << "the impact";
    ExpectVectorNear(target, FirstPoint().GetPlacement().GetWorldBasis().position);
    // The impact's own effect runs until stopped, so a second landing would show as a count of
    // two.
    Step(498);
    EXPECT_EQ(effects->GetPointEffects().Count(), 1) << "one impact";
    EXPECT_EQ(effects->GetProjectileEffects().Count(), 1) << "4.98 s after arrival";
    // Together 501 ticks after the arrival; the stretch from 4.98 s to 5.01 s leaves rounding at
    // the five-second mark out of it.
    Step(3);
    EXPECT_EQ(effects->GetProjectileEffects().Count(), 0) << "5.01 s after arrival";
    EXPECT_EQ(CallCount("PlaySound2d"), 1);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldEffectsTest, AProjectileLaunchedAtTimeZeroFlies)
{
    // A start time of 0 is a real one and must not be read as not started, or the projectile would
    // launch anew at each update.
    client.SetTick(0);
    const Vector3 from(0.0f, 0.0f, 0.0f);
    const Vector3 to(10.0f, 0.0f, 0.0f);
    effects->CreateProjectileEffect(ProjectileEffectParams(nullptr, WorldEffectBasis(from), &glow, WorldEffectBasis(to),
                                                           1.0f, 0.0f, nullptr, nullptr));
    // Updated without Step, which would move the tick to 1 first.
    effects->Update();
    EXPECT_EQ(FirstProjectile().StartTime(), 0.0f);
    ExpectVectorNear(from, FirstProjectile().GetBasis().position);
    // 50 ticks are 0.5 s of a flight of 1 s: half the way from 0 to 10 is 5.
    Step(50);
    EXPECT_NEAR(FirstProjectile().Progress(), 0.5f, 1e-4f);
    ExpectVectorNear(Vector3(5.0f, 0.0f, 0.0f), FirstProjectile().GetBasis().position);
    Step(50);
    EXPECT_TRUE(FirstProjectile().HasArrived());
    ExpectVectorNear(to, FirstProjectile().GetBasis().position);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldEffectsTest, AnArcRisesByItsLaunchAngleAndComesBackToTheLine)
{
    const float angle = 0.5f;
    effects->CreateProjectileEffect(ProjectileEffectParams(nullptr, WorldEffectBasis(Vector3()), &glow,
                                                           WorldEffectBasis(Vector3(0.0f, 0.0f, 8.0f)), 2.0f, angle,
                                                           nullptr, nullptr));
    // Launches the projectile at the current tick, so the 100 ticks that follow are exactly the
    // first second of the two.
    effects->Update();
    Step(100);
    // Halfway: level speed 4, climb tan(angle) x 4, fall 2 x climb / T over the first second.
    const float climb = std::tan(angle) * 4.0f;
    // In numbers: tan(0.5) x 4 is about 2.19 m/s of climb, which lifts it 2.19 m in the first
    // second, while the fall takes back half of that. The height is about 1.09 m at z = 4.
    ExpectVectorNear(Vector3(0.0f, climb - 0.5f * climb, 4.0f), FirstProjectile().GetBasis().position);
    // The climb is used up at the top of the arc, so the projectile looks level along +Z, which is
    // the unturned rotation.
    ExpectRotationNear(Matrix33(), FirstProjectile().GetBasis().rotation);
    Step(100);
    // Over the whole 2 s the climb gives 4.37 m and the fall takes 4.37 m, so the arc ends on the
    // target's height.
    ExpectVectorNear(Vector3(0.0f, 0.0f, 8.0f), FirstProjectile().GetBasis().position);
    EXPECT_TRUE(output.IsClean());
}

// Launched from one unit at another's mesh point, the flight bends toward the target as it moves;
// a target that leaves the world leaves the flight's end where it was.
TEST_F(WorldEffectsTest, AProjectileFollowsAMovingTargetAndStopsFollowingOneThatLeaves)
{
    // Both runs share everything up to the halfway point; the tick runs on from the first into the
    // second, so times are counted from each launch.
    for (const bool leaves : {false, true})
    {
        SCOPED_TRACE(leaves ? "the target leaves" : "the target moves");
        effects->Clear();
        // Within the test map's two by two tiles, where the flight's end must lie.
        Entity* source = UnitAt(Vector3(0.2f, 0.0f, 0.2f));
        // Starts 1.4 m from the source on X; the later move goes along Z, so a flight that kept to
        // its old line would show.
        Entity* target = UnitAt(Vector3(1.6f, 0.0f, 0.2f));
        PlayProjectileEffectParams request;
        // Simulated unseen: no frame draws the units here.
        request.spawnEffect = &unseen;
        request.travelEffect = &unseen;
        request.hitEffect = &unseen;
        request.clientVisibility = WorldEffectClientVisibility(WorldEffectClientVisibilityType::Everyone, -1);
        request.sourceEntity = source;
        request.sourceSpace = WorldEffectBasisSpace::Entity;
        request.targetEntity = target;
        request.targetPoint = UnitMeshPointGroupId::Target;
        request.travelTime = 1.0f;
        effects->PlayProjectileEffect(request);
        // The launch effect is created by the request itself, before any update.
        ASSERT_EQ(effects->GetPointEffects().Count(), 1) << "the launch";
        ASSERT_EQ(effects->GetProjectileEffects().Count(), 1);
        // Launched at the first tick: halfway 0.5 s after it.
        Step(51);
        // The beam's end is where the flight is heading, here the target's mesh point and not its
        // feet.
        const Vector3 point = FirstProjectile().GetBeamEndBasis().position;
        const Vector3 launch = source->IUnit()->basis.GetRenderBasis().position;
        // The request sets no launch angle, so the flight is a straight line and its half is the
        // midpoint.
        ExpectVectorNear((launch + point) * 0.5f, FirstProjectile().GetBasis().position, 1e-4f);

        if (leaves)
        {
            // As the client does before the unit goes.
            effects->ReleaseEntity(*target);
            // The world effects have let go of the target by now: their placements on it were
            // frozen where they stood. In the other order they would be asked for the place of an
            // entity that is already gone.
            client.Entities().PrepareUnitRelease(target);
            client.Entities().ReleaseEntity(target);
        }
        else
            MoveUnitTo(target, Vector3(1.6f, 0.0f, 1.7f));
        // Read again without a step in between, so the new end comes from the query itself and not
        // from an update.
        const Vector3 end = FirstProjectile().GetBeamEndBasis().position;
        if (leaves)
            ExpectVectorNear(point, end);
        else
            ExpectVectorNear(point + Vector3(0.0f, 0.0f, 1.5f), end);
        // The time has not moved on, so the projectile is still halfway, but on the line to the
        // new end: it shifts by half of the target's 1.5 m.
        ExpectVectorNear((launch + end) * 0.5f, FirstProjectile().GetBasis().position, 1e-4f);
        // The other half second completes the flight.
        Step(50);
        ExpectVectorNear(end, FirstProjectile().GetBasis().position);
        ASSERT_EQ(effects->GetPointEffects().Count(), 2) << "the launch and the impact";
        // The launch effect still runs and comes first in the pool's order, so the impact is the
        // second.
        const PointEffect& impact = *++effects->GetPointEffects().Begin();
        // An impact on a unit that is still there rides on its mesh point; with the unit gone only
        // the frozen place in the world is left.
        EXPECT_EQ(impact.GetPlacement().PositionSpace(),
                  leaves ? WorldEffectBasisSpace::World : WorldEffectBasisSpace::MeshPoint);
        ExpectVectorNear(end, impact.GetPlacement().GetWorldBasis().position);
    }
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts()[0]);
}

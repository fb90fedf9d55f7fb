/*
 * Tests the main view's camera: how focus, yaw, pitch and zoom become an eye position, how input
 * moves them, and how rays from the cursor meet the ground. The fixture shares one loaded world
 * and hero across its tests, while client, view and camera are new each time. Much of the
 * behaviour is read from the global world constants, so tests change the unlocked mode there and
 * the fixture restores it. Setters rebuild the basis at once, whereas keys, wheel and panning act
 * through Update, and following has its own call.
 */
#include "Game/Render/MainViewCamera.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Debug/Debug.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/MainView.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPackage.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeCursor.h"
#include "Support/FakeGameInputTargets.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedPropSurfaceTrianglePool.h"
#include "Support/ScopedTempFolder.h"
#include "Support/SdlGameInputs.h"
#include "Support/SharedHighmoorWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Loose enough for float rounding in sines and matrix products at world coordinates of up to some
// hundred units.
constexpr float kCameraTolerance = 0.001f;

void ExpectNearVector(const Vector3& expected, const Vector3& actual, float tolerance = kCameraTolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// One Highmoor world for the whole suite; each test has its own client, main view and camera.
class MainViewCameraTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        // Player index 3 and team 0 are repeated by the tests that follow the hero, where the fake
        // client must name the same player. The hero belongs to the shared world and is valid
        // until that world is stopped.
        hero = AddHeroPlayer(SharedHighmoorWorld::Get(), 3, 0)->IPlayer()->avatar.Hero();
    }

    static void TearDownTestSuite() { SharedHighmoorWorld::Stop(); }

    // The view is already built when this body runs, as members are initialised first. The
    // unlocked record is copied before a test can change it.
    MainViewCameraTest()
    {
        client.world = &SharedHighmoorWorld::Get();
        savedUnlocked = g_worldConst->camera.unlocked;
    }
    // Done in the destructor so that the constants are restored even when a fatal check ends a
    // test early.
    ~MainViewCameraTest() override { g_worldConst->camera.unlocked = savedUnlocked; }

    MainViewCamera& Camera() { return view.GetCamera(); }
    static const MainViewCameraModeData& Unlocked() { return g_worldConst->camera.unlocked; }

    OutputCapture capture;
    // The view below is built with a reference to this client, so the client has to be declared
    // first and destroyed last.
    FakeMatchClient client;
    MainView view{client};
    MainViewCameraModeData savedUnlocked;
    // Static because the suite's set-up runs once, before the first fixture object exists.
    static inline Entity* hero = nullptr;
};
} // namespace

// Drag scales the velocity by 1 - dragRate * time: 1 over 0.1 seconds becomes 1 - 2 * 0.1 = 0.8.
// Over a whole second the factor would be -1, which would reverse the motion, so the result stops
// at 0. The tiny 0.0009 is cut to 0, so that a glide really ends.
TEST(MainViewCameraSpeedTest, DragSnapsSmallVelocitiesAndNeverFlipsTheSign)
{
    MainViewCameraSpeed speed;
    speed.dragRate = 2.0f;
    speed.baseSpeed = 2.0f;
    speed.maxSpeed = 5.0f;
    struct Case
    {
        float velocity;
        float timeElapsed;
        float dragged;
    };
    const Case drags[] = {
        {0.0009f, 0.1f, 0.0f}, {-0.0009f, 0.1f, 0.0f}, {1.0f, 0.1f, 0.8f},
        {-1.0f, 0.1f, -0.8f},  {1.0f, 1.0f, 0.0f},     {-1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : drags)
        EXPECT_FLOAT_EQ(c.dragged, speed.Drag(c.velocity, c.timeElapsed)) << c.velocity << " over " << c.timeElapsed;

    struct Acceleration
    {
        float velocity;
        float units;
        float accelerated;
    };
    // Each unit adds baseSpeed, and the sum is limited to maxSpeed on both sides: 4 + 2 = 6
    // becomes 5, and 1 - 2 = -1 stays as it is.
    const Acceleration accelerations[] = {
        {0.0f, 1.0f, 2.0f}, {4.0f, 1.0f, 5.0f}, {-4.0f, -1.0f, -5.0f}, {1.0f, -1.0f, -1.0f}};
    for (const Acceleration& a : accelerations)
        EXPECT_FLOAT_EQ(a.accelerated, speed.Accelerate(a.velocity, a.units)) << a.velocity << " by " << a.units;
}

// The zoom moves evenly on a base 10 logarithm, so the same rate changes the distance by the same
// factor near and far. From 100 at rate 1 for one second the exponent goes from 2 to 3, giving
// 1000; at rate -1 it goes to 1, giving 10.
TEST(MainViewCameraSpeedTest, ZoomStepsOnTheLogarithmOfAtLeastOne)
{
    struct Case
    {
        float distance;
        float rate;
        float timeElapsed;
        float stepped;
    };
    const Case cases[] = {
        {100.0f, 0.0f, 1.0f, 100.0f},
        {100.0f, 1.0f, 1.0f, 1000.0f},
        {100.0f, -1.0f, 1.0f, 10.0f},
        // A target nearer than one unit: the logarithm of 1 is 0, and a negative exponent stays put.
        {0.5f, -1.0f, 0.1f, 0.5f},
        {0.5f, 1.0f, 1.0f, 10.0f},
    };
    for (const Case& c : cases)
    {
        // The tolerance grows with the expected value, since a fixed one would be too strict at
        // 1000 or too loose at 0.5.
        EXPECT_NEAR(c.stepped, MainViewCamera::ZoomStep(c.distance, c.rate, c.timeElapsed), c.stepped * 1.0e-5f)
            << c.distance << " at " << c.rate;
    }
}

TEST(MainViewCameraModeTest, NamesAndRecordsOfTheModes)
{
    EXPECT_STREQ("HeroViewport", ToString(MainViewCameraMode::HeroViewport));
    EXPECT_STREQ("LockedHero", ToString(MainViewCameraMode::LockedHero));
    MainViewCameraConstData data;
    EXPECT_EQ(&data.heroViewport, data.FindModeData(MainViewCameraMode::HeroViewport));
    EXPECT_EQ(&data.unlocked, data.FindModeData(MainViewCameraMode::Unlocked));
    EXPECT_EQ(&data.orthoTopDown, data.FindModeData(MainViewCameraMode::OrthoTopDown));
    EXPECT_EQ(&data.lockedHero, data.FindModeData(MainViewCameraMode::LockedHero));
    // An invalid mode has no record, so callers of FindModeData have to expect null.
    EXPECT_EQ(nullptr, data.FindModeData(MainViewCameraMode::Invalid));
    EXPECT_FLOAT_EQ(1.0f, data.listenerZoomScalar);
    EXPECT_FLOAT_EQ(1.0f, data.zoom.shiftScalar);
    // The clamp is on by default, which is why tests that need an exact focus switch it off first.
    EXPECT_TRUE(data.unlocked.isConstrainedToPlayableArea);
}

TEST_F(MainViewCameraTest, BasisOrbitsTheFocusByYawAndPitch)
{
    // Without a main view nothing of the terrain lifts the eye.
    MainViewCamera free(&client, nullptr);
    // The rows of the rotation are right, up and forward. At pitch 30 the forward is (0, -sin 30,
    // cos 30), and the eye lies 10 units back along it from the focus: 5 higher and 8.66 behind.
    free.SetFocusPosition(Vector3(10.0f, 0.0f, 20.0f));
    free.SetYawPitchZoom(0.0f, 30.0f, 10.0f);
    ExpectNearVector(Vector3(0.0f, -0.5f, 0.8660254f), free.basis.rotation.GetRow(2));
    ExpectNearVector(Vector3(1.0f, 0.0f, 0.0f), free.basis.rotation.GetRow(0));
    EXPECT_GT(free.basis.rotation.GetRow(1).y, 0.0f);
    ExpectNearVector(Vector3(10.0f, 5.0f, 20.0f - 8.660254f), free.basis.position);

    // A quarter turn of yaw points the forward along +x and the right axis along -z, so the eye
    // now lies behind the focus on x.
    free.SetYawPitchZoom(90.0f, 30.0f, 10.0f);
    ExpectNearVector(Vector3(0.8660254f, -0.5f, 0.0f), free.basis.rotation.GetRow(2));
    ExpectNearVector(Vector3(0.0f, 0.0f, -1.0f), free.basis.rotation.GetRow(0));
    ExpectNearVector(Vector3(10.0f - 8.660254f, 5.0f, 20.0f), free.basis.position);
    // Moving the camera marks its cached transforms as stale, so they have to be rebuilt before
    // use.
    EXPECT_FALSE(free.transformsValid);
}

TEST_F(MainViewCameraTest, EyeNeverSinksBelowTheTerrainFloorBeforeTheCrane)
{
    g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
    const float minCameraY = SharedHighmoorWorld::Get().GetTerrainSurface().GetMinCameraY();
    // The focus lies at height 0, so the floor can only show its effect if it is above 0.
    ASSERT_GT(minCameraY, 0.0f);
    Camera().SetFocusPosition(Vector3(60.0f, 0.0f, 60.0f));
    Camera().SetYawPitchZoom(0.0f, 5.0f, 30.0f);
    // The height that pitch and zoom alone give: 30 * sin 5 degrees, about 2.61. The floor is
    // expected on top of it.
    const float lift = 30.0f * Sin(5.0f * MainViewCamera::kDegreesToRadians);
    EXPECT_NEAR(lift + minCameraY, Camera().basis.position.y, kCameraTolerance);

    Camera().craneOffset = 4.0f;
    // Setting the same angles again rebuilds the basis with the new crane offset. The full 4 units
    // must appear, because the crane is added after the floor and is not absorbed by it.
    Camera().SetYawPitchZoom(0.0f, 5.0f, 30.0f);
    EXPECT_NEAR(lift + minCameraY + 4.0f, Camera().basis.position.y, kCameraTolerance);
}

TEST_F(MainViewCameraTest, FocusIsClampedToThePlayableAreaOnlyWhenTheModeSaysSo)
{
    const Vector3 outside(-50.0f, 3.0f, 500.0f);
    Camera().SetFocusPosition(outside);
    // The playable area is flat: the second component of the 2D vector is the world's z. The
    // height of 3 given above is dropped and replaced by the smoothed ground at the clamped point.
    const Vector2 clamped = SharedHighmoorWorld::Get().GetNavMesh().ClampToCameraArea(Vector2(outside.x, outside.z));
    ExpectNearVector(Vector3(clamped.x, Camera().GetSmoothedGroundHeight(clamped.x, clamped.y), clamped.y),
                     Camera().GetFocusPosition());
    // The zoom target moves together with the focus, so that a later zoom does not slide back to
    // an old point.
    ExpectNearVector(Camera().GetFocusPosition(), Camera().GetZoomTargetPosition());
    // The smoothed ground never lies below the terrain's camera floor.
    EXPECT_GE(Camera().GetFocusPosition().y,
              SharedHighmoorWorld::Get().GetTerrainSurface().GetMinCameraY() - kCameraTolerance);

    g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
    Camera().SetFocusPosition(outside);
    // With the clamp off the point is taken unchanged, including its own height.
    ExpectNearVector(outside, Camera().GetFocusPosition());
}

TEST_F(MainViewCameraTest, DetailScaleFallsFromThreeToOneBetweenZoomTenAndTwenty)
{
    // The scale falls in a straight line between the two zooms: at 15, halfway, it is 3 - 2 * 0.5
    // = 2. The values at 5 and 25 show that it stays at 3 and 1 outside that range.
    const float scales[][2] = {{5.0f, 3.0f}, {15.0f, 2.0f}, {25.0f, 1.0f}};
    for (const auto& scale : scales)
    {
        Camera().SetYawPitchZoom(0.0f, 45.0f, scale[0]);
        EXPECT_FLOAT_EQ(scale[1], Camera().GetDetailScale()) << scale[0];
    }
    // The qualified call picks the base class's own version, which is 1 whatever the zoom. The
    // leading colons are needed because the fixture has a method of the same name.
    EXPECT_FLOAT_EQ(1.0f, static_cast<const ::Camera&>(MainViewCamera(nullptr, nullptr)).Camera::GetDetailScale());
}

TEST_F(MainViewCameraTest, ApplyModeTakesTheDefaultsAndCentresTheFocus)
{
    // Leftover velocities would push the camera off the defaults at the next Update, so applying a
    // mode has to clear them.
    Camera().yawVelocity = 3.0f;
    Camera().zoomVelocity = -2.0f;
    Camera().ApplyMode(true);
    EXPECT_FLOAT_EQ(Unlocked().defaultYaw, Camera().GetYaw());
    EXPECT_FLOAT_EQ(Unlocked().defaultPitch, Camera().GetPitch());
    EXPECT_FLOAT_EQ(Unlocked().defaultZoom, Camera().GetZoom());
    EXPECT_FLOAT_EQ(0.0f, Camera().yawVelocity);
    EXPECT_FLOAT_EQ(0.0f, Camera().zoomVelocity);
    // The constants hold the field of view in degrees, the camera holds radians.
    EXPECT_NEAR(Unlocked().fieldOfView * kPi / 180.0f, Camera().fieldOfView, 1.0e-6f);
    EXPECT_FLOAT_EQ(Unlocked().farPlane, Camera().farZ);
    const Vector3 centre = SharedHighmoorWorld::Get().GetTerrainSurface().GetCenter();
    // Only x and z are compared, since the height of the focus comes from the ground there.
    EXPECT_NEAR(centre.x, Camera().GetFocusPosition().x, kCameraTolerance);
    EXPECT_NEAR(centre.z, Camera().GetFocusPosition().z, kCameraTolerance);
    // The shipped limits keep the view on Highmoor's ground and below straight down.
    EXPECT_LT(Unlocked().maxPitch, 90.0f);
    EXPECT_LE(Unlocked().minZoom, Unlocked().defaultZoom);
    EXPECT_LE(Unlocked().defaultZoom, Unlocked().maxZoom);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(MainViewCameraTest, AfterTheGameIsOverOnlyTheWheelActsAndZoomingInStillSlides)
{
    SdlGameInputs inputs(&client);
    Camera().ApplyMode(true);
    client.isInPostGame = true;
    ASSERT_TRUE(client.IsInPostGame());
    ASSERT_FALSE(Camera().IsControllable());
    const Vector3 focus = Camera().GetFocusPosition();

    inputs.Press(SDLK_LEFT, SDL_SCANCODE_LEFT);
    // Half a second with the arrow key held would move the focus during a game. Afterwards it must
    // stay, and applying the mode again must not centre it either.
    for (int32_t frame = 0; frame < 10; ++frame)
        Camera().Update(0.05f);
    ExpectNearVector(focus, Camera().GetFocusPosition());
    Camera().ApplyMode(true);
    ExpectNearVector(focus, Camera().GetFocusPosition());

    // The target is placed 10 units away from the focus so that the slide can be seen. Positive
    // zoom input shortens the distance, and one step of 0.1 seconds covers only part of the way.
    Camera().State().zoomTargetPosition = focus + Vector3(10.0f, 0.0f, 0.0f);
    const float zoom = Camera().GetZoom();
    Camera().AddZoom(1.0f);
    EXPECT_GT(Camera().zoomVelocity, 0.0f);
    Camera().Update(0.1f);
    EXPECT_LT(Camera().GetZoom(), zoom);
    EXPECT_GT(Camera().GetFocusPosition().x, focus.x);
    EXPECT_LT(Camera().GetFocusPosition().x, focus.x + 10.0f);
}

TEST_F(MainViewCameraTest, StrafeMovesAndEasesOutButNeverInTheHeroViewport)
{
    SdlGameInputs inputs(&client);
    Camera().ApplyMode(true);
    const Vector3 focus = Camera().GetFocusPosition();
    inputs.Press(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    Camera().Update(0.1f);
    Camera().Update(0.1f);
    // Yaw 0: the right axis is +x.
    EXPECT_GT(Camera().GetFocusPosition().x, focus.x);
    EXPECT_GT(Camera().strafeVelocityX, 0.0f);
    inputs.Release(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    // The limit of 200 frames only guards against an endless loop. The exact comparison with 0
    // works because drag cuts small velocities to 0 instead of letting them fade for ever.
    for (int32_t frame = 0; frame < 200 && Camera().strafeVelocityX != 0.0f; ++frame)
        Camera().Update(0.05f);
    EXPECT_FLOAT_EQ(0.0f, Camera().strafeVelocityX);

    // A second camera on the same client and view, so the key press that moved the first one is
    // offered to this mode too. It must not even build up a velocity.
    MainViewCamera viewport(&client, &view);
    viewport.SetMode(MainViewCameraMode::HeroViewport);
    viewport.ApplyMode(true);
    const Vector3 viewportFocus = viewport.GetFocusPosition();
    inputs.Press(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    for (int32_t frame = 0; frame < 5; ++frame)
        viewport.Update(0.1f);
    ExpectNearVector(viewportFocus, viewport.GetFocusPosition());
    EXPECT_FLOAT_EQ(0.0f, viewport.strafeVelocityX);
}

TEST_F(MainViewCameraTest, TheWorldConstantsSignalReappliesTheMode)
{
    GameSlots slots;
    GameSlots* previous = g_gameSlots;
    g_gameSlots = &slots;
    {
        // The global slots are replaced before this camera is built, so that it listens to them.
        // The block destroys it before the old slots come back.
        MainViewCamera camera(&client, &view);
        // Arbitrary values that the signal has to replace with the mode's defaults.
        camera.SetYawPitchZoom(123.0f, 10.0f, 99.0f);
        slots.SendSignal(GameSignal(GameSignalType::WorldConstLoaded));
        EXPECT_FLOAT_EQ(Unlocked().defaultYaw, camera.GetYaw());
        EXPECT_FLOAT_EQ(Unlocked().defaultZoom, camera.GetZoom());

        // A signal type the camera does not handle is reported by an assert on false. It is passed
        // in directly, without the slots.
        camera.OnSignal(GameSignal(GameSignalType::GameStarted));
        EXPECT_EQ(std::vector<std::string>{"false"}, capture.Asserts());
    }
    g_gameSlots = previous;
}

TEST_F(MainViewCameraTest, CursorRayMeetsTheBridgeBeforeTheTerrain)
{
    // A deck at height 30 over x 40 to 80, z 30 to 70, in the world's user-interface prop surface:
    // the ray through the middle of the view meets it near z 42.7 on its way to the ground at 60.
    ScopedTempFolder folder;
    {
        std::ofstream item(folder / "propTrianglesForUI.propTriangles", std::ios::binary);
        // The count must match the triangles written below. Together they cover the rectangle,
        // sharing the diagonal from (40, 70) to (80, 30).
        item << "TXT\r\nversionNumber 0\r\ncount 2\r\n";
        const char* triangles[2][3] = {{"40.0, 30.0, 30.0", "40.0, 30.0, 70.0", "80.0, 30.0, 30.0"},
                                       {"80.0, 30.0, 70.0", "80.0, 30.0, 30.0", "40.0, 30.0, 70.0"}};
        for (const auto& corners : triangles)
        {
            item << "triangle\r\n";
            for (int32_t i = 0; i < 3; ++i)
                item << "\tp" << i << " " << corners[i] << "\r\n";
            for (int32_t i = 0; i < 3; ++i)
                item << "\tn" << i << " 0.0, 1.0, 0.0\r\n";
            for (int32_t i = 0; i < 3; ++i)
                item << "\tt" << i << " 1.0, 0.0, 0.0\r\n";
        }
    }
    // The surface is the world's own: loaded here and emptied again for the other tests.
    ScopedPropSurfaceTrianglePool trianglePool;
    // The world hands out only a const reference, but the ray cast reads this very surface, so the
    // deck has to be loaded into it in place.
    TerrainPropSurface& surface =
        const_cast<TerrainPropSurface&>(SharedHighmoorWorld::Get().GetTerrainPropSurfaceForUI());
    // Runs on every way out of the test, also after a failed ASSERT. It is declared after the
    // triangle pool and so empties the surface while the pool still exists.
    struct EmptiedAfterwards
    {
        TerrainPropSurface& surface;
        ~EmptiedAfterwards() { surface.Clear(); }
    } emptied{surface};
    surface.Clear();
    surface.Load(SharedHighmoorWorld::Get().GetTerrainSurface().GetTileCounts(),
                 WorldPackage(WorldPackageSource::LocalPath, folder.Path().c_str()), TerrainPropSurface::kUIItemName);
    ASSERT_EQ(2, surface.GetTriangleCount());

    FakeCursor cursor;
    g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
    Camera().viewport = Viewport(200, 100, 0.0f, 1.0f);
    Camera().nearZ = 1.0f;
    Camera().farZ = 1000.0f;
    Camera().SetFocusPosition(Vector3(60.0f, 0.0f, 60.0f));
    // With the focus at height 0 the eye is 100 * sin 60 = 86.6 high and 50 behind, at z 10.
    // Falling 56.6 to the deck moves the ray 32.7 along z, to about 42.7.
    Camera().SetYawPitchZoom(0.0f, 60.0f, 100.0f);
    // The middle of the 200 by 100 viewport, so the ray runs along the camera's forward through
    // the focus.
    cursor.SetPosition(100, 50);

    Vector3 onBridge;
    ASSERT_TRUE(Camera().RayCastTerrain(onBridge));
    EXPECT_NEAR(30.0f, onBridge.y, 0.01f);
    EXPECT_NEAR(60.0f, onBridge.x, 0.5f);
    Vector3 onGround;
    // This cast knows only the terrain. It passes through the deck and lands lower and farther
    // along z, which proves that the first hit was the bridge.
    ASSERT_TRUE(Camera().RayCastTerrainSurface(onGround));
    EXPECT_NEAR(SharedHighmoorWorld::Get().GetTerrainSurface().GetHeight(onGround.x, onGround.z), onGround.y, 0.01f);
    EXPECT_LT(onGround.y, onBridge.y);
    EXPECT_GT(onGround.z, onBridge.z);

    Vector3 onPlane;
    ASSERT_TRUE(Camera().CursorOnPlane(onPlane, 5.0f));
    EXPECT_NEAR(5.0f, onPlane.y, 0.001f);

    // The hot spot moves the terrain's ray, not the plane's.
    cursor.hotSpotY = 40;
    Vector3 lower;
    ASSERT_TRUE(Camera().RayCastTerrain(lower));
    EXPECT_LT(lower.z, onBridge.z);
    Vector3 samePlane;
    ASSERT_TRUE(Camera().CursorOnPlane(samePlane, 5.0f));
    ExpectNearVector(onPlane, samePlane);

    // Without a main view the cast fails and leaves the caller's vector as it was, so the result
    // has to be checked before the point is used.
    MainViewCamera outsideTheView(&client, nullptr);
    Vector3 untouched(1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(outsideTheView.RayCastTerrain(untouched));
    ExpectNearVector(Vector3(1.0f, 2.0f, 3.0f), untouched);
}

TEST_F(MainViewCameraTest, ListenerHangsAboveTheFocusLookingDown)
{
    g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
    Camera().SetFocusPosition(Vector3(40.0f, 12.0f, 40.0f));
    Camera().SetYawPitchZoom(90.0f, 50.0f, 20.0f);
    const Basis listener = Camera().GetListenerBasis();
    // The height is the focus height plus the zoom times the scalar. The pitch of 50 has no part
    // in it, as the listener always looks straight down.
    ExpectNearVector(Vector3(40.0f, 12.0f + 20.0f * g_worldConst->camera.listenerZoomScalar, 40.0f), listener.position);
    ExpectNearVector(Vector3(0.0f, -1.0f, 0.0f), listener.rotation.GetRow(2));
    // Looking straight down, the up axis cannot be the world's. It is the camera's horizontal
    // forward, +x at yaw 90, so that left and right match the picture.
    ExpectNearVector(Vector3(1.0f, 0.0f, 0.0f), listener.rotation.GetRow(1));
}

TEST_F(MainViewCameraTest, CopiesAndTheSavedStateKeepEveryValue)
{
    g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
    Camera().SetFocusPosition(Vector3(40.0f, 12.0f, 41.0f));
    Camera().SetYawPitchZoom(30.0f, 50.0f, 20.0f);
    Camera().ToggleFollowHeroLocked();
    const MainViewCamera copy(Camera());
    EXPECT_TRUE(copy.IsFollowHeroLocked());
    ExpectNearVector(Camera().basis.position, copy.basis.position);
    EXPECT_FLOAT_EQ(30.0f, copy.GetYaw());

    ::Camera plain;
    plain.farZ = 77.0f;
    MainViewCamera assigned(&client, &view);
    // Assigning a plain camera replaces the values of the base class, here the far plane.
    assigned = plain;
    EXPECT_FLOAT_EQ(77.0f, assigned.farZ);

    // The view's saved state is the camera's, under "camera".
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, view);
    EXPECT_NE(std::string::npos, text.find("camera"));
    // A new view on the same client starts with its own values, so what it matches afterwards must
    // come from the text that was read.
    MainView restored(client);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, restored);
    EXPECT_TRUE(result.errors.empty());
    ExpectNearVector(Camera().GetFocusPosition(), restored.GetCamera().GetFocusPosition());
    EXPECT_FLOAT_EQ(30.0f, restored.GetCamera().GetYaw());
    EXPECT_FLOAT_EQ(50.0f, restored.GetCamera().GetPitch());
    EXPECT_FLOAT_EQ(20.0f, restored.GetCamera().GetZoom());
}

TEST_F(MainViewCameraTest, PanningDragsTheGroundUnderTheCursorButNotInTheHeroViewport)
{
    SdlGameInputs inputs(&client);
    FakeCursor cursor;
    g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
    Camera().viewport = Viewport(200, 100, 0.0f, 1.0f);
    Camera().SetFocusPosition(Vector3(60.0f, 10.0f, 60.0f));
    Camera().SetYawPitchZoom(0.0f, 60.0f, 30.0f);
    cursor.SetPosition(100, 50);

    inputs.PressButton(SDL_BUTTON_MIDDLE);
    ASSERT_TRUE(inputs.Inputs().IsInputDown(GameInputId::IsCameraPanActive));
    // The first Update with the button down starts the pan at the cursor's present place. The
    // focus is read after it, so that only the cursor's later movement is measured.
    Camera().Update(0.01f);
    EXPECT_TRUE(Camera().isPanning);
    const Vector3 focus = Camera().GetFocusPosition();
    // The cursor goes right: the ground follows it, so the focus goes left (yaw 0: right is +x).
    cursor.SetPosition(140, 50);
    Camera().Update(0.01f);
    EXPECT_LT(Camera().GetFocusPosition().x, focus.x - 1.0f);
    // A sideways movement of the cursor must not leak into z.
    EXPECT_NEAR(focus.z, Camera().GetFocusPosition().z, 0.01f);
    inputs.ReleaseButton(SDL_BUTTON_MIDDLE);
    Camera().Update(0.01f);
    EXPECT_FALSE(Camera().isPanning);

    MainViewCamera viewport(&client, &view);
    viewport.SetMode(MainViewCameraMode::HeroViewport);
    viewport.ApplyMode(true);
    viewport.viewport = Viewport(200, 100, 0.0f, 1.0f);
    const Vector3 viewportFocus = viewport.GetFocusPosition();
    inputs.PressButton(SDL_BUTTON_MIDDLE);
    viewport.Update(0.01f);
    // The cursor moves 80 pixels here, which would drag the ground noticeably if this mode allowed
    // panning.
    cursor.SetPosition(60, 50);
    viewport.Update(0.01f);
    EXPECT_FALSE(viewport.isPanning);
    ExpectNearVector(viewportFocus, viewport.GetFocusPosition());
}

TEST_F(MainViewCameraTest, FollowingTakesTheLockedOrHeldHeroUnlessTheHudSuspendsIt)
{
    SdlGameInputs inputs(&client);
    FakeGameInputTargets targets(inputs.Inputs());
    client.heroUnit = hero;
    // Player and team are those the suite's hero was added with.
    client.activePlayerIndex = 3;
    client.activeTeamIndex = 0;
    g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
    const Vector3 away(20.0f, 10.0f, 100.0f);
    Camera().SetFocusPosition(away);
    // Neither locked nor held, so the update leaves the focus alone although a hero is known.
    Camera().UpdateFollow();
    ExpectNearVector(away, Camera().GetFocusPosition());

    // Following uses the position the unit is drawn at, so the view does not jitter against the
    // picture.
    const Vector3 heroPosition = hero->IUnit()->basis.GetRenderBasis().position;
    inputs.Press(SDLK_SPACE, SDL_SCANCODE_SPACE);
    Camera().UpdateFollow();
    ExpectNearVector(heroPosition, Camera().GetFocusPosition());
    inputs.Release(SDLK_SPACE, SDL_SCANCODE_SPACE);

    Camera().SetFocusPosition(away);
    Camera().ToggleFollowHeroLocked();
    // The suspension beats the lock without clearing it: once it ends, the next update follows
    // again without another toggle.
    targets.hud.isFollowSuspended = true;
    Camera().UpdateFollow();
    ExpectNearVector(away, Camera().GetFocusPosition());
    targets.hud.isFollowSuspended = false;
    Camera().UpdateFollow();
    ExpectNearVector(heroPosition, Camera().GetFocusPosition());

    // The Y key turns the lock off again.
    client.isGameStarted = true;
    // The input targets do not yet name this camera, so this tap must not reach it. If it did, the
    // second tap would turn the lock on again and the last check would fail.
    inputs.Tap(SDLK_y, SDL_SCANCODE_Y);
    inputs.Inputs().GetTargets().mainViewCamera = &Camera();
    inputs.Tap(SDLK_y, SDL_SCANCODE_Y);
    EXPECT_FALSE(Camera().IsFollowHeroLocked());
}

TEST_F(MainViewCameraTest, WithTheDebugOverrideTheHeldFollowTakesTheSelectedUnitInsteadOfTheHero)
{
    Debug debug;
    // Installs the debug object for this test alone. The inner block ends the inputs before the
    // global is put back.
    const ScopedGlobal<Debug> debugGlobal(g_debug, &debug);
    debug.overrideFollowHeroWithSelection.SetValue(true);
    {
        SdlGameInputs inputs(&client);
        client.heroUnit = hero;
        client.activePlayerIndex = 3;
        client.activeTeamIndex = 0;
        g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
        Entity* selected = nullptr;
        // The first unit that is not the hero will do; a different position is what tells the two
        // apart.
        for (Entity* unit : SharedHighmoorWorld::Get().Entities().Units())
        {
            if (unit != hero)
            {
                selected = unit;
                break;
            }
        }
        ASSERT_NE(nullptr, selected);
        const Vector3 away(20.0f, 10.0f, 100.0f);

        // Nothing selected: nothing followed, not even the hero.
        Camera().SetFocusPosition(away);
        inputs.Press(SDLK_SPACE, SDL_SCANCODE_SPACE);
        Camera().UpdateFollow();
        ExpectNearVector(away, Camera().GetFocusPosition());

        // The follow key is still held from before, so only the selection changes between the two
        // updates.
        client.GetSelection().SetSelectedUnit(selected);
        Camera().UpdateFollow();
        ExpectNearVector(selected->IUnit()->basis.GetRenderBasis().position, Camera().GetFocusPosition());
        inputs.Release(SDLK_SPACE, SDL_SCANCODE_SPACE);
        client.GetSelection().Deselect();
    }
}

TEST_F(MainViewCameraTest, TheClientsCameraChoiceBecomesTheModeAndTheHeroIsFocused)
{
    client.heroUnit = hero;
    client.activePlayerIndex = 3;
    client.activeTeamIndex = 0;
    g_worldConst->camera.unlocked.isConstrainedToPlayableArea = false;
    // The calls go through the client's interface to the view, and the results are read from the
    // camera itself.
    WorldClientMainView& driven = view;
    driven.SetCameraMode(WorldClientMainView::CameraMode::Free);
    EXPECT_EQ(MainViewCameraMode::Unlocked, Camera().GetMode());
    driven.SetCameraMode(WorldClientMainView::CameraMode::FollowHero);
    EXPECT_EQ(MainViewCameraMode::LockedHero, Camera().GetMode());
    driven.ResetCamera(false);
    driven.ResetCamera(true);
    // The expected point is the newest entry of the hero's basis history, not the smoothed
    // position that following uses.
    const auto& history = hero->IUnit()->basis.History();
    ASSERT_GT(history.Count(), 0);
    // The flag switched off above belongs to the unlocked mode. The camera is now in the locked
    // mode with its own record, so the expected point goes through the same clamp.
    const Vector3 expected = Camera().ClampPointToPlayableArea(history[history.Count() - 1].basis.position);
    ExpectNearVector(expected, Camera().GetFocusPosition());
    EXPECT_FLOAT_EQ(g_worldConst->camera.lockedHero.defaultZoom, Camera().GetZoom());

    driven.FocusCameraOnPosition(Vector3(30.0f, 0.0f, 40.0f));
    // Only x and z are compared, because the clamp may replace the height.
    EXPECT_NEAR(30.0f, Camera().GetFocusPosition().x, kCameraTolerance);
    EXPECT_NEAR(40.0f, Camera().GetFocusPosition().z, kCameraTolerance);
}

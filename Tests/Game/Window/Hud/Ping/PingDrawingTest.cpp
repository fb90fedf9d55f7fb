// The pings' drawing on a client of the shipped map, with a ping look of the test's own: a decal in
// the pass before the meshes (its quad's corners about the anchor in their order and its colour
// fading in and out over the ping's life), a billboard after the overlays (standing on its screen
// point, centred across it) and a hero name box; each layer only in its own pass and only in a frame
// whose refresh saw the ping; the minimap icon centred on its point with the growing second icon
// after it, at full size for a growing time of 0; and a decal that points to its sender standing on
// it turned by 0 rather than by no number at all. Last, one frame of a ring decal and a billboard
// drawn by the OpenGL device through the shipped effects, brush and texture, against a kept picture.
#include "Core/Math/MathLib.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Window/WindowRenderContext.h"
#include "CorePlatform/OpenGl/GlPrim3DTri.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitRenderClock.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/Window/Hud/Ping/PingManager.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldMiniMap.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/CameraAbove.h"
#include "Support/FakeMatchClient.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPainter.h"
#include "Support/RecordingPrim3D.h"
#include "Support/ScopedGlobal.h"
#include "Support/SharedHighmoorWorld.h"
#include "Support/ShippedGlPainter.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t kDrawingSeat = 0;
// The starting value has no meaning of its own; what counts is that Refresh moves on from it.
constexpr int32_t kDrawnFrame = 7;

// A frame counter the tests step by hand. Render time stays at 0, so the tests age a ping through
// the world's tick alone.
class FrameClock final : public UnitRenderClock
{
public:
    int32_t GetFrameCounter() const override { return frame; }
    float GetRenderTime(bool) const override { return 0.0f; }
    float GetRenderTimeAdvance(bool) const override { return 0.0f; }
    int32_t frame = kDrawnFrame;
};

// The world and client are shared by the whole suite because the map is loaded once. The hud,
// clock, look and recorders belong to each test, so whatever a test hangs on the shared objects
// has to be taken off again in the destructor.
class PingDrawingTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        AddHeroPlayer(SharedHighmoorWorld::Get(), kDrawingSeat, 0);
        client = std::make_unique<FakeMatchClient>();
        client->world = &SharedHighmoorWorld::Get();
        client->isGameStarted = true;
        // The world and the client now point at each other, which is why the teardown has to
        // separate them in order.
        SharedHighmoorWorld::Get().SetWorldClient(client.get(), nullptr);
    }

    static void TearDownTestSuite()
    {
        // The world holds a plain pointer to the client, so it stops first, while the client still
        // exists.
        SharedHighmoorWorld::Stop();
        client->world = nullptr;
        client.reset();
    }

    // The tick and the shipped look are saved in the initialiser list, before the body overwrites
    // the look in the global table.
    PingDrawingTest()
        : startTick(Shown().GetTick())
        , shipped(g_worldConst->userInterface.pingRenderDefs[static_cast<int32_t>(WorldPingType::Alert)])
    {
        client->activePlayerIndex = kDrawingSeat;
        client->activeTeamIndex = 0;
        client->SetHud(&hud);
        Shown().SetUnitRenderClock(&clock);
        data.Write("Texture/sheet.tga", "not read by the fake textures");
        WriteBrushAnimation(data, "TestPingPulse", BrushAnimationText().Text());
        WriteBrushAnimationManifest(data, {"TestPingPulse"});
        animations.Setup();
        PingRenderDef& alert = Look();
        // Assigning a fresh definition drops the shipped layers, so the PushBack calls below start
        // from an empty list and index 0 is the decal.
        alert = PingRenderDef();
        alert.hasUnitDefs = false;
        PingDef& def = alert.atPosition;
        // The tests count 100 ticks to the second, so this life of 2 seconds ends at tick 200.
        def.duration = 2.0f;
        def.isVisibleInMainView = true;
        PingMainViewRenderData decal;
        decal.category = PingRenderCategory::PreUnitMeshes;
        decal.type = PingRenderType::Decal;
        decal.orientation = PingOrientation::Static;
        // Width lies along x and height along z, so the corners stand 2 and 1 units from the
        // anchor. The two differ so that swapped axes would fail the corner checks.
        decal.decalWidth = 4.0f;
        decal.decalHeight = 2.0f;
        decal.decalTintColor = Color(1.0f, 0.5f, 0.25f, 1.0f);
        // Each fade lasts 50 ticks: the alpha rises over ticks 0 to 50, stays full, and falls over
        // ticks 150 to 200.
        decal.fadeInDuration = 0.5f;
        decal.fadeOutDuration = 0.5f;
        def.mainView.PushBack(decal);
        PingMainViewRenderData billboard;
        billboard.category = PingRenderCategory::PostMainViewOverlays;
        billboard.type = PingRenderType::Billboard;
        // The odd width shows how the halving rounds: 21 / 2 is 10, which leaves 10 pixels on the
        // left and 11 on the right.
        billboard.size = Point(21, 30);
        billboard.screenPositionYOffset = 5;
        billboard.icon.SetName("TestPingIcon");
        def.mainView.PushBack(billboard);
        PingMainViewRenderData name;
        name.category = PingRenderCategory::PostMainViewOverlays;
        name.type = PingRenderType::HeroName;
        name.size = Point(60, 12);
        name.screenPositionYOffset = 40;
        name.nameUnderlay.SetName("TestPingName");
        def.mainView.PushBack(name);
        def.isVisibleOnMiniMap = true;
        def.miniMap.animation.SetName("TestPingPulse");
        def.miniMap.size = Point(10, 10);
        def.miniMap.hasScalingAnimation = true;
        // The second icon shrinks or grows linearly from its initial size to the plain size over
        // this second: 30 at tick 0, 20 at tick 50 and 10 from tick 100 on.
        def.miniMap.scalingTime = 1.0f;
        def.miniMap.initialScalingSize = Point(30, 30);
        def.miniMap.scalingAnimation.SetName("TestPingPulse");
        camera.viewport = Viewport(640, 480, 0.0f, 1.0f);
        camera.orthographicWidth = 80.0f;
        camera.orthographicHeight = 60.0f;
        // The viewport and extents were written directly, so the flag is cleared to have the
        // transforms worked out anew before the camera is used.
        camera.transformsValid = false;
    }

    // Undoes what the constructor did to shared state. The hud and clock are members and die after
    // this body, so the client and the world must let go of them here or they would keep dangling
    // pointers into the next test.
    ~PingDrawingTest() override
    {
        Look() = shipped;
        hud.GetPingManager().Clear();
        client->SetHud(nullptr);
        Shown().SetUnitRenderClock(nullptr);
        Shown().SetTick(startTick);
        animations.Teardown();
    }

    static World& Shown() { return SharedHighmoorWorld::Get(); }
    // Returns a reference into the global table, not a copy, so a change made through it also
    // reaches pings that have already been received.
    static PingRenderDef& Look()
    {
        return g_worldConst->userInterface.pingRenderDefs[static_cast<int32_t>(WorldPingType::Alert)];
    }
    static Entity* Sender() { return Shown().Players().GetPlayer(kDrawingSeat); }
    PingManager& Manager() { return hud.GetPingManager(); }

    // A new frame of the main view, refreshed by the manager.
    void Refresh()
    {
        // A refresh counts for its own frame only, so the counter has to move first to make this a
        // new frame.
        ++clock.frame;
        Manager().RenderUpdate(camera);
    }
    // Empties both recorders, draws one category and returns a copy of the triangle lists. The
    // brushes of the same pass stay in recording, where a test can read them until the next pass.
    std::vector<Prim3DTriangleList> DrawPass(PingRenderCategory category)
    {
        tris.draws.clear();
        recording.Start();
        Manager().RenderMainView(&recording.painter, camera, category);
        recording.Finish();
        return tris.draws;
    }
    // The colour is packed as ARGB, so the alpha is the top byte.
    static uint32_t AlphaOf(const Prim3DTriVertex& vertex) { return vertex.diffuse >> 24; }

    // Created in SetUpTestSuite and not in place, because it has to exist before any test's hud is
    // built on it.
    static inline std::unique_ptr<FakeMatchClient> client;
    int32_t startTick;
    PingRenderDef shipped;
    OutputCapture capture;
    FrameClock clock;
    ScopedDataFolder data;
    // Takes the address of the data folder, so data must be declared above it. The globals below
    // likewise follow the objects they point to.
    RecordingPainter recording{{"TestPingIcon", "TestPingName"}, &data};
    BrushAnimationSystem animations;
    ScopedGlobal<BrushAnimationSystem> animationsGlobal{g_brushAnimationSystem, &animations};
    RecordingShaderSystem shaders;
    RecordingPrim3DTri tris;
    ScopedGlobal<Prim3DTri> trisGlobal{g_prim3DTri, &tris};
    Vector3 place = Vector3(90.0f, 0.0f, 30.0f);
    Camera camera = CameraAbove(place);
    Hud hud{client.get()};
};
} // namespace

TEST_F(PingDrawingTest, TheDecalFadesInAndOutOnItsQuadAndEachLayerDrawsInItsOwnPassOnly)
{
    Manager().ReceivePing(*Sender(), WorldPingType::Alert, nullptr, place);
    ASSERT_TRUE(Manager().HasPings());
    EXPECT_TRUE(DrawPass(PingRenderCategory::PreUnitMeshes).empty()) << "not refreshed this frame yet";
    struct Case
    {
        int32_t tick;
        uint32_t alpha;
    };
    // A quarter second into a half-second fade gives half alpha, 0.5 * 255 = 127.5, at tick 25 and
    // again at tick 175 with a quarter second left. At tick 200 the decal is still drawn, but with
    // alpha 0.
    for (const Case& each : {Case{0, 0}, Case{25, 128}, Case{100, 255}, Case{175, 128}, Case{200, 0}})
    {
        SCOPED_TRACE(each.tick);
        Shown().SetTick(startTick + each.tick);
        Refresh();
        const std::vector<Prim3DTriangleList> draws = DrawPass(PingRenderCategory::PreUnitMeshes);
        EXPECT_TRUE(recording.drawnBrushes.empty()) << "the billboard and name belong to a later pass";
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_EQ(draws[0].vertices.size(), 4u);
        // The order of the corners is part of the check, as it decides which way round the quad
        // is.
        const Vector3 corners[4] = {Vector3(-2.0f, 0.0f, -1.0f), Vector3(-2.0f, 0.0f, 1.0f), Vector3(2.0f, 0.0f, 1.0f),
                                    Vector3(2.0f, 0.0f, -1.0f)};
        for (int32_t i = 0; i < 4; ++i)
        {
            const Prim3DTriVertex& vertex = draws[0].vertices[static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(vertex.x, place.x + corners[i].x);
            EXPECT_FLOAT_EQ(vertex.y, place.y + corners[i].y);
            EXPECT_FLOAT_EQ(vertex.z, place.z + corners[i].z);
            // The tolerance of 1 lets 127.5 round either way.
            EXPECT_NEAR(static_cast<double>(AlphaOf(vertex)), static_cast<double>(each.alpha), 1.0);
            // The fade may change the alpha byte only, so the tint is compared with that byte
            // masked off.
            EXPECT_EQ(vertex.diffuse & 0x00ffffffu, Color::ToArgb32(Color(1.0f, 0.5f, 0.25f, 1.0f)) & 0x00ffffffu);
        }
    }
    // The tick still stands at 200, where the loop has just seen the decal drawn, so an empty pass
    // here comes from the category and not from the ping being over.
    Refresh();
    EXPECT_TRUE(DrawPass(PingRenderCategory::PreMainViewOverlays).empty());
    EXPECT_TRUE(recording.drawnBrushes.empty()) << "no layer of the look is drawn before the overlays";
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(PingDrawingTest, TheBillboardAndTheNameBoxStandOnTheirPointsCentredAcrossThem)
{
    Manager().ReceivePing(*Sender(), WorldPingType::Alert, nullptr, place);
    // Halfway through the ping's life, clear of both fades.
    Shown().SetTick(startTick + 100);
    Refresh();
    EXPECT_TRUE(DrawPass(PingRenderCategory::PostMainViewOverlays).empty()) << "no decal after the overlays";
    Vector3 pixel;
    camera.WorldToScreen(place, pixel);
    // The projected point is rounded to whole pixels before the offsets are applied; truncating it
    // could put the expected boxes one pixel off.
    const Point anchor(static_cast<int32_t>(Round(pixel.x)), static_cast<int32_t>(Round(pixel.y)));
    const std::vector<RecordingPainter::DrawnBrush> icons = recording.BrushesOf("TestPingIcon");
    ASSERT_EQ(icons.size(), 1u);
    // 21 wide: 10 to the left of the point, 11 to the right; 30 tall above the point raised by 5.
    EXPECT_EQ(icons[0].rect, Rect(anchor.x - 10, anchor.y - 5 - 30, anchor.x + 11, anchor.y - 5));
    EXPECT_EQ(Color::ToArgb32(icons[0].color), Color::ToArgb32(Color(1.0f, 1.0f, 1.0f, 1.0f))) << "white";
    const std::vector<RecordingPainter::DrawnBrush> names = recording.BrushesOf("TestPingName");
    ASSERT_EQ(names.size(), 1u);
    // 60 wide gives 30 on each side; the bottom edge is raised by the offset of 40 and the box
    // stands 12 tall above it.
    EXPECT_EQ(names[0].rect, Rect(anchor.x - 30, anchor.y - 40 - 12, anchor.x + 30, anchor.y - 40));
    // Two brushes in total, so neither layer was drawn twice and no other brush slipped into the
    // pass.
    EXPECT_EQ(recording.drawnBrushes.size(), 2u);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(PingDrawingTest, TheMiniMapIconIsCentredAndTheSecondGrowsAfterItOrStandsWholeWithoutAGrowingTime)
{
    Manager().ReceivePing(*Sender(), WorldPingType::Alert, nullptr, place);
    Window map("TestPingMap");
    const Rect area(100, 100, 300, 300);
    const Point centre = WorldMiniMap::WorldToMiniMapPixel(place, Size(200, 200), Shown());
    // The conversion gives a pixel within a 200 x 200 map, so the corner of the area is added to
    // get window coordinates. An area starting at 0, 0 would hide a forgotten offset.
    const Point onMap(centre.x + area.left, centre.y + area.top);
    // Draws the minimap pings once and returns their boxes in drawing order, which lets the checks
    // below also fix that the plain icon comes before the growing one.
    const auto sizes = [&]() {
        recording.Start();
        WindowRenderContext context;
        context.painter = &recording.painter;
        Manager().RenderMiniMap(context, map, area);
        recording.Finish();
        std::vector<Rect> rects;
        for (const RecordingPainter::DrawnBrush& each : recording.drawnBrushes)
            rects.push_back(each.rect);
        return rects;
    };
    // The right and bottom edges are the left and top plus the full size, so the box keeps its
    // size whatever the halving drops.
    const auto around = [&](int32_t size) {
        return Rect(onMap.x - size / 2, onMap.y - size / 2, onMap.x - size / 2 + size, onMap.y - size / 2 + size);
    };
    EXPECT_TRUE(sizes().empty()) << "not refreshed this frame";
    struct Case
    {
        int32_t tick;
        int32_t second;
    };
    // Halfway through the growing time the size is 30 + (10 - 30) * 0.5 = 20. Tick 150 lies past
    // its end and must stay at 10 instead of going on to 0.
    for (const Case& each : {Case{0, 30}, Case{50, 20}, Case{100, 10}, Case{150, 10}})
    {
        SCOPED_TRACE(each.tick);
        Shown().SetTick(startTick + each.tick);
        Refresh();
        EXPECT_EQ(sizes(), (std::vector<Rect>{around(10), around(each.second)}));
    }
    // Changed while the ping is alive: the look is read at drawing time. With no growing time
    // there is no fraction to work out, so even at tick 0 the size is 10 and not the initial 30.
    Look().atPosition.miniMap.scalingTime = 0.0f;
    Shown().SetTick(startTick);
    Refresh();
    EXPECT_EQ(sizes(), (std::vector<Rect>{around(10), around(10)})) << "a growing time of 0 draws the end size";
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

TEST_F(PingDrawingTest, ADecalPointingToASenderStandingOnItIsNotTurned)
{
    PingMainViewRenderData& decal = Look().atPosition.mainView[0];
    // Set before the ping is received, so that its rotation is worked out for this orientation.
    decal.orientation = PingOrientation::PointToSender;
    Entity* hero = Sender()->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    // Pinging the hero's exact render position makes the direction to the sender a vector of
    // length 0, which has no angle and cannot be normalised.
    const Vector3 standing = hero->IUnit()->basis.GetRenderBasis().position;
    Manager().ReceivePing(*Sender(), WorldPingType::Alert, nullptr, standing);
    ASSERT_TRUE(Manager().HasPings());
    EXPECT_EQ(Manager().GetQueue(0)[0].DecalRotation(0), 0.0f);
    // The fixture's camera looks at place, so a new one is set up over the hero with the same
    // viewport and extents.
    camera = CameraAbove(standing);
    camera.viewport = Viewport(640, 480, 0.0f, 1.0f);
    camera.orthographicWidth = 80.0f;
    camera.orthographicHeight = 60.0f;
    Shown().SetTick(startTick + 100);
    Refresh();
    const std::vector<Prim3DTriangleList> draws = DrawPass(PingRenderCategory::PreUnitMeshes);
    ASSERT_EQ(draws.size(), 1u);
    // A rotation that is not a number would spread to every corner, so each one is checked before
    // the first is compared with its unturned position.
    for (const Prim3DTriVertex& vertex : draws[0].vertices)
        EXPECT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.z));
    EXPECT_FLOAT_EQ(draws[0].vertices[0].x, standing.x - 2.0f);
    EXPECT_FLOAT_EQ(draws[0].vertices[0].z, standing.z - 1.0f);
    // A sender a step to the east turns the decal's +z towards it: a quarter turn.
    Manager().Clear();
    Manager().ReceivePing(*Sender(), WorldPingType::Alert, nullptr, standing - Vector3(3.0f, 0.0f, 0.0f));
    // The absolute value leaves the sign of the turn open; only its size, a quarter turn, is
    // checked here.
    EXPECT_NEAR(std::fabs(Manager().GetQueue(0)[0].DecalRotation(0)), kHalfPi, 1e-4);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

namespace
{
// Uses the same shared world and client as the fixture above, but the real OpenGL painter and
// triangle drawer in place of the recorders. The globals are swapped by hand, since they can only
// be set once the device is up.
class PingFrameTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SharedHighmoorWorld::Start();
        AddHeroPlayer(SharedHighmoorWorld::Get(), kDrawingSeat, 0);
        client = std::make_unique<FakeMatchClient>();
        client->world = &SharedHighmoorWorld::Get();
        client->isGameStarted = true;
        SharedHighmoorWorld::Get().SetWorldClient(client.get(), nullptr);
    }

    static void TearDownTestSuite()
    {
        SharedHighmoorWorld::Stop();
        client->world = nullptr;
        client.reset();
    }

    PingFrameTest()
        : shipped(g_worldConst->userInterface.pingRenderDefs[static_cast<int32_t>(WorldPingType::Alert)])
    {
        client->activePlayerIndex = kDrawingSeat;
        client->activeTeamIndex = 0;
        client->SetHud(&hud);
        SharedHighmoorWorld::Get().SetUnitRenderClock(&clock);
    }

    // Runs after TearDown, which still needs the test's own look in the table to release its
    // texture; only then is the shipped look put back.
    ~PingFrameTest() override
    {
        g_worldConst->userInterface.pingRenderDefs[static_cast<int32_t>(WorldPingType::Alert)] = shipped;
        hud.GetPingManager().Clear();
        client->SetHud(nullptr);
        SharedHighmoorWorld::Get().SetUnitRenderClock(nullptr);
    }

    // These steps are here and not in the constructor because ASSERT macros return from the
    // function, which a constructor does not allow. The effect is written before the device is set
    // up, and the shader system becomes the global one before the triangle drawer sets itself up.
    void SetUp() override
    {
        ASSERT_TRUE(gl.shaders.WriteShippedEffect(ShaderId::Prim3DTriWithTexture));
        ASSERT_TRUE(gl.Setup());
        gl.shaders.system->CreateShaderById(ShaderId::Prim3DTriWithTexture);
        previousShaders = std::exchange(g_shaderSystem, gl.shaders.system.get());
        tri.Setup();
        previousTri = std::exchange(g_prim3DTri, &tri);
    }

    void TearDown() override
    {
        // TearDown also runs when an ASSERT ended SetUp early. The drawer is swapped in last, so
        // finding it in the global means that both globals were replaced and both saved pointers
        // are valid.
        if (g_prim3DTri == &tri)
        {
            g_prim3DTri = previousTri;
            g_shaderSystem = previousShaders;
            tri.Teardown();
        }
        PingRenderDef& alert = g_worldConst->userInterface.pingRenderDefs[static_cast<int32_t>(WorldPingType::Alert)];
        // The decal's texture lives on the device, so it is released before the device is torn
        // down.
        PingMainViewRenderData::RenderTeardown(alert.atPosition.mainView);
        gl.Teardown();
    }

    static inline std::unique_ptr<FakeMatchClient> client;
    PingRenderDef shipped;
    OutputCapture capture;
    FrameClock clock;
    ShippedGlPainter gl;
    // Built on the OpenGL functions that gl owns, so gl has to be declared first and outlives it.
    GlPrim3DTri tri{gl.shaders.scoped.GetGl()};
    Prim3DTri* previousTri = nullptr;
    ShaderSystem* previousShaders = nullptr;
    Hud hud{client.get()};
};
} // namespace

// The shipped ring texture as a 4 x 4 decal under the point, and the shipped ping icon standing 16
// pixels tall on it, seen from straight above into the 64 x 48 back buffer.
TEST_F(PingFrameTest, ARingDecalAndItsBillboardMatchTheKeptPicture)
{
    PingRenderDef& alert = g_worldConst->userInterface.pingRenderDefs[static_cast<int32_t>(WorldPingType::Alert)];
    alert = PingRenderDef();
    alert.hasUnitDefs = false;
    PingDef& def = alert.atPosition;
    def.duration = 3.0f;
    def.isVisibleInMainView = true;
    PingMainViewRenderData decal;
    decal.category = PingRenderCategory::PreUnitMeshes;
    decal.type = PingRenderType::Decal;
    decal.orientation = PingOrientation::Static;
    decal.decalWidth = 4.0f;
    decal.decalHeight = 4.0f;
    // The texture name is a fixed-size character array; snprintf never writes past its end and
    // always terminates it.
    std::snprintf(decal.decalTexture, sizeof(decal.decalTexture), "%s", "Ping_Decal_Ring");
    def.mainView.PushBack(decal);
    PingMainViewRenderData billboard;
    billboard.category = PingRenderCategory::PostMainViewOverlays;
    billboard.type = PingRenderType::Billboard;
    billboard.size = Point(16, 16);
    billboard.icon.SetName("Hud_Ping_Icon");
    def.mainView.PushBack(billboard);
    // Loads the textures of the layers already in the list, so it follows the last PushBack; it
    // also needs the device that SetUp prepared.
    PingMainViewRenderData::RenderSetup(def.mainView);
    ASSERT_TRUE(def.mainView[0].loadedDecalTexture.IsHeld()) << testing::PrintToString(gl.shaders.capture.Errors());

    const Vector3 place(90.0f, 0.0f, 30.0f);
    PingManager& pings = hud.GetPingManager();
    pings.ReceivePing(*SharedHighmoorWorld::Get().Players().GetPlayer(kDrawingSeat), WorldPingType::Alert, nullptr,
                      place);
    // The camera looks past the ping by different amounts in x and z, so the decal sits off centre
    // and a flipped or swapped axis would change the picture.
    Camera camera = CameraAbove(place + Vector3(1.0f, 0.0f, 0.5f));
    camera.UpdateTransforms();
    pings.RenderUpdate(camera);
    const RenderedImage drawn = gl.shaders.scoped.DrawFrame([&] {
        // The decal goes through the triangle drawer, which needs the camera's shader parameters,
        // so it is drawn before painting starts. The billboard goes through the painter and must
        // lie between StartPainting and StopPainting; coming second, it lands on top of the ring.
        camera.ApplyShaderParams();
        pings.RenderMainView(&gl.painter, camera, PingRenderCategory::PreUnitMeshes);
        gl.painter.StartPainting(Rect(0, 0, gl.width, gl.height));
        pings.RenderMainView(&gl.painter, camera, PingRenderCategory::PostMainViewOverlays);
        gl.painter.StopPainting();
    });
    // The counts tell a layer that was skipped or drawn twice apart from one that was drawn
    // wrongly, which the picture alone would not.
    EXPECT_EQ(pings.DrawnCount(PingRenderType::Decal), 1);
    EXPECT_EQ(pings.DrawnCount(PingRenderType::Billboard), 1);
    const RenderedImage reference = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) +
                                                           "/Tests/Game/Window/Hud/Ping/Fixtures/PingDecalAndIcon.bmp");
    // An empty text means the pictures match. The message is built only on failure, so the drawn
    // picture is saved just when there is something to compare.
    EXPECT_EQ(drawn.Differences(reference), "") << "drawn: " << drawn.SaveToTemp("PingDecalAndIcon-drawn.bmp");
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    EXPECT_TRUE(gl.shaders.capture.Errors().empty()) << testing::PrintToString(gl.shaders.capture.Errors());
}

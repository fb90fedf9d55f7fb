// The navigation mesh's debug overlays on Tarn's mesh (a tower in the middle, a skirt round the
// map), drawn into recording batches: each triangle's fill and edges in the colours of its state,
// every overlay in batches of its own that it closes, and the texts' boxes in the debug font.
#include "Game/AI/NavMesh/NavMeshDebugDrawing.h"

#include "Core/Render/Color.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "CorePlatform/OpenGl/GlPrim3DLine.h"
#include "CorePlatform/OpenGl/GlPrim3DTri.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/AI/NavMesh/NavVertex.h"
#include "Game/World/World.h"
#include "Support/LayoutFontFile.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RecordingPrim3D.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TarnWorldPackage.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Swaps a palette colour's alpha and packs it, so the tests compare 32-bit integers. The expected
// colour is rounded by Color::ToArgb32, as are the line colours it is checked against.
uint32_t Argb(ColorId id, float alpha)
{
    Color color = Color::FromColorId(id);
    color.a = alpha;
    return Color::ToArgb32(color);
}

// Fixture with a started match whose drawing globals point at recorders. A test calls an overlay,
// then reads the closed batches from tri, line and prim2D. The globals are borrowed: the
// constructor saves the old pointers and the destructor puts them back.
class NavMeshDebugDrawingTest : public testing::Test
{
protected:
    // The package and the debug font have to be in place before systems.Load(), and the world is
    // loaded after that. The previous drawing globals are read in the initialiser list, before the
    // body overwrites them.
    NavMeshDebugDrawingTest()
        : systems(false)
        , previousTri(g_prim3DTri)
        , previousLine(g_prim3DLine)
        , previousPrim2D(g_prim2D)
    {
        TarnWorld tarn;
        tarn.units = {{"Tower_Highmoor", 0, 12.0f, 12.0f}};
        WriteTarnWorldPackage(systems.Data(), tarn);
        WriteLayoutDebugFont(systems.Data());
        systems.Load();
        OutputCapture capture;
        world.LoadWorld("Tarn_Open");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        world.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open");
        g_prim3DTri = &tri;
        g_prim3DLine = &line;
        g_prim2D = &prim2D;
        // Straight down onto the middle of the map, the map filling the view.
        camera.viewport = Viewport(640, 480, 0.0f, 1.0f);
        // The view runs straight down, so up is +Z. A +Y up vector would be parallel to the view
        // and leave the basis without a sideways axis.
        camera.basis = Basis(Vector3(12.0f, 40.0f, 12.0f), Vector3(12.0f, 0.0f, 12.0f), Vector3(0.0f, 0.0f, 1.0f));
        camera.UpdateTransforms();
    }

    // The globals go back before the members they point at are destroyed, and the world is torn
    // down while the systems beneath it still stand.
    ~NavMeshDebugDrawingTest() override
    {
        // Only tests that called UseDebugFont have set up the fonts.
        if (fonts.IsSetup())
            fonts.Teardown();
        g_fontSystem = nullptr;
        g_prim2D = previousPrim2D;
        g_prim3DLine = previousLine;
        g_prim3DTri = previousTri;
        OutputCapture capture;
        world.TeardownState();
        world.Teardown();
    }

    void DrawAndCheckColours(bool isCovered);

    // Kept out of the constructor so that a test can first draw without a debug font. The fatal
    // assertion needs a void function and, when it fails, leaves this helper but not the calling
    // test.
    void UseDebugFont()
    {
        fonts.Setup();
        g_fontSystem = &fonts;
        ASSERT_NE(fonts.DebugFont(), nullptr);
    }

    // Joins the flushes in the order they were drawn, so an edge can be found by its index however
    // the lines were split into flushes.
    std::vector<Prim3DLine::Line> AllLines() const
    {
        std::vector<Prim3DLine::Line> all;
        for (const std::vector<Prim3DLine::Line>& flush : line.draws)
            all.insert(all.end(), flush.begin(), flush.end());
        return all;
    }

    // Declared first and so destroyed last, after the world that was loaded on top of it.
    ScopedWorldSystems systems;
    World world{"Server"};
    // Bound before LoadWorld runs in the constructor body, so the tests rely on the world keeping
    // the same mesh object through loading and starting a game.
    const NavMesh& mesh = world.GetNavMesh();
    Prim3DTri* previousTri;
    Prim3DLine* previousLine;
    Prim2D* previousPrim2D;
    RecordingShaderSystem shaders;
    RecordingPrim3DTri tri;
    RecordingPrim3DLine line;
    RecordingPrim2D prim2D;
    FontSystem fonts;
    Camera camera;
};
} // namespace

TEST_F(NavMeshDebugDrawingTest, EveryTriangleIsFilledInTheColourOfItsStateAndItsEdgesInTheirType)
{
    // The tower's range covers every open triangle of the small map; without its coverage they
    // show as walkable.
    ASSERT_TRUE(mesh.HasTowerCoverage());
    DrawAndCheckColours(true);
    // Goes through the world because mesh is a const reference.
    world.GetNavMesh().RemoveTowerCoverage();
    // The recorders add up draws from call to call. Without clearing, the second pass would find
    // two fill batches where one is expected.
    tri.draws.clear();
    line.draws.clear();
    DrawAndCheckColours(false);
}

// Fills and edges are both expected in the order of the triangle list, three per triangle. Vertex
// or edge k of triangle i is therefore at i * 3 + k: for triangle 4 and k = 2, index 14.
void NavMeshDebugDrawingTest::DrawAndCheckColours(bool isCovered)
{
    OutputCapture capture;
    NavMeshDebugDrawing::RenderDebug(mesh, world.GetTerrainPropSurfaceForPhysics(), camera, false, false);
    EXPECT_TRUE(capture.IsClean()) << ::testing::PrintToString(capture.Asserts());
    EXPECT_FALSE(tri.IsRendering());
    EXPECT_FALSE(line.IsRendering());
    // Fatal, like the size checks after it, because the code below indexes into the batch and the
    // lines.
    ASSERT_EQ(tri.draws.size(), 1u);
    const Prim3DTriangleList& fills = tri.draws[0];
    const int32_t count = mesh.Triangles().Count();
    ASSERT_EQ(fills.vertices.size(), size_t(count) * 3);
    const std::vector<Prim3DLine::Line> edges = AllLines();
    ASSERT_EQ(edges.size(), size_t(count) * 3);
    int32_t covered = 0, blocked = 0, walkable = 0, freeEdges = 0, fixedEdges = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        const NavTriangle& t = *mesh.Triangles()[i];
        // Starts from the walkable colour. Coverage is tested before blocking, so a triangle with
        // both would be expected in yellow and counted as covered; one filled tower slot of the
        // two is enough.
        uint32_t expected = Argb(ColorId::DeepGreen, 0.25f);
        if (!t.coveringTowers[0].IsEmpty() || !t.coveringTowers[1].IsEmpty())
            expected = Argb(ColorId::Yellow, 0.25f), ++covered;
        else if (t.IsBlocked())
            expected = Argb(ColorId::Red, 0.25f), ++blocked;
        else
            ++walkable;
        for (int32_t k = 0; k < 3; ++k)
        {
            const Prim3DTriVertex& v = fills.vertices[size_t(i * 3 + k)];
            ASSERT_EQ(v.diffuse, expected) << "triangle " << t.id;
            // On the walkable ground under the vertex.
            const Vector2& at = t.Vertex(k)->position;
            EXPECT_FLOAT_EQ(v.x, at.x);
            EXPECT_FLOAT_EQ(v.z, at.y);
            EXPECT_FLOAT_EQ(v.y, world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(at.x, at.y).y);
            const bool isFree = t.EdgeType(k) == NavTriangleEdgeType::Free;
            (isFree ? freeEdges : fixedEdges) += 1;
            const Prim3DLine::Line& edge = edges[size_t(i * 3 + k)];
            EXPECT_EQ(Color::ToArgb32(edge.startColor), Argb(isFree ? ColorId::Green : ColorId::LightRed, 1.0f));
        }
    }
    // The fixture shows every state.
    EXPECT_EQ(covered > 0, isCovered);
    // Covered and walkable triangles trade places between the two passes: with coverage no open
    // triangle is left walkable, without it no triangle is covered.
    EXPECT_EQ(walkable > 0, !isCovered);
    // Blocked triangles have to turn up in both passes, or the red branch above would go
    // unchecked.
    EXPECT_GT(blocked, 0);
    EXPECT_GT(freeEdges, 0);
    EXPECT_GT(fixedEdges, 0);
}

TEST_F(NavMeshDebugDrawingTest, EachOverlayClosesItsBatchesAndRefusesOneLeftOpen)
{
    const TerrainSurface& terrain = world.GetTerrainSurface();
    const TerrainPropSurface& ground = world.GetTerrainPropSurfaceForPhysics();
    NavMeshCustomBlockedGrid blockedGrid;
    blockedGrid.SetTileCounts(Size(4, 4));
    // One blocked half gives the blocker grid something to fill, as the table below expects a fill
    // batch from it.
    blockedGrid.Tile(1, 2).tileTriangleStates[1].blocked = true;
    const struct
    {
        const char* name;
        // Whether the overlay fills triangles as well as drawing lines; it decides between one
        // expected fill batch and none.
        bool fills;
        std::function<void()> draw;
    } overlays[] = {
        {"mesh", true, [&] { NavMeshDebugDrawing::RenderDebug(mesh, ground, camera, false, false); }},
        {"blocker grid", true, [&] { NavMeshDebugDrawing::RenderCustomBlockerGrid(terrain, blockedGrid, camera); }},
        {"reference grids", false, [&] { NavMeshDebugDrawing::RenderReferenceGrids(terrain, camera); }},
        {"patch grid", false, [&] { NavMeshDebugDrawing::RenderPatchGrid(mesh, ground, camera); }},
    };
    for (const auto& overlay : overlays)
    {
        tri.draws.clear();
        line.draws.clear();
        OutputCapture capture;
        overlay.draw();
        EXPECT_TRUE(capture.IsClean()) << overlay.name << ": " << ::testing::PrintToString(capture.Asserts());
        EXPECT_FALSE(tri.IsRendering()) << overlay.name;
        EXPECT_FALSE(line.IsRendering()) << overlay.name;
        EXPECT_EQ(tri.draws.size(), overlay.fills ? 1u : 0u) << overlay.name;
        EXPECT_FALSE(line.draws.empty()) << overlay.name;

        // A line batch someone left open is reported and nothing is added to it.
        line.draws.clear();
        line.StartRendering(camera);
        // A second capture, begun after the first has been checked, so that it holds the refusal
        // alone.
        OutputCapture refused;
        overlay.draw();
        // Closed before the checks: lines added to the open batch would reach the recorded draws
        // by now, so an empty list shows that the overlay added none.
        line.StopRendering();
        // Compares the whole list, so an overlay that reports the open batch twice fails as well.
        EXPECT_EQ(refused.Asserts(), std::vector<std::string>{"!isRendering"}) << overlay.name;
        EXPECT_TRUE(line.draws.empty()) << overlay.name;
    }
}

TEST_F(NavMeshDebugDrawingTest, TheBlockedTileHalvesAreFilledRedAtTheTerrainHeight)
{
    NavMeshCustomBlockedGrid blockedGrid;
    blockedGrid.SetTileCounts(Size(4, 4));
    blockedGrid.Tile(1, 2).tileTriangleStates[0].blocked = true;
    blockedGrid.Tile(3, 0).tileTriangleStates[1].blocked = true;
    NavMeshDebugDrawing::RenderCustomBlockerGrid(world.GetTerrainSurface(), blockedGrid, camera);
    ASSERT_EQ(tri.draws.size(), 1u);
    const std::vector<Prim3DTriVertex>& v = tri.draws[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    // Half 1 of tile (3, 0) has the corners (3, 1), (4, 1) and (4, 0); half 0 of tile (1, 2) has
    // (1, 2), (1, 3) and (2, 2). Tile (3, 0) comes first although it was blocked second, because
    // the drawing goes by rows of z.
    const struct
    {
        float x, z;
    } corners[] = {{3, 1}, {4, 1}, {4, 0}, {1, 2}, {1, 3}, {2, 2}};
    for (size_t i = 0; i < v.size(); ++i)
    {
        EXPECT_EQ(v[i].x, corners[i].x) << i;
        EXPECT_EQ(v[i].z, corners[i].z) << i;
        // The corners are whole grid points, so the height is read from the grid without
        // interpolation.
        EXPECT_FLOAT_EQ(v[i].y,
                        world.GetTerrainSurface().GetGridHeight(Point(int32_t(corners[i].x), int32_t(corners[i].z))));
        EXPECT_EQ(v[i].diffuse, Argb(ColorId::Red, 0.25f));
    }
    // Three edges for each of the two blocked halves. The other 30 halves of the 4 x 4 grid add no
    // lines.
    EXPECT_EQ(AllLines().size(), 6u);
}

TEST_F(NavMeshDebugDrawingTest, TheReferenceGridsStopJustInsideTheFarCorner)
{
    NavMeshDebugDrawing::RenderReferenceGrids(world.GetTerrainSurface(), camera);
    // The fine grid, then the coarse one, each flushed apart.
    ASSERT_EQ(line.draws.size(), 2u);
    const Size tiles = world.GetTerrainSurface().GetTileCounts();
    // The outermost lines are expected 0.01 short of the edge: a map 24 tiles wide ends its grids
    // at 23.99.
    const float farX = float(tiles.width) - 0.01f;
    const float farZ = float(tiles.height) - 0.01f;
    // The coarse squares are 5 tiles wide and their count is rounded up: 24 tiles give (24 + 4) /
    // 5 = 5 squares a side, the last one cut short at the far edge. That makes 25 squares, against
    // 576 in the fine grid.
    const struct
    {
        size_t flush;
        size_t squares;
        uint32_t color;
    } grids[] = {{0, size_t(tiles.width * tiles.height), Argb(ColorId::White, 0.5f)},
                 {1, size_t(((tiles.width + 4) / 5) * ((tiles.height + 4) / 5)), Argb(ColorId::Red, 1.0f)}};
    for (const auto& grid : grids)
    {
        const std::vector<Prim3DLine::Line>& lines = line.draws[grid.flush];
        // Four lines per square, so a side shared by two neighbours is drawn twice.
        ASSERT_EQ(lines.size(), grid.squares * 4) << grid.flush;
        EXPECT_EQ(Color::ToArgb32(lines.front().startColor), grid.color);
        float maxX = 0.0f, maxZ = 0.0f;
        // Looks at start points alone, so some line has to start on each far edge.
        for (const Prim3DLine::Line& l : lines)
            maxX = std::fmax(maxX, l.start.x), maxZ = std::fmax(maxZ, l.start.z);
        EXPECT_FLOAT_EQ(maxX, farX) << grid.flush;
        EXPECT_FLOAT_EQ(maxZ, farZ) << grid.flush;
    }
}

TEST_F(NavMeshDebugDrawingTest, IdTextsSitOnBoxesSizedForTheirSampleAndAreSkippedOffTheViewOrWithoutTheFont)
{
    const TerrainPropSurface& ground = world.GetTerrainPropSurfaceForPhysics();
    // Without the debug font, the fills and lines only.
    NavMeshDebugDrawing::RenderDebug(mesh, ground, camera, true, true);
    EXPECT_TRUE(prim2D.batches.empty());
    EXPECT_EQ(tri.draws.size(), 1u);

    UseDebugFont();
    Font& font = *fonts.DebugFont();
    // Measured at scale 1 and rounded up to whole pixels, as the box is: a width of 70.2 would
    // give 71.
    const int32_t sampleWidth = int32_t(std::ceil(font.MeasureTextWidth(NavMeshDebugDrawing::kTriangleIdSample, 1.0f)));
    ASSERT_GT(sampleWidth, 0);
    // The eye is at (12, 40, 12) looking down. The second place is 188 units to the side. The
    // third is 40 above the eye on the view's axis, so it would land mid-screen if its depth were
    // ignored.
    const struct
    {
        const char* name;
        Vector3 at;
        bool isDrawn;
    } places[] = {{"middle", Vector3(12.0f, 0.0f, 12.0f), true},
                  {"off the view's side", Vector3(200.0f, 0.0f, 12.0f), false},
                  {"behind the eye", Vector3(12.0f, 80.0f, 12.0f), false}};
    for (const auto& place : places)
    {
        // The two lists run in parallel, one shader per batch, so they are cleared together.
        prim2D.batches.clear();
        prim2D.batchShaders.clear();
        EXPECT_EQ(NavMeshDebugDrawing::RenderLabel(font, camera, place.at, "1: 2: 0.00 0",
                                                   NavMeshDebugDrawing::kTriangleIdSample),
                  place.isDrawn)
            << place.name;
        if (!place.isDrawn)
        {
            EXPECT_TRUE(prim2D.batches.empty()) << place.name;
            continue;
        }
        // The black box, then the text.
        ASSERT_GE(prim2D.batches.size(), 2u);
        ASSERT_EQ(prim2D.batchShaders[0], ShaderId::Prim2DBrushStateNormal);
        ASSERT_EQ(prim2D.batches[0].size(), 1u);
        const Prim2DFillArea& box = prim2D.batches[0][0];
        // Opaque black, alpha included.
        EXPECT_EQ(Color::ToArgb32(box.color), 0xFF000000u);
        // Sized for the sample, not for the shorter text.
        EXPECT_EQ(box.corners[1].x - box.corners[0].x, sampleWidth);
        EXPECT_EQ(box.corners[2].y - box.corners[1].y, int32_t(std::ceil(font.GetLineHeight(1.0f))));
        // The number of text batches is left open; what counts is that whatever follows the box
        // uses the font's shader.
        for (size_t i = 1; i < prim2D.batchShaders.size(); ++i)
            EXPECT_EQ(prim2D.batchShaders[i], ShaderId::Font) << i;
    }

    // Over the whole mesh, a box and a text per triangle and per vertex in view.
    prim2D.batches.clear();
    prim2D.batchShaders.clear();
    OutputCapture capture;
    NavMeshDebugDrawing::RenderDebug(mesh, ground, camera, true, true);
    EXPECT_TRUE(capture.IsClean()) << ::testing::PrintToString(capture.Asserts());
    size_t boxes = 0;
    // Each label opens with one box in the brush shader, so counting those batches counts the
    // labels.
    for (ShaderId shader : prim2D.batchShaders)
        boxes += shader == ShaderId::Prim2DBrushStateNormal ? 1 : 0;
    // Holds because the fixture's camera sees the whole map. With a closer view, labels outside it
    // would be skipped and the count would fall short.
    EXPECT_EQ(boxes, size_t(mesh.Triangles().Count() + mesh.Vertices().Count()));
}

namespace
{
// The same mesh drawn by the OpenGL device through the shipped effects into the 64 x 48 back
// buffer, each overlay alone, against kept pictures.
class NavMeshDebugFrameTest : public NavMeshDebugDrawingTest
{
protected:
    // The base constructor has already installed the recorders; this one puts the OpenGL line and
    // triangle drawers in place of two of them. Without a device it stops early, and the test then
    // fails on gl.IsCreated().
    NavMeshDebugFrameTest()
    {
        if (!gl.IsCreated())
            return;
        // The effects have to be written before the shaders are created from them below.
        for (ShaderId id : {ShaderId::Prim3DTri, ShaderId::Prim3DLine})
            EXPECT_TRUE(gl.WriteShippedEffect(id)) << ToString(id);
        gl.SetupWith(ShaderId::Prim3DTri);
        gl.system->CreateShaderById(ShaderId::Prim3DLine);
        glTri = std::make_unique<GlPrim3DTri>(gl.scoped.GetGl());
        glLine = std::make_unique<GlPrim3DLine>(gl.scoped.GetGl());
        glTri->Setup();
        glLine->Setup();
        g_prim3DTri = glTri.get();
        g_prim3DLine = glLine.get();
        previousShaders = std::exchange(g_shaderSystem, gl.system.get());
        // The viewport takes the back buffer's size, so the camera's proportions match the kept
        // pictures.
        const Size size = gl.scoped.GetGl().GetBackBufferSize();
        camera.viewport = Viewport(uint32_t(size.width), uint32_t(size.height), 0.0f, 1.0f);
        camera.basis = Basis(Vector3(12.0f, 30.0f, 12.0f), Vector3(12.0f, 0.0f, 12.0f), Vector3(0.0f, 0.0f, 1.0f));
        camera.UpdateTransforms();
    }

    // A null glTri means that the constructor returned early and swapped nothing. Otherwise the
    // globals go back to the base's recorders, and the base destructor, which runs next, restores
    // what was there before those.
    ~NavMeshDebugFrameTest() override
    {
        if (glTri == nullptr)
            return;
        g_shaderSystem = previousShaders;
        g_prim3DTri = &tri;
        g_prim3DLine = &line;
        glLine->Teardown();
        glTri->Teardown();
    }

    void ExpectKeptPicture(const std::function<void()>& draw, const std::string& name)
    {
        gl.BeginFrame();
        // Hands the camera to the shaders within the new frame, before the overlay draws.
        camera.ApplyShaderParams();
        draw();
        const RenderedImage drawn = gl.ReadBack();
        const std::string path = std::string(TestPaths::SourceDir()) + "/Tests/Game/AI/NavMesh/Fixtures/" + name;
        const std::string differences = drawn.Differences(RenderedImage::LoadBmp(path));
        // A mismatch saves the drawn picture for comparison by eye. The failure is not fatal, so
        // the remaining overlays are still compared.
        if (!differences.empty())
            ADD_FAILURE() << name << ": " << differences << "; drawn: " << drawn.SaveToTemp(name);
    }

    // Declared before the two drawers, so the device outlives them.
    ScopedGlShaders gl;
    std::unique_ptr<GlPrim3DTri> glTri;
    std::unique_ptr<GlPrim3DLine> glLine;
    ShaderSystem* previousShaders = nullptr;
};
} // namespace

TEST_F(NavMeshDebugFrameTest, EachOverlayAloneMatchesItsKeptPicture)
{
    ASSERT_TRUE(gl.IsCreated());
    const TerrainSurface& terrain = world.GetTerrainSurface();
    const TerrainPropSurface& ground = world.GetTerrainPropSurfaceForPhysics();
    NavMeshCustomBlockedGrid blockedGrid;
    blockedGrid.SetTileCounts(Size(24, 24));
    // Blocks one half of each of 16 diagonal tiles, in turn: half 0 of tile (4, 4), half 1 of (5,
    // 5), up to half 1 of (19, 19). The picture thus shows both halves.
    for (int32_t i = 4; i < 20; ++i)
        blockedGrid.Tile(i, i).tileTriangleStates[i % 2].blocked = true;
    const struct
    {
        const char* picture;
        std::function<void()> draw;
    } overlays[] = {
        {"NavMeshTriangles.bmp", [&] { NavMeshDebugDrawing::RenderDebug(mesh, ground, camera, false, false); }},
        {"NavMeshBlockerGrid.bmp", [&] { NavMeshDebugDrawing::RenderCustomBlockerGrid(terrain, blockedGrid, camera); }},
        {"NavMeshReferenceGrids.bmp", [&] { NavMeshDebugDrawing::RenderReferenceGrids(terrain, camera); }},
        {"NavMeshPatchGrid.bmp", [&] { NavMeshDebugDrawing::RenderPatchGrid(mesh, ground, camera); }},
    };
    for (const auto& overlay : overlays)
        ExpectKeptPicture(overlay.draw, overlay.picture);
    EXPECT_TRUE(gl.capture.Asserts().empty()) << ::testing::PrintToString(gl.capture.Asserts());
}

// The main view's debug drawings: with every switch off nothing is drawn and no batch starts; a
// switch on draws (so the first case can fail); a client whose host is elsewhere (no host world)
// draws its own detection grid without an assertion; each unit patch grid draws its cells' outlines
// in its own colour.
#include "Game/Render/MainViewDebugRendering.h"

#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Color.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/RenderDebugSettings.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidance.h"
#include "Game/Entity/Unit/UnitPatchGrid.h"
#include "Game/Render/MainView.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim3D.h"
#include "Support/RecordingShaderSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class MainViewDebugRenderingTest : public ClientAbilityUnitWorld
{
protected:
    MainViewDebugRenderingTest()
        : previousDebug(g_debug)
        , previousTri(g_prim3DTri)
        , previousMesh(g_prim3DMesh)
        , previousLine(g_prim3DLine)
    {
        g_debug = &debug;
        g_prim3DTri = &tri;
        g_prim3DMesh = &mesh;
        g_prim3DLine = &line;
    }
    ~MainViewDebugRenderingTest() override
    {
        fake.GetSelection().SetSelectedUnit(nullptr);
        g_prim3DLine = previousLine;
        g_prim3DMesh = previousMesh;
        g_prim3DTri = previousTri;
        g_debug = previousDebug;
    }

    RenderDebugSettings& Settings() { return debug.GetRenderDebugSettings(); }
    // How many times any shader was started: every batch starts its shader.
    int32_t ShaderStarts()
    {
        int32_t starts = 0;
        for (int32_t i = 0; i < kShaderIdCount; ++i)
        {
            if (auto* shader = static_cast<RecordingShader*>(shaders.GetShader(static_cast<ShaderId>(i))))
                starts += shader->startCount;
        }
        return starts;
    }

    Debug debug;
    Debug* previousDebug;
    Prim3DTri* previousTri;
    Prim3DMesh* previousMesh;
    Prim3DLine* previousLine;
    RecordingShaderSystem shaders;
    RecordingPrim3DTri tri;
    RecordingPrim3DLine line;
    RecordingPrim3DMesh mesh{*static_cast<RecordingShader*>(shaders.GetShader(ShaderId::Prim3DMesh))};
    MainView view{fake};
    MainViewDebugRendering rendering{view};
    Camera camera = MakePrim3DCamera();
};

TEST_F(MainViewDebugRenderingTest, WithEverySwitchOffNothingIsDrawnAndNoBatchStarts)
{
    Entity* unit = CreateUnit(client, "Test_TwoSets", 0, 0);
    fake.GetSelection().SetSelectedUnit(unit);
    OutputCapture capture;
    rendering.Render(camera);
    EXPECT_EQ(ShaderStarts(), 0);
    EXPECT_TRUE(tri.draws.empty());
    EXPECT_TRUE(mesh.draws.empty());
    EXPECT_TRUE(line.draws.empty());
    EXPECT_TRUE(capture.IsClean()) << ::testing::PrintToString(capture.Asserts());

    // The same frame with one selected-unit drawing on draws it, in a batch of its own.
    Settings().showSelectedEntityRenderBoundingSphere.SetValue(true);
    rendering.Render(camera);
    EXPECT_EQ(mesh.draws.size(), 1u);
    EXPECT_GT(ShaderStarts(), 0);
}

TEST_F(MainViewDebugRenderingTest, AClientWithoutAHostWorldDrawsItsOwnDetectionGridWithoutAnAssertion)
{
    // The fake client runs no host: like a client joined to a host elsewhere.
    Settings().showDetectGridBlockingState.SetValue(true);
    Settings().showDetectGridIsDetected.SetValue(true);
    Settings().showDetectGridGroundMaterialType.SetValue(true);
    Settings().showDetectGridVisionCache.SetValue(true);
    fake.activeTeamIndex = 0;
    OutputCapture capture;
    rendering.Render(camera);
    EXPECT_TRUE(capture.Asserts().empty()) << ::testing::PrintToString(capture.Asserts());
    EXPECT_FALSE(tri.draws.empty()) << "the map's blocked border at least";
}

TEST_F(MainViewDebugRenderingTest, EachUnitPatchGridDrawsEveryCellsOutlineInItsOwnColour)
{
    const struct
    {
        bool showsPhysics;
        const UnitPatchGrid& grid;
        ColorId color;
    } cases[] = {{true, client.UnitPatchGridForPhysics(), ColorId::Yellow},
                 {false, client.UnitPatchGridForAi(), ColorId::SkyBlue}};
    for (const auto& c : cases)
    {
        Settings().showUnitPatchGridForPhysics.SetValue(c.showsPhysics);
        Settings().showUnitPatchGridForAi.SetValue(!c.showsPhysics);
        line.draws.clear();
        OutputCapture capture;
        rendering.Render(camera);
        std::vector<Prim3DLine::Line> drawn;
        for (const std::vector<Prim3DLine::Line>& flush : line.draws)
            drawn.insert(drawn.end(), flush.begin(), flush.end());
        const Size cells = c.grid.GetSize();
        ASSERT_GT(cells.width * cells.height, 0);
        ASSERT_EQ(drawn.size(), size_t(cells.width) * size_t(cells.height) * 4) << ToString(c.color);
        const uint32_t expected = Color::ToArgb32(Color::FromColorId(c.color));
        EXPECT_EQ(Color::ToArgb32(drawn.front().startColor), expected);
        EXPECT_EQ(Color::ToArgb32(drawn.back().endColor), expected);
        // The far corner of the last cell lies on the grid's far edge.
        EXPECT_FLOAT_EQ(drawn.back().start.z, float(cells.height) * c.grid.CellSize());
        EXPECT_TRUE(capture.Asserts().empty()) << ::testing::PrintToString(capture.Asserts());
    }
}
} // namespace

// The move's pieces follow the selected unit under its switch; collision avoidance is told the switch
// and the unit the client selected at every frame.
TEST_F(MainViewDebugRenderingTest, TheSelectedUnitsMoveIsDrawnUnderItsSwitchAndAvoidanceWatchesThatUnit)
{
    Entity* unit = CreateUnit(client, "Test_TwoSets", 0, 0);
    fake.GetSelection().SetSelectedUnit(unit);
    Settings().showMovePhysicsCurrentPosition.SetValue(true);
    Settings().showCollisionAvoidance.SetValue(true);
    OutputCapture capture;
    rendering.Render(camera);
    // A piece on alone draws nothing: the move physics switch chooses the units.
    EXPECT_TRUE(line.draws.empty());
    EXPECT_TRUE(g_showCollisionAvoidance);
    EXPECT_EQ(g_collisionAvoidanceSelectedUnit, unit);

    Settings().showSelectedEntityMovePhysics.SetValue(true);
    rendering.Render(camera);
    ASSERT_EQ(line.draws.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(line.draws[0].size()), Prim3DLine::kCircleSegmentCount);

    Settings().showCollisionAvoidance.SetValue(false);
    fake.GetSelection().SetSelectedUnit(nullptr);
    rendering.Render(camera);
    EXPECT_FALSE(g_showCollisionAvoidance);
    EXPECT_EQ(g_collisionAvoidanceSelectedUnit, nullptr);
    EXPECT_TRUE(capture.IsClean()) << ::testing::PrintToString(capture.Asserts());
}

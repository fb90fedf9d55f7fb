// The main view's debug drawings: with every switch off nothing is drawn and no batch starts; a
// switch on draws (so the first case can fail); a client whose host is elsewhere (no host world)
// draws its own detection grid without an assertion.
#include "Game/Render/MainViewDebugRendering.h"

#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Shader/ShaderId.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "Game/Debug/Debug.h"
#include "Game/Debug/RenderDebugSettings.h"
#include "Game/Render/MainView.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim3D.h"
#include "Support/RecordingShaderSystem.h"

#include <gtest/gtest.h>

namespace
{
class MainViewDebugRenderingTest : public ClientAbilityUnitWorld
{
protected:
    MainViewDebugRenderingTest()
        : previousDebug(g_debug)
        , previousTri(g_prim3DTri)
        , previousMesh(g_prim3DMesh)
    {
        g_debug = &debug;
        g_prim3DTri = &tri;
        g_prim3DMesh = &mesh;
    }
    ~MainViewDebugRenderingTest() override
    {
        fake.GetSelection().SetSelectedUnit(nullptr);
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
    RecordingShaderSystem shaders;
    RecordingPrim3DTri tri;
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
} // namespace

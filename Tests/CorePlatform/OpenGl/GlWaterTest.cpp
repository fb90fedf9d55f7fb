/*
 * Checks how water is drawn: the order of the scene passes, the mirrored camera for the
 * reflection, the clip and water heights passed to shaders, and the choice and building of the
 * water effects. A recording scene renderer stands in for the real scene and notes each pass with
 * its technique, camera and parameters. The fixture writes the effects, creates the shaders from
 * them and makes their system the global one before the water creates its device objects. A second
 * shader, unrelated to water, turns the heights it received into a colour that can be read back.
 */
#include "CorePlatform/OpenGl/GlWater.h"

#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/Water/WaterDef.h"
#include "Support/RecordingSceneRenderer.h"
#include "Support/ScopedGlShaders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A shader other than the water's, showing the two heights it was given (in tenths) as red and green.
constexpr ShaderId kHeightsShader = ShaderId::Skybox;
// A height of 2.5 becomes 0.25, which is stored in 8 bits as 64, or 0x40, in red and green alike.
const std::string kHeightsEffect =
    GlShaderTexts::Technique("Render", GlShaderTexts::kFullViewportVertex,
                             GlShaderTexts::Fragment("uniform float ClipHeight;\nuniform float WaterHeight;\n",
                                                     "vec4(ClipHeight / 10.0, WaterHeight / 10.0, 0.0, 1.0)"));

// Notes whether the water shader is started while the water surfaces are drawn.
class WaterSceneRenderer : public RecordingSceneRenderer
{
public:
    explicit WaterSceneRenderer(Shader& waterShader_)
        : waterShader(waterShader_)
    {
    }
    void RenderWater(const MeshRenderParams& params) override
    {
        // The shader's state is sampled inside the call, because by the time RenderSceneWithWater
        // returns the shader has been stopped again.
        RecordingSceneRenderer::RenderWater(params);
        wasWaterShaderStarted = waterShader.IsStarted();
    }

    Shader& waterShader;
    bool wasWaterShaderStarted = false;
};

class GlWaterTest : public testing::Test
{
protected:
    GlWaterTest()
        : previousShaders(g_shaderSystem)
    {
    }
    // Runs before the members are destroyed: the water gives up its objects while the device
    // exists, and the global stops pointing at a shader system about to go away.
    ~GlWaterTest() override
    {
        water.ReleaseDeviceObjects();
        g_shaderSystem = previousShaders;
    }

    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        // Effect files have to be on disk before the shaders that are built from them are created.
        ASSERT_TRUE(shaders.WriteShippedEffect(ShaderId::WaterUltra));
        shaders.WriteEffect(kHeightsShader, kHeightsEffect);
        waterShader = &shaders.SetupWith(ShaderId::WaterUltra);
        shaders.system->CreateShaderById(kHeightsShader);
        g_shaderSystem = shaders.system.get();
        // The targets take the size of the back buffer, 64 by 48 here, which the first test
        // checks.
        water.CreateDeviceObjects(shaders.scoped.GetGl().GetBackBufferSize());
    }

    ScopedGlShaders shaders;
    // Points at a shader that belongs to the fixture's shader system, so it is not deleted here.
    GlShader* waterShader = nullptr;
    GlWater water{shaders.scoped.GetGl()};

private:
    ShaderSystem* previousShaders;
};
}

TEST_F(GlWaterTest, TheFivePassesRunInOrderWithTheMirroredCameraAndTheWaterHeightOnEveryShader)
{
    ASSERT_TRUE(water.HasTargets());
    EXPECT_EQ(water.GetPositionTarget().GetSize(), Size(64, 48));
    EXPECT_EQ(water.GetReflectionTarget().GetSize(), Size(64, 48));
    WaterDef def;
    // Only the address matters: the test checks that the same pointer reaches the passes, so an
    // int will do.
    int placement = 0;
    MeshRenderParams params;
    params.hasWater = true;
    params.referencePlacement = &placement;
    params.clipHeight = 2.5f;
    params.waterDef = &def;
    Camera camera;
    // The camera stands at height 6, above the water at 2.5, and looks down at a point on the
    // ground.
    camera.basis = Basis(Vector3(1.0f, 6.0f, -3.0f), Vector3(1.0f, 0.0f, 5.0f), Vector3(0.0f, 1.0f, 0.0f));
    camera.viewport = Viewport(64, 48, 0.0f, 1.0f);
    WaterSceneRenderer renderer(*waterShader);
    const RenderedImage drawn = shaders.scoped.DrawFrame([&] {
        // Quality 4 selects WaterUltra, the effect prepared in SetUp.
        water.RenderSceneWithWater(params, camera, renderer, 4);
        // Drawn after the water and in the same frame, so its colour shows the heights still set
        // on a shader that took no part in the passes.
        shaders.DrawTriangle(shaders.Get(kHeightsShader));
    });

    EXPECT_EQ(renderer.CallNames(),
              (std::vector<std::string>{"RenderDepthPosition", "RenderReflection", "RenderScenePreWater", "RenderWater",
                                        "RenderScenePostWater"}));
    // A fatal check, since the lines below index the calls up to 4.
    ASSERT_EQ(renderer.calls.size(), 5u);
    EXPECT_EQ(renderer.calls[1].technique, ShaderTechnique::RenderAboveClipHeight);
    EXPECT_EQ(renderer.calls[2].technique, ShaderTechnique::RenderBelowClipHeight);
    EXPECT_EQ(renderer.calls[4].technique, ShaderTechnique::Render);
    // Mirrored at y = 2.5: (x, 2h - y, z).
    EXPECT_FLOAT_EQ(renderer.calls[1].cameraPosition.x, 1.0f);
    // 2 * 2.5 - 6 = -1, as far below the water as the camera is above it.
    EXPECT_FLOAT_EQ(renderer.calls[1].cameraPosition.y, -1.0f);
    EXPECT_FLOAT_EQ(renderer.calls[1].cameraPosition.z, -3.0f);
    // The reflection, the scene before the water and the water itself must carry the placement and
    // the definition; the first and last passes are not checked for them.
    for (int i : {1, 2, 3})
    {
        EXPECT_EQ(renderer.calls[size_t(i)].water.referencePlacement, &placement) << renderer.calls[size_t(i)].name;
        EXPECT_EQ(renderer.calls[size_t(i)].water.waterDef, &def) << renderer.calls[size_t(i)].name;
    }
    EXPECT_TRUE(renderer.wasWaterShaderStarted);
    EXPECT_FALSE(waterShader->IsStarted());
    // Both heights stay set on the other shaders after the pass: 0.25 of full red and green.
    EXPECT_EQ(drawn.RgbAt(10, 10), 0x404000u);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlWaterTest, TheMirroredCameraLooksAsFarBelowThePlaneAsTheCameraLooksAbove)
{
    Camera camera;
    camera.basis = Basis(Vector3(4.0f, 10.0f, 2.0f), Vector3(4.0f, 0.0f, 12.0f), Vector3(0.0f, 1.0f, 0.0f));
    Camera mirrored;
    GlWater::MirrorCamera(camera, 1.0f, mirrored);
    EXPECT_FLOAT_EQ(mirrored.basis.position.x, 4.0f);
    // With the plane at height 1 this is 2 * 1 - 10 = -8.
    EXPECT_FLOAT_EQ(mirrored.basis.position.y, -8.0f);
    EXPECT_FLOAT_EQ(mirrored.basis.position.z, 2.0f);
    // Row 2 of the rotation is the viewing direction, here about (0, -0.707, 0.707). Mirroring
    // flips only its y, so the reflected camera looks up at the same slope.
    const Vector3 forward = camera.basis.rotation.GetRow(2);
    const Vector3 mirroredForward = mirrored.basis.rotation.GetRow(2);
    EXPECT_NEAR(mirroredForward.x, forward.x, 1e-6f);
    EXPECT_NEAR(mirroredForward.y, -forward.y, 1e-6f);
    EXPECT_NEAR(mirroredForward.z, forward.z, 1e-6f);
    // The position and rotation have changed, so transforms worked out earlier may not be reused
    // and must be computed again.
    EXPECT_FALSE(mirrored.transformsValid);
}

TEST_F(GlWaterTest, WaterQualityPicksTheShaderAndZeroHasNone)
{
    // Values outside 1 to 4 give Invalid; 0 and 5 test both sides of the range.
    const struct
    {
        int32_t quality;
        ShaderId shader;
    } cases[] = {{0, ShaderId::Invalid},   {1, ShaderId::WaterLow},   {2, ShaderId::WaterMedium},
                 {3, ShaderId::WaterHigh}, {4, ShaderId::WaterUltra}, {5, ShaderId::Invalid}};
    for (const auto& c : cases)
        EXPECT_EQ(GlWater::GetWaterShaderId(c.quality), c.shader) << c.quality;
}

TEST_F(GlWaterTest, EveryShippedWaterEffectBuilds)
{
    // WaterUltra is not in the list because SetUp has already built it; its program is checked
    // after the loop.
    for (ShaderId id : {ShaderId::WaterLow, ShaderId::WaterMedium, ShaderId::WaterHigh})
    {
        ASSERT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
        shaders.system->CreateShaderById(id);
        ASSERT_NE(shaders.system->GetShader(id), nullptr);
        // GL never uses 0 as the name of a program, so any other value means one was created.
        EXPECT_NE(shaders.Get(id).GetProgram(ShaderTechnique::Render), 0u) << ToString(id);
    }
    EXPECT_NE(waterShader->GetProgram(ShaderTechnique::Render), 0u);
    EXPECT_TRUE(shaders.capture.IsClean());
}

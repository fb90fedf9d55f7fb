/*
 * Renders a small scene through GlShadows and checks the pixels, the texture transforms, the
 * response to changed settings and the allocations. The fixture writes its own effect, points
 * g_shaderSystem at a test shader system and sets up a 256 texel shadow map. UpdateShadowMap calls
 * back into a ShadowRenderer, first for the caster and then for the receiver, and a plain pass
 * afterwards draws the ground with the resulting receive texture. One shader serves the three
 * passes, told apart by technique. Settings are loaded before Setup and unloaded after Teardown.
 */
#include "CorePlatform/OpenGl/GlShadows.h"

#include "Core/Math/Basis.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/ShadowRenderer.h"
#include "Support/CameraAbove.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ShadowBlockerQuad.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The block pass writes the quad's depth as the light sees it, the receive pass 1 where it is lit
// and 0 where a caster is nearer the light, and the plain pass shows the ground grey, darker where
// the receive texture says shadow.
const std::string kShadowSceneEffect =
    ShadowBlockerQuad::kBlockTechnique +
    GlShaderTexts::Technique("RenderShadowReceive", ShadowBlockerQuad::kVertex,
                             "#version 330 core\n"
                             "uniform mat4 ShadowTextureTransform;\n"
                             "uniform sampler2D ShadowBlockTexture;\n"
                             "in vec4 worldPosition;\n"
                             "out vec4 outColor;\n"
                             "void main()\n"
                             "{\n"
                             "    vec4 p = ShadowTextureTransform * worldPosition;\n"
                             "    // The transform counts texture rows from the top; OpenGL's run from the bottom.\n"
                             "    float caster = texture(ShadowBlockTexture, vec2(p.x, 1.0 - p.y) / p.w).r;\n"
                             "    outColor = vec4(vec3(p.z / p.w > caster ? 0.0 : 1.0), 1.0);\n"
                             "}\n",
                             ShadowBlockerQuad::kStates) +
    GlShaderTexts::Technique("Render", ShadowBlockerQuad::kVertex,
                             GlShaderTexts::Fragment("uniform sampler2D ShadowReceiveTexture;\n",
                                                     "vec4(vec3(0.25 + 0.5 * texture(ShadowReceiveTexture, "
                                                     "gl_FragCoord.xy / vec2(textureSize(ShadowReceiveTexture, "
                                                     "0))).r), 1.0)"),
                             ShadowBlockerQuad::kStates);
// Any shader but the terrain's takes the mesh transform.
constexpr ShaderId kSceneShader = ShaderId::Skybox;

// Draws one caster, a quad one unit above the ground over x -3 to -1 and z 0.5 to 2.5, and the
// ground under the whole view as receiver.
class BlockerOverGround : public ShadowRenderer
{
public:
    explicit BlockerOverGround(Shader& shader_)
        : shader(shader_)
    {
    }

    void RenderShadowBlockers(Camera& shadowCamera) override
    {
        if (isRecording)
            calls.push_back("RenderShadowBlockers");
        // Placement takes the low x, the height, the low z, the width and the depth: -3 + 2 gives
        // the right edge -1, and 0.5 + 2 the far edge 2.5.
        Draw(shadowCamera, ShaderTechnique::RenderShadowBlock,
             ShadowBlockerQuad::Placement(-3.0f, 1.0f, 0.5f, 2.0f, 2.0f));
    }
    void RenderShadowReceivers(const Camera& viewCamera) override
    {
        if (isRecording)
            calls.push_back("RenderShadowReceivers");
        // Draw takes a camera that is not const, so the view camera is copied first.
        Camera camera = viewCamera;
        Draw(camera, ShaderTechnique::RenderShadowReceive, Ground());
    }

    void Draw(Camera& camera, ShaderTechnique technique, const Matrix44& placement)
    {
        ShadowBlockerQuad::Draw(shader, camera, technique, placement);
    }
    // Reaches from x -5 to 5 and z -4 to 4, past the 8 by 6 units in view, so the ground fills the
    // picture.
    static Matrix44 Ground() { return ShadowBlockerQuad::Placement(-5.0f, 0.0f, -4.0f, 10.0f, 8.0f); }

    Shader& shader;
    std::vector<std::string> calls;
    // Names allocate: off where allocations are counted.
    bool isRecording = true;
};

// Straight down on the origin.
Camera GroundFromAbove()
{
    return CameraAbove(Vector3(0.0f, 0.0f, 0.0f));
}

// The light looks along -y, so its up vector must lie off that axis. The world's own up, (0, 1,
// 0), would be parallel to it and leave the basis undefined.
const Vector3 kLightUp(0.0f, 0.0f, 1.0f);
const Vector3 kLightStraightDown(0.0f, -1.0f, 0.0f);

// Declaration order matters here: settings and shaders are built before shadows and outlive it.
class GlShadowsTest : public testing::Test
{
protected:
    GlShadowsTest()
        : previousShaders(g_shaderSystem)
    {
    }

    ~GlShadowsTest() override
    {
        // Still null when the first assertion in SetUp failed, because googletest destroys the
        // fixture even then.
        if (shadows != nullptr)
        {
            shadows->Teardown();
            shadows->UnloadSettings();
        }
        shadows.reset();
        // Restored in the destructor body, while shaders, which owns the system the global points
        // at, is still alive.
        g_shaderSystem = previousShaders;
    }

    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        shaders.WriteEffect(kSceneShader, kShadowSceneEffect);
        // The effect has to be on disk before the shader is set up from it.
        shader = &shaders.SetupWith(kSceneShader);
        g_shaderSystem = shaders.system.get();
        shadows = std::make_unique<GlShadows>(shaders.scoped.GetGl());
        shadows->LoadSettings();
        // A small map keeps the test quick; the fit does not depend on it.
        shadows->shadowTextureSize.SetValue(256);
        // Setup makes the textures from the size just set, so no change notice is needed. Once
        // Setup has run, a new value takes effect through NotifyChanged, as in ChangeTextureSize.
        shadows->Setup();
    }

    void ChangeTextureSize(int32_t size)
    {
        shadows->shadowTextureSize.SetValue(size);
        shadows->shadowTextureSize.NotifyChanged(true);
    }

    // Runs the shadow passes and the visible pass in one frame. The visible pass draws the ground
    // but not the caster, so a dark pixel can come from the receive texture alone: 0.25 + 0.5 * 0
    // gives grey 0x40 in shadow, 0.25 + 0.5 * 1 gives 0xBF in light.
    RenderedImage DrawShadowedGround(BlockerOverGround& renderer)
    {
        Camera camera = GroundFromAbove();
        return shaders.scoped.DrawFrame([&] {
            shadows->UpdateShadowMap(camera, 1.0f, kLightUp, kLightStraightDown, renderer);
            renderer.Draw(camera, ShaderTechnique::Render, BlockerOverGround::Ground());
        });
    }

    ScopedSettingSystem settings;
    ScopedGlShaders shaders;
    GlShader* shader = nullptr;
    std::unique_ptr<GlShadows> shadows;

private:
    ShaderSystem* previousShaders;
};
}

TEST_F(GlShadowsTest, TheBlockerDarkensTheGroundUnderItAndNotItsMirrorImage)
{
    ASSERT_TRUE(shadows->HasShadowTextures());
    EXPECT_EQ(shadows->GetBlockTarget().GetSize(), Size(256, 256));
    // This target has the size of the back buffer, not of the map, because the plain pass looks it
    // up by screen position.
    EXPECT_EQ(shadows->GetReceiveTarget().GetSize(), Size(64, 48));
    BlockerOverGround renderer(*shader);
    const RenderedImage drawn = DrawShadowedGround(renderer);
    // Comparing the whole list pins the order and that each pass runs once.
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"RenderShadowBlockers", "RenderShadowReceivers"}));
    // The blocker covers pixels 8 to 23 across and 4 to 19 down.
    EXPECT_EQ(drawn.RgbAt(16, 12), 0x404040u);
    // Row 36 is as far from the bottom as row 12 is from the top, and column 48 mirrors column 16,
    // so a flip of either axis would bring the shadow to one of these pixels.
    EXPECT_EQ(drawn.RgbAt(16, 36), 0xBFBFBFu) << "the shadow stands upside down";
    EXPECT_EQ(drawn.RgbAt(48, 12), 0xBFBFBFu) << "the shadow stands mirrored";
    const RenderedImage reference = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) +
                                                           "/Tests/CorePlatform/OpenGl/Fixtures/ShadowOfBlocker.bmp");
    EXPECT_EQ(drawn.Differences(reference), "");
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlShadowsTest, TheTextureTransformTakesTheShadowCamerasCentreToTheMiddleOfTheTexelGrid)
{
    BlockerOverGround renderer(*shader);
    // The image is dropped: the frame is drawn for the shadow camera and the transforms that the
    // update leaves behind.
    DrawShadowedGround(renderer);
    Camera shadowCamera;
    shadows->GetShadowCamera(shadowCamera);
    EXPECT_EQ(shadowCamera.mode, Camera::kOrthographicMode);
    // Row 2 of the rotation is the viewing direction, so the point stays on the camera's axis and
    // lands in the middle of the map, plus half a texel: 0.5 + 0.5 / 256 = 0.501953.
    const Vector3 ahead = shadowCamera.basis.position + shadowCamera.basis.rotation.GetRow(2) * 20.0f;
    const float offset = 0.5f + 0.5f / 256.0f;
    // The expected depths differ only by the bias: 19.9 / 39.9 = 0.498747 becomes 0.495747 for
    // meshes and 0.498737 for the terrain.
    const struct
    {
        const Matrix44* transform;
        float bias;
    } cases[] = {{&shadows->GetMeshTextureTransform(), 0.003f}, {&shadows->GetTerrainTextureTransform(), 0.00001f}};
    for (const auto& c : cases)
    {
        const Vector4 p = Matrix44::TransformVector4(Vector4(ahead.x, ahead.y, ahead.z, 1.0f), *c.transform);
        EXPECT_NEAR(p.x / p.w, offset, 1e-5f);
        EXPECT_NEAR(p.y / p.w, offset, 1e-5f);
        // The depth of the point 20 along the far plane of 40, less the bias.
        EXPECT_NEAR(p.z / p.w, (20.0f - 0.1f) / (40.0f - 0.1f) - c.bias, 1e-5f);
    }
}

TEST_F(GlShadowsTest, ANewTextureSizeRebuildsTheMapAndARefusedOneLeavesNoShadows)
{
    ChangeTextureSize(128);
    ASSERT_TRUE(shadows->HasShadowTextures());
    EXPECT_EQ(shadows->GetBlockTarget().GetSize(), Size(128, 128));
    // Must be absent here, since the refusal below is recognised by the same message in the same
    // capture.
    EXPECT_FALSE(HasCapturedPrint(shaders.capture, "No Color and/or Depth Format found for Shadows."));

    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Twice the driver's own limit is too large on whatever machine runs this, where a fixed
    // number might be accepted.
    ChangeTextureSize(largest * 2);
    EXPECT_FALSE(shadows->HasShadowTextures());
    EXPECT_FALSE(shadows->GetReceiveTarget().Exists());
    EXPECT_TRUE(HasCapturedPrint(shaders.capture, "No Color and/or Depth Format found for Shadows."));
    BlockerOverGround renderer(*shader);
    const RenderedImage drawn = DrawShadowedGround(renderer);
    // Without textures the update calls neither pass.
    EXPECT_TRUE(renderer.calls.empty());
    // The receive texture was never bound: the ground is lit all over.
    EXPECT_EQ(drawn.RgbAt(16, 12), 0xBFBFBFu);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlShadowsTest, ShadowsSwitchedOffMakeNoTexturesAndDrawNothing)
{
    shadows->shadowQuality.SetValue(0);
    shadows->shadowQuality.NotifyChanged(true);
    EXPECT_FALSE(shadows->HasShadowTextures());
    BlockerOverGround renderer(*shader);
    DrawShadowedGround(renderer);
    EXPECT_TRUE(renderer.calls.empty());
    // Tells switched off from refused: both leave no textures, but a refusal prints.
    EXPECT_FALSE(HasCapturedPrint(shaders.capture, "No Color and/or Depth Format found for Shadows."));
}

TEST_F(GlShadowsTest, AnUpdateAfterTheFirstAllocatesNothing)
{
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    BlockerOverGround renderer(*shader);
    renderer.isRecording = false;
    // The first update may allocate what later ones reuse, so it runs before the count starts.
    DrawShadowedGround(renderer);
    Camera camera = GroundFromAbove();
    Gl& gl = shaders.scoped.GetGl();
    ASSERT_TRUE(gl.BeginScene());
    uint64_t allocations = 0;
    {
        // The driver's own allocations for the draws are not the update's.
        ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
        shadows->UpdateShadowMap(camera, 1.0f, kLightUp, kLightStraightDown, renderer);
        // Read while the counter is in scope and compared after it, so that the assertion's own
        // work stays out of the count.
        allocations = count.Count();
    }
    gl.EndScene();
    EXPECT_EQ(allocations, 0u);
}

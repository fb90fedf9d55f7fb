#include "CorePlatform/OpenGl/GlPostProcess.h"

#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/MeshRenderParams.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Water/WaterDef.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/RecordingSceneRenderer.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The pictures the scene pass draws, each a technique of one test shader filling the viewport.
constexpr ShaderId kPictureShader = ShaderId::Skybox;
// Red left of x = 32 and blue from there on, half and half in a frame 64 wide. Pixel centres lie
// at .5, so column 31 (31.5) is red and column 32 (32.5) is blue.
constexpr ShaderTechnique kColourBlocks = ShaderTechnique::Render;
// At pixel centres x - y is a whole number, so each pixel is fully white or fully black and those
// with a difference of exactly 8 stay black. A grey pixel can therefore only come from
// post-processing.
constexpr ShaderTechnique kHardDiagonal = ShaderTechnique::RenderDebug;
// One colour throughout; 0.4, 0.6 and 0.2 of 255 are 102, 153 and 51, which reads back as
// 0x669933.
constexpr ShaderTechnique kFlatColour = ShaderTechnique::RenderDebugWireframe;
// The technique names have to match the ShaderTechnique values above, since those values are what
// the tests start. Depth test and blending are off so that the pixels are exactly what the
// fragment expression gives.
const std::string kPictureEffect =
    GlShaderTexts::Technique("Render", GlShaderTexts::kFullViewportVertex,
                             GlShaderTexts::Fragment("", "gl_FragCoord.x < 32.0 ? vec4(0.9, 0.2, 0.1, 1.0) : "
                                                         "vec4(0.1, 0.3, 0.8, 1.0)"),
                             "    ZEnable FALSE\n    AlphaBlendEnable FALSE\n") +
    GlShaderTexts::Technique("RenderDebug", GlShaderTexts::kFullViewportVertex,
                             GlShaderTexts::Fragment("", "gl_FragCoord.x > gl_FragCoord.y + 8.0 ? vec4(1.0) : "
                                                         "vec4(0.0, 0.0, 0.0, 1.0)"),
                             "    ZEnable FALSE\n    AlphaBlendEnable FALSE\n") +
    GlShaderTexts::Technique("RenderDebugWireframe", GlShaderTexts::kFullViewportVertex,
                             GlShaderTexts::Fragment("", "vec4(0.4, 0.6, 0.2, 1.0)"),
                             "    ZEnable FALSE\n    AlphaBlendEnable FALSE\n");

// Reads a file below the data folder whole. A file that can't be opened gives an empty string and
// no error, so a missing texture shows up later, when the test looks at what was loaded.
std::string ShippedFile(const std::string& path)
{
    // Binary mode keeps the bytes of a .dds as they are; text mode may translate line ends on some
    // platforms.
    std::ifstream file(std::string(TestPaths::DataDir()) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Its main pass draws the picture asked for; the water passes only record.
class PictureSceneRenderer : public RecordingSceneRenderer
{
public:
    // Keeps a reference, so the shader must outlive the renderer.
    explicit PictureSceneRenderer(Shader& shader_)
        : shader(shader_)
    {
    }
    // The technique asked for is recorded but not drawn with: the picture comes from the field
    // below, so a test can check the request and choose the image independently.
    void RenderScene(ShaderTechnique technique) override
    {
        RecordingSceneRenderer::RenderScene(technique);
        shader.Start(picture);
        // The test shader needs three vertices to cover the viewport, and no vertex buffer is
        // bound for them here.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        shader.Stop();
    }

    Shader& shader;
    ShaderTechnique picture = kColourBlocks;
};

// Draws the diagonal in the main pass and nothing else, recording nothing (recording allocates).
class QuietSceneRenderer : public SceneRenderer
{
public:
    explicit QuietSceneRenderer(Shader& shader_)
        : shader(shader_)
    {
    }
    // Ignores the requested technique, as the picture is fixed.
    void RenderScene(ShaderTechnique) override
    {
        shader.Start(kHardDiagonal);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        shader.Stop();
    }
    // Draws the diagonal here as well, so a frame that goes by way of the water passes still has a
    // picture to smooth.
    void RenderScenePreWater(ShaderTechnique technique, const MeshRenderParams&) override { RenderScene(technique); }
    void RenderScenePostWater(ShaderTechnique) override {}
    void RenderReflection(ShaderTechnique, const MeshRenderParams&, Camera&) override {}
    void RenderDepthPosition() override {}
    void RenderWater(const MeshRenderParams&) override {}
    MeshRenderParams GetWaterInfo() override { return water; }
    // Halfway between none and full, so a measured frame has desaturation to do as well.
    float GetDesaturatePercent() override { return 0.5f; }

    Shader& shader;
    MeshRenderParams water;
};

// Members are destroyed in reverse order of declaration, so the settings and the shaders with
// their device outlive the texture system and the post-processing that are built on them.
class GlPostProcessTest : public testing::Test
{
protected:
    // The globals are saved here and not in SetUp, so the destructor has the right values to
    // restore even when SetUp stops at its first assertion.
    GlPostProcessTest()
        : previousShaders(g_shaderSystem)
        , previousTextures(g_textureSystem)
    {
    }

    // The null checks cover a SetUp that gave up early. Post-processing goes before the texture
    // system that holds its look-up textures, and the globals are put back last, so both still
    // point at this fixture's systems while the teardown runs.
    ~GlPostProcessTest() override
    {
        if (postProcess != nullptr)
        {
            postProcess->Teardown();
            postProcess->UnloadSettings();
        }
        postProcess.reset();
        if (textures != nullptr)
        {
            textures->Teardown();
            textures->DestroyAllTextures();
        }
        textures.reset();
        g_textureSystem = previousTextures;
        g_shaderSystem = previousShaders;
    }

    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once, with postProcess and textures still null.
        ASSERT_TRUE(shaders.IsCreated());
        // The effect files must be in the data folder before the shaders are created from them
        // below.
        ASSERT_TRUE(shaders.WriteShippedEffect(ShaderId::PostProcessFilters));
        ASSERT_TRUE(shaders.WriteShippedEffect(ShaderId::PostProcessFinal));
        ASSERT_TRUE(shaders.WriteShippedEffect(ShaderId::WaterUltra));
        shaders.WriteEffect(kPictureShader, kPictureEffect);
        // The two look-up textures are copied under the same relative path they have in the
        // shipped data, ready for the set-up of the post-processing further down.
        for (const char* name : {"SMAA_AreaTexture", "SMAA_SearchTexture"})
            shaders.data.Write(std::string("Texture/") + name + ".dds",
                               ShippedFile(std::string("Texture/") + name + ".dds"));
        picture = &shaders.SetupWith(kPictureShader);
        for (ShaderId id : {ShaderId::PostProcessFilters, ShaderId::PostProcessFinal, ShaderId::WaterUltra})
            shaders.system->CreateShaderById(id);
        // Both globals are set before GlPostProcess is made and set up, so whatever it looks up
        // through them comes from this fixture.
        g_shaderSystem = shaders.system.get();
        textures = std::make_unique<GlTextureSystem>(shaders.scoped.GetGl());
        g_textureSystem = textures.get();
        textures->Setup();
        postProcess = std::make_unique<GlPostProcess>(shaders.scoped.GetGl());
        // Settings are loaded before Setup and unloaded after Teardown, so they exist for as long
        // as the targets do.
        postProcess->LoadSettings();
        postProcess->Setup();
        camera.basis = Basis(Vector3(0.0f, 10.0f, -10.0f), Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
        // Matches the 64 by 48 back buffer. A test that resizes the window has to change this
        // itself.
        camera.viewport = Viewport(64, 48, 0.0f, 1.0f);
    }

    // The value is stored before the change is announced, so a listener that reads the setting
    // back finds the new one.
    void SetAntiAliasing(bool enabled)
    {
        postProcess->isAntiAliasingEnabled.SetValue(enabled);
        postProcess->isAntiAliasingEnabled.NotifyChanged(true);
    }

    // Draws one frame through the post-processing and returns what ended up in the back buffer.
    RenderedImage DrawScene(PictureSceneRenderer& renderer)
    {
        return shaders.scoped.DrawFrame([&] { postProcess->RenderScene(renderer, camera); });
    }

    // The picture as the scene pass draws it, without any post-processing.
    RenderedImage DrawPlain(ShaderTechnique technique)
    {
        // Uses the same shader and draw call as PictureSceneRenderer, so any difference from
        // DrawScene is the work of the post-processing.
        return shaders.scoped.DrawFrame([&] {
            picture->Start(technique);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            picture->Stop();
        });
    }

    // Reference bitmaps are kept beside the tests in the source tree, not in the data folder.
    static std::string FixturePath(const char* name)
    {
        return std::string(TestPaths::SourceDir()) + "/Tests/CorePlatform/OpenGl/Fixtures/" + name;
    }

    ScopedSettingSystem settings;
    ScopedGlShaders shaders;
    // Points into the shader system held by shaders and isn't owned here; null until SetUp has
    // created it.
    GlShader* picture = nullptr;
    std::unique_ptr<GlTextureSystem> textures;
    std::unique_ptr<GlPostProcess> postProcess;
    Camera camera;

private:
    ShaderSystem* previousShaders;
    TextureSystem* previousTextures;
};
}

TEST_F(GlPostProcessTest, SetupMakesTheTargetsAtTheBackBuffersSizeAndLoadsBothLookUpTextures)
{
    for (const GlRenderTarget* target :
         {&postProcess->GetSceneTarget(), &postProcess->GetEdgesTarget(), &postProcess->GetBlendWeightsTarget(),
          &postProcess->GetWater().GetPositionTarget(), &postProcess->GetWater().GetReflectionTarget()})
        EXPECT_EQ(target->GetSize(), Size(64, 48));
    // These are assertions because the pointers are dereferenced right below.
    ASSERT_NE(postProcess->GetAreaTexture(), nullptr);
    ASSERT_NE(postProcess->GetSearchTexture(), nullptr);
    int32_t width = 0;
    int32_t height = 0;
    postProcess->GetAreaTexture()->GetResourceSize(true, width, height);
    EXPECT_EQ(Size(width, height), Size(64, 64));
    postProcess->GetSearchTexture()->GetResourceSize(true, width, height);
    EXPECT_EQ(Size(width, height), Size(5, 1));
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlPostProcessTest, WithoutAntiAliasingOrDesaturationThePictureStaysAsDrawn)
{
    // With smoothing off and no desaturation the extra passes must amount to an exact copy, hence
    // the tolerance of 0 below.
    SetAntiAliasing(false);
    PictureSceneRenderer renderer(*picture);
    renderer.picture = kHardDiagonal;
    const RenderedImage drawn = DrawScene(renderer);
    EXPECT_EQ(drawn.Differences(DrawPlain(kHardDiagonal), 0), "");
    EXPECT_EQ(renderer.CallNames(), std::vector<std::string>{"RenderScene"});
    // The post-processing asks for Render although the picture drawn is RenderDebug, because the
    // renderer keeps the two apart.
    EXPECT_EQ(renderer.calls[0].technique, ShaderTechnique::Render);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlPostProcessTest, FullDesaturationLeavesTheLuminanceAndNoneOrLessLeavesTheColours)
{
    SetAntiAliasing(false);
    PictureSceneRenderer renderer(*picture);
    const RenderedImage plain = DrawPlain(kColourBlocks);
    // A negative amount must act like zero. Extrapolating instead would push the colours away from
    // grey.
    for (float amount : {0.0f, -0.5f})
    {
        renderer.desaturatePercent = amount;
        EXPECT_EQ(DrawScene(renderer).Differences(plain, 0), "") << amount;
    }
    renderer.desaturatePercent = 1.0f;
    const RenderedImage grey = DrawScene(renderer);
    EXPECT_EQ(grey.Differences(RenderedImage::LoadBmp(FixturePath("DesaturatedBlocks.bmp"))), "");
    // Columns 8 and 56 lie on either side of the split at 32, one in each block, far from the
    // border.
    for (const auto& [x, colour] : {std::pair{8, Vector3(0.9f, 0.2f, 0.1f)}, std::pair{56, Vector3(0.1f, 0.3f, 0.8f)}})
    {
        // The weighted sum is rounded to the nearest byte. Red gives 0.19134 + 0.14304 + 0.00722 =
        // 0.3416, so 87.1 becomes 87; blue gives 0.29358, so 74.9 becomes 75.
        const uint32_t luminance =
            uint32_t(255.0f * (0.2126f * colour.x + 0.7152f * colour.y + 0.0722f * colour.z) + 0.5f);
        // A grey has three equal channels, so each is compared with the same luminance; one step
        // of slack allows for rounding on the GPU.
        const uint32_t rgb = grey.RgbAt(x, 20);
        for (uint32_t channel : {rgb >> 16, (rgb >> 8) & 0xFFu, rgb & 0xFFu})
            EXPECT_NEAR(double(channel), double(luminance), 1.0) << x;
    }
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlPostProcessTest, AntiAliasingKeepsFlatAreasAndSoftensAHardDiagonalEdge)
{
    SetAntiAliasing(true);
    PictureSceneRenderer renderer(*picture);
    // The colour blocks do hold a hard edge, but it runs straight down the frame and has no steps
    // to smooth, so it too must come through without a changed pixel.
    for (ShaderTechnique flat : {kFlatColour, kColourBlocks})
    {
        renderer.picture = flat;
        EXPECT_EQ(DrawScene(renderer).Differences(DrawPlain(flat), 0), "") << ToString(flat);
    }

    renderer.picture = kHardDiagonal;
    const RenderedImage plain = DrawPlain(kHardDiagonal);
    const RenderedImage smoothed = DrawScene(renderer);
    EXPECT_EQ(smoothed.Differences(RenderedImage::LoadBmp(FixturePath("AntiAliasedDiagonal.bmp"))), "");
    int softened = 0;
    // Pixels are four bytes each and the picture is black and white, so looking at the first
    // channel is enough.
    for (size_t i = 0; i < smoothed.pixels.size(); i += 4)
    {
        const int value = smoothed.pixels[i];
        // The plain picture holds just 0 and 255, so a value strictly between them is a blend made
        // by the smoothing.
        if (value != plain.pixels[i] && value > 0 && value < 255)
            ++softened;
    }
    // Every step of the staircase takes some of its neighbour's colour.
    EXPECT_GT(softened, 40);
    // Far from the edge the picture is untouched.
    EXPECT_EQ(smoothed.RgbAt(60, 10), 0xFFFFFFu);
    // Row 40 of 48 from the top is row 7 from the bottom, where gl_FragCoord counts from: 4.5 >
    // 7.5 + 8 is false, so the pixel is black and well away from the edge.
    EXPECT_EQ(smoothed.RgbAt(4, 40), 0x000000u);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlPostProcessTest, TheScenePassTakesTheWaterPathOnlyWithWaterItsDefinitionAndAQualityAboveZero)
{
    SetAntiAliasing(false);
    WaterDef def;
    // The first case meets all three conditions and each of the others breaks exactly one, so a
    // condition that was dropped would make its case fail.
    const struct
    {
        int32_t quality;
        bool hasWater;
        const WaterDef* def;
        const char* firstPass;
    } cases[] = {{4, true, &def, "RenderDepthPosition"},
                 {0, true, &def, "RenderScene"},
                 {4, true, nullptr, "RenderScene"},
                 {4, false, &def, "RenderScene"}};
    for (const auto& c : cases)
    {
        // The quality is a setting of postProcess and carries over from case to case, so each case
        // sets it anew.
        postProcess->waterQuality.SetValue(c.quality);
        postProcess->waterQuality.NotifyChanged(true);
        // A new renderer for each case starts with an empty record, which makes calls[0] the first
        // pass of this frame.
        PictureSceneRenderer renderer(*picture);
        renderer.water.hasWater = c.hasWater;
        renderer.water.clipHeight = 1.0f;
        renderer.water.waterDef = c.def;
        DrawScene(renderer);
        // Indexing an empty record below would be undefined, so stop here if nothing was called.
        ASSERT_FALSE(renderer.calls.empty());
        EXPECT_EQ(renderer.calls[0].name, c.firstPass) << c.quality << " " << c.hasWater;
        // The plain path makes a single call and the water path five. The name is wrapped in a
        // string because comparing two char pointers would compare addresses, not text.
        EXPECT_EQ(renderer.calls.size(), std::string(c.firstPass) == "RenderScene" ? 1u : 5u);
    }
    // A change of the quality rebuilt the targets.
    EXPECT_TRUE(postProcess->GetWater().HasTargets());
    EXPECT_TRUE(postProcess->GetSceneTarget().Exists());
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlPostProcessTest, ANewBackBufferSizeRebuildsEveryTargetAtIt)
{
    SDL_SetWindowSize(shaders.scoped.Window(), 80, 60);
    // The resize reaches the device as a window event, so it has no effect on the back buffer
    // until events are delivered. The assertion below makes sure it arrived before the targets are
    // examined.
    shaders.scoped.DeliverEvents();
    ASSERT_EQ(shaders.scoped.GetGl().GetBackBufferSize(), Size(80, 60));
    for (const GlRenderTarget* target :
         {&postProcess->GetSceneTarget(), &postProcess->GetEdgesTarget(), &postProcess->GetBlendWeightsTarget(),
          &postProcess->GetWater().GetPositionTarget(), &postProcess->GetWater().GetReflectionTarget()})
        EXPECT_EQ(target->GetSize(), Size(80, 60));
    SetAntiAliasing(true);
    PictureSceneRenderer renderer(*picture);
    renderer.picture = kFlatColour;
    camera.viewport = Viewport(80, 60, 0.0f, 1.0f);
    const RenderedImage drawn = DrawScene(renderer);
    ASSERT_EQ(drawn.size, Size(80, 60));
    // The last pixel lies outside the old 64 by 48 area, so a target left at the old size could
    // not fill it properly.
    EXPECT_EQ(drawn.RgbAt(79, 59), 0x669933u);
}

TEST_F(GlPostProcessTest, AFrameAfterTheFirstAllocatesNothing)
{
    // Without a working counter the test would see zero and pass for nothing.
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    SetAntiAliasing(true);
    // The renderer's water parameters hold a pointer to this, so it has to live through both
    // frames.
    WaterDef def;
    QuietSceneRenderer renderer(*picture);
    renderer.water.hasWater = true;
    renderer.water.waterDef = &def;
    const auto frame = [&] { postProcess->RenderScene(renderer, camera); };
    // The first frame is drawn uncounted, since it may still allocate things that are kept for
    // later ones.
    shaders.scoped.DrawFrame(frame);
    Gl& gl = shaders.scoped.GetGl();
    // The scene is opened and closed by hand here. DrawFrame also returns an image, whose memory
    // would be counted along with the frame.
    ASSERT_TRUE(gl.BeginScene());
    uint64_t allocations = 0;
    {
        // The driver's own allocations for the draws are not the frame's.
        ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
        frame();
        // Read before anything else runs in the scope, so that later work, the assertions
        // included, isn't counted.
        allocations = count.Count();
    }
    gl.EndScene();
    EXPECT_EQ(allocations, 0u);
    // The count sees what the program allocates.
    ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
    // One known allocation must be counted as one, which shows that the zero above was measured
    // and is not a counter that never moves.
    const auto allocated = std::make_unique<int>(1);
    EXPECT_EQ(count.Count(), 1u);
}

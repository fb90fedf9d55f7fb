#include "CorePlatform/OpenGl/GlOutlines.h"

#include "Core/Render/Camera/Camera.h"
#include "Core/Render/OutlineRenderer.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace
{
// A square about the middle of the view, OutlineWidth its half-size in clip space: the mask
// technique draws the object's silhouette, the outline technique the grown square in OutlineColor.
const std::string kSquareVertex = "#version 330 core\n"
                                  "uniform float OutlineWidth;\n"
                                  "void main()\n"
                                  "{\n"
                                  "    const vec2 corners[6] = vec2[6](vec2(-1.0, -1.0), vec2(1.0, -1.0),\n"
                                  "                                    vec2(-1.0, 1.0), vec2(1.0, -1.0),\n"
                                  "                                    vec2(1.0, 1.0), vec2(-1.0, 1.0));\n"
                                  "    gl_Position = vec4(corners[gl_VertexID] * OutlineWidth, 0.0, 1.0);\n"
                                  "}\n";
// As the mesh shaders' outline techniques: depth tested, not written; the outline's culling
// state is the shader's own, which the pass must not leave behind.
const std::string kOutlineEffect =
    GlShaderTexts::Technique("RenderOutlineMask", kSquareVertex,
                             GlShaderTexts::Fragment("", "vec4(0.0, 1.0, 0.0, 1.0)"),
                             "    ZEnable TRUE\n    ZWriteEnable FALSE\n") +
    GlShaderTexts::Technique("RenderOutline", kSquareVertex,
                             GlShaderTexts::Fragment("uniform vec4 OutlineColor;\n", "OutlineColor"),
                             "    ZEnable TRUE\n    ZWriteEnable FALSE\n    CullMode NONE\n");
// The id only names the slot that the test effect is written to and set up from; no sky is drawn.
constexpr ShaderId kOutlineShader = ShaderId::Skybox;
// On the 64 x 48 picture, 0.25 covers x 24 to 40 and y 18 to 30, and 0.5 covers x 16 to 48 and y
// 12 to 36. The ring pixel at x 20 therefore lies in the outline but outside the silhouette.
constexpr float kSilhouetteHalfSize = 0.25f;
constexpr float kOutlineHalfSize = 0.5f;

// Takes the place of the scene's meshes: GlOutlines calls back into it during a pass, and the
// counters tell which of the two draws each pass asked for. They add up over all frames drawn with
// the same renderer.
class SquareOutlineRenderer : public OutlineRenderer
{
public:
    explicit SquareOutlineRenderer(Shader& shader_)
        : shader(shader_)
    {
    }

    void RenderOutlineMaskMeshes(Camera&) override
    {
        ++maskCalls;
        Draw(ShaderTechnique::RenderOutlineMask, kSilhouetteHalfSize);
    }
    void RenderOutlineMeshes(Camera&) override
    {
        ++outlineCalls;
        Draw(ShaderTechnique::RenderOutline, kOutlineHalfSize);
    }

    int32_t maskCalls = 0;
    int32_t outlineCalls = 0;

private:
    // Needs no vertex data, as the vertex shader picks its six corners by gl_VertexID. The colour
    // is set for both techniques, though only the outline's fragment shader reads it; the mask's
    // outputs green, so a mask pass that wrote colour would show up in the picture.
    void Draw(ShaderTechnique technique, float halfSize)
    {
        shader.SetFloat(ShaderParam::OutlineWidth, halfSize);
        shader.SetColor(ShaderParam::OutlineColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
        shader.Start(technique);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        shader.Stop();
    }

    Shader& shader;
};

// The states the passes change, as OpenGL answers them.
struct PassStates
{
    // Slots 0 to 9 follow the order of the names in Query, and slot 10 packs the two enable flags.
    std::array<GLint, 11> values{};
    std::array<GLboolean, 4> colorMask{};

    static PassStates Query()
    {
        PassStates states;
        const GLenum names[] = {GL_DRAW_FRAMEBUFFER_BINDING,
                                GL_READ_FRAMEBUFFER_BINDING,
                                GL_STENCIL_WRITEMASK,
                                GL_STENCIL_FUNC,
                                GL_STENCIL_REF,
                                GL_STENCIL_FAIL,
                                GL_STENCIL_PASS_DEPTH_FAIL,
                                GL_STENCIL_PASS_DEPTH_PASS,
                                GL_FRONT_FACE,
                                GL_CULL_FACE_MODE};
        for (size_t i = 0; i < std::size(names); ++i)
            glGetIntegerv(names[i], &states.values[i]);
        // Bit 0 is the stencil test and bit 1 culling, so both enabled gives 3 and culling alone
        // 2.
        states.values[10] = (glIsEnabled(GL_STENCIL_TEST) ? 1 : 0) | (glIsEnabled(GL_CULL_FACE) ? 2 : 0);
        glGetBooleanv(GL_COLOR_WRITEMASK, states.colorMask.data());
        return states;
    }
    bool operator==(const PassStates& other) const { return values == other.values && colorMask == other.colorMask; }
};

// Pixels of the 64 x 48 picture: the middle lies inside the silhouette, the ring between the two
// squares around it, the corner outside both.
constexpr int32_t kMiddleX = 32;
// Both squares are centred on this row, so one row crosses silhouette, ring and background.
constexpr int32_t kMiddleY = 24;
constexpr int32_t kRingX = 20;
constexpr int32_t kCornerX = 4;

class GlOutlinesTest : public testing::Test
{
protected:
    GlOutlinesTest()
        : previousShaders(g_shaderSystem)
    {
    }

    ~GlOutlinesTest() override
    {
        // Still null when the assertion in SetUp returned early, since the destructor runs even
        // then. Otherwise this undoes SetUp in reverse, and the outlines are gone before the
        // global shader system is switched back.
        if (outlines != nullptr)
        {
            outlines->Teardown();
            outlines->UnloadSettings();
        }
        outlines.reset();
        g_shaderSystem = previousShaders;
    }

    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        shaders.WriteEffect(kOutlineShader, kOutlineEffect);
        shader = &shaders.SetupWith(kOutlineShader);
        g_shaderSystem = shaders.system.get();
        outlines = std::make_unique<GlOutlines>(shaders.scoped.GetGl());
        outlines->LoadSettings();
        outlines->Setup();
    }

    // Runs the passes inside a single frame, so the image returned shows the scene after the
    // outline pass. With clearsMaskBetween the mask is wiped before the outlines can use it.
    RenderedImage DrawOutlined(SquareOutlineRenderer& renderer, bool clearsMaskBetween = false)
    {
        return shaders.scoped.DrawFrame([&] {
            outlines->UpdateOutlineMask(camera, renderer);
            if (clearsMaskBetween)
                outlines->ClearOutlineMask();
            outlines->RenderOutlines(camera, renderer);
        });
    }

    ScopedSettingSystem settings;
    ScopedGlShaders shaders;
    GlShader* shader = nullptr;
    // Declared after shaders, whose Gl it was built with, so that it would also be destroyed
    // first.
    std::unique_ptr<GlOutlines> outlines;
    Camera camera;

private:
    ShaderSystem* previousShaders;
};
}

TEST_F(GlOutlinesTest, TheOutlineColourShowsOnlyOutsideTheSilhouette)
{
    ASSERT_TRUE(outlines->HasOutlineBuffer());
    SquareOutlineRenderer renderer(*shader);
    const RenderedImage drawn = DrawOutlined(renderer);
    EXPECT_EQ(renderer.maskCalls, 1);
    EXPECT_EQ(renderer.outlineCalls, 1);
    // The mask writes no colour: the silhouette stays as the scene had it.
    EXPECT_EQ(drawn.RgbAt(kMiddleX, kMiddleY), 0x000000u);
    EXPECT_EQ(drawn.RgbAt(kRingX, kMiddleY), 0xFF0000u);
    EXPECT_EQ(drawn.RgbAt(kCornerX, kMiddleY), 0x000000u);
    EXPECT_FALSE(HasCapturedPrint(shaders.capture, "No Color and/or Depth Format found for Outlines."));
    EXPECT_TRUE(shaders.capture.IsClean());
}

// The squares' clip z of 0 becomes depth 0.5 under OpenGL's default range, which lies behind a
// mask cleared to 0. The call count shows that the outline was submitted and then rejected, not
// skipped.
TEST_F(GlOutlinesTest, AClearedMaskLeavesNoDepthAnOutlineCouldPass)
{
    SquareOutlineRenderer renderer(*shader);
    const RenderedImage drawn = DrawOutlined(renderer, true);
    // Depth 0 everywhere: the depth-tested outline draws nowhere, not even in the ring.
    EXPECT_EQ(renderer.outlineCalls, 1);
    EXPECT_EQ(drawn.RgbAt(kMiddleX, kMiddleY), 0x000000u);
    EXPECT_EQ(drawn.RgbAt(kRingX, kMiddleY), 0x000000u);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlOutlinesTest, EveryPassPutsBackTheFramebuffersAndStatesItChanged)
{
    // Drives the scene by hand instead of through DrawOutlined, because the states must be queried
    // between the passes.
    SquareOutlineRenderer renderer(*shader);
    Gl& gl = shaders.scoped.GetGl();
    ASSERT_TRUE(gl.BeginScene());
    // States unlike every one the passes set.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0x0Fu);
    glStencilFunc(GL_LESS, 3, 0xFFu);
    glStencilOp(GL_INCR, GL_DECR, GL_INVERT);
    // A mixed mask tells a true restore from a pass that simply turns all four channels back on.
    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
    const PassStates before = PassStates::Query();
    // Slot 0 is the draw framebuffer: the passes start on the back buffer and have to bind it
    // again.
    EXPECT_EQ(before.values[0], static_cast<GLint>(gl.GetBackBufferFramebuffer()));

    outlines->UpdateOutlineMask(camera, renderer);
    EXPECT_TRUE(PassStates::Query() == before) << "after the mask";
    outlines->RenderOutlines(camera, renderer);
    EXPECT_TRUE(PassStates::Query() == before) << "after the outlines";
    outlines->RenderOutlinesUnmasked(camera, renderer);
    EXPECT_TRUE(PassStates::Query() == before) << "after the unmasked draw";
    outlines->ClearOutlineMask();
    EXPECT_TRUE(PassStates::Query() == before) << "after the clear";
    // Write masks also limit glClear, so they are opened again before the scene ends.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(~0u);
    glDisable(GL_CULL_FACE);
    gl.EndScene();
    // UpdateOutlineMask accounts for one mask call and RenderOutlinesUnmasked for the other: it
    // draws the mask meshes, not the outline meshes. ClearOutlineMask gets no renderer and so
    // cannot add to the counts.
    EXPECT_EQ(renderer.maskCalls, 2);
    EXPECT_EQ(renderer.outlineCalls, 1);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlOutlinesTest, OutlinesSwitchedOffHaveNoBufferAndDrawNothing)
{
    outlines->areOutlinesEnabled.SetValue(false);
    // The buffer is checked right after the notification, without another Setup, so the change
    // itself has to release it.
    outlines->areOutlinesEnabled.NotifyChanged(true);
    EXPECT_FALSE(outlines->HasOutlineBuffer());
    SquareOutlineRenderer renderer(*shader);
    const RenderedImage drawn = DrawOutlined(renderer);
    // Switched off, the passes return without calling the renderer at all.
    EXPECT_EQ(renderer.maskCalls, 0);
    EXPECT_EQ(renderer.outlineCalls, 0);
    EXPECT_EQ(drawn.RgbAt(kRingX, kMiddleY), 0x000000u);

    // Switched on again, the buffer is made at once.
    outlines->areOutlinesEnabled.SetValue(true);
    outlines->areOutlinesEnabled.NotifyChanged(true);
    EXPECT_TRUE(outlines->HasOutlineBuffer());
    EXPECT_EQ(DrawOutlined(renderer).RgbAt(kRingX, kMiddleY), 0xFF0000u);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlOutlinesTest, TheSettingJoinsItsGroupAndLeavesIt)
{
    const SettingGroup* group = settings->FindGroup("Outline");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->SettingCount(), 1);
    EXPECT_STREQ(group->GetSetting(0)->GetName(), "AreOutlinesEnabled");
    // No value has been set here, so outlines are on by default, which the drawing tests rely on.
    EXPECT_TRUE(outlines->AreOutlinesEnabled());
    // The fixture's destructor unloads once more, so a second call must do no harm. The group has
    // to outlive its setting, as its count is read afterwards.
    outlines->UnloadSettings();
    EXPECT_EQ(group->SettingCount(), 0);
}

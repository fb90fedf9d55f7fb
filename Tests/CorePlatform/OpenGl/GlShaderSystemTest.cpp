// Shaders as OpenGL programs, drawn headless and read back.
#include "CorePlatform/OpenGl/GlShaderSystem.h"

#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Math/Vector4.h"
#include "Core/Render/Viewport.h"
#include "Core/Utility/SettingGroup.h"
#include "Core/Utility/SettingSystem.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace GlShaderTexts;

namespace
{
// Counts lines, not occurrences: a line holding the text twice counts once.
int CountAsserts(const OutputCapture& capture, const std::string& text)
{
    const std::vector<std::string>& asserts = capture.Asserts();
    return static_cast<int>(std::count_if(
        asserts.begin(), asserts.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// Each channel is a whole number of 255ths, so an 8-bit target gives it back without rounding
// doubt: 51, 102 and 153, or 0.2, 0.4 and 0.6.
const Color kOcean(51.0f / 255.0f, 102.0f / 255.0f, 153.0f / 255.0f, 1.0f);
}

TEST(GlShaderSystemTest, AFullViewportDrawReadsBackInTheExactColourGiven)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // The effect is written before SetupWith, since the shader is built from that file. Written
    // later, it would leave the shader with the empty fallback.
    shaders.WriteEffect(ShaderId::Prim2DTri, ColorTechnique());
    GlShader& shader = shaders.SetupWith(ShaderId::Prim2DTri);
    ASSERT_TRUE(shader.IsLoaded());

    shaders.BeginFrame();
    EXPECT_TRUE(shader.SetColor(ShaderParam::DiffuseColor, kOcean));
    shaders.DrawTriangle(shader);
    const RenderedImage image = shaders.ReadBack();
    // The four corners and the middle of the 64 x 48 target, which shows that the one triangle
    // covers the whole viewport.
    for (const Point& at : {Point(0, 0), Point(63, 0), Point(0, 47), Point(63, 47), Point(31, 23)})
        EXPECT_EQ("51 102 153 255", ScopedGlShaders::PixelAt(image, at.x, at.y)) << at.x << ", " << at.y;
    // Errors and asserts can each make the capture unclean, so both lists are tested for emptiness
    // before their first line goes into the message.
    EXPECT_TRUE(shaders.capture.IsClean()) << (shaders.capture.Errors().empty() ? "" : shaders.capture.Errors()[0])
                                           << (shaders.capture.Asserts().empty() ? "" : shaders.capture.Asserts()[0]);
}

TEST(GlShaderSystemTest, ValuesGivenWhileAnotherShaderIsStartedReachTheirProgramAtItsStart)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    shaders.WriteEffect(ShaderId::Prim2DTri, ColorTechnique());
    shaders.WriteEffect(ShaderId::Prim3DTri, ColorTechnique());
    GlShader& first = shaders.SetupWith(ShaderId::Prim2DTri);
    // The system is already set up at this point, so the second shader is added by its id alone.
    shaders.system->CreateShaderById(ShaderId::Prim3DTri);
    GlShader& second = shaders.Get(ShaderId::Prim3DTri);

    shaders.BeginFrame();
    first.SetColor(ShaderParam::DiffuseColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
    first.Start(ShaderTechnique::Render);
    // OpenGL writes a uniform to the program in use, which is the first shader's here. The value
    // must be held back until the second starts, or it would recolour the first one's draw.
    second.SetColor(ShaderParam::DiffuseColor, kOcean);
    // Drawn directly, between the first shader's Start and Stop, so that its program is still the
    // one in use.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    first.Stop();
    EXPECT_EQ("255 0 0 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));

    shaders.BeginFrame();
    // No SetColor in this frame: the colour given while the other shader was started has to arrive
    // now.
    shaders.DrawTriangle(second);
    EXPECT_EQ("51 102 153 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));
    // The first keeps its own value.
    shaders.BeginFrame();
    // Again nothing is set. Uniform values belong to a program, so the second shader's colour must
    // not have replaced this one.
    shaders.DrawTriangle(first);
    EXPECT_EQ("255 0 0 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST(GlShaderSystemTest, AMatrixIsUploadedAsStoredSoTheProgramMultipliesTheRowVector)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // The left half of the viewport, moved by the matrix.
    const std::string vertex = "#version 330 core\n"
                               "uniform mat4 WorldTransform;\n"
                               "void main()\n"
                               "{\n"
                               "    float x = gl_VertexID == 2 ? 0.0 : -1.0;\n"
                               "    float y = gl_VertexID == 1 ? 3.0 : -1.0;\n"
                               "    gl_Position = WorldTransform * vec4(x, y, 0.0, 1.0);\n"
                               "}\n";
    // The three vertices are (-1, -1), (-1, 3) and (0, -1), so without a matrix the triangle stays
    // in the left half. The fragment program paints it white.
    shaders.WriteEffect(ShaderId::Prim3DMesh, Technique("Render", vertex, Fragment("", "vec4(1.0)")));
    GlShader& shader = shaders.SetupWith(ShaderId::Prim3DMesh);
    Matrix44 translation;
    // A row vector times the matrix: the translation sits in the last row.
    translation.m[3][0] = 1.0f;

    shaders.BeginFrame();
    // GLSL reads memory column by column, so the stored last row becomes the last column and
    // matrix times column vector gives the same result as row vector times matrix. A transposed
    // upload would put the 1.0 into w instead of moving x.
    EXPECT_TRUE(shader.SetMatrix(ShaderParam::WorldTransform, translation));
    shaders.DrawTriangle(shader);
    const RenderedImage image = shaders.ReadBack();
    // Moved right by 1, half the viewport's width, the triangle leaves pixel 8 and covers pixel
    // 40. Unmoved, the two results would be swapped.
    EXPECT_EQ("0 0 0 255", ScopedGlShaders::PixelAt(image, 8, 4));
    EXPECT_EQ("255 255 255 255", ScopedGlShaders::PixelAt(image, 40, 4));
}

TEST(GlShaderSystemTest, ABrokenEffectIsReportedOnceAsACorruptFileAndFallsBackToDrawingNothing)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"a malformed text", "technique Render\n    ZEnable MAYBE\nend\n", "line 2"},
        {"a program that does not compile", Technique("Render", kFullViewportVertex, Fragment("", "vec4(nope)")),
         "fragment program"},
        {"programs that do not link",
         Technique("Render", kFullViewportVertex, "#version 330 core\nout vec4 outColor;\nvoid notMain() {}\n"),
         "link"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case gets its own shader system and data, so the count of corrupt files starts from
        // nothing and must come to exactly 1.
        ScopedGlShaders shaders;
        ASSERT_TRUE(shaders.IsCreated());
        shaders.WriteEffect(ShaderId::Prim2DTri, c.text);
        GlShader& shader = shaders.SetupWith(ShaderId::Prim2DTri);

        EXPECT_EQ(1, shaders.data.GetDataSystem().GetCorruptFileCount());
        EXPECT_TRUE(HasCapturedPrint(shaders.capture,
                                     "Failed to create D3DXEffect: " + shaders.EffectPath(ShaderId::Prim2DTri)));
        EXPECT_TRUE(HasCapturedPrint(shaders.capture, c.logged));
        EXPECT_TRUE(HasCapturedPrint(shaders.capture, "*** Warning: Creating fallback empty shader for 'Prim2DTri'."));
        ASSERT_TRUE(shader.IsLoaded());
        // The fallback counts as loaded and has a program for Render but none for RenderDebug.
        // IsLoaded alone therefore does not tell whether the real effect was built.
        EXPECT_NE(0u, shader.GetProgram(ShaderTechnique::Render));
        EXPECT_EQ(0u, shader.GetProgram(ShaderTechnique::RenderDebug));

        shaders.BeginFrame();
        shaders.DrawTriangle(shader);
        // Drawing with the fallback is allowed and leaves the cleared pixel as it was.
        EXPECT_EQ("0 0 0 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));
    }
}

TEST(GlShaderSystemTest, AMissingEffectFileFallsBackWithoutACorruptReport)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    GlShader& shader = shaders.SetupWith(ShaderId::Font);
    // No effect was written for this id, so the shader has no valid address. A missing file is
    // kept apart from a corrupt one: the fallback is the same, but the corrupt count stays at 0.
    EXPECT_FALSE(shader.GetAddress().IsValid());
    EXPECT_EQ(0, shaders.data.GetDataSystem().GetCorruptFileCount());
    EXPECT_TRUE(HasCapturedPrint(shaders.capture, "*** Warning: Creating fallback empty shader for 'Font'."));
    EXPECT_TRUE(shader.IsLoaded());
}

TEST(GlShaderSystemTest, SettersOfParametersTheEffectLacksAnswerFalseAndLeaveNothingToCommit)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    shaders.WriteEffect(ShaderId::Prim2DTri, ColorTechnique());
    GlShader& shader = shaders.SetupWith(ShaderId::Prim2DTri);
    // A parameter that the colour effect does not declare. Every setter below is tried with it.
    const ShaderParam absent = ShaderParam::FogColor;
    const Matrix44 matrix;
    const Vector2 pair;
    const Vector4 quad;
    const float floats[2] = {};

    EXPECT_FALSE(shader.HasParam(absent));
    EXPECT_FALSE(shader.SetMatrixArray(absent, &matrix, 1));
    EXPECT_FALSE(shader.SetVector2Array(absent, &pair, 1));
    EXPECT_FALSE(shader.SetVector2(absent, pair));
    EXPECT_FALSE(shader.SetVector3(absent, Vector3()));
    // A null texture is accepted for a parameter the effect has, as the white texture test shows,
    // so this false comes from the missing parameter and not from the null.
    EXPECT_FALSE(shader.SetTexture(absent, nullptr));
    EXPECT_FALSE(shader.SetVector4Array(absent, &quad, 1));
    EXPECT_FALSE(shader.SetColor(absent, kOcean));
    EXPECT_FALSE(shader.SetMatrix(absent, matrix));
    EXPECT_FALSE(shader.SetInt(absent, 1));
    EXPECT_FALSE(shader.SetFloatArray(absent, floats, 2));
    EXPECT_FALSE(shader.SetFloat(absent, 1.0f));
    EXPECT_FALSE(shader.SetBool(absent, true));
    EXPECT_FALSE(shader.SetDeviceTexture(absent, nullptr));
    EXPECT_FALSE(shader.SetBlackTexture(absent));
    // A refused value must not count as pending. Stop asserts when changes are left uncommitted,
    // so a stray mark here would turn into a false report later.
    EXPECT_FALSE(shader.HasChangesToCommit());

    EXPECT_TRUE(shader.HasParam(ShaderParam::DiffuseColor));
    EXPECT_TRUE(shader.SetColor(ShaderParam::DiffuseColor, kOcean));
    // The counterpart: a value for a declared parameter is pending until the shader is next
    // started or committed.
    EXPECT_TRUE(shader.HasChangesToCommit());
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST(GlShaderSystemTest, ATechniqueFillsFromItsFallbackNameAndAMissingOneDrawsWithTheLastSet)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // Render is red. The green technique carries the fallback name, and RenderOutline itself is
    // left out.
    shaders.WriteEffect(ShaderId::Prim2DTri,
                        ConstantTechnique("Render", "vec4(1.0, 0.0, 0.0, 1.0)") +
                            ConstantTechnique("RenderOutlineFallback", "vec4(0.0, 1.0, 0.0, 1.0)"));
    GlShader& shader = shaders.SetupWith(ShaderId::Prim2DTri);
    EXPECT_NE(0u, shader.GetProgram(ShaderTechnique::Render));
    // Without a technique of its own name, RenderOutline still gets a program, taken from
    // RenderOutlineFallback.
    EXPECT_NE(0u, shader.GetProgram(ShaderTechnique::RenderOutline));

    shaders.BeginFrame();
    shaders.DrawTriangle(shader, ShaderTechnique::RenderOutline);
    EXPECT_EQ("0 255 0 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));

    shaders.BeginFrame();
    // RenderDebug has neither its own technique nor a fallback, so the request is printed and the
    // draw goes ahead with the technique set last.
    shaders.DrawTriangle(shader, ShaderTechnique::RenderDebug);
    EXPECT_TRUE(HasCapturedPrint(shaders.capture, "Shader Prim2DTri does not have the desired technique: RenderDebug"));
    // Green and not red: the shader stays with RenderOutline and does not go back to Render.
    EXPECT_EQ("0 255 0 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));

    shaders.BeginFrame();
    // Asking for a technique that exists switches again, so the failed request leaves nothing
    // stuck.
    shaders.DrawTriangle(shader, ShaderTechnique::Render);
    EXPECT_EQ("255 0 0 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));
}

TEST(GlShaderSystemTest, MisuseOfTheStartAndStopBracketIsReported)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    shaders.WriteEffect(ShaderId::Prim2DTri, ColorTechnique());
    shaders.WriteEffect(ShaderId::Prim3DTri, ColorTechnique());
    GlShader& first = shaders.SetupWith(ShaderId::Prim2DTri);
    shaders.system->CreateShaderById(ShaderId::Prim3DTri);
    GlShader& second = shaders.Get(ShaderId::Prim3DTri);

    first.Start(ShaderTechnique::Render);
    // Set after Start and not committed, the colour would miss the draws of this bracket. Stop
    // reports that.
    first.SetColor(ShaderParam::DiffuseColor, kOcean);
    first.Stop();
    // The smaller value comes first: at least one such assert is expected, not exactly one.
    EXPECT_LE(1, CountAsserts(shaders.capture, "!hasChangesToCommit"));

    // Cleared so that the count below covers the second misuse alone.
    shaders.capture.Clear();
    first.Start(ShaderTechnique::Render);
    // One shader may be started at a time. Starting another before the first is stopped gives
    // exactly one assert.
    second.Start(ShaderTechnique::Render);
    EXPECT_EQ(1, CountAsserts(shaders.capture, "!isShaderStarted"));
}

TEST(GlShaderSystemTest, TheWhiteAndTheBlackTextureStandInForMissingOnes)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // The program samples the middle of the texture for every pixel, so the result does not depend
    // on the size of the texture standing in.
    shaders.WriteEffect(ShaderId::Prim3DTriWithTexture, Technique("Render", kFullViewportVertex,
                                                                  Fragment("uniform sampler2D DiffuseTexture;\n",
                                                                           "texture(DiffuseTexture, vec2(0.5))")));
    GlShader& shader = shaders.SetupWith(ShaderId::Prim3DTriWithTexture);

    shaders.BeginFrame();
    // Null for a declared parameter is not a failure: the setter answers true and the white
    // texture is bound in its place.
    EXPECT_TRUE(shader.SetTexture(ShaderParam::DiffuseTexture, nullptr));
    shaders.DrawTriangle(shader);
    EXPECT_EQ("255 255 255 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));

    shaders.BeginFrame();
    EXPECT_TRUE(shader.SetBlackTexture(ShaderParam::DiffuseTexture));
    shaders.DrawTriangle(shader);
    // The black texture has zero alpha as well. A cleared pixel reads "0 0 0 255", so the last 0
    // proves that the triangle was drawn.
    EXPECT_EQ("0 0 0 0", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST(GlShaderSystemTest, DeviceViewportHoldsTheViewportInPixelsFromTheTopLeft)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // The program paints the uniform itself, divided by 255, so each channel reads back as a
    // number of pixels. This works for values up to 255.
    shaders.WriteEffect(
        ShaderId::Prim2DTri,
        Technique("Render", kFullViewportVertex, Fragment("uniform vec4 DeviceViewport;\n", "DeviceViewport / 255.0")));
    GlShader& shader = shaders.SetupWith(ShaderId::Prim2DTri);
    Viewport viewport(20, 10, 0.0f, 1.0f);
    viewport.x = 30;
    viewport.y = 5;

    shaders.BeginFrame();
    // The viewport is changed after BeginFrame and before the shader draws, so the uniform must
    // follow the device's current viewport.
    shaders.scoped.Device().SetViewport(viewport);
    shaders.DrawTriangle(shader);
    const RenderedImage image = shaders.ReadBack();
    // The viewport covers x 30 to 49 and y 5 to 14, so (35, 8) is inside and (35, 20) is below it,
    // still cleared. Measured from the bottom, as OpenGL does, y would read 48 - 5 - 10 = 33
    // instead of 5.
    EXPECT_EQ("30 5 20 10", ScopedGlShaders::PixelAt(image, 35, 8));
    EXPECT_EQ("0 0 0 255", ScopedGlShaders::PixelAt(image, 35, 20));
}

TEST(GlShaderSystemTest, TheDebugSettingsJoinRenderDebugAndReloadEveryShader)
{
    // Declared first, so the setting system is there before the shaders register with it and is
    // destroyed after them.
    ScopedSettingSystem settings;
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    shaders.system->RegisterSettings();
    SettingGroup* group = settings->FindGroup("Render-Debug");
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(group, shaders.system->debugVertexShaders.GetGroup());
    EXPECT_EQ(group, shaders.system->debugPixelShaders.GetGroup());

    shaders.WriteEffect(ShaderId::Prim2DTri, ColorTechnique());
    GlShader& shader = shaders.SetupWith(ShaderId::Prim2DTri);
    // Given before the reload, to see whether the value outlives the program it was meant for.
    shader.SetColor(ShaderParam::DiffuseColor, kOcean);
    shaders.system->debugPixelShaders.SetValue(true);
    // The notification follows the new value, so the reload it causes already compiles with the
    // debug setting on.
    shaders.system->debugPixelShaders.NotifyChanged(false);
    EXPECT_TRUE(HasCapturedPrint(shaders.capture, "*** Gl Reloading ALL Shaders ***"));
    EXPECT_TRUE(shaders.system->AreProgramsDebug());

    // Recompiled, the shader still has its value and draws with it.
    shaders.BeginFrame();
    // A new program starts with its uniforms at their defaults, so the shader has to upload its
    // kept value again. Otherwise this would draw black.
    shaders.DrawTriangle(shader);
    EXPECT_EQ("51 102 153 255", ScopedGlShaders::PixelAt(shaders.ReadBack(), 10, 10));
    EXPECT_EQ(0, shaders.data.GetDataSystem().GetCorruptFileCount());
    shaders.system->UnregisterSettings();
    // Unregistering takes the setting out of its group, leaving no link from the group to a shader
    // system about to go.
    EXPECT_EQ(nullptr, shaders.system->debugPixelShaders.GetGroup());
}

TEST(GlShaderSystemTest, EveryShaderIsMadeOnceAndTeardownEmptiesEverySlot)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    shaders.WriteEffect(ShaderId::Prim2DBrushStateNormal, ColorTechnique());
    shaders.system->Setup();
    Shader* first = shaders.system->GetShader(ShaderId::Prim2DBrushStateNormal);
    ASSERT_NE(nullptr, first);
    // Setup makes the normal brush state's shader but not Font, so an empty slot is a normal
    // answer before CreateAllShaders.
    EXPECT_EQ(nullptr, shaders.system->GetShader(ShaderId::Font));
    ASSERT_NE(nullptr, shaders.system->GetDefaultStatesShader());
    EXPECT_TRUE(shaders.system->GetDefaultStatesShader()->IsLoaded());

    shaders.system->CreateAllShaders();
    // CreateAllShaders leaves a filled slot alone, so a pointer obtained earlier stays good.
    EXPECT_EQ(first, shaders.system->GetShader(ShaderId::Prim2DBrushStateNormal));
    // One effect was written, yet every slot is filled: a shader without a file gets the fallback
    // instead of leaving a null.
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        EXPECT_NE(nullptr, shaders.system->GetShader(static_cast<ShaderId>(i))) << i;
    EXPECT_TRUE(shaders.system->GetShader(ShaderId::Mesh_Skinned)->IsSkinnedShader());

    // Teardown empties the slots, so the pointer in first must not be used from here on.
    shaders.system->Teardown();
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        EXPECT_EQ(nullptr, shaders.system->GetShader(static_cast<ShaderId>(i))) << i;
    EXPECT_EQ(nullptr, shaders.system->GetWhiteTexture());
    EXPECT_EQ(nullptr, shaders.system->GetDefaultStatesShader());
    EXPECT_TRUE(shaders.capture.Asserts().empty());
}

TEST(GlShaderSystemTest, EveryShaderTheSystemListsShipsAndBuildsItsOwnEffect)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // All effects are written before Setup, because a shader made without its file would keep the
    // fallback.
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        EXPECT_TRUE(shaders.WriteShippedEffect(static_cast<ShaderId>(i))) << ToString(static_cast<ShaderId>(i));
    shaders.system->Setup();
    shaders.system->CreateAllShaders();
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const ShaderId id = static_cast<ShaderId>(i);
        const GlShader& shader = shaders.Get(id);
        // The address is checked beside IsLoaded because a shader on the fallback counts as loaded
        // too.
        EXPECT_TRUE(shader.GetAddress().IsValid()) << ToString(id);
        EXPECT_TRUE(shader.IsLoaded()) << ToString(id);
    }
    // A missing file, one that does not read or a program that does not build each leave the
    // shader with the empty fallback, which says so.
    EXPECT_EQ(0, shaders.data.GetDataSystem().GetCorruptFileCount());
    EXPECT_FALSE(HasCapturedPrint(shaders.capture, "Creating fallback empty shader"));
    EXPECT_TRUE(shaders.capture.IsClean()) << (shaders.capture.Errors().empty() ? "" : shaders.capture.Errors()[0])
                                           << (shaders.capture.Asserts().empty() ? "" : shaders.capture.Asserts()[0]);
}

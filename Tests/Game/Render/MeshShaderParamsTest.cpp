/*
 * Applies mesh shader parameters to a shader that records each name and value it is given, once
 * with the defaults and once with an outline, a tint and the mip map view switched on. The order
 * of the names is compared as a whole, so a parameter that is extra, absent or moved fails the
 * test.
 */
#include "Game/Render/MeshShaderParams.h"

#include "Support/OrderRecordingShader.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(MeshShaderParamsTest, DefaultsSetOnlyTheDebugSwitchesAndTheBias)
{
    OutputCapture capture;
    OrderRecordingShader shader;
    MeshShaderParams().Apply(shader);
    // Neither outline nor effect names may appear here: switched off, they are left out and not
    // sent as zeros.
    EXPECT_EQ(shader.order, (std::vector<std::string>{"ShowNormals", "ShowTangents", "ShowWireframe", "ShowMipMaps",
                                                      "CustomMipMapLoDBias"}));
    EXPECT_EQ(shader.floats["CustomMipMapLoDBias"], -1.0f);
    EXPECT_TRUE(capture.Errors().empty());
}

TEST(MeshShaderParamsTest, AnOutlineAndATintComeFirstAndShowingMipMapsIsReported)
{
    OutputCapture capture;
    OrderRecordingShader shader;
    MeshShaderParams params;
    params.isOutline = true;
    params.outlineWidth = 0.25f;
    params.outlineColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    params.hasEffectColor = true;
    params.effectColor = Color(0.0f, 1.0f, 0.0f, 0.5f);
    params.showMipMaps = true;
    params.customMipMapLoDBias = 2.0f;
    params.Apply(shader);
    EXPECT_EQ(shader.order,
              (std::vector<std::string>{"OutlineWidth", "OutlineColor", "EffectColor", "ShowNormals", "ShowTangents",
                                        "ShowWireframe", "ShowMipMaps", "CustomMipMapLoDBias"}));
    EXPECT_EQ(shader.floats["OutlineWidth"], 0.25f);
    EXPECT_EQ(shader.colors["OutlineColor"], (std::vector<float>{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(shader.colors["EffectColor"], (std::vector<float>{0.0f, 1.0f, 0.0f, 0.5f}));
    EXPECT_TRUE(shader.bools["ShowMipMaps"]);
    EXPECT_EQ(shader.floats["CustomMipMapLoDBias"], 2.0f);
    // Stops the test when nothing was reported, as the next line reads the first entry.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("compileInMeshDebugTextures needed to show MipMaps"), std::string::npos);
}
}

// The whole picture of a match: a bot match on the shipped map, recorded by its host, played back by
// a presenting client with its effects, as a watched recorded match is, on a still program clock and
// a seeded render stream, and drawn by its main view on the headless OpenGL device (640 x 360,
// anti-aliasing off) at the tick where the middle lane's first waves fight, from a fixed camera over
// them. The picture matches its kept reference, and each part of the frame drew: the draws the
// device made under each part's shaders are counted (props, the map's decals, units, particles and
// the bars' brushes; no water lies under this camera). The opening of a bot match on two worlds
// takes a few seconds under the sanitizers, the frames as many.
#include "Core/Render/Shader/ShaderSystem.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "Support/MiddleLaneFightView.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlShaders.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace
{
constexpr int32_t kMatchViewWidth = 640;
constexpr int32_t kMatchViewHeight = 360;
// Of 255, per channel.
constexpr int32_t kMatchViewTolerance = 8;

RenderDeviceOptions MatchViewWindow()
{
    RenderDeviceOptions options = SmallNormalWindow();
    options.windowSize = Size(kMatchViewWidth, kMatchViewHeight);
    return options;
}

HighmoorMainViewScene::Quality WithoutAntiAliasing()
{
    HighmoorMainViewScene::Quality quality;
    quality.isAntiAliasingEnabled = false;
    return quality;
}

// The draws made under any of the shaders.
int32_t DrawsOf(std::initializer_list<ShaderId> shaders)
{
    int32_t draws = 0;
    for (ShaderId id : shaders)
        draws += GlDrawCounts::Of(id);
    return draws;
}

// The draws made under every shader whose name begins with prefix.
int32_t DrawsOfFamily(const std::string& prefix)
{
    int32_t draws = 0;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        if (std::string(ToString(static_cast<ShaderId>(i))).rfind(prefix, 0) == 0)
            draws += GlDrawCounts::Of(static_cast<ShaderId>(i));
    return draws;
}
} // namespace

TEST(MatchViewEndToEndTest, TheMiddleLanesFirstWavesFightAsTheReferenceShowsWithEveryPartOfTheFrameDrawn)
{
    ScopedGlShaders shaders(MatchViewWindow());
    ASSERT_TRUE(shaders.IsCreated());
    shaders.SetupWithEveryShippedShader();
    ShaderSystem* const previousShaders = g_shaderSystem;
    g_shaderSystem = shaders.system.get();
    {
        RenderedImage drawn;
        MiddleLaneFightView view(
            shaders.scoped.GetGl(), *shaders.system, Size(kMatchViewWidth, kMatchViewHeight), WithoutAntiAliasing(),
            [&](const std::function<void()>& drawing) { drawn = shaders.scoped.DrawFrame(drawing); });
        ASSERT_TRUE(view.IsAtFight());
        GlDrawCounts::Reset();
        view.DrawFrame();
        EXPECT_GT(DrawsOf({ShaderId::Mesh_Tree, ShaderId::Mesh_TreeSSS, ShaderId::Mesh_Foliage,
                           ShaderId::Mesh_FoliageSSS, ShaderId::Mesh_GrassSSS}) +
                      DrawsOfFamily("Mesh_Static"),
                  0)
            << "props";
        EXPECT_GT(DrawsOf({ShaderId::Decal_Terrain}), 0) << "decals";
        EXPECT_GT(DrawsOfFamily("Mesh_Skinned"), 0) << "units";
        EXPECT_GT(DrawsOfFamily("Billboard_"), 0) << "particles";
        EXPECT_GT(DrawsOf({ShaderId::Prim2DBrushStateNormal}), 0) << "bars";
        const std::string referencePath =
            std::string(TestPaths::SourceDir()) + "/Tests/Game/Render/Fixtures/MiddleLaneFirstWavesFight.bmp";
        const std::string differences = drawn.Differences(RenderedImage::LoadBmp(referencePath), kMatchViewTolerance);
        if (!differences.empty())
            ADD_FAILURE() << differences << "; drawn: " << drawn.SaveToTemp("MiddleLaneFirstWavesFight-drawn.bmp");
    }
    g_shaderSystem = previousShaders;
}

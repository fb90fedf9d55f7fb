// The whole picture of a match: a bot match on the shipped map, recorded by its host, played back by
// a presenting client with its effects, as a watched recorded match is, on a still program clock and
// a seeded render stream, and drawn by its main view on the headless OpenGL device (640 x 360,
// anti-aliasing off) at the tick where the middle lane's first waves fight, from a fixed camera over
// them. The picture matches its kept reference, and each part of the frame drew: the draws the
// device made under each part's shaders are counted (props, the map's decals, units in the colour
// passes, particles, the bars' brushes), the watched hero's damage numbers rise in their colour,
// and two more looks at the same match show the pond with the fight's units still drawn beside the
// water, and a hero's add-on meshes. The opening of a bot match on two worlds takes a few seconds
// under the sanitizers, the frames as many.
#include "Core/Render/Color.h"
#include "Core/Render/Shader/ShaderSystem.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/MainViewFloatingText.h"
#include "Game/Render/MainViewFloatingTextData.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/MiddleLaneFightView.h"
#include "Support/RecordingProfiler.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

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

// The draws made under every shader whose name begins with prefix; with inSceneColors, only those
// of the passes that draw the scene's colours (not the shadow maps).
int32_t DrawsOfFamily(const std::string& prefix, bool inSceneColors = false)
{
    int32_t draws = 0;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const ShaderId id = static_cast<ShaderId>(i);
        if (std::string(ToString(id)).rfind(prefix, 0) == 0)
            draws += inSceneColors ? GlDrawCounts::InSceneColorsOf(id) : GlDrawCounts::Of(id);
    }
    return draws;
}

// The pixels in the magic damage numbers' own colour ("MagicDamageFloatingText"), within the
// picture's tolerance, which nothing else of the fight has.
int32_t DamageNumberPixels(const RenderedImage& image)
{
    const MainViewFloatingTextData& magic =
        g_worldConst->userInterface.floatingTextDatas[static_cast<int32_t>(MainViewFloatingTextType::MagicDamage)];
    const uint32_t color = Color::ToArgb32(magic.font.fontStyle.textDefaultColor);
    int32_t pixels = 0;
    for (int32_t y = 0; y < kMatchViewHeight; ++y)
        for (int32_t x = 0; x < kMatchViewWidth; ++x)
        {
            const uint32_t rgb = image.RgbAt(x, y);
            bool isNear = true;
            for (int32_t shift = 0; shift < 24; shift += 8)
            {
                const int32_t drawn = static_cast<int32_t>(rgb >> shift & 0xFF);
                const int32_t wanted = static_cast<int32_t>(color >> shift & 0xFF);
                isNear = isNear && drawn - wanted <= kMatchViewTolerance && wanted - drawn <= kMatchViewTolerance;
            }
            pixels += isNear ? 1 : 0;
        }
    return pixels;
}

// The sub-meshes drawn by the add-on groups, from the zones a frame entered in order.
int32_t AddonSubMeshDraws(const std::vector<std::string>& zones)
{
    int32_t draws = 0;
    bool isInAddonGroup = false;
    for (const std::string& zone : zones)
    {
        if (zone == "RenderGroupOfAddons" || zone == "RenderGroupOfUnits")
            isInAddonGroup = zone == "RenderGroupOfAddons";
        else if (zone == "RenderSubMesh" && isInAddonGroup)
            ++draws;
    }
    return draws;
}

// A hero of the match that wears an add-on with a mesh; null when none does.
Entity* AddonWearer(const World& world)
{
    for (Entity* unit : world.Entities().Units())
    {
        if (!unit->IUnit()->IsHero())
            continue;
        for (const Entity* addon : unit->IUnit()->addons.Addons())
            if (addon != nullptr && addon->IAddon() != nullptr && addon->IAddon()->Meshes().Count() > 0)
                return unit;
    }
    return nullptr;
}
} // namespace

TEST(MatchViewEndToEndTest, TheMiddleLanesFirstWavesFightAsTheReferenceShowsWithEveryPartOfTheFrameDrawn)
{
    ScopedGlShaders shaders(MatchViewWindow());
    ASSERT_TRUE(shaders.IsCreated());
    shaders.SetupWithEveryShippedShader();
    const ScopedGlobal<ShaderSystem> shaderSystemGlobal(g_shaderSystem, shaders.system.get());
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
        EXPECT_GT(DrawsOfFamily("Mesh_Skinned", true), 0) << "units";
        EXPECT_GT(DrawsOfFamily("Billboard_"), 0) << "particles";
        EXPECT_GT(DrawsOf({ShaderId::Prim2DBrushStateNormal}), 0) << "bars";
        EXPECT_GT(view.Scene().view->GetFloatingText().GetInstances().Count(), 0) << "floating texts";
        EXPECT_GT(DamageNumberPixels(drawn), 0) << "floating texts drawn";
        const std::string referencePath =
            std::string(TestPaths::SourceDir()) + "/Tests/Game/Render/Fixtures/MiddleLaneFirstWavesFight.bmp";
        const std::string differences = drawn.Differences(RenderedImage::LoadBmp(referencePath), kMatchViewTolerance);
        if (!differences.empty())
            ADD_FAILURE() << differences << "; drawn: " << drawn.SaveToTemp("MiddleLaneFirstWavesFight-drawn.bmp");

        // Further and lower the pond shows, and the water's passes draw the units too.
        const Vector3 fight(MiddleLaneFightView::kFightFocusX, 0.0f, MiddleLaneFightView::kFightFocusZ);
        view.LookAt(fight, MiddleLaneFightView::kFarZoomScale, MiddleLaneFightView::kFarPitch);
        GlDrawCounts::Reset();
        view.DrawFrame();
        EXPECT_GT(DrawsOf({ShaderId::WaterLow, ShaderId::WaterMedium, ShaderId::WaterHigh, ShaderId::WaterUltra}), 0)
            << "water";
        EXPECT_GT(DrawsOfFamily("Mesh_Skinned", true), 0)
            << "units beside the water; drawn: " << drawn.SaveToTemp("MiddleLaneFightBesideThePond-drawn.bmp");

        // Over a hero who wears an add-on, its meshes draw in their groups.
        Entity* wearer = AddonWearer(*view.Scene().client->GetWorld());
        ASSERT_NE(wearer, nullptr);
        view.LookAt(wearer->IUnit()->basis.GetRenderBasis().position, MiddleLaneFightView::kFightZoomScale,
                    view.UsualPitch());
        RecordingProfiler profiler;
        ASSERT_TRUE(profiler.IsConnected());
        view.DrawFrame();
        EXPECT_GT(AddonSubMeshDraws(profiler.ZonesEndingIn("")), 0)
            << "add-ons of " << wearer->ToString().GetBuffer()
            << "; drawn: " << drawn.SaveToTemp("MiddleLaneFightAddonWearer-drawn.bmp");
    }
}

// The in-world user interface as the OpenGL device draws it through the shipped effects, compared
// with reference pictures: the ring under the selected unit, a floating text centred over its
// unit, and the splash screen's backdrop filling the window.
#include "Core/Math/RandomStream.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Font/Font.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "CorePlatform/OpenGl/GlPrim3DTri.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewFloatingTextData.h"
#include "Game/Render/SplashScreen.h"
#include "Game/Render/UserInterfaceBillboards.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientSelection.h"
#include "Support/CameraAbove.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/ReadWholeFile.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedFloatingTextPool.h"
#include "Support/ScopedGlPrim2D.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The drawing matches the kept reference of the name; a different one is saved to look at.
void ExpectMatchesUserInterfaceReference(const RenderedImage& drawn, const std::string& name)
{
    const RenderedImage reference =
        RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) + "/Tests/Game/Render/Fixtures/" + name + ".bmp");
    const std::string differences = drawn.Differences(reference);
    EXPECT_EQ(differences, "") << "drawn: " << drawn.SaveToTemp(name + "-drawn.bmp");
}

void ExpectNoUserInterfaceReports(const OutputCapture& capture)
{
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    EXPECT_TRUE(capture.Errors().empty()) << testing::PrintToString(capture.Errors());
}

// The smallest rectangle round every pixel that is not black; empty for a black picture.
Rect LitArea(const RenderedImage& image)
{
    Rect lit(image.size.width, image.size.height, 0, 0);
    for (int32_t y = 0; y < image.size.height; ++y)
    {
        for (int32_t x = 0; x < image.size.width; ++x)
        {
            if (image.RgbAt(x, y) == 0u)
                continue;
            lit.left = std::min(lit.left, x);
            lit.top = std::min(lit.top, y);
            lit.right = std::max(lit.right, x + 1);
            lit.bottom = std::max(lit.bottom, y + 1);
        }
    }
    return lit;
}

// Units of the client world with the active player on seat 0, drawn into the 64 x 48 back buffer
// with the shipped fonts, billboard textures and the effects of the 2D batch, the fonts and the
// textured 3D triangles.
class UserInterfaceRenderingTest : public ClientAbilityUnitWorld
{
protected:
    UserInterfaceRenderingTest()
    {
        fake.activePlayerIndex = 0;
        fake.activeTeamIndex = 0;
        client.SetUnitRenderClock(&view);
        // Floating texts draw their motion from the render stream.
        if (g_randomStream == nullptr)
            g_randomStream = &stream;
    }
    ~UserInterfaceRenderingTest() override
    {
        if (g_randomStream == &stream)
            g_randomStream = nullptr;
        client.SetUnitRenderClock(nullptr);
    }

    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        const std::string shipped = std::string(TestPaths::DataDir()) + "/";
        std::filesystem::copy(shipped + "Font", shaders.data.Path("Font"), std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(shipped + "Texture"))
        {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Billboard_", 0) == 0 || name.rfind("font_", 0) == 0)
                shaders.data.Write("Texture/" + name, ReadWholeFile(entry.path().string()));
        }
        for (ShaderId id : {ShaderId::Prim2DBrushStateNormal, ShaderId::Font, ShaderId::Prim3DTriWithTexture})
            ASSERT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
        shaders.SetupWith(ShaderId::Font);
        shaders.system->CreateShaderById(ShaderId::Prim3DTriWithTexture);
        prim2D = std::make_unique<ScopedGlPrim2D>(shaders);
        tri.Setup();
        previousPrim3DTri = g_prim3DTri;
        g_prim3DTri = &tri;
        g_fontSystem = &fonts;
        fonts.Setup();
    }

    void TearDown() override
    {
        if (fonts.IsSetup())
            fonts.Teardown();
        g_fontSystem = nullptr;
        g_prim3DTri = previousPrim3DTri;
        if (prim2D != nullptr)
            tri.Teardown();
        prim2D.reset();
    }

    // Straight down on the place, which the view's camera looks at as well.
    Camera& LookDownOn(const Vector3& place)
    {
        Camera& camera = view.GetCamera();
        camera = CameraAbove(place);
        camera.UpdateTransforms();
        return camera;
    }
    static Point PixelOf(Camera& camera, const Vector3& point)
    {
        Vector3 pixel;
        EXPECT_TRUE(camera.WorldToScreen(point, pixel));
        return Point(static_cast<int32_t>(pixel.x), static_cast<int32_t>(pixel.y));
    }

    ScopedGlShaders shaders;
    std::unique_ptr<ScopedGlPrim2D> prim2D;
    GlPrim3DTri tri{shaders.scoped.GetGl()};
    Prim3DTri* previousPrim3DTri = nullptr;
    FontSystem fonts;
    RandomStream stream;
    ScopedFloatingTextPool pool;
    MainView view{fake};
};

// The active player's selected minion, its selection radius made 2 so that its ring spans about
// 32 pixels, is seen from above with its feet 4 pixels left of and below the middle: the shipped
// ring lies round that point in the active player's minion colour.
TEST_F(UserInterfaceRenderingTest, TheSelectedUnitStandsInItsRingOnTheGround)
{
    Entity* unit = CreateUnit(client, "Test_TwoSets", 0, 0);
    ASSERT_NE(unit, nullptr);
    IUnit& part = *unit->IUnit();
    part.Def()->ui.selectionRadius = 2.0f;
    // The fixture's constants name no textures and colour every relation alike: the shipped ring,
    // in green for the active player's minions and in red for every other relation.
    UserInterfaceConstData& constants = g_worldConst->userInterface;
    constants.billboards.textureNames[static_cast<int32_t>(UserInterfaceBillboardType::UnitSelected)] =
        "Billboard_UnitSelected";
    UnitRelationColors& colors = constants.selectedBillboardUnitColors;
    for (Color* each :
         {&colors.activePlayerHero, &colors.activePlayerMinion, &colors.friendlyPlayerHero,
          &colors.friendlyPlayerMinion, &colors.friendlyWaveMinion, &colors.friendlyStaticUnit, &colors.enemyPlayerHero,
          &colors.enemyPlayerMinion, &colors.enemyWaveMinion, &colors.enemyStaticUnit, &colors.noTeamUnit})
        *each = Color(1.0f, 0.0f, 0.0f, 1.0f);
    colors.activePlayerMinion = Color(0.0f, 1.0f, 0.0f, 1.0f);
    UserInterfaceBillboards billboards(fake);
    billboards.LoadTextures();
    ASSERT_NE(billboards.GetTexture(UserInterfaceBillboardType::UnitSelected), nullptr)
        << testing::PrintToString(shaders.capture.Errors());
    fake.GetSelection().SetSelectedUnit(unit);
    const Vector3 feet = part.DrawnBasis().position;
    Camera& camera = LookDownOn(feet + Vector3(0.5f, 0.0f, 0.5f));
    const RenderedImage drawn = shaders.scoped.DrawFrame([&] {
        camera.ApplyShaderParams();
        billboards.Render();
    });
    fake.GetSelection().SetSelectedUnit(nullptr);
    billboards.ReleaseTextures();

    ExpectMatchesUserInterfaceReference(drawn, "SelectedUnitRing");
    // The ring, not a filled disc: lit round the unit, dark where it stands.
    const Point centre = PixelOf(camera, feet);
    EXPECT_EQ(centre, Point(28, 28));
    EXPECT_EQ(drawn.RgbAt(centre.x, centre.y), 0u);
    const Rect lit = LitArea(drawn);
    EXPECT_NEAR((lit.left + lit.right) / 2, centre.x, 1) << lit.left << " to " << lit.right;
    EXPECT_NEAR((lit.top + lit.bottom) / 2, centre.y, 1) << lit.top << " to " << lit.bottom;
    EXPECT_LE(lit.right - lit.left, 2 * 16 * part.render.GetVisualScale() + 1);
    ExpectNoUserInterfaceReports(shaders.capture);
}

// A damage number of the shipped heading font, 12 screen units above a unit and not moving yet:
// its text is centred on that point, 12 pixels above the unit's feet seen from above.
TEST_F(UserInterfaceRenderingTest, AFloatingTextIsCentredOverItsUnit)
{
    Entity* unit = CreateUnit(client, "Test_Plain", 0, 0);
    ASSERT_NE(unit, nullptr);
    MainViewFloatingTextData& data =
        g_worldConst->userInterface.floatingTextDatas[static_cast<int32_t>(MainViewFloatingTextType::PhysicalDamage)];
    data = MainViewFloatingTextData();
    data.font.fontId = "Interface_Heading";
    data.font.fontStyle.textDefaultColor = Color(1.0f, 0.5f, 0.25f, 1.0f);
    data.font.fontStyle.dropShadowDefaultColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    data.pathType = MainViewFloatingTextPathType::Straight;
    data.initialTravelDirection = Vector2(0.0f, 1.0f);
    data.startPositionOffset = Vector2(0.0f, 12.0f);
    data.duration = 1.0f;
    MainViewFloatingTextInstance instance;
    instance.Setup(MainViewFloatingTextType::PhysicalDamage, unit, "12");
    ASSERT_NE(view.GetFloatingText().AddInstance(instance), nullptr);
    const Vector3 feet = unit->IUnit()->basis.GetRenderBasis().position;
    // The unit's feet 12 pixels below the middle.
    Camera& camera = LookDownOn(feet + Vector3(0.0f, 0.0f, 1.5f));
    Painter painter;
    const RenderedImage drawn = shaders.scoped.DrawFrame([&] {
        painter.StartPainting(Rect(0, 0, 64, 48));
        view.GetFloatingText().Render(camera, painter);
        painter.StopPainting();
    });
    view.GetFloatingText().Clear();

    ExpectMatchesUserInterfaceReference(drawn, "FloatingTextOverUnit");
    const Point feetPixel = PixelOf(camera, feet);
    ASSERT_EQ(feetPixel, Point(32, 36));
    const Rect lit = LitArea(drawn);
    ASSERT_LT(lit.left, lit.right) << "nothing drawn";
    // The text's box is centred on the point 12 pixels above the feet; the glyphs of "12" and their
    // drop shadow, a pixel to the right of and below them, lie inside it.
    const int32_t lineHeight = static_cast<int32_t>(fonts.FindFont("Interface_Heading")->GetLineHeight(1.0f));
    EXPECT_NEAR((lit.left + lit.right - 1) / 2.0f, feetPixel.x, 1.5f) << lit.left << " to " << lit.right;
    EXPECT_GE(lit.top, feetPixel.y - 12 - lineHeight / 2);
    EXPECT_LE(lit.bottom, feetPixel.y - 12 - lineHeight / 2 + lineHeight + 1);
    ExpectNoUserInterfaceReports(shaders.capture);
}

// A 16:9 backdrop on the 4:3 window: its outer eighths (red) are cut off and its four coloured
// quarters fill the window from edge to edge.
TEST(UserInterfaceRenderingSplashTest, TheBackdropFillsTheWindowCroppedToItsAspectRatio)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    ASSERT_TRUE(shaders.WriteShippedEffect(ShaderId::Prim2DBrushStateNormal));
    shaders.SetupWith(ShaderId::Prim2DBrushStateNormal);
    const uint32_t kRed = 0xFFFF0000u;
    const uint32_t quarters[2][2] = {{0xFF0000FFu, 0xFF00FF00u}, {0xFFFFFF00u, 0xFFFF00FFu}};
    const int32_t width = 128;
    const int32_t height = 72;
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            pixels.push_back(x < width / 8 || x >= width - width / 8
                                 ? kRed
                                 : quarters[y < height / 2 ? 0 : 1][x < width / 2 ? 0 : 1]);
    shaders.data.Write("Texture/Test_Backdrop.tga",
                       TextureFileBytes::AsString(TextureFileBytes::Tga(width, height, 32, false, true, pixels)));
    shaders.data.Write("Window/SplashScreen.window",
                       "TXT\r\nversionNumber 0\r\nbackdropTextureName \"Test_Backdrop\"\r\n");
    ScopedGlPrim2D prim2D(shaders);
    const ScopedGlobal<RenderDevice> renderDeviceGlobal(g_renderDevice, &shaders.scoped.Device());
    SplashScreen splash;
    splash.Setup();
    ASSERT_NE(splash.GetBackdropTexture(), nullptr);
    // As the frame loop draws it before the game is set up: the splash begins and ends the scene.
    shaders.scoped.Callbacks().draw = [&] { splash.Render(); };
    shaders.scoped.Device().Render(false);
    shaders.scoped.Callbacks().draw = nullptr;
    const RenderedImage drawn = RenderedImage::ReadBack(shaders.scoped.GetGl());
    splash.Teardown();

    ExpectMatchesUserInterfaceReference(drawn, "SplashScreenBackdrop");
    ASSERT_EQ(drawn.size, Size(64, 48));
    EXPECT_EQ(drawn.RgbAt(0, 0), quarters[0][0] & 0xFFFFFFu) << "top left";
    EXPECT_EQ(drawn.RgbAt(63, 0), quarters[0][1] & 0xFFFFFFu) << "top right";
    EXPECT_EQ(drawn.RgbAt(0, 47), quarters[1][0] & 0xFFFFFFu) << "bottom left";
    EXPECT_EQ(drawn.RgbAt(63, 47), quarters[1][1] & 0xFFFFFFu) << "bottom right";
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x)
            ASSERT_NE(drawn.RgbAt(x, y), kRed & 0xFFFFFFu) << "the cropped strips show at " << x << ", " << y;
    ExpectNoUserInterfaceReports(shaders.capture);
}
} // namespace

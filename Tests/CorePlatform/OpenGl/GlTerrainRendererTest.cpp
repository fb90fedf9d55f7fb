/*
 * Draws small generated maps with GlTerrainRenderer and compares pixels, patch order, log output
 * and allocations with worked-out values or stored pictures. SetUp builds a material library of
 * flat red and blue textures; LoadMap then writes a map's files, loads them into a TerrainSurface
 * and makes a renderer from it. DrawPatches rebuilds the visible list for a camera before it
 * renders, so tests can inspect that list after a draw. Three globals point at the fixture's own
 * library, texture system and shader system while a test runs, and the destructor puts them back
 * after the objects are taken down.
 */
#include "CorePlatform/OpenGl/GlTerrainRenderer.h"

#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/ShadowRenderer.h"
#include "Core/Render/Terrain/TerrainPatchRenderParams.h"
#include "Core/Render/Texture/TextureImage.h"
#include "CorePlatform/OpenGl/GlRenderTarget.h"
#include "CorePlatform/OpenGl/GlShadows.h"
#include "CorePlatform/OpenGl/GlTerrainSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainMaterials.h"
#include "Game/Terrain/TerrainPackageItem.h"
#include "Game/Terrain/TerrainSurface.h"
#include "Game/World/WorldPackage.h"
#include "Support/FenWorldPackage.h"
#include "Support/HeightGridBytes.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ShadowBlockerQuad.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The top byte is alpha, so comparisons with RgbAt mask it off with 0xFFFFFF. The channels of red
// are even, which makes its half-lit value exact.
constexpr uint32_t kTerrainRed = 0xFFC02010;
constexpr uint32_t kTerrainBlue = 0xFF1030C0;
// A normal map that bends nothing: (0, 0, 1) in tangent space.
constexpr uint32_t kFlatNormal = 0xFF8080FF;

// A splat of width x height texels whose left half weighs material 0 and right half material 1.
std::string HalvedSplat(int32_t width, int32_t height)
{
    std::vector<uint32_t> pixels;
    // Rows come one after another, and the red channel carries material 1's weight. For width 16,
    // columns 0 to 7 hold 0 and columns 8 to 15 hold 255; an odd width would give the spare column
    // to material 1.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            pixels.push_back(x < width / 2 ? 0x00000000u : 0x00FF0000u);
    return TextureFileBytes::AsString(TextureFileBytes::DdsOfPixels(RenderFormat::A8R8G8B8, width, height, pixels));
}

std::string FixturePath(const char* name)
{
    return std::string(TestPaths::SourceDir()) + "/Tests/CorePlatform/OpenGl/Fixtures/" + name;
}

class GlTerrainRendererTest : public testing::Test
{
protected:
    GlTerrainRendererTest()
        : previousLibrary(g_terrainMaterialLibrary)
        , previousTextures(g_textureSystem)
        , previousShaders(g_shaderSystem)
    {
        // Set in the constructor, so the library is in place before SetUp attaches the materials.
        g_terrainMaterialLibrary = &library;
    }

    ~GlTerrainRendererTest() override
    {
        // renderer stays null in a test that never reached LoadMap. Its patches and splat texture
        // are released before the renderer goes back to the terrain system that created it, and
        // that system is torn down next.
        if (renderer != nullptr)
        {
            renderer->DestroyPatches();
            renderer->ReleaseSplatTexture();
            terrainSystem->DestroyTerrainRenderer(renderer);
        }
        if (terrainSystem != nullptr)
            terrainSystem->Teardown();
        terrainSystem.reset();
        // The materials let go of the library before it is torn down, and both are done before the
        // texture system destroys its textures.
        materials.LibraryDetach();
        library.Teardown();
        if (textures != nullptr)
        {
            textures->Teardown();
            textures->DestroyAllTextures();
        }
        textures.reset();
        g_textureSystem = previousTextures;
        g_shaderSystem = previousShaders;
        g_terrainMaterialLibrary = previousLibrary;
    }

    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        ASSERT_TRUE(shaders.WriteShippedEffect(ShaderId::TerrainSurface));
        shader = &shaders.SetupWith(ShaderId::TerrainSurface);
        // The globals are set before the steps that follow, since loading materials and rendering
        // reach the systems through them.
        g_shaderSystem = shaders.system.get();
        // The library saves itself at every change.
        shaders.data.Write("Terrain/Material.terrainLibrary", "");
        textures = std::make_unique<GlTextureSystem>(shaders.scoped.GetGl());
        g_textureSystem = textures.get();
        textures->Setup();
        AddMaterial("red", kTerrainRed);
        AddMaterial("blue", kTerrainBlue);
        // One normal map serves both materials, so they differ in colour alone.
        shaders.data.Write("Texture/flat_n.dds",
                           TextureFileBytes::AsString(TextureFileBytes::DdsOfPixels(
                               RenderFormat::A8R8G8B8, 4, 4, std::vector<uint32_t>(16, kFlatNormal))));
        // Slot 1 is blue and the other slots are red. A splat weight for material 1 therefore
        // shows blue, and material 0 shows red.
        for (int32_t i = 0; i < TerrainMaterials::kMaterialCount; ++i)
            materials.materials[i].materialName = i == 1 ? "blue" : "red";
        materials.LibraryAttach();
        // By now the texture files are written and the slots named, which the loading depends on.
        materials.EnsureTexturesLoaded();
        terrainSystem = std::make_unique<GlTerrainSystem>(shaders.scoped.GetGl());
        terrainSystem->Setup();
    }

    // Adds a library entry and writes its colour texture. The entry holds the bare name while the
    // file has folder and extension: "red" gives "red_c" and Texture/red_c.dds. All 16 texels are
    // alike, so filtering and mip level cannot shift the colour and tests can compare it exactly.
    void AddMaterial(const char* name, uint32_t color)
    {
        TerrainMaterialDef& def = library.GetItemAt(library.NewItem());
        def.name = name;
        def.colorTextureFileName = (std::string(name) + "_c").c_str();
        def.normalTextureFileName = "flat_n";
        shaders.data.Write(std::string("Texture/") + name + "_c.dds",
                           TextureFileBytes::AsString(TextureFileBytes::DdsOfPixels(RenderFormat::A8R8G8B8, 4, 4,
                                                                                    std::vector<uint32_t>(16, color))));
    }

    // A map of the tile counts with its splat item, loaded into a new renderer: flat at height 1,
    // or of the heights given ((width + 1) x (height + 1), in hundredths).
    void LoadMap(const Size& tileCounts, const std::string& splat, std::vector<uint16_t> heights = {})
    {
        // Heights belong to tile corners, so 32 x 32 tiles need 33 x 33 = 1089 of them; 100
        // hundredths is height 1.
        if (heights.empty())
            heights.assign(size_t((tileCounts.width + 1) * (tileCounts.height + 1)), uint16_t(100));
        shaders.data.Write("World/Fen/terrainSurface.terrainSurface",
                           "TXT\r\nversionNumber 0\r\ntileCounts " + std::to_string(tileCounts.width) + ", " +
                               std::to_string(tileCounts.height) + "\r\nminCameraY 1\r\n");
        shaders.data.Write("World/Fen/terrainHeightGrid.terrainHeightGrid", HeightGridBytes(heights));
        shaders.data.Write("World/Fen/terrainSplat.terrainSplat", splat);
        surface.LoadProperties(package);
        // Needs the tile counts that LoadProperties has just read, to know the grid's dimensions.
        surface.LoadHeightGrid(surface.GetTileCounts(), package);
        // Call LoadMap once in a test: the pointer is overwritten here, and the destructor gives
        // back only the renderer it finds there.
        renderer = static_cast<GlTerrainRenderer*>(terrainSystem->CreateTerrainRenderer(surface, nullptr, materials));
        renderer->CreatePatches();
        renderer->LoadSplatTexture(TerrainPackageItem(localPackage));
    }

    // Straight down on the whole map, which fills the 64 x 48 back buffer's width.
    Camera TopDownCamera() const
    {
        Camera camera;
        const Vector3 centre = surface.GetCenter();
        // The camera looks down, so +z serves as the up vector and z grows towards the top of the
        // picture.
        camera.basis = Basis(centre + Vector3(0.0f, 100.0f, 0.0f), centre, Vector3(0.0f, 0.0f, 1.0f));
        camera.mode = Camera::kOrthographicMode;
        camera.orthographicWidth = float(surface.GetTileCounts().width);
        // Keeps pixels square. A map 32 tiles wide is seen as 32 by 24 units at two pixels a unit;
        // if it is also 32 deep, z 4 to 28 is in view.
        camera.orthographicHeight = float(surface.GetTileCounts().width) * 48.0f / 64.0f;
        camera.nearZ = 1.0f;
        camera.farZ = 1000.0f;
        camera.viewport = Viewport(64, 48, 0.0f, 1.0f);
        return camera;
    }

    RenderedImage DrawTerrain(Camera& camera, ShaderTechnique technique = ShaderTechnique::Render)
    {
        return shaders.scoped.DrawFrame([&] { DrawPatches(camera, technique); });
    }

    void DrawPatches(Camera& camera, ShaderTechnique technique)
    {
        // Visibility is rebuilt at each draw because the cameras differ. The list is a member, so
        // its storage carries over from one frame to the next.
        renderer->BuildVisibility(visible, camera);
        TerrainPatchRenderParams params;
        params.shader = shader;
        params.technique = technique;
        params.camera = &camera;
        params.visiblePatches = &visible;
        renderer->RenderPatches(params);
    }

    ScopedGlShaders shaders;
    GlShader* shader = nullptr;
    std::unique_ptr<GlTextureSystem> textures;
    TerrainLibrary<TerrainMaterialDef> library;
    TerrainMaterials materials;
    std::unique_ptr<GlTerrainSystem> terrainSystem;
    TerrainSurface surface;
    WorldPackage package{"Fen"};
    // Takes its path from shaders.data, so it must stay declared after shaders.
    WorldPackage localPackage{WorldPackageSource::LocalPath, shaders.data.Path("World/Fen").c_str()};
    // Not owned: terrainSystem creates it and takes it back in the destructor.
    GlTerrainRenderer* renderer = nullptr;
    DynamicVector<int32_t> visible;

private:
    TerrainLibrary<TerrainMaterialDef>* previousLibrary;
    TextureSystem* previousTextures;
    ShaderSystem* previousShaders;
};
}

TEST_F(GlTerrainRendererTest, DrawsTheSplatsHalvesInTheirMaterialsAgainAfterTheDeviceIsLostAndReset)
{
    LoadMap(Size(32, 32), HalvedSplat(16, 16));
    // Patches are at most 16 tiles a side, so 32 x 32 tiles make 2 x 2 of them.
    ASSERT_EQ(renderer->GetPatchCount(), 4);
    ASSERT_TRUE(renderer->GetSplatTexture().HasTexture());
    Camera camera = TopDownCamera();
    const RenderedImage reference = RenderedImage::LoadBmp(FixturePath("TerrainTwoMaterials.bmp"));
    const RenderedImage drawn = DrawTerrain(camera);
    EXPECT_EQ(visible.Count(), 4);
    EXPECT_EQ(drawn.Differences(reference), "");
    // Pixel 8 lies at x 4.25 and pixel 56 at x 28.25, well inside the two halves that meet at x
    // 16.
    EXPECT_EQ(drawn.RgbAt(8, 24), kTerrainRed & 0xFFFFFF);
    EXPECT_EQ(drawn.RgbAt(56, 24), kTerrainBlue & 0xFFFFFF);

    Gl& gl = shaders.scoped.GetGl();
    // The failed present loses the device, and the two Render calls take it through loss and
    // reset.
    gl.ForcePresentFailure();
    shaders.scoped.Device().Render(false);
    shaders.scoped.Device().Render(false);
    ASSERT_FALSE(gl.IsLost());
    // The splat has to come back by itself: the test does not load it again.
    EXPECT_TRUE(renderer->GetSplatTexture().HasTexture());
    EXPECT_EQ(DrawTerrain(camera).Differences(reference), "");
}

TEST_F(GlTerrainRendererTest, ASplatOfAnotherSizeIsResampledAndAMissingOneDrawsMaterialZero)
{
    LoadMap(Size(32, 32), HalvedSplat(1024, 4));
    Camera camera = TopDownCamera();
    // Stretched to the texture's side the halves meet in a sharp edge at the map's middle.
    const RenderedImage resampled = DrawTerrain(camera);
    // The edge at x 16 falls on pixel 32. Pixel 30 shows x 15.25 and pixel 33 shows x 16.75, so a
    // blend even a unit wide on either side would alter one of them.
    EXPECT_EQ(resampled.RgbAt(30, 24), kTerrainRed & 0xFFFFFF);
    EXPECT_EQ(resampled.RgbAt(33, 24), kTerrainBlue & 0xFFFFFF);
    // The fixture's destructor releases the texture again, so ReleaseSplatTexture has to accept a
    // second call.
    renderer->ReleaseSplatTexture();
    const RenderedImage withoutSplat = DrawTerrain(camera);
    EXPECT_EQ(withoutSplat.RgbAt(8, 24), kTerrainRed & 0xFFFFFF);
    EXPECT_EQ(withoutSplat.RgbAt(56, 24), kTerrainRed & 0xFFFFFF);
}

TEST_F(GlTerrainRendererTest, ACameraThatSeesNothingDrawsNoPatchButStartsAndStopsTheShader)
{
    LoadMap(Size(40, 20), HalvedSplat(16, 16));
    Camera camera = TopDownCamera();
    // Looking up into the sky from below the ground.
    const Vector3 centre = surface.GetCenter();
    // The view is also 500 units to the side while only 40 wide, so the map lies outside it in x
    // as well as behind the camera.
    camera.basis = Basis(centre + Vector3(500.0f, -200.0f, 0.0f), centre + Vector3(500.0f, -100.0f, 0.0f),
                         Vector3(0.0f, 0.0f, 1.0f));
    const RenderedImage image = DrawTerrain(camera);
    EXPECT_EQ(visible.Count(), 0);
    EXPECT_EQ(image.RgbAt(32, 24), 0u);
    // An empty list must still leave start and stop balanced, or the next user of the shader
    // system would find a shader running.
    EXPECT_FALSE(shader->IsStarted());
    EXPECT_FALSE(shaders.system->IsShaderStarted());
}

TEST_F(GlTerrainRendererTest, TheVisibleListKeepsPatchesOfOneIndexBufferTogether)
{
    LoadMap(Size(40, 20), HalvedSplat(16, 16));
    const GlTerrainSurface& patches = renderer->GetSurface();
    // 40 x 20 tiles split into columns of 16, 16 and 8 and rows of 16 and 4. That makes six
    // patches in four sizes: 16 x 16, 8 x 16, 16 x 4 and 8 x 4.
    EXPECT_EQ(patches.GetIndexBufferCount(), 4);
    EXPECT_EQ(patches.GetIndexBuffer(Size(8, 4)) != 0, true);
    // No patch is 4 wide and 8 deep, and a size without a buffer gives 0. This also shows that
    // width and height are not interchangeable.
    EXPECT_EQ(patches.GetIndexBuffer(Size(4, 8)), 0u);
    Camera camera = TopDownCamera();
    // A view 200 units wide and high takes in the whole map, so all six patches must be listed.
    camera.orthographicWidth = 200.0f;
    camera.orthographicHeight = 200.0f;
    DrawTerrain(camera);
    ASSERT_EQ(visible.Count(), 6);
    for (int32_t i = 1; i < visible.Count(); ++i)
    {
        const uint32_t before = patches.GetIndexBuffer(renderer->GetPatchTileSize(visible[i - 1]));
        const uint32_t after = patches.GetIndexBuffer(renderer->GetPatchTileSize(visible[i]));
        // The order is by index buffer first and by patch index within one buffer, which groups
        // the draws that share a buffer. The strict comparison also rules out duplicates.
        EXPECT_TRUE(before < after || (before == after && visible[i - 1] < visible[i]));
    }
    // Tile (39, 19) falls in column 39 / 16 = 2 and row 19 / 16 = 1, the last patch. It starts at
    // (32, 16) and has the 8 x 4 tiles left over there.
    EXPECT_EQ(renderer->GetPatchIndexOfTile(Point(39, 19)), 5);
    EXPECT_EQ(renderer->GetPatchTileOrigin(5), Point(32, 16));
    EXPECT_EQ(renderer->GetPatchTileSize(5), Size(8, 4));
}

TEST_F(GlTerrainRendererTest, TheSnapshotIsATopDownTgaOfTheWholeTerrain)
{
    LoadMap(Size(32, 32), HalvedSplat(16, 16));
    const std::string path = shaders.data.Path("snapshot.tga");
    // The snapshot is taken inside a frame, and the file is read once that frame has ended.
    shaders.scoped.DrawFrame([&] { renderer->SaveSnapshot(path.c_str(), Size(32, 16)); });
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    TextureImage image;
    ASSERT_TRUE(TextureImage::ReadTga(bytes.data(), bytes.size(), image)) << image.GetError();
    // Asserted rather than expected, because pixelAt below relies on rows of 32 pixels.
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 16);
    const auto pixelAt = [&](int32_t x, int32_t y) {
        const uint8_t* p = image.LevelBytes(0) + (size_t(y) * 32 + size_t(x)) * 4;
        // Bytes are stored blue, green, red, alpha. Each is widened before the shift, so that
        // alpha shifted by 24 does not overflow a signed int.
        return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    // Compared without a mask, so the snapshot's alpha must be 255 too.
    EXPECT_EQ(pixelAt(4, 8), kTerrainRed);
    EXPECT_EQ(pixelAt(28, 8), kTerrainBlue);
}

TEST_F(GlTerrainRendererTest, EditingPaintsOnlyAnEditableRendererAndLogsTheChange)
{
    LoadMap(Size(32, 32), HalvedSplat(16, 16));
    shaders.capture.Clear();
    renderer->SetEditable(true);
    // The repeated call must change nothing, which the single print shows.
    renderer->SetEditable(true);
    EXPECT_EQ(std::count(shaders.capture.Prints().begin(), shaders.capture.Prints().end(),
                         std::string("D3D9TerrainRenderer is now editable.\n")),
              1);
    GlTerrainSplatTexture& splat = renderer->GetSplatTexture();
    // Asserted because the texels are read straight from this copy.
    ASSERT_TRUE(splat.HasEditableCopy());
    // Material 1 everywhere on the right half, read back from the file.
    EXPECT_NEAR(splat.GetTexels()[1000 + 500 * 1024].r, 1.0f, 1e-6f);
    renderer->PaintSplat(Vector3(28.0f, 0.0f, 16.0f), 3.0f, 0.0f, 1.0f, 0);
    // Committing comes before the draw below, which has to show the painted texels and not just
    // the changed copy.
    renderer->CommitSplatEdits();
    // The splat is 1024 texels over 32 units, 32 a unit, so the brush centre (28, 16) is texel
    // (896, 512). It lay in the right half with weight 1 for material 1, and painting material 0
    // brings that to 0.
    EXPECT_EQ(splat.GetTexels()[896 + 512 * 1024].r, 0.0f);
    Camera camera = TopDownCamera();
    EXPECT_EQ(DrawTerrain(camera).RgbAt(56, 24), kTerrainRed & 0xFFFFFF);

    renderer->SetEditable(false);
    EXPECT_FALSE(splat.HasEditableCopy());
    EXPECT_TRUE(HasCapturedPrint(shaders.capture, "D3D9TerrainRenderer is no longer editable."));
    // Cleared so that the list of asserts holds nothing but what the next call raises.
    shaders.capture.Clear();
    renderer->PaintSplat(Vector3(28.0f, 0.0f, 16.0f), 3.0f, 0.0f, 1.0f, 0);
    EXPECT_EQ(shaders.capture.Asserts(), std::vector<std::string>{"isEditable"});
}

TEST_F(GlTerrainRendererTest, EveryTechniqueOfTheShippedEffectLinks)
{
    // RenderShadowBlock is not in the list: asking the terrain for it raises an assert, as the
    // next test shows.
    for (ShaderTechnique technique :
         {ShaderTechnique::Render, ShaderTechnique::RenderDebug, ShaderTechnique::RenderShadowReceive,
          ShaderTechnique::RenderShadowReceiveDebug, ShaderTechnique::RenderPosition,
          ShaderTechnique::RenderAboveClipHeight, ShaderTechnique::RenderBelowClipHeight})
        EXPECT_NE(shader->GetProgram(technique), 0u) << ToString(technique);
    EXPECT_FALSE(HasCapturedPrint(shaders.capture, "corrupt"));
}

TEST_F(GlTerrainRendererTest, TheDebugTechniqueShowsNoMipMapsAndTheTerrainBlocksNoShadow)
{
    LoadMap(Size(16, 16), HalvedSplat(16, 16));
    Camera camera = TopDownCamera();
    TerrainPatchRenderParams params;
    params.shader = shader;
    params.camera = &camera;
    params.visiblePatches = &visible;
    shaders.scoped.DrawFrame([&] {
        renderer->BuildVisibility(visible, camera);
        // Reports from building the visible list are dropped, so the counts below belong to
        // RenderPatches.
        shaders.capture.Clear();
        params.technique = ShaderTechnique::RenderDebug;
        params.showMipMaps = true;
        renderer->RenderPatches(params);
        EXPECT_EQ(shaders.capture.Errors().size(), 1u);
        EXPECT_TRUE(shaders.capture.Asserts().empty());
        params.technique = ShaderTechnique::RenderShadowBlock;
        params.showMipMaps = false;
        renderer->RenderPatches(params);
        // No assert had been raised before this call, so the one entry comes from the shadow block
        // technique.
        EXPECT_EQ(shaders.capture.Asserts(), std::vector<std::string>{"false"});
    });
    // Guards the index 0 in the next line.
    ASSERT_FALSE(shaders.capture.Errors().empty());
    EXPECT_NE(shaders.capture.Errors()[0].find("compileInMeshDebugTextures needed to show MipMaps"), std::string::npos);
    // Neither the reported error nor the assert may leave the shader started.
    EXPECT_FALSE(shader->IsStarted());
}

namespace
{
// A quad three units over the ground as the one caster, the terrain as the receiver.
class BlockerOverTerrain : public ShadowRenderer
{
public:
    BlockerOverTerrain(Shader& blocker_, GLuint vertexArray_,
                       const std::function<void(Camera&, ShaderTechnique)>& drawTerrain_)
        : blocker(blocker_)
        , vertexArray(vertexArray_)
        , drawTerrain(drawTerrain_)
    {
    }

    void RenderShadowBlockers(Camera& shadowCamera) override
    {
        // The quad's vertices come from gl_VertexID, with an empty vertex array: the terrain binds none.
        glBindVertexArray(vertexArray);
        // Height 4 is three units above the flat ground at 1. The quad spans x 4 to 4 + 8 = 12 and
        // z 16 to 16 + 8 = 24.
        ShadowBlockerQuad::Draw(blocker, shadowCamera, ShaderTechnique::RenderShadowBlock,
                                ShadowBlockerQuad::Placement(4.0f, 4.0f, 16.0f, 8.0f, 8.0f));
    }
    void RenderShadowReceivers(const Camera& viewCamera) override
    {
        Camera camera = viewCamera;
        drawTerrain(camera, technique);
    }

    Shader& blocker;
    GLuint vertexArray;
    // Passed in as a function because the terrain is drawn by a protected method of the fixture.
    std::function<void(Camera&, ShaderTechnique)> drawTerrain;
    // Can be changed between frames to choose the normal or the debug receive pass.
    ShaderTechnique technique = ShaderTechnique::RenderShadowReceive;
};
}

TEST_F(GlTerrainRendererTest, ABlockersShadowDarkensTheLitGroundUnderItAndTheDebugViewTintsTheCoveredGround)
{
    // Declared before shadows, so it is still there when shadows is destroyed.
    ScopedSettingSystem settings;
    shaders.WriteEffect(ShaderId::Skybox, ShadowBlockerQuad::kBlockTechnique);
    shaders.system->CreateShaderById(ShaderId::Skybox);
    LoadMap(Size(32, 32), HalvedSplat(16, 16));
    GlShadows shadows(shaders.scoped.GetGl());
    shadows.LoadSettings();
    shadows.shadowTextureSize.SetValue(256);
    shadows.Setup();
    // Half the light from the sun straight above, half all round.
    shader->SetVector3(ShaderParam::LightDirection, Vector3(0.0f, -1.0f, 0.0f));
    shader->SetColor(ShaderParam::AmbientLightColor, Color(0.5f, 0.5f, 0.5f, 1.0f));
    shader->SetColor(ShaderParam::DiffuseLightColor, Color(0.5f, 0.5f, 0.5f, 1.0f));
    // 20 over the ground, so the shadow's slice of 5 to 40 holds the ground; x runs right at two
    // pixels a unit, z up the screen from 4 at the bottom row.
    Camera camera = TopDownCamera();
    camera.basis =
        Basis(surface.GetCenter() + Vector3(0.0f, 20.0f, 0.0f), surface.GetCenter(), Vector3(0.0f, 0.0f, 1.0f));
    BlockerOverTerrain blocker(shaders.Get(ShaderId::Skybox), shaders.vertexArray,
                               [&](Camera& view, ShaderTechnique technique) { DrawPatches(view, technique); });
    // Captures by reference, so each call uses the technique that blocker holds at that moment.
    const auto drawShadowed = [&] {
        return shaders.scoped.DrawFrame([&] {
            shadows.UpdateShadowMap(camera, 1.0f, Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, -1.0f, 0.0f), blocker);
            DrawPatches(camera, ShaderTechnique::Render);
        });
    };
    const RenderedImage drawn = drawShadowed();
    ASSERT_TRUE(shadows.HasShadowTextures());
    const uint32_t red = kTerrainRed & 0xFFFFFF;
    // Shadow leaves just the ambient half of the light. Shifting 0xC02010 right by one halves the
    // channels, and the mask removes bits that slid in from the neighbour: 0x601008.
    const uint32_t halfLitRed = (red >> 1) & 0x7F7F7F;
    // The blocker covers x 4 to 12 and z 16 to 24: pixels 8 to 23 across, 8 to 23 down.
    EXPECT_EQ(drawn.RgbAt(16, 16), halfLitRed);
    EXPECT_EQ(drawn.RgbAt(16, 40), red) << "the shadow stands upside down";
    // Pixels 6 and 26 lie just outside the covered span of 8 to 23, so together they bound the
    // shadow's width.
    EXPECT_EQ(drawn.RgbAt(6, 16), red);
    EXPECT_EQ(drawn.RgbAt(26, 16), red);
    EXPECT_EQ(drawn.RgbAt(48, 16), kTerrainBlue & 0xFFFFFF) << "the shadow stands mirrored";

    blocker.technique = ShaderTechnique::RenderShadowReceiveDebug;
    const RenderedImage debug = drawShadowed();
    // Unchanged from the normal view, since in full shadow no sunlight is left to tint.
    EXPECT_EQ(debug.RgbAt(16, 16), halfLitRed);
    // Lit ground inside the slice gets all the sun's red and half its green and blue.
    const uint32_t r = kTerrainRed >> 16 & 0xFF, g = kTerrainRed >> 8 & 0xFF, b = kTerrainRed & 0xFF;
    // Red gets 0.5 ambient + 0.5 sun = 1, green and blue 0.5 + 0.5 * 0.5 = 0.75. From 0xC02010
    // that makes 192, 24 and 12.
    EXPECT_EQ(debug.RgbAt(16, 40), r << 16 | (g * 3 / 4) << 8 | (b * 3 / 4));
    // Taken down before the last check, so that complaints made during teardown count as well.
    shadows.Teardown();
    shadows.UnloadSettings();
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlTerrainRendererTest, TheClipHeightTechniquesKeepTheGroundOnTheirSideAndThePositionTechniqueWritesItsPlace)
{
    // A ramp from height 0 at x 0 up to 16 at x 32.
    std::vector<uint16_t> heights;
    for (int32_t z = 0; z <= 32; ++z)
        for (int32_t x = 0; x <= 32; ++x)
            heights.push_back(uint16_t(x * 50));
    LoadMap(Size(32, 32), HalvedSplat(16, 16), heights);
    Camera camera = TopDownCamera();
    shader->SetFloat(ShaderParam::ClipHeight, 4.0f);
    const RenderedImage above = DrawTerrain(camera, ShaderTechnique::RenderAboveClipHeight);
    const RenderedImage below = DrawTerrain(camera, ShaderTechnique::RenderBelowClipHeight);
    // Height 4 lies at x 8, pixel 16 across.
    EXPECT_EQ(above.RgbAt(12, 24), 0u);
    // Pixel 20 shows x 10.25 at height 5.125, above the clip height of 4, while pixel 12 shows x
    // 6.25 at 3.125, below it.
    EXPECT_EQ(above.RgbAt(20, 24), kTerrainRed & 0xFFFFFF);
    EXPECT_EQ(below.RgbAt(12, 24), kTerrainRed & 0xFFFFFF);
    EXPECT_EQ(below.RgbAt(20, 24), 0u);
    EXPECT_EQ(below.RgbAt(56, 24), 0u);

    GlRenderTarget positions;
    // A float format is needed because positions run far past the 0 to 1 range that normalised
    // colour formats can hold.
    ASSERT_TRUE(positions.Create(Size(64, 48), GL_RGBA32F, true));
    std::vector<float> texels(64 * 48 * 4);
    shaders.scoped.DrawFrame([&] {
        GLint backBuffer = 0;
        // The frame may be drawing into a framebuffer other than 0, so its binding is remembered
        // before positions replaces it.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &backBuffer);
        positions.Bind();
        positions.Clear(0);
        DrawPatches(camera, ShaderTechnique::RenderPosition);
        glReadPixels(0, 0, 64, 48, GL_RGBA, GL_FLOAT, texels.data());
        // GL_FRAMEBUFFER restores the draw and read bindings together, so that DrawFrame ends on
        // its own target.
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(backBuffer));
    });
    positions.Release();
    // Pixel (41, 12) from the top, row 35 from the bottom, shows the ground at (20.75, 10.375, 21.75).
    const float* at = &texels[(35 * 64 + 41) * 4];
    EXPECT_NEAR(at[0], 20.75f, 0.01f);
    EXPECT_NEAR(at[1], 10.375f, 0.01f);
    EXPECT_NEAR(at[2], 21.75f, 0.01f);
    EXPECT_TRUE(shaders.capture.IsClean());
}

TEST_F(GlTerrainRendererTest, AFrameAfterTheFirstAllocatesNothingOfItsOwn)
{
    ASSERT_TRUE(ScopedAllocationCount::IsAvailable()) << "this test program counts no allocations";
    LoadMap(Size(40, 20), HalvedSplat(16, 16));
    Camera camera = TopDownCamera();
    camera.orthographicWidth = 200.0f;
    camera.orthographicHeight = 200.0f;
    // Fills the visible list and whatever else is kept between frames, so that the counted frame
    // can reuse it.
    DrawTerrain(camera);
    uint64_t own = 0;
    shaders.scoped.DrawFrame([&] {
        // The driver's allocations for the draws are its own bookkeeping, not the frame's.
        ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
        // The count covers building the visible list as well as rendering.
        DrawPatches(camera, ShaderTechnique::Render);
        own = count.Count();
    });
    // Shows that the counted frame really had the six patches to draw, since an empty one could
    // pass without allocating.
    EXPECT_EQ(visible.Count(), 6);
    EXPECT_EQ(own, 0u);
}

// Units as the main view draws them on the device, with the shipped mesh shaders: a unit shows its
// colour where it stands, a faded one blends with what lies behind it, a dissolving one only where
// its data map has not yet gone, and one outside the camera is not drawn; a unit drawn on its own
// draws its add-ons by their slots, a unit wears its add-on where it hangs, and a ghost of a
// definition stands at its point. Also every shipped mesh shader and every shipped unit mesh loads
// on the device.
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshResourceId.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Core/Render/OutlineRenderer.h"
#include "CorePlatform/OpenGl/GlMeshResource.h"
#include "CorePlatform/OpenGl/GlMeshResourceSystem.h"
#include "CorePlatform/OpenGl/GlOutlines.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitMesh.h"
#include "Game/Render/MainViewEntities.h"
#include "Game/Render/MeshShaderParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldConst.h"
#include "Support/BasisUnit.h"
#include "Support/CameraAbove.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/MeshFileBytes.h"
#include "Support/ReadWholeFile.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// The unit's colour, half opaque: drawn plainly its alpha counts for nothing, faded it blends.
constexpr uint32_t kUnitArgb = 0x8020C040u;
constexpr uint32_t kUnitRgb = 0x20C040u;
constexpr uint32_t kFadedRgb = 0x106020u;
// The data map's red along u: the left half goes before the right one as the unit dissolves.
constexpr uint32_t kEarlyDissolveArgb = 0xFF400000u;
constexpr uint32_t kLateDissolveArgb = 0xFFC00000u;

// Whatever shader a drawn unit takes, it reads its colour from the diffuse map alone: the scene's
// light stays at its defaults, ambient white and no diffuse light.
const ShaderId kUnitShaders[] = {ShaderId::Mesh_StaticSSS, ShaderId::Mesh_StaticWithDissolveSSS,
                                 ShaderId::Mesh_StaticSSSWithAlphaBlend,
                                 ShaderId::Mesh_StaticWithDissolveSSSWithAlphaBlend};

void AddFace(MeshDef& def, float normalY, float halfSize)
{
    // halfSize x 2 square, half a unit above the unit's feet, u running along +x; seen from either side.
    const float corners[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    const int32_t first = def.vertices.Count();
    for (const auto& corner : corners)
    {
        MeshVertex& vertex = def.vertices.PushBack();
        vertex.p = Vector3(corner[0] * halfSize, 0.5f, corner[1] * halfSize);
        // Leaning outward from the middle, so that an outline grown along them shows round the pane.
        vertex.n = Vector3(corner[0], normalY, corner[1]);
        vertex.n.Normalize();
        vertex.t = Vector3(1.0f, 0.0f, 0.0f);
        vertex.tc0 = Uv((corner[0] + 1.0f) * 0.5f, (corner[1] + 1.0f) * 0.5f);
    }
    const int32_t order[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& triangle : order)
    {
        MeshTriangle& t = def.triangles.PushBack();
        const bool flip = normalY < 0.0f;
        t.v0 = uint16_t(first + triangle[0]);
        t.v1 = uint16_t(first + triangle[flip ? 2 : 1]);
        t.v2 = uint16_t(first + triangle[flip ? 1 : 2]);
        t.m = 0;
    }
    def.vertexCount = def.vertices.Count();
}

// A two-sided pane of the diffuse map "<colourMap>-c" and the figure's normal and data maps.
MeshDef PaneMesh(const std::string& colourMap, float halfSize)
{
    MeshDef def;
    MeshMaterial& material = def.materials.PushBack();
    material.diffuseMap = (colourMap + "-c").c_str();
    material.normalMap = "Figure-n";
    material.data0Map = "Figure-d";
    AddFace(def, 1.0f, halfSize);
    AddFace(def, -1.0f, halfSize);
    return def;
}

// The figure's pane, two units square, with add-on points a unit above it: three over its middle
// (two of the six slots a single unit draws in turn, and one point outside them), one over its
// right edge.
struct AddonPanePoint
{
    const char* name;
    Vector3 position;
};
const AddonPanePoint kAddonPanePoints[] = {{"Addon3", Vector3(0.0f, 1.0f, 0.0f)},
                                           {"Addon4", Vector3(0.0f, 1.0f, 0.0f)},
                                           {"Addon6", Vector3(0.0f, 1.0f, 0.0f)},
                                           {"Addon5", Vector3(1.0f, 1.0f, 0.0f)}};

MeshDef FigurePane()
{
    MeshDef def = PaneMesh("Figure", 1.0f);
    for (const AddonPanePoint& point : kAddonPanePoints)
        MeshAnimationBuilder::AddPoint(def, point.name, kMeshNoBone, point.position);
    return def;
}

// Panes a unit square, each an add-on at one of the figure's points with the figure's shader and
// playing no animation. The half-transparent ones are faded and lie over the figure's middle, one
// above the other; the opaque one hangs over its right edge.
struct AddonPane
{
    const char* name;
    const char* point;
    uint32_t argb;
    bool isFaded;
};
constexpr AddonPane kAddonPanes[] = {{"Test_AmberPane", "Addon3", 0x80FF8000u, true},
                                     {"Test_TealPane", "Addon4", 0x8000C0C0u, true},
                                     {"Test_RosePane", "Addon6", 0x80C00060u, true},
                                     {"Test_OchrePane", "Addon5", 0xFFE0A020u, false}};

std::vector<std::string> AddonPaneEntities()
{
    std::vector<std::string> entities;
    for (const AddonPane& pane : kAddonPanes)
    {
        const std::string name = pane.name;
        entities.push_back(
            "entityName \"" + name + "\"\r\nentityType \"Addon\"\r\niAddonDef\r\n\tname \"" + name +
            "\"\r\n\tmeshCount 1\r\n\tmesh\r\n\t\tmeshName \"" + name + "\"\r\n\t\tmeshPointAttachment \"" +
            pane.point +
            "\"\r\n\t\tisCheckedWhenPicking false\r\n\t\tshaderType \"SSS\"\r\n\t\tshouldUseAlphaBlending " +
            (pane.isFaded ? "true" : "false") +
            "\r\n\t\tanimationBehavior \"SyncToUnitAnimations\"\r\n"
            "\t\tdefaultSequence\r\n\t\t\tanimationId \"\"\r\n\t\t\teffectCount 0\r\n\t\tanimationMap 0\r\n"
            "\t\tbasisBehaviour \"SyncToUnit\"\r\n\tflairDef\r\n\t\teffectId \"\"\r\n\t\tsoundId \"\"\r\n"
            "\t\tcanPlayIfNotDetected false\r\n\t\tmeshIndex -1\r\n\t\tattachPoint \"Invalid\"\r\n"
            "\tblackListedVisibleAnimatorStateCount 0\r\n");
    }
    return entities;
}

// What the device's blending gives for a half-transparent colour drawn over another.
uint32_t HalfOver(uint32_t argb, uint32_t rgb)
{
    const float alpha = static_cast<float>(argb >> 24) / 255.0f;
    uint32_t mixed = 0;
    for (int32_t shift : {16, 8, 0})
    {
        const float channel = static_cast<float>((argb >> shift) & 0xFFu) * alpha +
                              static_cast<float>((rgb >> shift) & 0xFFu) * (1.0f - alpha);
        mixed |= static_cast<uint32_t>(channel + 0.5f) << shift;
    }
    return mixed;
}

// The device's texture, mesh resource and mesh systems as the program's globals, over the data
// folder of the shaders' scope.
class ScopedGlMeshSystems
{
public:
    explicit ScopedGlMeshSystems(Gl& gl)
        : textures(gl)
        , resources(gl)
        , previousTextures(g_textureSystem)
        , previousAnimations(g_meshAnimationSystem)
        , previousMeshes(g_meshSystem)
        , previousResources(g_meshResourceSystem)
    {
        g_textureSystem = &textures;
        g_meshAnimationSystem = &animations;
        g_meshSystem = &meshes;
        g_meshResourceSystem = &resources;
        textures.Setup();
        resources.Setup();
        meshes.Setup();
    }
    ~ScopedGlMeshSystems()
    {
        meshes.Teardown();
        resources.Teardown();
        animations.Teardown();
        textures.Teardown();
        textures.DestroyAllTextures();
        g_meshResourceSystem = previousResources;
        g_meshSystem = previousMeshes;
        g_meshAnimationSystem = previousAnimations;
        g_textureSystem = previousTextures;
    }
    ScopedGlMeshSystems(const ScopedGlMeshSystems&) = delete;
    ScopedGlMeshSystems& operator=(const ScopedGlMeshSystems&) = delete;

    GlTextureSystem textures;
    MeshAnimationSystem animations;
    GlMeshResourceSystem resources;
    MeshSystem meshes;

private:
    TextureSystem* previousTextures;
    MeshAnimationSystem* previousAnimations;
    MeshSystem* previousMeshes;
    MeshResourceSystem* previousResources;
};

// The main view's three outline passes over the entities, in its order.
class EntitiesOutlineRenderer : public OutlineRenderer
{
public:
    EntitiesOutlineRenderer(MainViewEntities& entities_, int32_t frame_)
        : entities(entities_)
        , frame(frame_)
    {
    }
    void RenderOutlineMaskMeshes(Camera& camera) override { Render(camera, ShaderTechnique::RenderOutlineMask); }
    void RenderOutlineMeshes(Camera& camera) override { Render(camera, ShaderTechnique::RenderOutline); }

private:
    void Render(Camera& camera, ShaderTechnique technique)
    {
        entities.RenderUnderCursorUnitOutline(frame, camera, technique);
        entities.RenderStealthedAlliedUnitOutlines(frame, camera, technique);
        entities.RenderPickUpUnitOutlines(frame, camera, technique);
    }

    MainViewEntities& entities;
    int32_t frame;
};

void WriteDefaultTextures(ScopedDataFolder& data)
{
    for (const char* name : {"DefaultDiffuseMap", "DefaultNormalMap", "DefaultDataMap"})
        data.Write(std::string("Texture/") + name + ".dds",
                   ReadWholeFile(std::string(TestPaths::DataDir()) + "/Texture/" + name + ".dds"));
}

// Units of the shipped minion's skin on the client world, drawn with the pane above as their mesh
// into the 64 x 48 back buffer by a camera straight above the origin, 8 x 6 units wide: a unit's
// pane covers 16 x 16 pixels about its place.
class UnitRenderingTest : public ClientAbilityUnitWorld
{
protected:
    UnitRenderingTest()
        : ClientAbilityUnitWorld(AddonPaneEntities())
        , previousShaders(g_shaderSystem)
    {
        client.SetUnitRenderClock(&clock);
    }

    ~UnitRenderingTest() override
    {
        entities.Clear();
        {
            // The units let their meshes go while the mesh systems stand.
            OutputCapture capture;
            if (client.IsStateValid())
                client.TeardownState();
        }
        meshSystems.reset();
        g_shaderSystem = previousShaders;
    }

    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        for (ShaderId id : kUnitShaders)
            ASSERT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
        shaders.SetupWith(kUnitShaders[0]);
        for (ShaderId id : kUnitShaders)
            shaders.system->CreateShaderById(id);
        g_shaderSystem = shaders.system.get();
        WriteDefaultTextures(shaders.data);
        MeshDef pane = FigurePane();
        shaders.data.Write("Mesh/Figure.mesh", MeshFileBytes::Of(pane, RoundTrip::Form::Binary));
        shaders.data.Write("Texture/Figure-c.dds",
                           TextureFileBytes::AsString(TextureFileBytes::DdsOfPixels(
                               RenderFormat::A8R8G8B8, 4, 4, std::vector<uint32_t>(16, kUnitArgb))));
        shaders.data.Write("Texture/Figure-n.dds",
                           TextureFileBytes::AsString(TextureFileBytes::DdsOfPixels(
                               RenderFormat::A8R8G8B8, 4, 4, std::vector<uint32_t>(16, 0xFF8080FFu))));
        for (const AddonPane& pane : kAddonPanes)
        {
            MeshDef paneMesh = PaneMesh(pane.name, 0.5f);
            shaders.data.Write(std::string("Mesh/") + pane.name + ".mesh",
                               MeshFileBytes::Of(paneMesh, RoundTrip::Form::Binary));
            shaders.data.Write(std::string("Texture/") + pane.name + "-c.dds",
                               TextureFileBytes::AsString(TextureFileBytes::DdsOfPixels(
                                   RenderFormat::A8R8G8B8, 4, 4, std::vector<uint32_t>(16, pane.argb))));
        }
        std::vector<uint32_t> dissolveOrder;
        for (int32_t row = 0; row < 4; ++row)
            dissolveOrder.insert(dissolveOrder.end(),
                                 {kEarlyDissolveArgb, kEarlyDissolveArgb, kLateDissolveArgb, kLateDissolveArgb});
        shaders.data.Write("Texture/Figure-d.dds", TextureFileBytes::AsString(TextureFileBytes::DdsOfPixels(
                                                       RenderFormat::A8R8G8B8, 4, 4, dissolveOrder)));
        // The units' animators pose them with the shipped animations.
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TestPaths::DataDir()) + "/MeshAnimation"))
            shaders.data.Write("MeshAnimation/" + entry.path().filename().string(),
                               ReadWholeFile(entry.path().string()));
        meshSystems = std::make_unique<ScopedGlMeshSystems>(shaders.scoped.GetGl());
    }

    // The test's pane stands in for the figure's mesh without its skeleton, so the figure's
    // animations are told not to fit it; any other report fails.
    testing::AssertionResult IsCleanButForThePanesBones() const
    {
        for (const std::string& error : shaders.capture.Errors())
            if (error.rfind("Mismatched bones:\n\nMesh ", 0) != 0 ||
                error.find("/Mesh/Figure.mesh\nhas 0 bones") == std::string::npos)
                return testing::AssertionFailure() << error;
        if (!shaders.capture.Asserts().empty())
            return testing::AssertionFailure() << testing::PrintToString(shaders.capture.Asserts());
        return testing::AssertionSuccess();
    }

    Entity* UnitAt(float x, float z, int32_t teamIndex = -1)
    {
        CreateUnitParams params(Proxy("Test_Plain"), Vector3(x, 0.0f, z), Matrix33());
        params.teamIndex = teamIndex;
        World::RandModifiableScope simulating(client);
        Entity* unit = client.Entities().CreateUnit(params);
        if (unit != nullptr && unit->IUnit()->mesh.GetMesh() != nullptr)
            if (MeshResource* resource = unit->IUnit()->mesh.GetMesh()->GetMeshResource())
                static_cast<GlMeshResource*>(resource)->EnsureTexturesLoaded();
        return unit;
    }

    // The unit's skin dresses it with the add-ons of the names, in that order; the skin is left
    // as it was. Their meshes' maps are loaded.
    void Dress(Entity& unit, const std::vector<std::string>& addons)
    {
        ISkinDef& skin = *unit.IUnit()->skins.GetCurrentSkinDef();
        const UnitAddonsDef kept = skin.addons;
        for (const std::string& name : addons)
            skin.addons.addons.ids.PushBack().SetName(name.c_str());
        {
            World::RandModifiableScope simulating(client);
            unit.IUnit()->addons.CreateAddons();
        }
        skin.addons = kept;
        for (const Entity* addon : unit.IUnit()->addons.Addons())
            for (Mesh* mesh : addon->IAddon()->Meshes())
                if (mesh != nullptr && mesh->GetMeshResource() != nullptr)
                    static_cast<GlMeshResource*>(mesh->GetMeshResource())->EnsureTexturesLoaded();
    }

    // Straight down on the unit's drawn place.
    static Camera Above(Entity& unit)
    {
        Camera camera = CameraAbove(unit.IUnit()->basis.GetRenderBasis().position);
        camera.UpdateTransforms();
        return camera;
    }

    // A frame that lists the units and builds their blend jobs, then the frame after it, which
    // draws them.
    void BuildBlendJobs(Camera& camera)
    {
        fake.GetPotentiallyVisibleUnits().BuildPotentiallyVisibleUnits();
        ++clock.frameCounter;
        entities.Update(clock.frameCounter, 0.0f, camera, false);
        entities.ClearRenderGroups();
        for (Entity* unit : entities.GetVisibleUnits())
            unit->IUnit()->blendJob.Build(*unit->IUnit());
        ++clock.frameCounter;
        entities.Update(clock.frameCounter, 0.0f, camera, false);
    }

    // The opaque, then the alpha-blend and additive passes.
    RenderedImage DrawUnits(Camera& camera, const std::function<void()>& afterMeshes = nullptr)
    {
        BuildBlendJobs(camera);
        const RenderedImage drawn = shaders.scoped.DrawFrame([&] {
            camera.ApplyShaderParams();
            entities.RenderOpaqueMeshes(clock.frameCounter, camera, ShaderTechnique::Render, true, true);
            entities.RenderAlphaBlendMeshes(clock.frameCounter, camera, ShaderTechnique::Render, true, true);
            if (afterMeshes)
                afterMeshes();
        });
        entities.ClearRenderGroups();
        return drawn;
    }

    // The unit alone, outside the groups, as a unit's own view draws it.
    RenderedImage DrawSingleUnit(Camera& camera, Entity& unit)
    {
        BuildBlendJobs(camera);
        const RenderedImage drawn = shaders.scoped.DrawFrame([&] {
            camera.ApplyShaderParams();
            entities.RenderUnit(clock.frameCounter, camera, ShaderTechnique::Render, &unit, MeshShaderParams());
        });
        entities.ClearRenderGroups();
        return drawn;
    }

    // Each channel within the reference images' tolerance.
    static bool IsNear(uint32_t rgb, uint32_t expected)
    {
        for (int32_t shift : {16, 8, 0})
            if (std::abs(int32_t((rgb >> shift) & 0xFFu) - int32_t((expected >> shift) & 0xFFu)) >
                RenderedImage::kDefaultTolerance)
                return false;
        return true;
    }
    static int32_t CountNear(const RenderedImage& image, uint32_t rgb)
    {
        int32_t count = 0;
        for (int32_t y = 0; y < image.size.height; ++y)
            for (int32_t x = 0; x < image.size.width; ++x)
                count += IsNear(image.RgbAt(x, y), rgb) ? 1 : 0;
        return count;
    }

    ScopedGlShaders shaders;
    std::unique_ptr<ScopedGlMeshSystems> meshSystems;
    TestClock clock;
    MainViewEntities entities{fake};

private:
    ShaderSystem* previousShaders;
};
} // namespace

TEST_F(UnitRenderingTest, AUnitShowsItsColourAtItsPlaceADissolvingOneWhereItsDataMapStaysAndOneOutOfViewIsNotDrawn)
{
    Entity* unit = UnitAt(0.0f, 0.0f);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->IUnit()->mesh.GetMesh(), nullptr);
    Entity* dying = UnitAt(2.5f, 0.0f);
    Entity* away = UnitAt(40.0f, 0.0f);
    ASSERT_NE(dying, nullptr);
    ASSERT_NE(away, nullptr);
    // Dead half its dissolve time (the shipped constants') before its body goes: half dissolved.
    IUnitDef& def = *dying->IUnit()->Def();
    const UnitDeathDef keptDeath = def.death;
    const float keptDissolveTime = g_worldConst->render.deathDissolveTime;
    g_worldConst->render.deathDissolveTime = 2.5f;
    def.death.dissolvesOnDeath = true;
    def.death.timeVisibleAfterDeath = 1.25f;
    {
        World::RandModifiableScope simulating(client);
        dying->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    }
    ASSERT_NEAR(dying->IUnit()->death.GetDissolveFraction(), 0.5f, 1e-4f);

    Camera camera = Above(*unit);
    const RenderedImage drawn = DrawUnits(camera);
    EXPECT_EQ(MainViewEntities::GetRenderGroupOfUnit(*dying), 6);
    def.death = keptDeath;
    g_worldConst->render.deathDissolveTime = keptDissolveTime;
    EXPECT_EQ(MainViewEntities::GetRenderGroupOfUnit(*unit), 1);
    // The unit covers pixels 24 to 39 across and 16 to 31 down, whatever its alpha.
    EXPECT_TRUE(IsNear(drawn.RgbAt(32, 24), kUnitRgb)) << std::hex << drawn.RgbAt(32, 24);
    EXPECT_TRUE(IsNear(drawn.RgbAt(25, 17), kUnitRgb));
    EXPECT_EQ(drawn.RgbAt(22, 24), 0x000000u);
    // The dying unit stands 20 pixels to the right, over pixels 44 to 59 across. Only the half of
    // its pane whose data map goes later is left.
    EXPECT_TRUE(IsNear(drawn.RgbAt(56, 24), kUnitRgb)) << "u 3/4 of the way along x";
    EXPECT_EQ(drawn.RgbAt(48, 24), 0x000000u) << "u 1/4 of the way along x";
    // Nothing else is drawn: the whole unit, half the dying one, and nothing of the one away.
    EXPECT_EQ(CountNear(drawn, kUnitRgb), 16 * 16 + 8 * 16);
    EXPECT_TRUE(IsCleanButForThePanesBones());
}

TEST_F(UnitRenderingTest, AFadedUnitBlendsWithWhatLiesBehindIt)
{
    Entity* unit = UnitAt(0.0f, 0.0f);
    ASSERT_NE(unit, nullptr);
    UnitMeshDef& mesh = unit->IUnit()->skins.GetCurrentSkinDef()->mesh;
    mesh.shouldUseAlphaBlending = true;
    Camera camera = Above(*unit);
    const RenderedImage drawn = DrawUnits(camera);
    const int32_t group = MainViewEntities::GetRenderGroupOfUnit(*unit);
    mesh.shouldUseAlphaBlending = false;
    EXPECT_EQ(group, 11);
    EXPECT_TRUE(IsNear(drawn.RgbAt(32, 24), kFadedRgb)) << std::hex << drawn.RgbAt(32, 24);
    EXPECT_EQ(CountNear(drawn, kFadedRgb), 16 * 16);
    EXPECT_EQ(drawn.RgbAt(22, 24), 0x000000u);
    EXPECT_TRUE(IsCleanButForThePanesBones());
}

TEST_F(UnitRenderingTest, AStealthedAllyIsOutlinedRoundItsSilhouetteInItsColour)
{
    fake.activeTeamIndex = 0;
    Entity* ally = UnitAt(0.0f, 0.0f, 0);
    ASSERT_NE(ally, nullptr);
    ally->IUnit()->traits.AddDynamicTrait(UnitTrait::Stealthed);
    UserInterfaceConstData& constants = g_worldConst->userInterface;
    const MeshOutline keptOutline = constants.meshOutlineForStealthedAlliedUnits;
    const Color keptColor = constants.friendlyHeroStealthOutlineColor;
    // Half a unit along the leaning normals: the pane's edges move out by about 2.3 pixels.
    constants.meshOutlineForStealthedAlliedUnits.minWidth = 0.5f;
    constants.meshOutlineForStealthedAlliedUnits.maxWidth = 0.5f;
    constants.friendlyHeroStealthOutlineColor = Color(1.0f, 0.0f, 1.0f, 1.0f);
    ScopedSettingSystem settings;
    GlOutlines outlines(shaders.scoped.GetGl());
    outlines.LoadSettings();
    outlines.Setup();
    Camera camera = Above(*ally);
    const RenderedImage drawn = DrawUnits(camera, [&] {
        EntitiesOutlineRenderer renderer(entities, clock.frameCounter);
        outlines.UpdateOutlineMask(camera, renderer);
        outlines.RenderOutlines(camera, renderer);
    });
    outlines.Teardown();
    outlines.UnloadSettings();
    constants.meshOutlineForStealthedAlliedUnits = keptOutline;
    constants.friendlyHeroStealthOutlineColor = keptColor;

    EXPECT_EQ(entities.GetStealthedAlliedUnits().Count(), 1);
    EXPECT_TRUE(IsNear(drawn.RgbAt(32, 24), kUnitRgb)) << "the silhouette keeps the unit's colour";
    for (int32_t x : {22, 23, 40, 41})
        EXPECT_EQ(drawn.RgbAt(x, 24), 0xFF00FFu) << "pixel " << x;
    EXPECT_EQ(drawn.RgbAt(20, 24), 0x000000u);
    EXPECT_EQ(drawn.RgbAt(32, 14), 0xFF00FFu) << "above the pane";
    EXPECT_TRUE(IsCleanButForThePanesBones());
}

// A unit drawn on its own draws its add-on meshes by the slot they hang at, Addon0, 1, 2, 4, 5
// and 3, then those at other points, whatever order its skin lists them in: the half-transparent
// panes over its middle show which was drawn last.
TEST_F(UnitRenderingTest, ASingleUnitDrawsItsAddOnsBySlotWhateverTheirListOrder)
{
    const uint32_t amber = kAddonPanes[0].argb;
    const uint32_t teal = kAddonPanes[1].argb;
    const uint32_t rose = kAddonPanes[2].argb;
    struct Case
    {
        std::vector<std::string> addons;
        // The panes' colour over the figure's.
        uint32_t middleRgb;
    };
    const Case cases[] = {
        {{"Test_AmberPane", "Test_TealPane"}, HalfOver(amber, HalfOver(teal, kUnitRgb))},
        {{"Test_TealPane", "Test_AmberPane"}, HalfOver(amber, HalfOver(teal, kUnitRgb))},
        {{"Test_RosePane", "Test_AmberPane"}, HalfOver(rose, HalfOver(amber, kUnitRgb))},
    };
    float x = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.addons));
        Entity* unit = UnitAt(x, 0.0f);
        x += 20.0f;
        ASSERT_NE(unit, nullptr);
        Dress(*unit, c.addons);
        ASSERT_EQ(unit->IUnit()->addons.Addons().Count(), 2);
        Camera camera = Above(*unit);
        const RenderedImage drawn = DrawSingleUnit(camera, *unit);
        // The panes cover pixels 28 to 35 across and 20 to 27 down; the figure's edge shows round them.
        EXPECT_TRUE(IsNear(drawn.RgbAt(32, 24), c.middleRgb))
            << std::hex << drawn.RgbAt(32, 24) << " rather than " << c.middleRgb;
        EXPECT_EQ(CountNear(drawn, c.middleRgb), 8 * 8);
        EXPECT_EQ(CountNear(drawn, kUnitRgb), 16 * 16 - 8 * 8);
    }
    EXPECT_TRUE(IsCleanButForThePanesBones());
}

// A unit wearing an opaque add-on that hangs a unit to the right of its middle, drawn by the main
// view's groups as every unit in a match is: the add-on's pane lies over the figure's right edge
// and beyond it.
TEST_F(UnitRenderingTest, AUnitWearsItsAddOnWhereItHangs)
{
    Entity* unit = UnitAt(0.0f, 0.0f);
    ASSERT_NE(unit, nullptr);
    Dress(*unit, {"Test_OchrePane"});
    ASSERT_EQ(unit->IUnit()->addons.Addons().Count(), 1);
    EXPECT_EQ(MainViewEntities::GetRenderGroupOfAddon(*unit->IUnit()->addons.Addons().First()), 37);
    Camera camera = Above(*unit);
    const RenderedImage drawn = DrawUnits(camera);

    const RenderedImage reference = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) +
                                                           "/Tests/Game/Render/Fixtures/UnitWearingAddon.bmp");
    EXPECT_EQ(drawn.Differences(reference), "") << "drawn: " << drawn.SaveToTemp("UnitWearingAddon-drawn.bmp");
    // The add-on covers pixels 36 to 43 across and 20 to 27 down: four columns over the figure,
    // which it hides, and four beyond it.
    const uint32_t ochre = kAddonPanes[3].argb & 0xFFFFFFu;
    for (int32_t x : {37, 42})
        EXPECT_TRUE(IsNear(drawn.RgbAt(x, 24), ochre)) << "pixel " << x << ": " << std::hex << drawn.RgbAt(x, 24);
    EXPECT_EQ(CountNear(drawn, ochre), 8 * 8);
    EXPECT_EQ(CountNear(drawn, kUnitRgb), 16 * 16 - 4 * 8);
    EXPECT_EQ(drawn.RgbAt(45, 24), 0x000000u);
    EXPECT_TRUE(IsCleanButForThePanesBones());
}

TEST_F(UnitRenderingTest, ASingleUnitTakesThePlainShaderOfItsTypeForAStaticOrASkinnedMesh)
{
    // The shipped figure is skinned; the pane above is not.
    shaders.data.Write("Mesh/Skinned.mesh", ReadWholeFile(std::string(TestPaths::DataDir()) + "/Mesh/Figure.mesh"));
    Mesh* meshes[2] = {};
    const char* names[2] = {"Figure", "Skinned"};
    for (int32_t i = 0; i < 2; ++i)
    {
        MeshResourceId id;
        id.SetName(names[i]);
        meshes[i] =
            g_meshSystem->CreateMesh(id, MeshResourceVertexContent::ThinVertices, MakeTextureQualityGroup(1), 0);
        ASSERT_NE(meshes[i], nullptr) << names[i];
    }
    ASSERT_FALSE(meshes[0]->HasBones());
    ASSERT_TRUE(meshes[1]->HasBones());
    struct Case
    {
        UnitMeshShaderType type;
        bool isFaded;
        bool isTinted;
        ShaderId shaders[2];
    };
    using T = UnitMeshShaderType;
    using S = ShaderId;
    const Case cases[] = {
        {T::SI, false, false, {S::Mesh_Static, S::Mesh_Skinned}},
        {T::SI, true, false, {S::Mesh_StaticWithAlphaBlend, S::Mesh_SkinnedWithAlphaBlend}},
        {T::SSS, false, false, {S::Mesh_StaticSSS, S::Mesh_SkinnedSSS}},
        {T::SSS, true, false, {S::Mesh_StaticSSSWithAlphaBlend, S::Mesh_SkinnedSSSWithAlphaBlend}},
        {T::MatCap, true, false, {S::Mesh_StaticMatCapWithAlphaBlend, S::Mesh_SkinnedMatCapWithAlphaBlend}},
        {T::RimLight, false, false, {S::Mesh_StaticRimLight, S::Mesh_SkinnedRimLight}},
        {T::SurfaceBlend,
         true,
         false,
         {S::Mesh_StaticSurfaceBlendWithAlphaBlend, S::Mesh_SkinnedSurfaceBlendWithAlphaBlend}},
        // Additive meshes never fade.
        {T::Additive, true, false, {S::Mesh_StaticWithAdditive, S::Mesh_SkinnedWithAdditive}},
        {T::SI, false, true, {S::Mesh_StaticWithColorEffect, S::Mesh_SkinnedWithColorEffect}},
        {T::SSS,
         true,
         true,
         {S::Mesh_StaticWithColorEffectWithAlphaBlend, S::Mesh_SkinnedWithColorEffectWithAlphaBlend}},
    };
    for (const Case& c : cases)
    {
        MeshShaderParams params;
        params.hasEffectColor = c.isTinted;
        for (int32_t i = 0; i < 2; ++i)
            EXPECT_EQ(MainViewEntities::ChooseMeshShader(*meshes[i], c.type, params, c.isFaded), c.shaders[i])
                << ToString(c.type) << (c.isFaded ? " faded" : "") << (c.isTinted ? " tinted" : "") << " " << names[i];
    }
    shaders.capture.Clear();
    EXPECT_EQ(MainViewEntities::ChooseMeshShader(*meshes[0], T::Invalid, MeshShaderParams(), false), S::Invalid);
    ASSERT_EQ(shaders.capture.Asserts().size(), 1u);
    EXPECT_NE(shaders.capture.Asserts()[0].find("IsIndexValid(i)"), std::string::npos);
    for (Mesh* mesh : meshes)
        g_meshSystem->DestroyMesh(mesh);
}

namespace
{
// The unit mesh shaders the data ships; the other mesh shaders of the list draw props.
bool IsShippedUnitMeshShader(ShaderId id)
{
    const std::string name = ToString(id);
    // The fogged forms are the props', the effect forms the mesh particles'.
    const bool isUnitKind = name.find("Fog") == std::string::npos && name.find("NormalEffect") == std::string::npos &&
                            name.find("AdditiveEffect") == std::string::npos;
    return (name.rfind("Mesh_Static", 0) == 0 || name.rfind("Mesh_Skinned", 0) == 0) && isUnitKind &&
           std::filesystem::exists(std::string(TestPaths::DataDir()) + "/Shader/" + name + ".fxo");
}

// The meshes the shipped skins name.
std::set<std::string> ShippedSkinMeshes()
{
    const std::string skins = ReadWholeFile(std::string(TestPaths::DataDir()) + "/Entity/Skins.entity");
    std::set<std::string> names;
    const std::string key = "meshId \"";
    for (size_t at = skins.find(key); at != std::string::npos; at = skins.find(key, at + 1))
    {
        const size_t begin = at + key.size();
        const std::string name = skins.substr(begin, skins.find('"', begin) - begin);
        if (!name.empty())
            names.insert(name);
    }
    return names;
}
} // namespace

TEST(UnitRenderingShippedTest, EveryShippedMeshShaderHasTheTechniquesOfThePassesAndEverySkinsMeshLoads)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    std::vector<ShaderId> meshShaders;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
        if (IsShippedUnitMeshShader(static_cast<ShaderId>(i)))
            meshShaders.push_back(static_cast<ShaderId>(i));
    // The 36 of the render groups and the four colour effects; no other mesh shader draws units.
    EXPECT_EQ(meshShaders.size(), 40u);
    for (ShaderId id : meshShaders)
        ASSERT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
    shaders.SetupWith(meshShaders[0]);
    for (ShaderId id : meshShaders)
        shaders.system->CreateShaderById(id);
    const ShaderTechnique techniques[] = {ShaderTechnique::Render,
                                          ShaderTechnique::RenderDebug,
                                          ShaderTechnique::RenderDebugWireframe,
                                          ShaderTechnique::RenderOutlineMask,
                                          ShaderTechnique::RenderOutline,
                                          ShaderTechnique::RenderShadowBlock,
                                          ShaderTechnique::RenderShadowReceive,
                                          ShaderTechnique::RenderPosition,
                                          ShaderTechnique::RenderAboveClipHeight,
                                          ShaderTechnique::RenderBelowClipHeight};
    shaders.BeginFrame();
    for (ShaderId id : meshShaders)
    {
        GlShader& shader = shaders.Get(id);
        for (ShaderTechnique technique : techniques)
        {
            shader.Start(technique);
            shader.Stop();
        }
    }
    shaders.ReadBack();
    EXPECT_FALSE(HasCapturedPrint(shaders.capture, "does not have the desired technique"));
    EXPECT_TRUE(shaders.capture.IsClean());

    // Every shipped texture beside the meshes, as the data folder holds them.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TestPaths::DataDir()) + "/Texture"))
        shaders.data.Write("Texture/" + entry.path().filename().string(), ReadWholeFile(entry.path().string()));
    ScopedGlMeshSystems systems(shaders.scoped.GetGl());
    const std::set<std::string> meshes = ShippedSkinMeshes();
    EXPECT_FALSE(meshes.empty());
    for (const std::string& name : meshes)
    {
        SCOPED_TRACE(name);
        shaders.data.Write("Mesh/" + name + ".mesh",
                           ReadWholeFile(std::string(TestPaths::DataDir()) + "/Mesh/" + name + ".mesh"));
        auto* resource = static_cast<GlMeshResource*>(systems.resources.FindOrLoadMeshResource(
            MeshResourceVertexContent::OnlyVertexCount, MakeTextureQualityGroup(1), name.c_str(),
            "UnitRenderingShippedTest", kMeshQualityKindNone, true));
        ASSERT_NE(resource, nullptr);
        EXPECT_TRUE(resource->IsResourceSetup());
        EXPECT_GT(resource->GetSubMeshCount(), 0);
        resource->EnsureTexturesLoaded();
        EXPECT_GT(resource->GetTextureMemorySize(), 0.0f) << "its maps were found";
    }
    EXPECT_TRUE(shaders.capture.IsClean());
}

// A unit about to be placed is shown by a ghost of its definition's first skin, which no unit
// wears: its mesh alone stands where it is told, upright and at its modelled size, with no blend
// job behind it.
TEST_F(UnitRenderingTest, AGhostIsTheDefinitionsMeshStandingAtItsPoint)
{
    UnitMeshShaderType type = UnitMeshShaderType::Invalid;
    Mesh* ghost = UnitMesh::CreateFirstSkinMesh(*Proxy("Test_Plain")->IUnit(), type);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(type, UnitMeshShaderType::SSS);
    ASSERT_NE(ghost->GetMeshResource(), nullptr);
    static_cast<GlMeshResource*>(ghost->GetMeshResource())->EnsureTexturesLoaded();
    Camera camera = CameraAbove(Vector3(0.0f, 0.0f, 0.0f));
    camera.UpdateTransforms();
    const RenderedImage drawn = shaders.scoped.DrawFrame([&] {
        camera.ApplyShaderParams();
        MainViewEntities::RenderMeshAt(*ghost, type, Vector3(2.0f, 0.0f, 0.0f), camera, ShaderTechnique::Render);
    });
    g_meshSystem->DestroyMesh(ghost);
    // Two units right of the middle: its pane covers pixels 40 to 55 across and 16 to 31 down.
    EXPECT_TRUE(IsNear(drawn.RgbAt(48, 24), kUnitRgb)) << std::hex << drawn.RgbAt(48, 24);
    EXPECT_TRUE(IsNear(drawn.RgbAt(41, 17), kUnitRgb));
    EXPECT_EQ(drawn.RgbAt(38, 24), 0x000000u);
    EXPECT_EQ(drawn.RgbAt(57, 24), 0x000000u);
    EXPECT_EQ(CountNear(drawn, kUnitRgb), 16 * 16);
    EXPECT_TRUE(IsCleanButForThePanesBones());
}

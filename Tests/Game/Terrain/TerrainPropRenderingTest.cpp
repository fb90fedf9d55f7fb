/*
 * Checks how placed props get from the map into buckets sorted by shader, and from there into draw
 * calls for the colour, shadow, grass and water passes. Place adds a placement; Build attaches the
 * props, finds the visible patches from the camera and fills the buckets; RenderMeshProps and
 * RenderWaterProps then draw from them. Recording mesh resources log each call as a string such as
 * "Draw 0", so the tests compare order as well as number. The buckets and the sub-patches take
 * their list nodes from one factory, which is why flushing and the order of teardown matter.
 */
#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/PostProcess/PostProcess.h"
#include "Game/Terrain/TerrainLibraries.h"
#include "Game/Terrain/TerrainPropRenderer.h"
#include "Game/Terrain/TerrainProps.h"
#include "Game/Terrain/TerrainSubPatches.h"
#include "Support/LayoutTerrainRenderer.h"
#include "Support/LoadedTerrainSurface.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedPropLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A post-processing that only carries the water quality the water props pick their shader by.
class WaterQualityPostProcess final : public PostProcess
{
public:
    // These bodies stay empty because the test uses the object just for its inherited waterQuality
    // setting.
    void RenderFinalComposition(float, const Rect*) override {}
    void RenderFinalComposition(float) override {}
    void RenderScene(SceneRenderer&, const Camera&) override {}
    void LoadSettings() override {}
    void UnloadSettings() override {}
    void Teardown() override {}

private:
    void SetupImplementation() override {}
};

// Props on a flat 32 x 32 map at height 2 (four patches), filed into the sub-patches of a renderer
// without a device, drawn by recording shaders and mesh resources: a pine of two sub-meshes that
// neither blocks nor receives shadows, a rock that receives them, a grass tuft and a pond's water.
class TerrainPropRenderingTest : public testing::Test
{
protected:
    TerrainPropRenderingTest()
    {
        // The blocks are 2 wide and 2 high with their foot at 0, so on the ground at height 2 they
        // reach up to 4. The pine's second sub-mesh makes the batching by sub-mesh visible.
        for (const char* name : {"Pine", "Rock", "Tuft", "Pond"})
            propLibrary.WriteBlockMesh(name, Vector3(-1.0f, 0.0f, -1.0f), Vector3(1.0f, 2.0f, 1.0f),
                                       std::string(name) == "Pine" ? 2 : 1);
        // The first argument is the uid that Place looks up, and the shader decides the bucket.
        // Add returns the new definition, which lets the rock be marked as a receiver on the spot.
        propLibrary.Add(12, "Pine", "Pine", ShaderId::Mesh_Tree);
        propLibrary.Add(40, "Rock", "Rock", ShaderId::Mesh_Static).isShadowReceiver = true;
        propLibrary.Add(7, "Tuft", "Tuft", ShaderId::Mesh_GrassSSS);
        propLibrary.Add(50, "Pond", "Pond", ShaderId::Mesh_Static);
        ground.Load(Size{32, 32}, 200);
        // The patches are created before the sub-patches are set up, since that setup takes the
        // renderer as its source.
        terrainRenderer.CreatePatches();
        props.SetTerrainSurface(&ground.surface);
        props.SetupNodeFactory();
        // Place hands out references that stay.
        props.GetStaticInstances().SetMaxCount(16, false);
        props.SetSubPatches(&subPatches);
        subPatches.Setup(terrainRenderer);
        camera.viewport = Viewport(64, 48, 0.0f, 1.0f);
        // The eye is at height 80 and one unit off the centre in z, so it looks almost straight
        // down at (16, 0, 16). The up vector is Z because Y nearly coincides with the view
        // direction.
        camera.basis = Basis(Vector3(16.0f, 80.0f, 15.0f), Vector3(16.0f, 0.0f, 16.0f), Vector3(0.0f, 0.0f, 1.0f));
        // Viewport and basis were assigned directly, so the transforms derived from them are
        // marked as out of date.
        camera.transformsValid = false;
    }

    ~TerrainPropRenderingTest() override
    {
        // The props detach while the sub-patches that list them still exist, the sub-patches then
        // let go of their nodes, and the factory they came from goes last.
        props.LibraryDetach();
        subPatches.Teardown();
        props.TeardownNodeFactory();
    }

    // Adds a placement at (x, z) and returns a reference that a test may still edit. Placements
    // belong before the first Build, because later builds do not attach again. The list has room
    // for 16 without moving.
    PropInstance& Place(int32_t uid, float x, float z)
    {
        PropInstance& placement = props.GetStaticInstances().PushBack(PropInstance());
        placement.owner = &props;
        placement.propIndex = props.AddPlacementOfUid(uid);
        placement.position = Vector2(x, z);
        return placement;
    }

    // Attaches the placed props and builds the frame's buckets.
    void Build(bool isDay = true)
    {
        // A registered callback means the props are attached already, so a second Build in the
        // same test skips this.
        if (library.GetCallbackCount() == 0)
            props.LibraryAttach();
        // Empties the buckets of an earlier Build first; otherwise its placements would still be
        // listed next to the new ones.
        props.FlushRenderBuckets();
        DynamicVector<int32_t> visiblePatches;
        terrainRenderer.BuildVisibility(visiblePatches, camera);
        props.BuildRenderBuckets(camera, visiblePatches, isDay);
    }

    // Finds a mesh resource by name. A miss records a failure and returns the first resource, so
    // that the caller still gets a valid reference; at least one must be live.
    RecordingMeshResource& Resource(const char* name)
    {
        for (RecordingMeshResource* resource : systems.resources.liveResources)
        {
            if (std::string(resource->GetName()) == name)
                return *resource;
        }
        ADD_FAILURE() << name;
        return *systems.resources.liveResources.front();
    }

    // Copies the linked list into a vector, so that EXPECT_EQ can compare its placements and their
    // order.
    std::vector<const PropInstance*> Held(const TerrainPropRenderer::InstanceList& list) const
    {
        std::vector<const PropInstance*> held;
        for (const PropInstance* placement : list)
            held.push_back(placement);
        return held;
    }

    // The order of the members matters: the terrain renderer and the prop library are built from
    // the ground, and the sub-patches hold the address of the node factory inside props. Each
    // therefore comes after what it refers to and is destroyed before it.
    ScopedMeshSystems systems;
    RecordingShaderSystem shaders;
    LoadedTerrainSurface ground;
    LayoutTerrainRenderer terrainRenderer{ground.surface};
    ScopedPropLibrary propLibrary{ground.data};
    TerrainLibrary<TerrainPropDef>& library = propLibrary.library;
    TerrainProps props;
    TerrainSubPatches subPatches{ground.surface, nullptr, &props.GetNodeFactory()};
    Camera camera;
};
}

TEST_F(TerrainPropRenderingTest, BucketsHoldEachSeenPlacementOnceByShaderAndTheGrassHasItsOwnPass)
{
    // The pines stand in different patches, each across four sub-patches; the rock between them.
    PropInstance& pineA = Place(12, 8.0f, 8.0f);
    PropInstance& rock = Place(40, 12.0f, 20.0f);
    PropInstance& pineB = Place(12, 24.0f, 24.0f);
    PropInstance& tuft = Place(7, 20.0f, 6.0f);
    Build();
    const TerrainPropRenderer& renderer = props.GetRenderer();
    // Each pine is listed in four sub-patches, yet it appears in the bucket once.
    EXPECT_EQ((std::vector<const PropInstance*>{&pineA, &pineB}), Held(renderer.GetBucket(ShaderId::Mesh_Tree)));
    EXPECT_EQ(std::vector<const PropInstance*>{&rock}, Held(renderer.GetBucket(ShaderId::Mesh_Static)));
    EXPECT_EQ(std::vector<const PropInstance*>{&tuft}, Held(renderer.GetBucket(ShaderId::Mesh_GrassSSS)));

    const MeshRenderParams noClip;
    // The last argument selects the grass: false draws the other props, true the grass alone,
    // which is why the tuft has no calls yet.
    props.RenderMeshProps(ShaderTechnique::Render, noClip, camera, false);
    // Both pines in one batch per sub-mesh: the sub-mesh bound once, drawn twice.
    EXPECT_EQ(
        (Strings{"Prepare 0 Render", "Draw 0", "Draw 0", "Finish", "Prepare 1 Render", "Draw 1", "Draw 1", "Finish"}),
        Resource("Pine").calls);
    EXPECT_EQ((Strings{"Prepare 0 Render", "Draw 0", "Finish"}), Resource("Rock").calls);
    EXPECT_EQ(Strings{}, Resource("Tuft").calls);
    RecordingShader& tree = shaders.Get(ShaderId::Mesh_Tree);
    EXPECT_EQ(1, tree.startCount);
    // A mesh pass stops the shader it started, unlike the water pass, where the caller starts it.
    EXPECT_FALSE(tree.isStarted);
    // Element [3][1] is the translation along Y, here the ground height of 2.
    EXPECT_FLOAT_EQ(2.0f, tree.matrices[ShaderParam::WorldTransform].m[3][1]);
    EXPECT_EQ(0, shaders.Get(ShaderId::Mesh_GrassSSS).startCount);

    props.RenderMeshProps(ShaderTechnique::Render, noClip, camera, true);
    EXPECT_EQ((Strings{"Prepare 0 Render", "Draw 0", "Finish"}), Resource("Tuft").calls);
    // Still the 8 calls from before, two sub-meshes with Prepare, two draws and Finish each, so
    // the grass pass did not touch the pines.
    EXPECT_EQ(8u, Resource("Pine").calls.size());

    props.FlushRenderBuckets();
    EXPECT_TRUE(renderer.GetBucket(ShaderId::Mesh_Tree).IsEmpty());
    // Every node the buckets took is back: those left are the sub-patches' listings.
    uint32_t listed = 0;
    for (int32_t i = 0; i < subPatches.GetSubPatchCount(); ++i)
        listed += static_cast<uint32_t>(subPatches.GetSubPatch(i).props.Count());
    EXPECT_EQ(listed, props.GetNodeFactory().ObjectCount());
    // Each pine lies across four sub-patches.
    EXPECT_EQ(10u, listed);
}

TEST_F(TerrainPropRenderingTest, TheReceivePassDrawsOnlyReceiversAndTheBlockPassNothing)
{
    Place(12, 8.0f, 8.0f);
    Place(40, 12.0f, 20.0f);
    Place(7, 20.0f, 6.0f);
    Build();
    const MeshRenderParams noClip;
    // The block pass runs with and without the grass flag, so neither group may draw. The receive
    // pass for grass draws nothing either, since the tuft is no receiver.
    props.RenderMeshProps(ShaderTechnique::RenderShadowBlock, noClip, camera, false);
    props.RenderMeshProps(ShaderTechnique::RenderShadowBlock, noClip, camera, true);
    props.RenderMeshProps(ShaderTechnique::RenderShadowReceive, noClip, camera, true);
    for (const char* name : {"Pine", "Rock", "Tuft"})
        EXPECT_EQ(Strings{}, Resource(name).calls) << name;
    props.RenderMeshProps(ShaderTechnique::RenderShadowReceive, noClip, camera, false);
    EXPECT_EQ((Strings{"Prepare 0 RenderShadowReceive", "Draw 0", "Finish"}), Resource("Rock").calls);
    EXPECT_EQ(Strings{}, Resource("Pine").calls);
    // The pine is in a bucket but does not receive shadows, so its shader is not even started.
    EXPECT_EQ(0, shaders.Get(ShaderId::Mesh_Tree).startCount);
}

TEST_F(TerrainPropRenderingTest, TheWireFrameSwitchTurnsTheColourPassesIntoTheWireFrameTechnique)
{
    Place(40, 12.0f, 20.0f);
    Build();
    // The switch replaces the Render technique alone; the shadow pass below keeps its own, as the
    // second half of the log shows.
    systems.resources.showWireFrame.SetValue(true);
    const MeshRenderParams noClip;
    props.RenderMeshProps(ShaderTechnique::Render, noClip, camera, false);
    props.RenderMeshProps(ShaderTechnique::RenderShadowReceive, noClip, camera, false);
    EXPECT_EQ((Strings{"Prepare 0 RenderDebugWireframe", "Draw 0", "Finish", "Prepare 0 RenderShadowReceive", "Draw 0",
                       "Finish"}),
              Resource("Rock").calls);
    EXPECT_TRUE(shaders.Get(ShaderId::Mesh_Static).bools[ShaderParam::ShowWireframe]);
    systems.resources.showWireFrame.SetValue(false);
}

TEST_F(TerrainPropRenderingTest, APlacementShowsOnlyAtTheTimesOfDayItIsVisible)
{
    PropInstance& dayOnly = Place(40, 12.0f, 20.0f);
    // Each rock loses one of its two flags, so each build must find exactly one of them.
    dayOnly.visibleDuringNight = false;
    PropInstance& nightOnly = Place(40, 20.0f, 12.0f);
    nightOnly.visibleDuringDay = false;
    Build(false);
    EXPECT_EQ(std::vector<const PropInstance*>{&nightOnly}, Held(props.GetRenderer().GetBucket(ShaderId::Mesh_Static)));
    // The day build follows the night build without a flush by the test; a leftover of the first
    // would show up here as a second entry.
    Build(true);
    EXPECT_EQ(std::vector<const PropInstance*>{&dayOnly}, Held(props.GetRenderer().GetBucket(ShaderId::Mesh_Static)));
}

TEST_F(TerrainPropRenderingTest, WaterPlacementsAreFoundNearestFirstAndDrawnAtTheClipHeight)
{
    // The far pond is placed first, so returning the first one found would fail the nearest test
    // below.
    PropInstance& farPond = Place(50, 28.0f, 28.0f);
    farPond.renderWithWater = true;
    farPond.waterHeight = 2.5f;
    PropInstance& nearPond = Place(50, 16.0f, 16.0f);
    nearPond.renderWithWater = true;
    nearPond.waterHeight = 2.25f;
    Build();
    // A placement rendered with water goes to the water list instead of its shader's bucket, so
    // the mesh passes do not draw it as well.
    EXPECT_TRUE(props.GetRenderer().GetBucket(ShaderId::Mesh_Static).IsEmpty());
    EXPECT_EQ(2, props.GetRenderer().GetWaterList().Count());
    ASSERT_EQ(&nearPond, props.FindNearestWaterProp(camera));

    MeshRenderParams water;
    water.hasWater = true;
    // The reference placement and the clip height describe the water surface being drawn; other
    // ponds are measured against them.
    water.referencePlacement = &nearPond;
    water.clipHeight = nearPond.waterHeight;
    // Without its shader started the water is reported and not drawn.
    {
        OutputCapture capture;
        props.RenderWaterProps(camera, water);
        EXPECT_EQ(Strings{"shader->IsStarted()"}, capture.Asserts());
        EXPECT_EQ(Strings{}, Resource("Pond").calls);
    }
    WaterQualityPostProcess post;
    PostProcess* previousPost = g_postProcess;
    // The object lives on the stack, so the global must be put back before the test returns.
    g_postProcess = &post;
    // At quality 3 the water props draw with WaterHigh, so that is the shader to start.
    post.waterQuality.SetValue(3);
    RecordingShader& waterShader = shaders.Get(ShaderId::WaterHigh);
    waterShader.Start(ShaderTechnique::Render);
    props.RenderWaterProps(camera, water);
    g_postProcess = previousPost;
    // Only the pond that meets the reference is drawn, its surface just under the clip height; the
    // shader stays started for the water pass.
    EXPECT_EQ((Strings{"Prepare 0 Render", "Draw 0", "Finish"}), Resource("Pond").calls);
    // The surface lies 0.01 under the clip height: 2.25 - 0.01 = 2.24. The ground height of 2
    // plays no part in it.
    EXPECT_FLOAT_EQ(2.24f, waterShader.matrices[ShaderParam::WorldTransform].m[3][1]);
    EXPECT_TRUE(waterShader.isStarted);
}

TEST_F(TerrainPropRenderingTest, TheClipModesKeepWhatReachesDownOrUpToTheClipHeight)
{
    PropInstance& pond = Place(50, 16.0f, 16.0f);
    pond.renderWithWater = true;
    pond.waterHeight = 3.0f;
    // A rock 2 high on the ground at 2, by the pond; one far from it.
    Place(40, 17.0f, 16.0f);
    // The near rock spans 16 to 18 in x and overlaps the pond's 15 to 17, while this one ends at 3
    // and stays clear of it.
    Place(40, 2.0f, 2.0f);
    Build();
    MeshRenderParams water;
    water.hasWater = true;
    water.referencePlacement = &pond;
    struct Case
    {
        int32_t clipMode;
        float clipHeight;
        // The number of rocks drawn, at most 1 because the far one never counts. The last case
        // shows that mode 0 ignores the height: the rock ends at 4 and is still drawn for a clip
        // height of 10.
        size_t draws;
    };
    // Mode 1 keeps the rock reaching down to 3 (its foot at 2), not to 1.5; mode 2 keeps it reaching
    // up to 3.5 (its top at 4), not to 4.5; the far rock never meets the pond.
    const Case cases[] = {{1, 3.0f, 1}, {1, 1.5f, 0}, {2, 3.5f, 1}, {2, 4.5f, 0}, {0, 10.0f, 1}};
    for (const Case& c : cases)
    {
        // The log grows from pass to pass, so it is emptied to count the draws of one case alone.
        Resource("Rock").calls.clear();
        props.SetClipMode(c.clipMode);
        water.clipHeight = c.clipHeight;
        // The buckets stay as Build left them; clip mode and height are applied while drawing, so
        // one build serves the whole table.
        props.RenderMeshProps(ShaderTechnique::RenderBelowClipHeight, water, camera, false);
        const Strings& calls = Resource("Rock").calls;
        EXPECT_EQ(c.draws, static_cast<size_t>(std::count(calls.begin(), calls.end(), "Draw 0")))
            << c.clipMode << " " << c.clipHeight;
    }
    props.SetClipMode(0);
}

/*
 * Drives a recording mesh resource system through lookup, sharing, reload, teardown, archiving and
 * settings, mostly with small mesh files written into a scoped data folder. A common fixture
 * builds the surroundings and a plain Hero mesh but leaves the set-up to the tests, because one of
 * them checks what happens before it. Lookups by name go through one helper, and the counters of
 * the recording system then show what was created, set up or destroyed. Mesh ids are tested on top
 * of the same system, which they reach through a global pointer and whose generation tells them
 * when a cached resource is stale. Error and assertion output is captured where a test states
 * exactly what may be reported.
 */
#include "Core/Render/Mesh/MeshResourceSystem.h"

#include "Core/Render/Mesh/MeshAnimationSystem.h"
#include "Core/Render/Mesh/MeshResourceId.h"
#include "Core/Render/RenderQuality.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Utility/SettingGroup.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeTextureSystem.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingMeshResourceSystem.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Content = MeshResourceVertexContent;

// Two vertices weighted to one bone, one triangle, one material: enough to tell what each vertex
// content keeps.
MeshDef ThreeVertexMesh(int32_t vertexCount = 3)
{
    MeshDef mesh;
    mesh.materials.PushBack().diffuseMap = "Stone-c";
    mesh.bones.PushBack().name = "Root";
    // The x coordinate is the vertex index, so the vertices lie apart, and the full weight goes to
    // bone 0, the Root added above.
    for (int32_t i = 0; i < vertexCount; ++i)
    {
        MeshVertex& vertex = mesh.vertices.PushBack();
        vertex.p = Vector3(float(i), 0.0f, 0.0f);
        vertex.boneWeights.PushBack(MeshBoneWeight(0, 1.0f));
    }
    // The count is stored beside the array because a resource that keeps no vertices still answers
    // it.
    mesh.vertexCount = vertexCount;
    // The corners 1 and 2 need at least three vertices, so callers must not pass a smaller count.
    MeshTriangle& triangle = mesh.triangles.PushBack();
    triangle.v1 = 1;
    triangle.v2 = 2;
    return mesh;
}

// The members are built from top to bottom and destroyed in reverse. The system therefore goes
// first, while the animations, textures, data folder and pools it may still use exist. Keep that
// order when adding a member.
class MeshResourceSystemTest : public ::testing::Test
{
protected:
    MeshResourceSystemTest()
    {
        // The members exist before the constructor body runs, so the global can point at them
        // here. It has to be in place before a test calls Setup, which also moves the generation
        // of the animation system.
        g_meshAnimationSystem = &animations;
        WriteMesh("Mesh/Hero.mesh");
    }
    ~MeshResourceSystemTest() override
    {
        // Tests that tear down themselves arrive here with nothing to do. The check also covers a
        // failed ASSERT, which leaves the test early with the system still set up.
        if (system.IsSetup())
            system.Teardown();
        // Cleared after the teardown, so that the global does not point into a destroyed fixture
        // when the next test begins.
        g_meshAnimationSystem = nullptr;
    }

    // The path is relative to the scoped folder. Writing to an existing path replaces the mesh,
    // which a test uses to give Hero five vertices before its first lookup.
    void WriteMesh(const std::string& path, int32_t vertexCount = 3)
    {
        MeshDef mesh = ThreeVertexMesh(vertexCount);
        folder.Write(path, MeshFileBytes::Of(mesh, RoundTrip::Form::Text));
    }

    // Texture quality group 1 differs from the 0 used by the id tests, so a test can tell that the
    // argument reached the resource. The literal is the referrer quoted in the report of a missing
    // file. With setupNow left false the file is loaded but the device side is not made.
    MeshResource* Find(const char* name, Content content = Content::ThinVertices, int32_t kind = kMeshQualityKindNone,
                       bool setupNow = false)
    {
        return system.FindOrLoadMeshResource(content, MakeTextureQualityGroup(1), name, "MeshResourceSystemTest", kind,
                                             setupNow);
    }

    static std::vector<std::string> FileNotFoundErrors(const OutputCapture& capture)
    {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Other errors are dropped here, and a caller that wants none of them has to check
        // the full count as well.
        std::vector<std::string> found;
        for (const std::string& error : capture.Errors())
            if (error.rfind("Mesh not found: ", 0) == 0)
                found.push_back(error);
        return found;
    }

    PoolRegistryScope pools;
    ScopedDataFolder folder;
    FakeTextureSystem textures;
    MeshAnimationSystem animations;
    RecordingMeshResourceSystem system;
};

TEST_F(MeshResourceSystemTest, QualityVariantsFallBackToThePlainFile)
{
    // Hero has a Low and a High variant and Prop has just an Ultra one. Prop thus shows that
    // terrain at quality 3 asks for High: it finds no such file and takes the plain Prop, where a
    // request for Ultra would have found Prop-Ultra.
    WriteMesh("Mesh/Hero-Low.mesh");
    WriteMesh("Mesh/Hero-High.mesh");
    WriteMesh("Mesh/Prop-Ultra.mesh");
    WriteMesh("Mesh/Prop.mesh");
    struct Case
    {
        const char* name;
        int32_t kind;
        int32_t unitQuality;
        int32_t terrainQuality;
        const char* expected;
    };
    // Several rows give the two settings different values to show which one is read. In the second
    // row unit quality 0 must give Hero-Low, while reading the terrain value 3 by mistake would
    // give Hero-High. Unit qualities 1 and 3 end at the plain Hero, as the folder holds no other
    // variant of it.
    const Case cases[] = {
        {"Hero", kMeshQualityKindNone, 2, 2, "Hero"},
        {"Hero", kMeshQualityKindUnit, 0, 3, "Hero-Low"},
        {"Hero", kMeshQualityKindUnit, 1, 3, "Hero"},
        {"Hero", kMeshQualityKindUnit, 2, 3, "Hero-High"},
        {"Hero", kMeshQualityKindUnit, 3, 0, "Hero"},
        // Terrain meshes take Ultra as High.
        {"Hero", kMeshQualityKindTerrain, 0, 3, "Hero-High"},
        {"Hero", kMeshQualityKindTerrain, 3, 0, "Hero-Low"},
        {"Prop", kMeshQualityKindTerrain, 0, 3, "Prop"},
        // Particle meshes always ask for Ultra.
        {"Prop", kMeshQualityKindUltra, 0, 0, "Prop-Ultra"},
        {"Hero", kMeshQualityKindUltra, 2, 2, "Hero"},
        // The variant is named after the file name alone.
        {"Units/Hero.mesh", kMeshQualityKindUnit, 2, 2, "Hero-High"},
        // A stored quality outside the four names no variant.
        {"Hero", kMeshQualityKindUnit, 7, 3, "Hero"},
        {"Hero", kMeshQualityKindUnit, -1, 3, "Hero"},
    };
    for (const Case& c : cases)
    {
        // Names the row in a failure message, since the expectations below are shared by the whole
        // table.
        SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(c.kind) + " unit " +
                     std::to_string(c.unitQuality) + " terrain " + std::to_string(c.terrainQuality));
        // Set-up and teardown surround each row, so a resource cached by one row cannot answer the
        // next. The settings are changed before the lookup because the variant is chosen there.
        system.Setup();
        system.unitMeshQuality.SetValue(c.unitQuality);
        system.terrainMeshQuality.SetValue(c.terrainQuality);
        // Created after the set-up, so the lists checked below hold what the lookup reported.
        OutputCapture capture;
        MeshResource* resource = Find(c.name, Content::ThinVertices, c.kind);
        ASSERT_NE(resource, nullptr);
        EXPECT_STREQ(resource->GetName(), c.expected);
        // The name alone could be right while another file was opened, so the path is compared
        // too.
        EXPECT_EQ(std::string(resource->GetPath()), folder.Path("Mesh/" + std::string(c.expected) + ".mesh"));
        EXPECT_EQ(resource->GetDef()->vertexCount, 3);
        // A missing variant is no fault while the plain file is there.
        EXPECT_EQ(capture.Hook().errors, std::vector<std::string>());
        EXPECT_EQ(capture.Hook().asserts, std::vector<std::string>());
        system.Teardown();
    }
}

TEST_F(MeshResourceSystemTest, ResourcesAreSharedByNameWithoutCaseAndPerVertexContent)
{
    system.Setup();
    // Five vertices instead of the fixture's three, written before the first lookup reads the
    // file. The counts below then prove that this version was loaded.
    WriteMesh("Mesh/Hero.mesh", 5);
    MeshResource* thin = Find("Hero");
    // The pointer itself must match: a second resource with equal contents would load the same
    // mesh twice.
    EXPECT_EQ(Find("HERO"), thin);
    EXPECT_EQ(Find("hero"), thin);
    MeshResource* count = Find("Hero", Content::OnlyVertexCount);
    MeshResource* full = Find("Hero", Content::FullVertices);
    EXPECT_NE(count, thin);
    EXPECT_NE(full, thin);
    EXPECT_NE(full, count);
    // Five lookups make three resources, one for each vertex content. The two spellings with other
    // letter case add nothing.
    EXPECT_EQ(system.createdCount, 3);
    for (Content content : {Content::OnlyVertexCount, Content::ThinVertices, Content::FullVertices})
        EXPECT_EQ(system.GetResourceCount(content), 1) << ToString(content);

    // What each keeps in memory.
    EXPECT_EQ(count->GetDef()->vertexCount, 5);
    // The two vertex arrays exclude each other. OnlyVertexCount fills neither, ThinVertices fills
    // thinVertices and FullVertices fills vertices, while the number of vertices stays known in
    // the first case.
    EXPECT_TRUE(count->GetDef()->vertices.IsEmpty());
    EXPECT_TRUE(count->GetDef()->thinVertices.IsEmpty());
    EXPECT_EQ(thin->GetDef()->thinVertices.Count(), 5);
    EXPECT_TRUE(thin->GetDef()->vertices.IsEmpty());
    EXPECT_EQ(full->GetDef()->vertices.Count(), 5);
    EXPECT_TRUE(full->GetDef()->thinVertices.IsEmpty());
    EXPECT_EQ(count->GetVertexContent(), Content::OnlyVertexCount);
    // The group given by the lookup helper must arrive unchanged at the resource.
    EXPECT_EQ(RecordingMeshResourceSystem::Recording(thin)->textureQualityGroup, MakeTextureQualityGroup(1));
}

TEST_F(MeshResourceSystemTest, TheDeviceSideIsMadeOnceWhenAskedForNow)
{
    system.Setup();
    // This first lookup leaves the device side unmade, which the next expectation needs as its
    // starting point.
    RecordingMeshResource* resource = RecordingMeshResourceSystem::Recording(Find("Hero"));
    EXPECT_FALSE(resource->IsResourceSetup());
    // The resource is already cached here, so the request to set up now must be honoured on a
    // cache hit as well as on a fresh load. The repeat finds the work done, which keeps setupCount
    // at 1.
    EXPECT_EQ(Find("Hero", Content::ThinVertices, kMeshQualityKindNone, true), resource);
    EXPECT_EQ(Find("Hero", Content::ThinVertices, kMeshQualityKindNone, true), resource);
    EXPECT_TRUE(resource->IsResourceSetup());
    EXPECT_EQ(resource->setupCount, 1);
}

TEST_F(MeshResourceSystemTest, AMissingFileGivesOneEmptyResourceAndReportsThePlainName)
{
    system.Setup();
    OutputCapture capture;
    // The unit kind makes the system look for a quality variant before the plain file, and neither
    // exists. The report must still name the plain mesh.
    MeshResource* missing = Find("Nowhere", Content::ThinVertices, kMeshQualityKindUnit);
    ASSERT_NE(missing, nullptr);
    // The caller gets a real resource with an invalid address and an empty definition, so a
    // missing mesh does not have to be handled as null.
    EXPECT_FALSE(missing->GetAddress().IsValid());
    EXPECT_EQ(missing->GetDef()->vertexCount, 0);
    EXPECT_TRUE(missing->GetDef()->bones.IsEmpty());
    // The empty resource is cached like a loaded one. Without that, each use of the missing mesh
    // would try the files again and create another resource.
    EXPECT_EQ(Find("Nowhere", Content::ThinVertices, kMeshQualityKindUnit), missing);
    EXPECT_EQ(system.createdCount, 1);
    // Told once, with the plain name rather than the variant looked for first, even while the data
    // system only logs missing files (the stress test's switch) and when another vertex content asks.
    folder.GetDataSystem().SetLogMissingFiles(true);
    // A different vertex content has its own list and so gets its own empty resource, but the
    // report is tied to the mesh name and is not repeated.
    MeshResource* withOtherContent = Find("Nowhere", Content::FullVertices, kMeshQualityKindUnit);
    ASSERT_NE(withOtherContent, nullptr);
    EXPECT_NE(withOtherContent, missing);
    folder.GetDataSystem().SetLogMissingFiles(false);
    EXPECT_EQ(FileNotFoundErrors(capture),
              std::vector<std::string>{"Mesh not found: Nowhere (.mesh in the data folder \"Mesh\"), referenced from "
                                       "MeshResourceSystemTest: it draws nothing"});
    // The filter above would hide errors of another kind, so the whole list is counted too.
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.Asserts().empty());
}

TEST_F(MeshResourceSystemTest, MisuseIsAssertedAndAnswersNothing)
{
    // The capture records a failed assertion and lets execution go on. That is what makes it
    // possible to check the answer of a call after its assertion has failed.
    OutputCapture capture;
    // Before the set-up.
    EXPECT_NE(Find("Hero"), nullptr);
    // A lookup before the set-up is reported but still answered with a resource, unlike the
    // misuses further down.
    EXPECT_EQ(capture.Hook().asserts, std::vector<std::string>{"isSetup"});
    system.Setup();
    // Drops the entry just checked, so the list compared at the end starts with the first misuse
    // after the set-up.
    capture.Hook().asserts.clear();
    EXPECT_EQ(Find("Hero", Content::Invalid), nullptr);
    // Valid contents are 0 to 2, which makes 3 the first value past the end.
    EXPECT_EQ(Find("Hero", static_cast<Content>(3)), nullptr);
    // The list holds no more than the one Hero, so 1 lies just past its end and -1 just below its
    // start.
    EXPECT_EQ(system.GetResource(Content::ThinVertices, 1), nullptr);
    EXPECT_EQ(system.GetResource(Content::ThinVertices, -1), nullptr);
    EXPECT_EQ(system.GetResource(Content::ThinVertices, 0), Find("Hero"));
    // Makes the next creation answer null. The failed resource must not enter the list, so the
    // count below stays at 1.
    system.shouldFailNextCreation = true;
    EXPECT_EQ(Find("Other"), nullptr);
    EXPECT_EQ(system.GetResourceCount(Content::ThinVertices), 1);
    // These are the texts of the failed conditions in the order of the calls above: two contents,
    // two indices, one creation. Rewording such a condition in the system means changing it here
    // too.
    const std::vector<std::string> expected = {"vertexContent >= 0 && vertexContent < 3",
                                               "vertexContent >= 0 && vertexContent < 3",
                                               "index >= 0 && index < meshResources.Count()",
                                               "index >= 0 && index < meshResources.Count()", "meshResource != NULL"};
    EXPECT_EQ(capture.Hook().asserts, expected);
}

TEST_F(MeshResourceSystemTest, SetupAndTeardownBracketTheDefaultTexturesAndTheDeviceSide)
{
    // The default textures and the Figure mesh come from the shipped data, so the data system is
    // pointed there before the set-up looks for them.
    folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    OutputCapture capture;
    // The generation goes from -1 to 0 across Setup, which shows that the mesh system brings the
    // animation system along.
    EXPECT_EQ(animations.GetGeneration(), -1);
    system.Setup();
    EXPECT_TRUE(system.IsSetup());
    EXPECT_EQ(system.setupDeviceCount, 1);
    EXPECT_EQ(animations.GetGeneration(), 0);
    // The pointers are kept in a local array because the getters answer null after the teardown,
    // when the reference counts still have to be read.
    Texture* const maps[] = {system.GetDefaultDiffuseMap(), system.GetDefaultNormalMap(), system.GetDefaultDataMap()};
    const char* const names[] = {"DefaultDiffuseMap", "DefaultNormalMap", "DefaultDataMap"};
    for (int32_t i = 0; i < 3; ++i)
    {
        ASSERT_NE(maps[i], nullptr) << names[i];
        EXPECT_STREQ(maps[i]->GetName(), names[i]);
        EXPECT_TRUE(maps[i]->GetAddress().IsValid()) << names[i];
        ASSERT_NE(maps[i]->GetPool(), nullptr);
        EXPECT_EQ(maps[i]->GetPool()->GetType(), TexturePoolType::MeshMainView);
        // One reference, held by the system itself. A higher count would leave the texture
        // referenced after the teardown.
        EXPECT_EQ(maps[i]->RefCount(), 1);
    }
    // The figure's device side is made on purpose, so that the teardown has something to release
    // before it destroys the resource.
    EXPECT_TRUE(Find("Figure", Content::ThinVertices, kMeshQualityKindNone, true)->IsResourceSetup());
    // Taken after the last lookup, so the difference measured below comes from the teardown alone.
    const int32_t generation = system.GetGeneration();

    system.Teardown();
    EXPECT_FALSE(system.IsSetup());
    EXPECT_EQ(system.teardownDeviceCount, 1);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(maps[i]->RefCount(), 0) << names[i];
    EXPECT_EQ(system.GetDefaultDiffuseMap(), nullptr);
    // The figure is the one resource this test loaded, and nothing may stay alive after the
    // teardown.
    EXPECT_EQ(system.destroyedCount, 1);
    EXPECT_TRUE(system.liveResources.empty());
    // Three lists dropped, then the teardown's own step.
    EXPECT_EQ(system.GetGeneration(), generation + 4);
    // The figure was set up above, so zero here means its device side was released before it was
    // destroyed.
    EXPECT_EQ(system.destroyedSetUpCount, 0);
    EXPECT_EQ(capture.Hook().errors, std::vector<std::string>());
    EXPECT_EQ(capture.Hook().asserts, std::vector<std::string>());
}

TEST_F(MeshResourceSystemTest, ShippedFigureVariantsLoadByTheUnitQuality)
{
    folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    system.Setup();
    OutputCapture capture;
    // Indexed by quality. Entries 1 and 3 are the plain file, the fallback when no variant is
    // found.
    const char* const expected[] = {"Figure-Low", "Figure", "Figure-High", "Figure"};
    int32_t figureVertexCount[kMeshQualityCount] = {};
    // The system stays set up through the loop. A changed quality must take effect at the next
    // lookup, without a reload, because the variant is chosen again each time.
    for (int32_t quality = 0; quality < kMeshQualityCount; ++quality)
    {
        SCOPED_TRACE(ToString(static_cast<MeshQuality>(quality)));
        system.unitMeshQuality.SetValue(quality);
        MeshResource* resource = Find("Figure", Content::ThinVertices, kMeshQualityKindUnit);
        ASSERT_NE(resource, nullptr);
        EXPECT_STREQ(resource->GetName(), expected[quality]);
        const MeshDef& def = *resource->GetDef();
        figureVertexCount[quality] = def.vertexCount;
        // Every variant moves with the same skeleton and carries the same points.
        EXPECT_EQ(def.bones.Count(), 7);
        EXPECT_EQ(def.points.Count(), 31);
        // The index is fixed across the variants, so something attached to a point stays in place
        // when the quality changes.
        EXPECT_EQ(resource->GetPointIndex(MeshPointId::LeftHand), 2);
        EXPECT_EQ(def.thinVertices.Count(), def.vertexCount);
    }
    // The fourth count is left out because quality 3 uses the same plain file as quality 1.
    EXPECT_LT(figureVertexCount[0], figureVertexCount[1]);
    EXPECT_LT(figureVertexCount[1], figureVertexCount[2]);
    EXPECT_EQ(capture.Hook().errors, std::vector<std::string>());
    EXPECT_EQ(capture.Hook().asserts, std::vector<std::string>());
}

TEST_F(MeshResourceSystemTest, AReloadDropsEveryResourceOnlyWhenAskedFor)
{
    system.Setup();
    RecordingMeshResource* first = RecordingMeshResourceSystem::Recording(Find("Hero"));
    // A second vertex content puts resources into two of the three lists, so the reload has to
    // empty more than one.
    Find("Hero", Content::FullVertices);
    const int32_t generation = system.GetGeneration();
    // Without a request the call must leave the resources and their device side alone.
    system.ReloadIfRequested();
    EXPECT_EQ(system.destroyedCount, 0);
    EXPECT_EQ(first->teardownCount, 0);

    system.RequestReload();
    system.ReloadIfRequested();
    EXPECT_FALSE(system.IsReloadRequested());
    EXPECT_EQ(system.destroyedCount, 2);
    // Dropping a list moves the generation by one, even for the list of OnlyVertexCount, which is
    // empty here. Three lists therefore give three steps.
    EXPECT_EQ(system.GetGeneration(), generation + 3);
    for (Content content : {Content::OnlyVertexCount, Content::ThinVertices, Content::FullVertices})
        EXPECT_EQ(system.GetResourceCount(content), 0) << ToString(content);
    // The first reload used up the request, so this call changes nothing.
    system.ReloadIfRequested();
    EXPECT_EQ(system.GetGeneration(), generation + 3);
}

TEST_F(MeshResourceSystemTest, IdsResolveOncePerGenerationAndAgainAfterTheResourcesAreDropped)
{
    system.Setup();
    MeshResourceId id;
    id.SetName("Hero");
    // Repeats one identical request, so that a different answer can come only from the id's name,
    // the generation or the global system.
    const auto resolve = [&id] {
        return id.GetMeshResource(Content::ThinVertices, MakeTextureQualityGroup(0), kMeshQualityKindNone, true);
    };
    MeshResource* first = resolve();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsResourceSetup());
    EXPECT_EQ(resolve(), first);
    EXPECT_EQ(system.createdCount, 1);

    // The id still remembers the destroyed resource. The moved generation makes it look the name
    // up again instead of handing out a dead pointer.
    system.DestroyAllResources();
    EXPECT_EQ(system.destroyedSetUpCount, 0);
    MeshResource* second = resolve();
    ASSERT_NE(second, nullptr);
    // The counter is compared rather than the two pointers, since the new resource may be given
    // the address of the destroyed one.
    EXPECT_EQ(system.createdCount, 2);
    EXPECT_EQ(system.liveResources.size(), 1u);
    EXPECT_EQ(system.liveResources[0], second);

    // Without the system that owned it, no resource is answered, and none is kept for later.
    g_meshResourceSystem = nullptr;
    EXPECT_EQ(resolve(), nullptr);
    // Restored before the next lookup. The id then answers the living resource again and creates
    // none.
    g_meshResourceSystem = &system;
    EXPECT_EQ(resolve(), second);
    EXPECT_EQ(system.createdCount, 2);

    // An empty name never loads anything, whatever the generation.
    MeshResourceId empty;
    EXPECT_EQ(empty.GetMeshResource(Content::ThinVertices, MakeTextureQualityGroup(0), kMeshQualityKindNone, true),
              nullptr);
    // The step in generation invites a fresh lookup, which the empty name must still stop.
    system.DestroyAllResources();
    EXPECT_EQ(empty.GetMeshResource(Content::ThinVertices, MakeTextureQualityGroup(0), kMeshQualityKindNone, true),
              nullptr);
    EXPECT_EQ(system.createdCount, 2);

    // A new name resolves at its next use though the generation stayed.
    id.SetName("Hero");
    // Fills the cache for Hero again, so that the rename below has something to invalidate.
    resolve();
    // The folder and the extension are stripped, leaving Other. SetName, by contrast, keeps such a
    // path as given.
    id.SetNameFromText("Units/Other.mesh");
    EXPECT_STREQ(id.GetName(), "Other");
    // No Other.mesh was written, but the empty resource for a missing file carries the requested
    // name, so it can still be told from Hero.
    EXPECT_STREQ(resolve()->GetName(), "Other");
}

TEST_F(MeshResourceSystemTest, AnIdOverAMeshsBufferKeepsItsNameThereAndCopiesTheCache)
{
    system.Setup();
    // The size must be exactly the longest name plus its terminator. The id refuses another size,
    // as the end of this test shows.
    char buffer[MeshResourceId::kMaxStringLength + 1];
    MeshResourceId owned(buffer, sizeof(buffer));
    MeshResourceId source;
    source.SetName("Hero");
    MeshResource* resource =
        source.GetMeshResource(Content::ThinVertices, MakeTextureQualityGroup(0), kMeshQualityKindNone, false);
    // The assignment copies the characters into the buffer and keeps the id bound to it. Taking
    // over the source's storage would leave the buffer without the name.
    owned = source;
    EXPECT_STREQ(buffer, "Hero");
    EXPECT_EQ(owned.GetName(), static_cast<const char*>(buffer));
    // The cache came along: no second lookup.
    system.shouldFailNextCreation = true;
    // A lookup that created something would now answer null, so getting the same resource back
    // proves that no creation took place.
    EXPECT_EQ(owned.GetMeshResource(Content::ThinVertices, MakeTextureQualityGroup(0), kMeshQualityKindNone, false),
              resource);
    // The flag was not used up, so it is cleared by hand.
    system.shouldFailNextCreation = false;
    const MeshResourceId copy(owned);
    EXPECT_STREQ(copy.GetName(), "Hero");
    // A copied id has storage of its own and does not depend on the life of the buffer.
    EXPECT_NE(copy.GetName(), static_cast<const char*>(buffer));

    // A longer name is cut to the buffer; a buffer of another size is refused.
    OutputCapture capture;
    // Of the 200 characters, kMaxStringLength are kept and the last byte holds the terminator.
    owned.SetName(std::string(200, 'x').c_str());
    EXPECT_EQ(std::string(buffer), std::string(MeshResourceId::kMaxStringLength, 'x'));
    // After refusing the 16 bytes the id falls back to its own storage and still takes a name.
    char small[16];
    MeshResourceId refused(small, sizeof(small));
    refused.SetName("Hero");
    EXPECT_STREQ(refused.GetName(), "Hero");
    // Searched rather than compared as a whole, so that other assertions in the list do not
    // matter.
    EXPECT_NE(
        std::find(capture.Hook().asserts.begin(), capture.Hook().asserts.end(), "_idBufferSize == MaxStringLength + 1"),
        capture.Hook().asserts.end());
}

// Wraps an id so that it can pass through the round-trip helpers as an archivable object. Reading
// and writing must use the same field name, which also appears in the read error expected below.
struct MeshResourceIdRecord : public Archivable
{
    void Read(Archive& archive) override { id.Read("meshResource", archive); }
    void Write(Archive& archive) override { id.Write("meshResource", archive); }
    MeshResourceId id;
};

TEST_F(MeshResourceSystemTest, AnIdArchivesItsNameAndAMetaLineOfItsFileName)
{
    system.Setup();
    MeshResourceIdRecord record;
    record.id.SetName("Units/Hero.mesh");
    MeshResourceIdRecord read;
    // The target starts with another name and a cached resource, so the test can see that reading
    // replaces the first and forgets the second.
    read.id.SetName("Hero");
    MeshResource* before =
        read.id.GetMeshResource(Content::ThinVertices, MakeTextureQualityGroup(0), kMeshQualityKindNone, false);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, record), read);
        EXPECT_EQ(result.errors, std::vector<std::string>());
        EXPECT_EQ(result.asserts, std::vector<std::string>());
        EXPECT_STREQ(read.id.GetName(), "Units/Hero.mesh");
    }
    // Reading forgot the resource of the old name.
    read.id.SetName("Other");
    EXPECT_NE(read.id.GetMeshResource(Content::ThinVertices, MakeTextureQualityGroup(0), kMeshQualityKindNone, false),
              before);

    // A name from outside longer than any mesh's reads as none, reported, without an assertion.
    MeshResourceIdRecord tooLong;
    // One character over the limit. An id with its own storage keeps the whole text, so the
    // archive really holds a name that is too long and the refusal happens on reading.
    tooLong.id.SetName(std::string(MeshResourceId::kMaxStringLength + 1, 'x').c_str());
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, tooLong), read);
        EXPECT_EQ(result.errors, std::vector<std::string>{"Read string failure. meshResource is longer than its 128 "
                                                          "characters"});
        EXPECT_EQ(result.asserts, std::vector<std::string>());
        // The target was named Other before the first form, so a failed read must clear the old
        // name rather than leave it standing.
        EXPECT_TRUE(read.id.IsEmpty());
    }

    MeshResourceIdRecord empty;
    // The meta line carries Hero without the folder and extension of Units/Hero.mesh. The empty id
    // must add no line, which is why a single comma is expected in the joined text.
    const std::string text = RoundTrip::WriteMeta(record) + RoundTrip::WriteMeta(empty);
    EXPECT_NE(text.find("MeshResourceId,Hero\r\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 1);
}

TEST_F(MeshResourceSystemTest, AFileLoadedByPathIsAlwaysANewResourceOfItsVertexCount)
{
    system.Setup();
    MeshDef statue = ThreeVertexMesh(4);
    // Lies outside the Mesh folder and is written in binary form, so the load has to work from the
    // path alone.
    const std::string path = folder.Write("Elsewhere/Statue.mesh", MeshFileBytes::Of(statue, RoundTrip::Form::Binary));
    MeshResource* first = system.LoadMeshResourceFromFile(path.c_str());
    MeshResource* second = system.LoadMeshResourceFromFile(path.c_str());
    ASSERT_NE(first, nullptr);
    // Lookups by name share a resource, but loading by path makes a new one even for the same
    // file.
    EXPECT_NE(first, second);
    EXPECT_STREQ(first->GetName(), "Statue");
    EXPECT_EQ(first->GetVertexContent(), Content::OnlyVertexCount);
    EXPECT_EQ(first->GetDef()->vertexCount, 4);
    EXPECT_TRUE(first->GetDef()->vertices.IsEmpty());
    // The call takes no texture quality group, and the resource ends up with group 0.
    EXPECT_EQ(RecordingMeshResourceSystem::Recording(first)->textureQualityGroup, MakeTextureQualityGroup(0));
    // Both resources are listed by the system, so a drop of its lists covers them too.
    EXPECT_EQ(system.GetResourceCount(Content::OnlyVertexCount), 2);
}

TEST_F(MeshResourceSystemTest, TheTenSettingsJoinTheirGroupInOrderAndLeaveIt)
{
    // Declared before the registration, because the settings need a system to join.
    ScopedSettingSystem settings;
    system.RegisterSettings();
    const SettingGroup* group = settings->FindGroup("Render-Meshes");
    ASSERT_NE(group, nullptr);
    // The order is part of the check, so a setting inserted between others must be inserted here
    // at the same place.
    const char* const names[] = {
        "useDefaultDiffuseMap", "useDefaultNormalMap", "useDefaultDataMap",   "showNormals",     "showTangents",
        "showWireFrame",        "showMipMaps",         "customMipMapLoDBias", "unitMeshQuality", "terrainMeshQuality"};
    // An ASSERT rather than an EXPECT, so that a shorter group ends the test before the loop reads
    // past its end.
    ASSERT_EQ(group->SettingCount(), 10);
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_STREQ(group->GetSetting(i)->GetName(), names[i]);
    // Both default to 3, the highest of the four qualities.
    EXPECT_EQ(system.unitMeshQuality.GetDefaultValue(), 3);
    EXPECT_EQ(system.terrainMeshQuality.GetDefaultValue(), 3);
    EXPECT_FALSE(system.showWireFrame.GetDefaultValue());
    EXPECT_EQ(system.customMipMapLoDBias.GetDefaultValue(), 0.0f);
    system.UnregisterSettings();
    // The group itself stays after its last setting has left, so the pointer found above can still
    // be read.
    EXPECT_EQ(group->SettingCount(), 0);
}
}

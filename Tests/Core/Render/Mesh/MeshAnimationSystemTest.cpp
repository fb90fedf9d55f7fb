/*
 * Exercises the store of mesh animations and the ids that refer to them by name, using animation
 * files from the test data folder. The fixture publishes its own system through
 * g_meshAnimationSystem, which the ids need to resolve. The store loads an animation at its first
 * request and hands the same object to later ones until Teardown. Ids answer nothing until
 * AdvanceGeneration has been called.
 */
#include "Core/Render/Mesh/MeshAnimationSystem.h"

#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshAnimationId.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class MeshAnimationSystemTest : public ::testing::Test
{
protected:
    MeshAnimationSystemTest()
    {
        folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
        g_meshAnimationSystem = &system;
    }
    ~MeshAnimationSystemTest() override
    {
        // Teardown runs while the pools and the data folder still exist; they are declared before
        // the system and so outlive it.
        system.Teardown();
        g_meshAnimationSystem = nullptr;
    }

    PoolRegistryScope pools;
    ScopedDataFolder folder;
    MeshAnimationSystem system;
};

TEST_F(MeshAnimationSystemTest, AnimationsAreSharedByFileNameWithoutCase)
{
    OutputCapture capture;
    MeshAnimation* walk = system.FindOrLoad("FigureWalk", "MeshAnimationSystemTest");
    ASSERT_NE(walk, nullptr);
    EXPECT_STREQ(walk->GetName(), "FigureWalk");
    EXPECT_FALSE(walk->keyFrames.IsEmpty());
    // The folder and the extension are dropped and case is ignored, so this finds FigureWalk again
    // and the count below stays at 2.
    EXPECT_EQ(system.FindOrLoad("Units/FIGUREWALK.meshAnimation", "MeshAnimationSystemTest"), walk);
    EXPECT_NE(system.FindOrLoad("FigureIdle", "MeshAnimationSystemTest"), walk);
    EXPECT_EQ(system.Count(), 2);
    // Looking an animation up takes no reference to it.
    EXPECT_EQ(walk->RefCount(), 0);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(MeshAnimationSystemTest, NoNameOrNoFileMakesNothing)
{
    OutputCapture capture;
    EXPECT_EQ(system.FindOrLoad(nullptr, "MeshAnimationSystemTest"), nullptr);
    EXPECT_EQ(system.FindOrLoad("", "MeshAnimationSystemTest"), nullptr);
    EXPECT_TRUE(capture.IsClean());
    // Unlike a missing name, a missing file is an error, and its text names the requester given as
    // the second argument.
    EXPECT_EQ(system.FindOrLoad("Nowhere", "MeshAnimationSystemTest"), nullptr);
    EXPECT_EQ(system.Count(), 0);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("MeshAnimationSystemTest"), std::string::npos);
}

TEST_F(MeshAnimationSystemTest, TheRestKeyFrameHoldsEveryBoneAtTheIdentity)
{
    const MeshKeyFrame& rest = system.GetRestKeyFrame();
    ASSERT_EQ(rest.boneMatrices.Count(), 48);
    ASSERT_EQ(rest.boneRotations.Count(), 48);
    for (int32_t bone = 0; bone < 48; ++bone)
    {
        for (int32_t row = 0; row < 4; ++row)
            for (int32_t column = 0; column < 4; ++column)
                EXPECT_EQ(rest.boneMatrices[bone].m[row][column], row == column ? 1.0f : 0.0f);
        EXPECT_EQ(rest.boneRotations[bone].w, 1.0f);
    }
}

TEST_F(MeshAnimationSystemTest, AnIdResolvesOnlyOnceTheMeshSystemsAreSetUp)
{
    MeshAnimationId id("FigureIdle");
    EXPECT_EQ(id.GetMeshAnimation(), nullptr);
    EXPECT_EQ(system.Count(), 0);

    // The early lookup above loaded nothing; from this call on, the id resolves and loads by
    // itself.
    system.AdvanceGeneration();
    MeshAnimation* idle = id.GetMeshAnimation();
    ASSERT_NE(idle, nullptr);
    EXPECT_STREQ(idle->GetName(), "FigureIdle");
    // A new name is looked up at its next use.
    id.SetName("FigureWalk");
    EXPECT_STREQ(id.GetMeshAnimation()->GetName(), "FigureWalk");
    MeshAnimationId empty;
    EXPECT_EQ(empty.GetMeshAnimation(), nullptr);
    // Without the system that owned it, no animation is answered.
    g_meshAnimationSystem = nullptr;
    EXPECT_EQ(id.GetMeshAnimation(), nullptr);
    g_meshAnimationSystem = &system;

    // The teardown destroys the animations; no id keeps one.
    system.Teardown();
    EXPECT_EQ(system.Count(), 0);
    // The id must not hand out the destroyed object. The count and the name are checked rather
    // than the address, since a new animation may be placed where an old one was.
    MeshAnimation* again = id.GetMeshAnimation();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(system.Count(), 1);
    EXPECT_STREQ(again->GetName(), "FigureWalk");
}

struct MeshAnimationIdRecord : public Archivable
{
    void Read(Archive& archive) override { id.Read("animation", archive); }
    void Write(Archive& archive) override { id.Write("animation", archive); }
    MeshAnimationId id;
};

TEST_F(MeshAnimationSystemTest, AnIdArchivesItsNameAndAMetaLineOfItsFileName)
{
    system.AdvanceGeneration();
    MeshAnimationIdRecord record;
    record.id.SetName("Anim/FigureWalk.meshAnimation");
    MeshAnimationIdRecord read;
    // The id that is read into has already resolved to another animation, so reading a name must
    // also drop that result.
    read.id.SetName("FigureIdle");
    MeshAnimation* idle = read.id.GetMeshAnimation();
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, record), read);
        EXPECT_TRUE(result.errors.empty());
        EXPECT_STREQ(read.id.GetName(), "Anim/FigureWalk.meshAnimation");
    }
    ASSERT_NE(read.id.GetMeshAnimation(), nullptr);
    EXPECT_NE(read.id.GetMeshAnimation(), idle);

    MeshAnimationIdRecord empty;
    const std::string text = RoundTrip::WriteMeta(record) + RoundTrip::WriteMeta(empty);
    // The archive keeps the name with its folder and extension, but the meta line has the bare
    // file name. An empty id writes no line, hence a single comma in both texts together.
    EXPECT_NE(text.find("MeshAnimationId,FigureWalk\r\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 1);
}
}

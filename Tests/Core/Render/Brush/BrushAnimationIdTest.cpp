/*
 * Exercises an id that stores only an animation's name and finds the animation through the global
 * g_brushAnimationSystem when asked. The first test covers archiving and needs no system. The
 * fixture then points the global at a system of its own, so that frame, duration and texture
 * requests run from the id through the lookup to the animation. What an id has found stays good
 * only for one generation of the system and one name, so the later tests change each in turn and
 * expect a new lookup.
 */
#include "Core/Render/Brush/BrushAnimationId.h"

#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Brush/BrushId.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The name is held and archived as a brush's name is; only the meta line names the other kind.
TEST(BrushAnimationIdTest, TheMetaLineNamesAnAnimationApartFromABrush)
{
    BrushAnimationId animation("MiniMap_Pulse");
    BrushId brush("MiniMap_Pulse");
    BrushAnimationId empty;
    RecordingArchive archive;
    archive.SetMeta(true);
    archive.WriteField("animatedIcon", animation);
    archive.WriteField("icon", brush);
    // An empty id adds no meta line, so three writes leave two lines.
    archive.WriteField("largeIcon", empty);
    EXPECT_EQ((std::vector<std::string>{"BrushAnimationId,MiniMap_Pulse", "BrushId,MiniMap_Pulse"}),
              archive.RawLines());

    archive.Rewind();
    BrushAnimationId read;
    archive.ReadField("animatedIcon", read);
    EXPECT_EQ(std::string(read.GetName()), "MiniMap_Pulse");
    EXPECT_TRUE(archive.Errors().empty());
}

namespace
{
// Ids over the program's animation system, set up on two files of the test's own.
class BrushAnimationIdResolveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data.Write("Texture/sheet.tga", "not read by the fake textures");
        WriteBrushAnimation(data, "Ten", BrushAnimationText().Text());
        BrushAnimationText four;
        four.totalFrameCount = 4;
        four.framesPerSecond = "8";
        WriteBrushAnimation(data, "Four", four.Text());
        // "Absent" is listed without a file, which gives an animation that can be found but has
        // neither frames nor texture.
        WriteBrushAnimationManifest(data, {"Ten", "Four", "Absent"});
        // Ids reach the system only through this global, so it must be exchanged before a test
        // resolves one and put back in TearDown.
        previousSystem = g_brushAnimationSystem;
        g_brushAnimationSystem = &animations;
        animations.Setup();
        // Setting up reports the missing file of "Absent". Clearing here lets the tests count
        // their own reports from zero.
        output.Clear();
    }

    void TearDown() override
    {
        animations.Teardown();
        g_brushAnimationSystem = previousSystem;
    }

    // The order of the members matters: they are destroyed from the bottom up, so the animation
    // system goes while the textures, the pools and the capture still exist.
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem textures;
    BrushAnimationSystem animations;
    BrushAnimationSystem* previousSystem = nullptr;
};
}

TEST_F(BrushAnimationIdResolveTest, TheFramesOfTheTimeAndTheDuration)
{
    const BrushAnimationId id("Ten");
    BrushAnimation* ten = animations.FindBrushAnimation("Ten", "test");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(id.GetAnimation(), ten);
    // 0.575 s at 20 frames per second is frame 11, which wraps over ten frames to frame 1.
    EXPECT_EQ(id.GetFrameBrush(0.575f), &ten->GetFrame(1));
    EXPECT_EQ(id.GetFrameBrushSince(1.0f, 1.575f, 0, false), &ten->GetFrame(1));
    // 0.75 s is past the single allowed loop of 0.5 s: with the hold the last frame stays, without
    // it there is no brush.
    EXPECT_EQ(id.GetFrameBrushSince(1.0f, 1.75f, 1, true), &ten->GetFrame(9));
    EXPECT_EQ(id.GetFrameBrushSince(1.0f, 1.75f, 1, false), nullptr);
    // The form without the hold takes the loop limit first.
    EXPECT_EQ(id.GetFrameBrushSince(1, 1.0f, 1.25f), &ten->GetFrame(5));
    EXPECT_EQ(id.GetFrameBrushSince(1, 1.0f, 1.75f), nullptr);
    EXPECT_FLOAT_EQ(id.GetDuration(), 0.5f);
    // Four frames at 8 per second last as long as ten at 20.
    EXPECT_FLOAT_EQ(BrushAnimationId("Four").GetDuration(), 0.5f);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(BrushAnimationIdResolveTest, MisuseOfTheTimesIsReported)
{
    const BrushAnimationId id("Ten");
    EXPECT_EQ(id.GetFrameBrushSince(2.0f, 1.9f, 0, false), nullptr);
    // The asserts do not stop the call: the elapsed time of -0.1 s goes on to the animation, which
    // reports it again and then refuses the frame number.
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"startTime <= currentTime", "timeElapsed >= 0.f",
                                                          "brushes.IsIndexValid(currentFrame)"}));
    output.Clear();
    // After the report, a negative limit acts as no limit, so the result equals that of the plain
    // looping form.
    EXPECT_EQ(id.GetFrameBrushSince(0.0f, 0.1f, -1, false), id.GetFrameBrush(0.1f));
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"maxLoopCount >= 0"});
}

TEST_F(BrushAnimationIdResolveTest, UnresolvedIdsGiveNothing)
{
    const BrushAnimationId empty;
    EXPECT_EQ(empty.GetAnimation(), nullptr);
    EXPECT_EQ(empty.GetFrameBrush(0.1f), nullptr);
    EXPECT_EQ(empty.GetDuration(), 0.0f);
    empty.LoadAtlasTexture();
    EXPECT_TRUE(output.IsClean());

    const BrushAnimationId unknown("Unknown");
    EXPECT_EQ(unknown.GetFrameBrushSince(0.0f, 0.1f, 1, true), nullptr);
    EXPECT_EQ(unknown.GetDuration(), 0.0f);
    // Reported once for the generation.
    EXPECT_EQ(output.Errors().size(), 1u);
}

// The id looks up again whenever the system's generation moved on, and after reading a name.
TEST_F(BrushAnimationIdResolveTest, AnIdResolvesAgainAfterTheSystemIsSetUpAgainAndAfterReading)
{
    BrushAnimationId id("Ten");
    ASSERT_NE(id.GetAnimation(), nullptr);
    animations.Teardown();
    // The teardown starts a new generation, so the id drops the animation it had found. Two
    // requests fail, but only the first is reported.
    EXPECT_EQ(id.GetAnimation(), nullptr);
    EXPECT_EQ(id.GetFrameBrush(0.575f), nullptr);
    EXPECT_EQ(output.Errors().size(), 1u);

    animations.Setup();
    BrushAnimation* ten = animations.FindBrushAnimation("Ten", "test");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(id.GetFrameBrush(0.575f), &ten->GetFrame(1));

    RecordingArchive archive;
    BrushAnimationId four("Four");
    archive.WriteField("animation", four);
    archive.Rewind();
    // The generation does not change from here on, so reading and SetName must each discard the
    // found animation themselves, or the id would keep returning the old one.
    archive.ReadField("animation", id);
    EXPECT_EQ(id.GetAnimation(), animations.FindBrushAnimation("Four", "test"));
    id.SetName("Ten");
    EXPECT_EQ(id.GetAnimation(), ten);
}

TEST_F(BrushAnimationIdResolveTest, LoadingTheAtlasTextureMakesItsResourceNow)
{
    const BrushAnimationId id("Ten");
    Texture* texture = id.GetAnimation()->GetAtlas().texture;
    ASSERT_NE(texture, nullptr);
    // The count is compared with its value before the call, so creations during set-up do not
    // matter.
    const int32_t createCount = FakeTextureSystem::Fake(texture).createCount;
    id.LoadAtlasTexture();
    EXPECT_EQ(FakeTextureSystem::Fake(texture).createCount, createCount + 1);
    EXPECT_TRUE(output.IsClean());

    // The animation without a file has no texture.
    BrushAnimationId("Absent").LoadAtlasTexture();
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"texture != NULL"});
}

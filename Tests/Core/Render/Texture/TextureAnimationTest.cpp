/*
 * Tests texture animations from their text file to the rectangles they show. Each test writes
 * files into a data folder of its own, loads an animation by name through the animation system and
 * examines its frames, reference counts and captured reports. The system shares one animation per
 * name, and each animation holds one reference to its texture, which comes from the global texture
 * system. Faulty or missing files still give a usable animation with one frame over the whole
 * texture. The last tests use the shipped ember file, whole and cut short.
 */
#include "Core/Render/Texture/TextureAnimation.h"

#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureAnimationSystem.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// The fields stand in the order left, top, right, bottom, which the braced lists in the tests rely
// on.
struct ExpectedFrame
{
    float leftU;
    float topV;
    float rightU;
    float bottomV;
};

void ExpectFrameRect(const UvRect& actual, const ExpectedFrame& expected)
{
    EXPECT_FLOAT_EQ(actual.leftU, expected.leftU);
    EXPECT_FLOAT_EQ(actual.topV, expected.topV);
    EXPECT_FLOAT_EQ(actual.rightU, expected.rightU);
    EXPECT_FLOAT_EQ(actual.bottomV, expected.bottomV);
}

// What an animation shows when it has no usable frames, and what an index out of range gives.
constexpr ExpectedFrame kWholeFrame{0.0f, 0.0f, 1.0f, 1.0f};

// Builds an animation file with a byte order mark and CRLF line ends. The defaults suit the 128 x
// 128 sheet of the fixture: cells of 64 x 64 without gaps, two to a row.
std::string TextureAnimationText(int32_t frameCount, const std::string& textureName, int32_t columnCount,
                                 const std::string& start = "0, 0", const std::string& size = "64, 64",
                                 const std::string& stride = "64, 64")
{
    // The last hex escape ends before TXT only because T is not a hex digit; a text beginning with
    // A to F or a digit would be drawn into it.
    return "\xEF\xBB\xBFTXT\r\nversionNumber 0\r\nframeCount " + std::to_string(frameCount) + "\r\ntextureName \"" +
           textureName + "\"\r\ncolumnCount " + std::to_string(columnCount) + "\r\nstartTopLeft " + start +
           "\r\nsize " + size + "\r\nstride " + stride + "\r\n";
}

std::string ReadShippedDataFile(const std::string& relativePath)
{
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty string, not a failure here.
    std::ifstream stream(std::string(TestPaths::DataDir()) + "/" + relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The texture animations of the program over textures on a real device, on a data folder of the test's own.
class TextureAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scoped.IsCreated());
        // The animations take their textures from this global, so it has to point to the test's
        // own system before anything is loaded; the old one is kept for TearDown.
        previousTextureSystem = g_textureSystem;
        g_textureSystem = &textures;
        textures.Setup();
        // One plain colour will do: the tests use the sheet's 128 x 128 size, by which pixel cells
        // are divided, and not its picture.
        data.Write("Texture/sheet.tga",
                   TextureFileBytes::Tga(128, 128, 32, false, true, std::vector<uint32_t>(128 * 128, 0xFF336699)));
    }

    // The order matters: the animations go first because their teardown gives references back to
    // textures that must still exist, then the textures, and the global is restored last.
    void TearDown() override
    {
        for (int32_t i = 0; i < animations.Count(); ++i)
        {
            // Tests leave their references open, and a teardown with a held animation is reported.
            // After a test that tore the system down itself, Count() is 0 and the loop does
            // nothing.
            while (animations.Get(i)->RefCount() > 0)
                animations.Get(i)->Release();
        }
        animations.Teardown();
        textures.DestroyAllTextures();
        g_textureSystem = previousTextureSystem;
    }

    // The second argument is the caller's name, which the report of a missing file has to contain.
    TextureAnimation* Load(const char* name) { return animations.FindOrLoad(name, "TextureAnimationTest"); }

    // Members are built in this order and destroyed in reverse, so the capture covers the life of
    // all the others.
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ScopedGlDevice scoped;
    // Has to stay below the device, whose GL interface its initializer uses.
    GlTextureSystem textures{scoped.GetGl()};
    TextureSystem* previousTextureSystem = nullptr;
    TextureAnimationSystem animations;
};

TEST_F(TextureAnimationTest, FourFramesInTwoColumnsCoverTheQuartersOfTheTexture)
{
    data.Write("TextureAnimation/quarters.textureAnimation", TextureAnimationText(4, "sheet", 2));
    TextureAnimation* animation = Load("quarters");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->RefCount(), 1);
    EXPECT_STREQ(animation->GetName(), "quarters");
    Texture* texture = animation->GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(texture->GetName(), "sheet");
    EXPECT_EQ(texture->GetPool(), &textures.GetPool(TexturePoolType::Effect));
    EXPECT_EQ(texture->QualityGroup(), MakeTextureQualityGroup(0));
    EXPECT_TRUE(texture->UsesMipMaps());
    EXPECT_FALSE(texture->AllowsBackgroundLoading());

    ASSERT_EQ(animation->GetFrameCount(), 4);
    // Frame i is in column i % 2 and row i / 2. Frame 3 covers pixels 64 to 128 both ways, which
    // divided by 128 is 0.5 to 1.
    const ExpectedFrame expected[] = {
        {0.0f, 0.0f, 0.5f, 0.5f}, {0.5f, 0.0f, 1.0f, 0.5f}, {0.0f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 1.0f, 1.0f}};
    for (int32_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        ExpectFrameRect(animation->GetFrame(i), expected[i]);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(TextureAnimationTest, AMissingFileGivesAnAnimationOfTheWholeTextureAndNamesTheCaller)
{
    // Folder and extension are dropped from the name, which is why plain "absent" finds the same
    // animation further down.
    TextureAnimation* animation = Load("Effects/absent.textureAnimation");
    ASSERT_NE(animation, nullptr);
    EXPECT_STREQ(animation->GetName(), "absent");
    EXPECT_FALSE(animation->GetAddress().IsValid());
    EXPECT_EQ(animation->GetTexture(), nullptr);
    ASSERT_EQ(animation->GetFrameCount(), 1);
    ExpectFrameRect(animation->GetFrame(0), kWholeFrame);
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_NE(output.Errors()[0].find("TextureAnimationTest"), std::string::npos) << output.Errors()[0];
    // Asked again, the animation is shared, not looked for once more.
    EXPECT_EQ(Load("absent"), animation);
    EXPECT_EQ(output.Errors().size(), 1u);
}

TEST_F(TextureAnimationTest, OneNameIsSharedAndAnotherCaseLoadsAnotherAnimation)
{
    data.Write("TextureAnimation/quarters.textureAnimation", TextureAnimationText(4, "sheet", 2));
    TextureAnimation* first = Load("quarters");
    // The folder plays no part in the lookup: this is the same name, so it adds a reference and
    // reads no file.
    TextureAnimation* second = Load("Folder/quarters.textureAnimation");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->RefCount(), 2);
    EXPECT_EQ(animations.Count(), 1);

    // The file system finds the file whatever the case; the animation is another one all the same.
    TextureAnimation* otherCase = Load("Quarters");
    EXPECT_NE(otherCase, first);
    EXPECT_EQ(otherCase->RefCount(), 1);
    EXPECT_EQ(animations.Count(), 2);
    // Both share the one texture.
    EXPECT_EQ(otherCase->GetTexture(), first->GetTexture());
    // One reference for each animation, not for each load: three loads made two animations.
    EXPECT_EQ(first->GetTexture()->RefCount(), 2);
}

TEST_F(TextureAnimationTest, TeardownGivesTheTexturesBackAndReleasingBelowZeroIsReported)
{
    data.Write("TextureAnimation/quarters.textureAnimation", TextureAnimationText(4, "sheet", 2));
    TextureAnimation* animation = Load("quarters");
    Texture* texture = animation->GetTexture();
    ASSERT_NE(texture, nullptr);
    animation->Release();
    EXPECT_EQ(animation->RefCount(), 0);
    // One release too many: it is reported, and the count stays at 0 instead of turning negative.
    animation->Release();
    EXPECT_EQ(animation->RefCount(), 0);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"refCount >= 0"});

    animations.Teardown();
    EXPECT_EQ(animations.Count(), 0);
    // The texture can still be read here because the texture system keeps it at a count of 0 until
    // TearDown destroys it.
    EXPECT_EQ(texture->RefCount(), 0);
    EXPECT_EQ(output.Asserts().size(), 1u);
}

TEST_F(TextureAnimationTest, AnAnimationStillHeldAtTeardownIsReported)
{
    data.Write("TextureAnimation/quarters.textureAnimation", TextureAnimationText(4, "sheet", 2));
    // The reference is kept on purpose; teardown reports it but removes the animation all the
    // same.
    Load("quarters");
    animations.Teardown();
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"textureAnimation->RefCount() == 0"});
    EXPECT_EQ(animations.Count(), 0);
}

TEST_F(TextureAnimationTest, AFrameOutsideTheFramesIsReportedAndShowsTheWholeTexture)
{
    data.Write("TextureAnimation/quarters.textureAnimation", TextureAnimationText(4, "sheet", 2));
    TextureAnimation* animation = Load("quarters");
    // The nearest indices outside the valid 0 to 3.
    for (int32_t index : {-1, 4})
    {
        SCOPED_TRACE(index);
        // Emptied each time round, so that the count of 1 belongs to this index alone.
        output.Clear();
        ExpectFrameRect(animation->GetFrame(index), kWholeFrame);
        EXPECT_EQ(output.Asserts().size(), 1u);
    }
}

// A file that cannot lay out its frames costs the animation its frames: it shows the whole
// texture, the fault reported with the file's name.
TEST_F(TextureAnimationTest, FaultyFilesKeepTheOneWholeFrame)
{
    struct Case
    {
        const char* what;
        std::string file;
        // The report's text, found in an error or an assertion.
        const char* report;
    };
    const Case cases[] = {
        {"negative frame count", TextureAnimationText(-1, "sheet", 2), "frameCount out of range"},
        {"frame count above the limit", TextureAnimationText(4097, "sheet", 2), "frameCount out of range"},
        {"frames without a column", TextureAnimationText(4, "sheet", 0), "without columns"},
        {"negative columns", TextureAnimationText(4, "sheet", -3), "without columns"},
        // The texture file is missing: its size is 0 x 0.
        {"texture of no pixels", TextureAnimationText(4, "noSuchSheet", 2), "textureSize != Size(0,0)"},
    };
    int32_t fileIndex = 0;
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        // A new name for each case, because a name already loaded would return the earlier
        // animation without reading the new file.
        const std::string name = "faulty" + std::to_string(fileIndex++);
        const std::string path = data.Write("TextureAnimation/" + name + ".textureAnimation", testCase.file);
        output.Clear();
        TextureAnimation* animation = Load(name.c_str());
        ASSERT_NE(animation, nullptr);
        ASSERT_EQ(animation->GetFrameCount(), 1);
        ExpectFrameRect(animation->GetFrame(0), kWholeFrame);
        bool isReported = false;
        // Both lists are searched: the file's own faults arrive as errors, the empty texture as an
        // assertion.
        for (const std::vector<std::string>* reports : {&output.Errors(), &output.Asserts()})
        {
            for (const std::string& report : *reports)
                isReported = isReported || report.find(testCase.report) != std::string::npos;
        }
        EXPECT_TRUE(isReported) << testCase.report;
        // The assertion's text is only its condition, so the file's path is looked for with the
        // other faults alone.
        if (std::string(testCase.report) != "textureSize != Size(0,0)")
        {
            ASSERT_FALSE(output.Errors().empty());
            EXPECT_NE(output.Errors().back().find(path), std::string::npos) << output.Errors().back();
        }
    }
}

TEST_F(TextureAnimationTest, TheShippedEmberWalksSevenFramesFourToARow)
{
    // The fixture's data folder starts without the shipped files, so the texture and its animation
    // are both copied in.
    data.Write("Texture/ember.tga", ReadShippedDataFile("Texture/ember.tga"));
    data.Write("TextureAnimation/ember.textureAnimation",
               ReadShippedDataFile("TextureAnimation/ember.textureAnimation"));
    TextureAnimation* animation = Load("ember");
    ASSERT_NE(animation->GetTexture(), nullptr);
    ASSERT_EQ(animation->GetFrameCount(), 7);
    ExpectFrameRect(animation->GetFrame(0), {0.0f, 0.0f, 0.25f, 0.5f});
    ExpectFrameRect(animation->GetFrame(3), {0.75f, 0.0f, 1.0f, 0.5f});
    // Frame 4 wraps to the second row. Cells are a quarter wide and half high, so the grid has
    // eight places, and the last one stays unused with seven frames.
    ExpectFrameRect(animation->GetFrame(4), {0.0f, 0.5f, 0.25f, 1.0f});
    ExpectFrameRect(animation->GetFrame(6), {0.5f, 0.5f, 0.75f, 1.0f});
    EXPECT_TRUE(output.IsClean());
}

// However the shipped file is cut, it loads and walks its frames: the one whole frame where the
// cut left a field refused or unread, at most its seven frames otherwise (a line cut off at its
// label leaves the field at its default, reported), and all seven only for the whole file.
TEST_F(TextureAnimationTest, EveryCutOfTheShippedFileLoads)
{
    data.Write("Texture/ember.tga", ReadShippedDataFile("Texture/ember.tga"));
    const std::string file = ReadShippedDataFile("TextureAnimation/ember.textureAnimation");
    ASSERT_FALSE(file.empty());
    // The offset just past the 7. A file cut before it has no frame count to read.
    const size_t frameCountEnd = file.find("frameCount 7") + std::string("frameCount 7").size();
    // The end is included: the last round writes the file uncut.
    for (size_t length = 0; length <= file.size(); ++length)
    {
        SCOPED_TRACE(length);
        // The length makes the name unique, so each cut is really read and not answered with an
        // animation loaded before.
        const std::string name = "cut" + std::to_string(length);
        data.Write("TextureAnimation/" + name + ".textureAnimation", file.substr(0, length));
        TextureAnimation* animation = Load(name.c_str());
        ASSERT_NE(animation, nullptr);
        const int32_t frameCount = animation->GetFrameCount();
        if (length < frameCountEnd)
            EXPECT_EQ(frameCount, 1);
        else
            EXPECT_TRUE(frameCount == 1 || frameCount == 7) << frameCount;
        for (int32_t i = 0; i < frameCount; ++i)
        {
            const UvRect frame = animation->GetFrame(i);
            // Catches a division by a size or count of zero, which would give infinity or NaN.
            EXPECT_TRUE(std::isfinite(frame.leftU) && std::isfinite(frame.bottomV)) << i;
        }
    }
    // Animations are kept in the order of loading, so the last is the one from the whole file.
    EXPECT_EQ(animations.Get(animations.Count() - 1)->GetFrameCount(), 7);
}
}

/*
 * Runs the animation system over files written into a temporary data folder, with fake textures in
 * place of a device. Each test writes the animation files and a manifest first and then calls
 * Setup, which makes one animation per listed name, in manifest order, so that an index into the
 * system is also an index into the test's own table. The tests then check which frame a time
 * picks, which part of the atlas a frame shows, what becomes of missing, faulty or truncated
 * files, and that the teardown gives the texture back.
 */
#include "Core/Render/Brush/BrushAnimation.h"

#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Render/Texture/TextureQualityGroup.h"
#include "Support/BrushAnimationFiles.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/TextureFileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The animations of a data folder of the test's own, over textures without a device.
class BrushAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The atlas that the default BrushAnimationText refers to. Tests that use it need no
        // texture of their own.
        data.Write("Texture/sheet.tga",
                   TextureFileBytes::Tga(128, 128, 32, false, true, std::vector<uint32_t>(128 * 128, 0xFF336699)));
    }

    // Some tests have already torn the system down by the time this runs, so a second Teardown in
    // a row has to be harmless.
    void TearDown() override { animations.Teardown(); }

    // Sets the system up over the files of the names, in that order.
    void SetupWith(const std::vector<std::pair<std::string, std::string>>& files)
    {
        // Collected in the order of the files, because the manifest's order decides which index
        // each animation gets.
        std::vector<std::string> names;
        for (const auto& [name, text] : files)
        {
            names.push_back(name);
            WriteBrushAnimation(data, name, text);
        }
        // The manifest and the files it lists must be on disk before Setup, which reads them.
        WriteBrushAnimationManifest(data, names);
        animations.Setup();
    }

    BrushAnimation& Only()
    {
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void. The caller must have set up at least one animation, as the first is
        // dereferenced even when the count is wrong.
        EXPECT_EQ(animations.Count(), 1);
        return *animations.Get(0);
    }

    bool IsReported(const std::string& text) const
    {
        for (const std::vector<std::string>* reports : {&output.Errors(), &output.Asserts()})
        {
            for (const std::string& report : *reports)
            {
                if (report.find(text) != std::string::npos)
                    return true;
            }
        }
        return false;
    }

    std::string FirstReport() const
    {
        // Errors come before asserts, and the text is empty when there are neither. It only
        // explains a failed IsClean check.
        return !output.Errors().empty() ? output.Errors().front()
                                        : (!output.Asserts().empty() ? output.Asserts().front() : "");
    }

    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    FakeTextureSystem textures;
    BrushAnimationSystem animations;
};

TEST_F(BrushAnimationTest, TenFramesAtTwentyPerSecondPickTheFrameOfTheTime)
{
    SetupWith({{"Ten", BrushAnimationText().Text()}});
    BrushAnimation& animation = Only();
    ASSERT_EQ(animation.FrameCount(), 10);
    // Marks the cases that expect a null brush, as 0 is already a valid frame.
    constexpr int32_t kNone = -1;
    struct Case
    {
        float elapsed;
        int32_t maxLoopCount;
        bool holdLastFrame;
        int32_t frame;
    };
    // The frame is the elapsed time times 20, rounded down: 0.49 s gives 9.8 and so frame 9, while
    // 0.5 s gives 10, the first frame number past a single loop of ten. A limit of 2 allows 20
    // frame numbers, so 0.575 s, frame 11, still wraps to 1.
    const Case cases[] = {
        {0.0f, 0, false, 0},
        // Frame 11: the second loop's second frame, for ever without a limit.
        {0.575f, 0, false, 1},
        {0.575f, 2, false, 1},
        {0.49f, 1, false, 9},
        // The first loop is over at 0.5 s.
        {0.5f, 1, false, kNone},
        {0.75f, 1, false, kNone},
        {0.5f, 1, true, 9},
        {40.0f, 1, true, 9},
        // Without a limit, a hold shows the last frame from the start.
        {0.0f, 0, true, 9},
        {0.575f, 0, true, 9},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testing::Message() << testCase.elapsed << " s, limit " << testCase.maxLoopCount << ", hold "
                                        << testCase.holdLastFrame);
        // Brushes are compared by address: the animation must hand out its own frame brush, not an
        // equal one.
        Brush* expected = testCase.frame == kNone ? nullptr : &animation.GetFrame(testCase.frame);
        EXPECT_EQ(animation.GetFrameBrush(testCase.elapsed, testCase.maxLoopCount, testCase.holdLastFrame), expected);
    }
    EXPECT_FLOAT_EQ(animation.GetDuration(), 0.5f);
    EXPECT_TRUE(output.IsClean()) << FirstReport();
}

// 1e30 frames do not fit the frame number: no brush, reported once with the file's name, never
// an undefined conversion; the time of no number is refused alike.
TEST_F(BrushAnimationTest, ATimeBeyondTheFrameNumbersGivesNoBrush)
{
    SetupWith({{"Ten", BrushAnimationText().Text()}});
    BrushAnimation& animation = Only();
    const std::string path = animation.GetAddress().GetPath();
    // The hold does not rescue such a time by falling back to the last frame. Both requests fail,
    // and together they leave one error.
    for (bool hold : {false, true})
        EXPECT_EQ(animation.GetFrameBrush(1e30f, 0, hold), nullptr) << hold;
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_NE(output.Errors()[0].find(path), std::string::npos) << output.Errors()[0];
    // A negative time is misuse: reported, and the frame outside the frames gives nothing.
    output.Clear();
    EXPECT_EQ(animation.GetFrameBrush(-0.2f, 0, false), nullptr);
    // -0.2 s comes out at frame -4. The first assert reports the time and lets the call go on, and
    // the index check then turns the frame down.
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"timeElapsed >= 0.f", "brushes.IsIndexValid(currentFrame)"}));
}

// Each frame brush shows one cell of the atlas texture in every state; the walk wraps after
// three cells in either direction, and the axes are kept apart by unequal steps.
TEST_F(BrushAnimationTest, TheAtlasWalkWrapsRowFirstOrColumnFirst)
{
    // One direction of the walk with the cells it should visit. Seven frames on a grid of three by
    // three fill two lines and begin the third, so both wraps are covered.
    struct Walk
    {
        const char* name;
        bool rowFirst;
        // (column, row) of the seven frames.
        int32_t cells[7][2];
    };
    // Row first, the column is the frame modulo 3 and the row the frame divided by 3; column first
    // swaps the two. Frame 5 is therefore cell (2, 1) in one walk and (1, 2) in the other.
    const Walk walks[] = {
        {"RowFirst", true, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {"ColumnFirst", false, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}},
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (const Walk& walk : walks)
    {
        BrushAnimationText text;
        text.totalFrameCount = 7;
        text.columnCount = 3;
        text.rowCount = 3;
        text.cacheRowFirst = walk.rowFirst;
        // Start, size and stride differ between x and y, so exchanging the axes anywhere would
        // show. The stride exceeds the size, which leaves gaps between the cells and tells the two
        // apart.
        text.startTopLeft = "2, 4";
        text.size = "8, 6";
        text.stride = "10, 7";
        files.emplace_back(walk.name, text.Text());
    }
    SetupWith(files);
    ASSERT_EQ(animations.Count(), 2);
    for (int32_t w = 0; w < 2; ++w)
    {
        SCOPED_TRACE(walks[w].name);
        BrushAnimation& animation = *animations.Get(w);
        EXPECT_STREQ(animation.GetName(), walks[w].name);
        ASSERT_EQ(animation.FrameCount(), 7);
        for (int32_t frame = 0; frame < 7; ++frame)
        {
            SCOPED_TRACE(frame);
            // Frame 5 of the row-first walk is cell (2, 1): left is 2 + 10 * 2 = 22 and top is 4 +
            // 7 * 1 = 11, so its box runs from (22, 11) to (30, 17).
            const int32_t left = 2 + 10 * walks[w].cells[frame][0];
            const int32_t top = 4 + 7 * walks[w].cells[frame][1];
            const Brush& brush = animation.GetFrame(frame);
            EXPECT_EQ(brush.GetAtlas(), &animation.GetAtlas());
            // An animation frame looks the same in every brush state, so no state may be left with
            // a box of its own.
            for (int32_t state = 0; state < kBrushStateCount; ++state)
                EXPECT_EQ(brush.defs[state].pixelBox, Rect(left, top, left + 8, top + 6)) << state;
        }
    }
    EXPECT_TRUE(output.IsClean()) << FirstReport();
}

TEST_F(BrushAnimationTest, TheAtlasTextureIsAMainViewBrushTextureWithoutMipMapsGivenBackAtTeardown)
{
    SetupWith({{"Ten", BrushAnimationText().Text()}});
    // The set-up line is ordinary output. It does not count as a report, so IsClean still holds at
    // the end.
    const std::vector<std::string> printed = output.PrintedLines();
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Setup:BrushAnimationSystem"), printed.end());
    // Kept beyond the teardown to read the reference count once more. That works because the fake
    // texture system outlives the animation system's contents.
    Texture* texture = Only().GetAtlas().texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(texture->GetName(), "sheet");
    EXPECT_EQ(texture->GetPool(), &textures.GetPool(TexturePoolType::BrushMainView));
    EXPECT_EQ(texture->QualityGroup(), MakeTextureQualityGroup(0));
    EXPECT_FALSE(texture->UsesMipMaps());
    EXPECT_FALSE(texture->AllowsBackgroundLoading());
    // The animation holds the one reference, whose release the teardown below must show.
    EXPECT_EQ(texture->RefCount(), 1);

    const int32_t generation = animations.GetGeneration();
    animations.Teardown();
    EXPECT_EQ(texture->RefCount(), 0);
    EXPECT_EQ(animations.Count(), 0);
    // The generation moves on at the teardown already, not just at the next Setup, so that ids
    // holding an animation look it up again.
    EXPECT_EQ(animations.GetGeneration(), generation + 1);
    EXPECT_TRUE(output.IsClean()) << FirstReport();
}

TEST_F(BrushAnimationTest, AMissingFileLeavesAnAnimationWithoutFramesAndAMissingNameIsReported)
{
    WriteBrushAnimation(data, "Ten", BrushAnimationText().Text());
    // The missing file comes first to show that it keeps its place, index 0, and does not stop the
    // files after it from loading.
    WriteBrushAnimationManifest(data, {"Absent", "Ten"});
    animations.Setup();
    ASSERT_EQ(animations.Count(), 2);
    BrushAnimation& absent = *animations.Get(0);
    EXPECT_STREQ(absent.GetName(), "Absent");
    EXPECT_FALSE(absent.GetAddress().IsValid());
    EXPECT_EQ(absent.FrameCount(), 0);
    EXPECT_EQ(absent.GetFrameBrush(0.1f, 0, true), nullptr);
    EXPECT_EQ(absent.GetDuration(), 0.0f);
    // The one error comes from Setup. Asking the empty animation for a brush or its duration adds
    // none.
    ASSERT_EQ(output.Errors().size(), 1u);
    EXPECT_NE(output.Errors()[0].find("BrushAnimationSystem::Setup"), std::string::npos) << output.Errors()[0];

    output.Clear();
    EXPECT_EQ(animations.FindBrushAnimation("Ten", "test"), animations.Get(1));
    // Names are matched with regard to case. The second argument plays no part in the search; it
    // is the context appended to the error, so that a reader can tell who asked.
    EXPECT_EQ(animations.FindBrushAnimation("ten", "Screen \"Loading\""), nullptr);
    EXPECT_EQ(output.Errors(),
              std::vector<std::string>{"Failed to find BrushAnimation: ten\n\nError Context:\nScreen \"Loading\""});
}

// A file whose frames cannot be made keeps none: every request gives no brush and the duration is
// 0, the fault reported with the file's name. The limit itself is allowed.
TEST_F(BrushAnimationTest, FaultyFilesKeepNoFrames)
{
    struct Case
    {
        const char* what;
        std::string file;
        const char* report;
    };
    // Applies one change to an otherwise valid default text, so each case fails for that change
    // alone.
    const auto with = [](auto change) {
        BrushAnimationText text;
        change(text);
        return text.Text();
    };
    // The report column is a piece of the expected error, enough to tell that the file was refused
    // for the intended reason. 4097 is one above the limit that the AtTheLimit file below reaches.
    const Case cases[] = {
        {"negative frame count", with([](BrushAnimationText& t) { t.totalFrameCount = -1; }), "totalFrameCount"},
        {"frame count above the limit", with([](BrushAnimationText& t) { t.totalFrameCount = 4097; }),
         "totalFrameCount"},
        {"rate 0", with([](BrushAnimationText& t) { t.framesPerSecond = "0"; }), "framesPerSecond"},
        {"negative rate", with([](BrushAnimationText& t) { t.framesPerSecond = "-5"; }), "framesPerSecond"},
        // The reader refuses a value of no number.
        {"rate of no number", with([](BrushAnimationText& t) { t.framesPerSecond = "nan"; }), "could not be read"},
        {"no columns to a row", with([](BrushAnimationText& t) { t.columnCount = 0; }), "without cells to a line"},
        {"no rows to a column", with([](BrushAnimationText& t) {
             t.cacheRowFirst = false;
             t.rowCount = 0;
         }),
         "without cells to a line"},
        {"cells beyond the pixel coordinates", with([](BrushAnimationText& t) { t.stride = "400000000, 8"; }),
         "beyond the pixel coordinates"},
        {"no header", "frames", "archive != NULL"},
    };
    // All the files go through a single Setup, which also shows that a faulty file does not keep
    // its neighbours from loading. Numbered names keep file i at index i, in step with cases[i].
    std::vector<std::pair<std::string, std::string>> files;
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i)
        files.emplace_back("Faulty" + std::to_string(i), cases[i].file);
    // Added last, so it is found below at Count() - 1 whatever the number of faulty cases.
    files.emplace_back("AtTheLimit", with([](BrushAnimationText& t) {
                           t.totalFrameCount = 4096;
                           t.columnCount = 64;
                       }));
    SetupWith(files);
    ASSERT_EQ(animations.Count(), static_cast<int32_t>(files.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i)
    {
        SCOPED_TRACE(cases[i].what);
        BrushAnimation& animation = *animations.Get(i);
        EXPECT_EQ(animation.FrameCount(), 0);
        EXPECT_EQ(animation.GetFrameBrush(0.1f, 0, false), nullptr);
        EXPECT_EQ(animation.GetFrameBrush(0.1f, 1, true), nullptr);
        EXPECT_EQ(animation.GetDuration(), 0.0f);
        // A refused file must not hold on to an atlas texture either.
        EXPECT_EQ(animation.GetAtlas().texture, nullptr);
        // The errors of all the files lie in one list, so the expected text and the file's path
        // must occur in the same error. Otherwise a case could pass on another file's report, as
        // some share the same text.
        bool isReportedWithFile = false;
        for (const std::string& error : output.Errors())
            isReportedWithFile =
                isReportedWithFile || (error.find(cases[i].report) != std::string::npos &&
                                       error.find(animation.GetAddress().GetPath()) != std::string::npos);
        EXPECT_TRUE(isReportedWithFile) << cases[i].report;
    }
    // Each fault is an error, including the one whose text looks like an assert. The message after
    // << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
    BrushAnimation& atTheLimit = *animations.Get(animations.Count() - 1);
    EXPECT_EQ(atTheLimit.FrameCount(), 4096);
    // 4096 frames at 64 columns fill 64 rows, so frame 4095 is cell (63, 63), from 504 to 512 on
    // both axes. That lies outside the 128-pixel sheet, and the frame is kept all the same.
    EXPECT_EQ(atTheLimit.GetFrame(4095).defs[0].pixelBox, Rect(63 * 8, 63 * 8, 64 * 8, 64 * 8));
}

namespace
{
// The names the shipped manifest lists, in its order.
std::vector<std::string> ShippedAnimationNames()
{
    const std::string manifest =
        ReadShippedBrushAnimationData("BrushAnimation/_BrushAnimationManifest.brushAnimationManifest");
    std::vector<std::string> names;
    // The key ends in the opening quote, so the name starts right behind it and runs up to the
    // next quote.
    const std::string key = "manifestItem \"";
    // Each search starts one character after the last match, which would otherwise be found again
    // without end.
    for (size_t at = manifest.find(key); at != std::string::npos; at = manifest.find(key, at + 1))
    {
        const size_t begin = at + key.size();
        names.push_back(manifest.substr(begin, manifest.find('"', begin) - begin));
    }
    return names;
}

// Every shipped animation but the spinner, with its atlas, whole into the test's data folder.
void WriteShippedAnimationsButTheSpinner(const ScopedDataFolder& data)
{
    for (const std::string& name : ShippedAnimationNames())
    {
        // The callers write the spinner's file themselves, whole or cut, so it is left out here.
        if (name == "LoadingSpinner")
            continue;
        const std::string text = ReadShippedBrushAnimationData("BrushAnimation/" + name + ".brushAnimation");
        data.Write("BrushAnimation/" + name + ".brushAnimation", text);
        const std::string key = "textureName \"";
        const size_t begin = text.find(key) + key.size();
        // The animation file names its atlas without folder or extension, so both are added to
        // form the path.
        const std::string texture = "Texture/" + text.substr(begin, text.find('"', begin) - begin) + ".tga";
        data.Write(texture, ReadShippedBrushAnimationData(texture));
    }
}
} // namespace

TEST_F(BrushAnimationTest, TheShippedSpinnerWalksTenFramesDownFourRows)
{
    data.Write("Texture/loading_spinner.tga", ReadShippedBrushAnimationData("Texture/loading_spinner.tga"));
    data.Write("BrushAnimation/_BrushAnimationManifest.brushAnimationManifest",
               ReadShippedBrushAnimationData("BrushAnimation/_BrushAnimationManifest.brushAnimationManifest"));
    data.Write("BrushAnimation/LoadingSpinner.brushAnimation",
               ReadShippedBrushAnimationData("BrushAnimation/LoadingSpinner.brushAnimation"));
    // The manifest is the full shipped one, so each other animation on it needs its file and atlas
    // too, or Setup would report them and the IsClean check at the end would fail.
    WriteShippedAnimationsButTheSpinner(data);
    animations.Setup();
    EXPECT_EQ(animations.Count(), static_cast<int32_t>(ShippedAnimationNames().size()));
    BrushAnimation* spinner = animations.FindBrushAnimation("LoadingSpinner", "test");
    ASSERT_NE(spinner, nullptr);
    ASSERT_EQ(spinner->FrameCount(), 10);
    EXPECT_FLOAT_EQ(spinner->GetDuration(), 0.5f);
    // The cells are 16 pixels wide and high, and the walk goes down four rows before moving a
    // column on. Frame 4 is the top of column 1, at x = 16; frame 9 is column 2, row 1, at (32,
    // 16).
    EXPECT_EQ(spinner->GetFrame(1).defs[0].pixelBox, Rect(0, 16, 16, 32));
    EXPECT_EQ(spinner->GetFrame(4).defs[0].pixelBox, Rect(16, 0, 32, 16));
    EXPECT_EQ(spinner->GetFrame(9).defs[0].pixelBox, Rect(32, 16, 48, 32));
    EXPECT_NE(spinner->GetAtlas().texture, nullptr);
    EXPECT_TRUE(output.IsClean()) << FirstReport();
}

// However a shipped file is cut, the set-up survives: the manifest lists the spinner first, a name
// cut short or nothing, and the spinner has all its frames or none.
TEST_F(BrushAnimationTest, EveryCutOfTheShippedFilesSetsUp)
{
    const std::string manifest =
        ReadShippedBrushAnimationData("BrushAnimation/_BrushAnimationManifest.brushAnimationManifest");
    const std::string spinner = ReadShippedBrushAnimationData("BrushAnimation/LoadingSpinner.brushAnimation");
    ASSERT_FALSE(manifest.empty());
    ASSERT_FALSE(spinner.empty());
    const int32_t shippedCount = static_cast<int32_t>(ShippedAnimationNames().size());
    ASSERT_GE(shippedCount, 1);
    // The loop below takes the animation at index 0 for the spinner, which holds only while the
    // manifest lists it first.
    ASSERT_EQ(ShippedAnimationNames().front(), "LoadingSpinner");
    // Written once, before the loop, since the cuts touch only the manifest and the spinner's
    // file.
    WriteShippedAnimationsButTheSpinner(data);
    for (const bool isManifestCut : {true, false})
    {
        const std::string& file = isManifestCut ? manifest : spinner;
        // The range includes both ends: length 0 is an empty file, and the full length is the
        // uncut one, which must load completely.
        for (size_t length = 0; length <= file.size(); ++length)
        {
            SCOPED_TRACE(testing::Message() << (isManifestCut ? "manifest" : "spinner") << " cut at " << length);
            const std::string cut = file.substr(0, length);
            // Both files are written on each pass, so the one not being cut is whole again after
            // the other half of the test.
            data.Write("BrushAnimation/_BrushAnimationManifest.brushAnimationManifest", isManifestCut ? cut : manifest);
            data.Write("BrushAnimation/LoadingSpinner.brushAnimation", isManifestCut ? spinner : cut);
            animations.Setup();
            ASSERT_LE(animations.Count(), shippedCount);
            if (animations.Count() >= 1)
            {
                const int32_t frameCount = animations.Get(0)->FrameCount();
                // A name cut short names a file that is not there.
                const bool isWholeName = std::string(animations.Get(0)->GetName()) == "LoadingSpinner";
                // With the manifest cut, the spinner's own file is whole, so the name alone
                // decides between ten frames and none. With the spinner cut, a cut near the end
                // may still leave a readable file, so either outcome is accepted, but nothing in
                // between.
                if (isManifestCut)
                    EXPECT_EQ(frameCount, isWholeName ? 10 : 0);
                else if (length == file.size())
                    EXPECT_EQ(frameCount, 10);
                else
                    EXPECT_TRUE(frameCount == 0 || frameCount == 10) << frameCount;
                // The results are not checked. The calls only have to survive, also on an
                // animation without frames, for times in the first loop, in the second and well
                // past both.
                for (const float time : {0.0f, 0.575f, 3.0f})
                    animations.Get(0)->GetFrameBrush(time, 1, true);
            }
            else
            {
                // Only a cut manifest may list nothing; a cut animation file still leaves its
                // entry.
                EXPECT_TRUE(isManifestCut);
            }
            // Each pass needs an empty system to set up again. The reports that the cuts cause are
            // expected and not examined.
            animations.Teardown();
        }
    }
}
}

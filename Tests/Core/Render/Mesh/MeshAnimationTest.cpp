/*
 * Pins the written forms of a mesh animation and what loading one guarantees. Animations built in
 * code or shipped as files are turned into bytes, put into a scoped data folder and loaded as new
 * objects, whose fields are then compared. The written form carries bone matrices alone; the
 * rotations in loaded key frames come from these and must agree with them. A file that cannot be
 * played has to leave the animation empty, count as one corrupt file and be reported.
 */
#include "Core/Render/Mesh/MeshAnimation.h"

#include "Core/Math/Matrix33.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using RoundTrip::Form;

constexpr Form kAnimationFileForms[] = {Form::Text, Form::Binary};

// Two bones over two key frames, the second bone of the second frame turned a quarter about Z.
void FillSmallAnimation(MeshAnimation& animation)
{
    // Both values differ from the defaults of -1 and false, so a field that is not read back shows
    // up.
    animation.frameTimeStep = 0.25f;
    animation.shouldLoop = true;
    animation.boneNames.PushBack("Hips");
    animation.boneNames.PushBack("Head");
    for (int32_t frame = 0; frame < 2; ++frame)
    {
        MeshKeyFrame& keyFrame = animation.keyFrames.PushBack();
        // Only matrices are filled in. The rotations are left alone here, and a loaded copy gets
        // its own from the matrices.
        keyFrame.boneMatrices.PushBack(Matrix44());
        Matrix44 head;
        if (frame == 1)
            head.SetRotationZ(1.5707964f);
        // The translation lives in the last row. Setting it after the rotation means SetRotationZ
        // cannot overwrite it, and it lifts the head in both frames.
        head.m[3][1] = 1.5f;
        keyFrame.boneMatrices.PushBack(head);
    }
}

// Turns an animation into one string, so that two animations can be compared whole without listing
// their fields in each test.
std::string AnimationTextOf(MeshAnimation& animation)
{
    return RoundTrip::Write(Form::TextFloatBits, animation);
}

// True for the state a new animation has: no key frames, no names, a step of -1 and no looping. A
// refused load must end in this state, so that nothing half read is left behind.
bool IsEmptyAnimation(const MeshAnimation& animation)
{
    return animation.keyFrames.IsEmpty() && animation.boneNames.IsEmpty() && animation.frameTimeStep == -1.0f &&
           !animation.shouldLoop;
}

class MeshAnimationTest : public ::testing::Test
{
protected:
    // Writes the bytes as "MeshAnimation/Test.meshAnimation" and loads them into animation.
    bool Load(const std::string& bytes, MeshAnimation*& animation)
    {
        // Each call overwrites the same file but makes a new animation. Earlier pointers stay
        // valid when the vector grows, since it moves the owning pointers and not the animations.
        folder.Write("MeshAnimation/Test.meshAnimation", bytes);
        const DataAddress address = folder.GetDataSystem().GetAddress(MeshAnimation::kFolder, MeshAnimation::kExtension,
                                                                      "Test", "MeshAnimationTest", true);
        animations.emplace_back(std::make_unique<MeshAnimation>("Test", address));
        // Set before loading, so the caller can look at the animation even after a failed load.
        animation = animations.back().get();
        return animation->Load();
    }

    // The order matters: members are destroyed in reverse, so the animations go while the folder
    // and the pools still exist.
    PoolRegistryScope pools;
    ScopedDataFolder folder;
    std::vector<std::unique_ptr<MeshAnimation>> animations;
};

TEST_F(MeshAnimationTest, ShippedAnimationsReadBackTheSameInBothFormsAndDriveTheFiguresBones)
{
    OutputCapture output;
    MeshDef figure;
    folder.Write("Mesh/Figure.mesh", MeshFileBytes::Shipped("Mesh/Figure.mesh"));
    ASSERT_TRUE(figure.Load(
        folder.GetDataSystem().GetAddress(MeshDef::kFolder, MeshDef::kExtension, "Figure", "MeshAnimationTest", true),
        MeshReadKind::Header));
    for (const char* path : {"MeshAnimation/FigureIdle.meshAnimation", "MeshAnimation/FigureWalk.meshAnimation"})
    {
        SCOPED_TRACE(path);
        const std::string file = MeshFileBytes::Shipped(path);
        ASSERT_FALSE(file.empty());
        MeshAnimation* animation = nullptr;
        ASSERT_TRUE(Load(file, animation));
        EXPECT_STREQ("Test", animation->GetName());
        EXPECT_TRUE(animation->shouldLoop);
        EXPECT_GT(animation->frameTimeStep, 0.0f);
        // The bones are compared by index, so the names must agree position by position and not
        // just as a set.
        ASSERT_EQ(figure.bones.Count(), animation->boneNames.Count());
        for (int32_t i = 0; i < figure.bones.Count(); ++i)
            EXPECT_STREQ(figure.bones[i].name.GetBuffer(), animation->boneNames[i].GetBuffer());
        for (const MeshKeyFrame& keyFrame : animation->keyFrames)
            EXPECT_EQ(keyFrame.boneMatrices.Count(), keyFrame.boneRotations.Count());
        // The shipped file is text, and writing the loaded animation again has to give the same
        // bytes, so no field may be lost or formatted differently.
        EXPECT_EQ(file, MeshFileBytes::Of(*animation, Form::Text));

        MeshAnimation* binary = nullptr;
        // Goes from the loaded text through the binary form and back; equal texts then show that
        // both forms hold the same data.
        EXPECT_TRUE(Load(MeshFileBytes::Of(*animation, Form::Binary), binary));
        EXPECT_EQ(AnimationTextOf(*animation), AnimationTextOf(*binary));
    }
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors()[0]);
}

// The binary form, which no shipped file pins, of an animation's fields in their order.
TEST(MeshAnimationWrittenFormsTest, AnAnimationWritesItsFieldsInTheirOrder)
{
    MeshAnimation animation;
    FillSmallAnimation(animation);
    // Each matrix is written as its four rows. The head's height of 1.5 stands second in the last
    // row, and its quarter turn in the second frame shows as rows beginning 0, 1 and -1, 0.
    // Changing the order in which fields are written breaks both the lines and the bytes.
    ExpectWrittenForms(
        {{"animation",
          animation,
          {"frameTimeStep 0.25",
           "shouldLoop true",
           "boneNameCount 2",
           "boneName \"Hips\"",
           "boneName \"Head\"",
           "keyFramesCount 2",
           "keyFrame",
           "\tboneCount 2",
           "\tbone",
           "\t\t1.0, 0.0, 0.0, 0.0",
           "\t\t0.0, 1.0, 0.0, 0.0",
           "\t\t0.0, 0.0, 1.0, 0.0",
           "\t\t0.0, 0.0, 0.0, 1.0",
           "\tbone",
           "\t\t1.0, 0.0, 0.0, 0.0",
           "\t\t0.0, 1.0, 0.0, 0.0",
           "\t\t0.0, 0.0, 1.0, 0.0",
           "\t\t0.0, 1.5, 0.0, 1.0",
           "keyFrame",
           "\tboneCount 2",
           "\tbone",
           "\t\t1.0, 0.0, 0.0, 0.0",
           "\t\t0.0, 1.0, 0.0, 0.0",
           "\t\t0.0, 0.0, 1.0, 0.0",
           "\t\t0.0, 0.0, 0.0, 1.0",
           "\tbone",
           "\t\t0.0, 1.0, 0.0, 0.0",
           "\t\t-1.0, 0.0, 0.0, 0.0",
           "\t\t0.0, 0.0, 1.0, 0.0",
           "\t\t0.0, 1.5, 0.0, 1.0"},
          "0000803e01020000000400000048697073040000004865616402000000020000000000803f0000000000000000000000"
          "00000000000000803f000000000000000000000000000000000000803f00000000000000000000000000000000000080"
          "3f0000803f000000000000000000000000000000000000803f000000000000000000000000000000000000803f000000"
          "00000000000000c03f000000000000803f020000000000803f000000000000000000000000000000000000803f000000"
          "000000000000000000000000000000803f000000000000000000000000000000000000803f2ebd3bb30000803f000000"
          "0000000000000080bf2ebd3bb3000000000000000000000000000000000000803f00000000000000000000c03f000000"
          "000000803f"}});
}

TEST_F(MeshAnimationTest, AKeyFrameKeepsTheTranslationRowAndTheRotationOfItsMatrix)
{
    MeshAnimation source;
    FillSmallAnimation(source);
    MeshKeyFrame& keyFrame = source.keyFrames[1];
    keyFrame.boneMatrices[1].m[3][0] = 4.0f;
    keyFrame.boneMatrices[1].m[3][1] = 5.0f;
    keyFrame.boneMatrices[1].m[3][2] = 6.0f;
    for (Form form : kAnimationFileForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        MeshAnimation* animation = nullptr;
        ASSERT_TRUE(Load(MeshFileBytes::Of(source, form), animation));
        const Matrix44& bone = animation->keyFrames[1].boneMatrices[1];
        EXPECT_TRUE(Vector3(4.0f, 5.0f, 6.0f).IsEqual(Vector3(bone.m[3][0], bone.m[3][1], bone.m[3][2])));
        // A quarter turn about Z: (0, 0, sin 45, cos 45).
        const Quaternion& rotation = animation->keyFrames[1].boneRotations[1];
        EXPECT_NEAR(0.0f, rotation.x, 1e-6f);
        EXPECT_NEAR(0.0f, rotation.y, 1e-6f);
        // A quaternion and its negative are the same rotation, so only sizes are compared here:
        // sin 45 and cos 45 are both 0.7071.
        EXPECT_NEAR(std::sqrt(0.5f), std::fabs(rotation.z), 1e-6f);
        EXPECT_NEAR(std::sqrt(0.5f), std::fabs(rotation.w), 1e-6f);
        // Settles what the sizes leave open: if z and w had opposite signs, the rotation would
        // turn the other way and its matrix would not match the bone's.
        Matrix33 back;
        rotation.ToMatrix33(back);
        for (int32_t r = 0; r < 3; ++r)
            for (int32_t c = 0; c < 3; ++c)
                EXPECT_NEAR(bone.m[r][c], back.m[r][c], 1e-6f);
        const Quaternion& unturned = animation->keyFrames[0].boneRotations[1];
        EXPECT_EQ(1.0f, std::fabs(unturned.w));
    }
}

// One way to spoil the small animation, and the message that the load must then report.
struct AnimationCorruption
{
    const char* name;
    std::function<void(MeshAnimation&)> damage;
    const char* message;
};

// Each would make playing the animation divide by zero or read a bone matrix that is not there.
TEST_F(MeshAnimationTest, AnAnimationThatCannotBePlayedIsRefusedWhole)
{
    // The message names the first key frame that disagrees with the names. Dropping a matrix from
    // frame 1 leaves 1 bone for 2 names there, while a third name already fails at frame 0, with 2
    // bones for 3 names.
    const AnimationCorruption corruptions[] = {
        {"no key frames", [](MeshAnimation& animation) { animation.keyFrames.Clear(); },
         "the animation has no key frames"},
        {"zero frame step", [](MeshAnimation& animation) { animation.frameTimeStep = 0.0f; },
         "frameTimeStep 0 is not above 0"},
        {"negative frame step", [](MeshAnimation& animation) { animation.frameTimeStep = -0.5f; },
         "frameTimeStep -0.5 is not above 0"},
        {"a key frame short of a bone", [](MeshAnimation& animation) { animation.keyFrames[1].boneMatrices.PopBack(); },
         "key frame 1 has 1 bones for the 2 bone names"},
        {"a bone name more", [](MeshAnimation& animation) { animation.boneNames.PushBack("Tail"); },
         "key frame 0 has 2 bones for the 3 bone names"},
    };
    for (const AnimationCorruption& corruption : corruptions)
    {
        MeshAnimation source;
        FillSmallAnimation(source);
        corruption.damage(source);
        for (Form form : kAnimationFileForms)
        {
            SCOPED_TRACE(std::string(corruption.name) + ", " + RoundTrip::FormName(form));
            OutputCapture output;
            const int32_t corruptBefore = folder.GetDataSystem().GetCorruptFileCount();
            MeshAnimation* animation = nullptr;
            EXPECT_FALSE(Load(MeshFileBytes::Of(source, form), animation));
            EXPECT_TRUE(IsEmptyAnimation(*animation));
            EXPECT_EQ(corruptBefore + 1, folder.GetDataSystem().GetCorruptFileCount());
            ASSERT_FALSE(output.Errors().empty());
            // The location is cut off, so that one expected message fits both forms.
            EXPECT_EQ(corruption.message, RoundTrip::WithoutLocation(output.Errors()[0]));
            EXPECT_TRUE(output.Asserts().empty());
        }
    }
}

// Every file cut short: nothing is read out of range, every key frame has a matrix and a rotation
// for each bone name, a cut of the binary form leaves the animation empty, and a cut that loses data
// is reported. A text file keeps what its lines held, as any text archive does.
TEST_F(MeshAnimationTest, EveryCutOfAFileIsRefusedOrReported)
{
    MeshAnimation* shipped = nullptr;
    {
        // This capture ends with its block; further down, each read result brings its own errors
        // and asserts.
        OutputCapture output;
        ASSERT_TRUE(Load(MeshFileBytes::Shipped("MeshAnimation/FigureWalk.meshAnimation"), shipped));
    }
    const std::string whole = AnimationTextOf(*shipped);
    for (Form form : kAnimationFileForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string body = RoundTrip::Write(form, *shipped);
        for (size_t length = 0; length < body.size(); ++length)
        {
            MeshAnimation read;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, body.substr(0, length), read);
            for (const MeshKeyFrame& keyFrame : read.keyFrames)
            {
                EXPECT_EQ(read.boneNames.Count(), keyFrame.boneMatrices.Count()) << "cut at " << length;
                EXPECT_EQ(read.boneNames.Count(), keyFrame.boneRotations.Count()) << "cut at " << length;
            }
            if (form == Form::Binary)
            {
                EXPECT_TRUE(IsEmptyAnimation(read)) << "cut at " << length;
            }
            // Either nothing was lost and the text still equals the whole, or an error was
            // reported. At length 0 the texts differ, so an error is required.
            EXPECT_TRUE(AnimationTextOf(read) == whole || !result.errors.empty()) << "cut at " << length;
            EXPECT_TRUE(result.asserts.empty()) << "cut at " << length;
        }
    }
}

TEST_F(MeshAnimationTest, WithoutAnAddressNothingLoadsAndReferencesAreCounted)
{
    OutputCapture output;
    MeshAnimation animation;
    // Without an address the load fails quietly, as the check for clean output below confirms.
    EXPECT_FALSE(animation.Load());
    EXPECT_TRUE(IsEmptyAnimation(animation));
    animation.AddRef();
    animation.AddRef();
    animation.RemoveRef();
    EXPECT_EQ(1, animation.RefCount());
    // The count has to be back at zero before the animation is destroyed, or its destructor
    // asserts, as the block below shows.
    animation.RemoveRef();
    EXPECT_TRUE(output.IsClean());
    {
        MeshAnimation referenced;
        referenced.AddRef();
    }
    EXPECT_EQ(std::vector<std::string>{"RefCount() == 0"}, output.Asserts());
}
}

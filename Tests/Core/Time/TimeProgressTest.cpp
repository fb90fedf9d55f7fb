/*
 * Checks a progress value that is fed elapsed durations rather than absolute times and stops at 1.
 * PeekProgress gives the next value without storing it, while Update stores it. As an archived
 * field the value is a single float under a label that its owner supplies.
 */
#include "Core/Time/TimeProgress.h"

#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TimeProgressTest, UpdateAddsElapsedOverTotalUpToOne)
{
    OutputCapture capture;
    TimeProgress progress;
    progress.Update(2.0f, 0.5f);
    EXPECT_EQ(0.25f, progress.progress);
    progress.Update(2.0f, 1.0f);
    EXPECT_EQ(0.75f, progress.progress);
    // 0.75 + 5 / 2 would be 3.25; it is held at 1, and a further step leaves it there.
    progress.Update(2.0f, 5.0f);
    EXPECT_EQ(1.0f, progress.progress);
    progress.Update(2.0f, 5.0f);
    EXPECT_EQ(1.0f, progress.progress);
    EXPECT_TRUE(capture.IsClean());
}

TEST(TimeProgressTest, RoundsEachStepAsAFloat)
{
    // 1 / 3 is rounded before it is multiplied: 0.1 x 0.33333334f, then added.
    TimeProgress progress;
    progress.progress = 0.2f;
    const float inverse = 1.0f / 3.0f;
    const float step = 0.1f * inverse;
    const float expected = 0.2f + step;
    // Compared exactly, since dividing 0.1 by 3 directly can differ in the last bit.
    EXPECT_EQ(expected, progress.PeekProgress(3.0f, 0.1f));
    EXPECT_EQ(0.2f, progress.progress); // a peek stores nothing
}

TEST(TimeProgressTest, TotalTimeThatIsNoDurationCompletesAtOnce)
{
    // NaN compares false with everything, so a plain total <= 0 test would let it through.
    for (float total : {0.0f, -1.0f, std::nanf("")})
    {
        TimeProgress progress;
        progress.Update(total, 0.1f);
        EXPECT_EQ(1.0f, progress.progress) << total;
    }
}

TEST(TimeProgressTest, NegativeElapsedIsReported)
{
    OutputCapture capture;
    TimeProgress progress;
    progress.progress = 0.5f;
    progress.Update(1.0f, -0.25f);
    EXPECT_EQ((std::vector<std::string>{"timeElapsed >= 0.f"}), capture.Asserts());
}

TEST(TimeProgressTest, ArchivedAsOneFloatAndSummedByItsBits)
{
    RecordingArchive archive;
    TimeProgress written;
    written.progress = 0.625f;
    archive.WriteField("cooldown", written);
    ASSERT_EQ(1u, archive.Entries().size());
    EXPECT_EQ("cooldown", archive.Entries()[0].label);
    EXPECT_EQ("0.625", archive.Entries()[0].value);

    TimeProgress read;
    archive.ReadField("cooldown", read);
    EXPECT_EQ(0.625f, read.progress);
    // The read took just the one entry that was written.
    EXPECT_TRUE(archive.IsAtEnd());

    // The start value must not show in the result: the checksum is replaced, not added to.
    int32_t checksum = 12345;
    read.GetChecksum(checksum);
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(0.625f)), checksum);
}

// Written under its owner's label as it has always been, in both forms.
TEST(TimeProgressWrittenFormsTest, TheValueIsWrittenUnderTheLabel)
{
    TimeProgress progress;
    progress.progress = 0.75f;
    LabelledFieldRecord record(progress);
    ExpectWrittenForms({{"progress", record, {"value 0.75"}, "0000403f"}});
}

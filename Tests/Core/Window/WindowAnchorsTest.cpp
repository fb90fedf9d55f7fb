/*
 * Checks that the anchored sides of a window are stored as four flags, and that a flag read back
 * counts as set whatever non-zero value it holds.
 */
#include "Core/Window/WindowAnchors.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OneFieldRecord.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

namespace
{
TEST(WindowAnchorsTest, StoresItsSidesAsFourFlagsAndReadsAnyNonZeroFlagAsSet)
{
    OneFieldRecord<WindowAnchors> record;
    record.field.sides = WindowAnchors::Sides::TopRight;
    ExpectWrittenForms(record, {"field 0, 1, 1, 0"}, "00000000010000000100000000000000");
    ExpectRoundTrip(record);

    OneFieldRecord<WindowAnchors> read;
    // Flags stand for left, top, right, bottom: 0 leaves top out.
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"field 7, 0, -1, 2"}), read).IsClean());
    EXPECT_EQ(read.field.sides, WindowAnchors::Sides::LeftRightBottom);
}
} // namespace

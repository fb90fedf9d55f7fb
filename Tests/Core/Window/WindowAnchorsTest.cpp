#include "Core/Window/WindowAnchors.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct AnchorsRecord : public Archivable
{
    WindowAnchors anchors;

    void Read(Archive& archive) override { archive.ReadField("anchors", anchors); }
    void Write(Archive& archive) override { archive.WriteField("anchors", anchors); }
};

TEST(WindowAnchorsTest, StoresItsSidesAsFourFlagsAndReadsAnyNonZeroFlagAsSet)
{
    AnchorsRecord record;
    record.anchors.sides = WindowAnchors::Sides::TopRight;
    ExpectWrittenForms(record, {"anchors 0, 1, 1, 0"}, "00000000010000000100000000000000");
    ExpectRoundTrip(record, [](const AnchorsRecord& a, const AnchorsRecord& b) { return a.anchors == b.anchors; });

    AnchorsRecord read;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"anchors 7, 0, -1, 2"}), read).IsClean());
    EXPECT_EQ(read.anchors.sides, WindowAnchors::Sides::LeftRightBottom);
}
} // namespace

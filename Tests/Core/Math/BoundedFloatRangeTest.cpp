/*
 * Checks that a FloatRange limited to -10 to 10 is archived as two labelled values and refuses
 * data past those limits. A small record wraps its range in a temporary BoundedFloatRange for both
 * writing and reading, so the tests reach that class through complete archive round trips.
 */
#include "Core/Math/BoundedFloatRange.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A definition's range of at most 10 either way, under the label "reach".
struct ReachRecord : public Archivable
{
    FloatRange reach;

    void Read(Archive& archive) override
    {
        // The wrapper lives only for this call, so the values read have to end up in the member
        // for the round trip to compare equal.
        BoundedFloatRange bounded("reach", reach, -10.0f, 10.0f);
        archive.ReadObject("reach", bounded);
    }
    void Write(Archive& archive) override
    {
        BoundedFloatRange bounded("reach", reach, -10.0f, 10.0f);
        archive.WriteObject("reach", bounded);
    }
};

TEST(BoundedFloatRangeTest, StoresTheRangeAsItsOwnFields)
{
    ReachRecord record;
    // The upper end sits exactly on the limit of 10, so this also shows that a value equal to a
    // bound is accepted.
    record.reach = FloatRange(-2.5f, 10.0f);
    ExpectWrittenForms(record, {"reach", "\tmin -2.5", "\tmax 10.0"}, "000020c000002041");
    ExpectRoundTrip(record, [](const ReachRecord& a, const ReachRecord& b) {
        return a.reach.min == b.reach.min && a.reach.max == b.reach.max;
    });
}

TEST(BoundedFloatRangeTest, AnEndOutsideTheBoundsIsRefusedAndTheRangeKept)
{
    const struct
    {
        FloatRange range;
        const char* report;
    } cases[] = {
        {FloatRange(-10.5f, 1.0f), "reach is out of range. min = -10.5 , max = 1 , allowed = [-10, 10]"},
        {FloatRange(1.0f, 11.0f), "reach is out of range. min = 1 , max = 11 , allowed = [-10, 10]"},
    };
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        for (const auto& entry : cases)
        {
            SCOPED_TRACE(std::string(RoundTrip::FormName(form)) + ": " + entry.report);
            ReachRecord written;
            written.reach = entry.range;
            ReachRecord read;
            // The target starts with a valid range. In the first case the incoming max of 1 is
            // within bounds by itself, yet the old max of 2 must stay, so one bad end rejects
            // both.
            read.reach = FloatRange(1.0f, 2.0f);
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, written), read);
            EXPECT_EQ(result.errors, Strings{entry.report});
            // The binary form cannot line up the fields after it; the text form goes on by label.
            EXPECT_TRUE(result.failed || form != RoundTrip::Form::Binary);
            EXPECT_EQ(read.reach.min, 1.0f);
            EXPECT_EQ(read.reach.max, 2.0f);
        }
    }
}
} // namespace

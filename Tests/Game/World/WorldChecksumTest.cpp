/*
 * Checks the checksum record of a world: the order of its archived keys, its round trip, its text
 * form and its comparison. The tests share one filled-in record in which two sums lie above the
 * signed 32-bit range, so a lost or widened sign shows in each form.
 */
#include "Game/World/WorldChecksum.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Leaves the entity-contents flag unset; the comparison test turns it on to get parameters that
// differ.
WorldChecksum MakeChecksum()
{
    WorldChecksum checksum;
    checksum.params.includeSystems = true;
    checksum.params.includeGrids = true;
    checksum.tick = 4500;
    // Sums that wrapped past 2^31 travel as negative 32-bit numbers and come back whole.
    checksum.random = 0x80000001u;
    checksum.systems = 17;
    // All bits set: the text form shows this sum as -1, and the random sum above as -2147483647.
    checksum.entities = 0xFFFFFFFFu;
    checksum.grids = 123456789;
    return checksum;
}

// Compares the parameters as part of the answer, whereas IsEqual reports a difference in them and
// still returns true.
bool HaveEqualFields(const WorldChecksum& a, const WorldChecksum& b)
{
    return a.params == b.params && a.tick == b.tick && a.random == b.random && a.systems == b.systems &&
           a.entities == b.entities && a.grids == b.grids;
}
}

TEST(WorldChecksumTest, ArchivesItsKeysInOrderAndRoundTripsWrappedValues)
{
    WorldChecksum checksum = MakeChecksum();
    RecordingArchive archive;
    checksum.Write(archive);
    // The params label stands both before and after its three flags, so it is expected twice.
    const std::vector<std::string> expected = {
        "params",   "includeSystems", "includeEntityContents", "includeGrids", "params", "tick", "random", "systems",
        "entities", "grids"};
    EXPECT_EQ(expected, archive.Labels());

    ExpectRoundTrip(checksum, HaveEqualFields);
}

TEST(WorldChecksumTest, TextFormShowsTickAndTheFourValuesAsSignedNumbers)
{
    EXPECT_STREQ("(4500) : -2147483647 | 17 | -1 | 123456789", MakeChecksum().ToString().GetBuffer());
    EXPECT_STREQ("(-1) : 0 | 0 | 0 | 0", WorldChecksum().ToString().GetBuffer());
}

TEST(WorldChecksumTest, IsEqualComparesTickAndValuesAndReportsDifferentParameters)
{
    OutputCapture capture;
    const WorldChecksum base = MakeChecksum();
    EXPECT_TRUE(WorldChecksum::IsEqual(base, base));

    WorldChecksum otherRandom = base;
    otherRandom.random += 1;
    EXPECT_FALSE(WorldChecksum::IsEqual(base, otherRandom));
    WorldChecksum otherTick = base;
    otherTick.tick += 1;
    EXPECT_FALSE(WorldChecksum::IsEqual(base, otherTick));
    // A differing tick or sum is told by the return value alone, without an assert.
    EXPECT_TRUE(capture.IsClean());

    // Parameters that differ are a caller's fault: reported, and the values still compared.
    WorldChecksum otherParams = base;
    otherParams.params.includeEntityContents = true;
    EXPECT_TRUE(WorldChecksum::IsEqual(base, otherParams));
    EXPECT_EQ(std::vector<std::string>{"params == rhs.params"}, capture.Asserts());
}

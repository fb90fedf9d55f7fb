/*
 * Checks the named points of a map and the named groups that refer to points by name. Helpers
 * build points and groups in memory; the tests then write them to an archive and read them back
 * into an empty container, or query them directly by name and index. Both containers are held to
 * the same rules for equal names and for making new ones. Output is captured where a failed lookup
 * should be reported.
 */
#include "Game/World/WorldPoints.h"

#include "Game/World/WorldEnums.h"
#include "Game/World/WorldPointGroups.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

WorldPoint PointNamed(const char* name, float x)
{
    WorldPoint point;
    point.name = name;
    // y is twice x, so a swapped or lost coordinate shows after a round trip: the point made with
    // 3 has to come back with y 6.
    point.position = Vector2(x, 2.0f * x);
    return point;
}

WorldPointGroup GroupNamed(const char* name, std::initializer_list<const char*> pointNames)
{
    WorldPointGroup group;
    group.name = name;
    for (const char* pointName : pointNames)
        group.pointNames.PushBack() = pointName;
    return group;
}

Strings LabelsOf(Archivable& record)
{
    // Goes through the text form because that one spells out its labels. Comparing the result
    // fixes both the keys and their order.
    return TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, record));
}
} // namespace

TEST(WorldPointsTest, APointsKeysAndDefaults)
{
    WorldPoint point;
    EXPECT_EQ(LabelsOf(point),
              (Strings{"name", "position", "rotation", "gridSpacing", "pointType", "ownerTeam", "footprint"}));
    EXPECT_EQ(point.gridSpacing, 1.0f);
    EXPECT_TRUE(point.rotation.IsEqual(Matrix33()));
    EXPECT_EQ(point.pointType, 0);
    EXPECT_EQ(point.ownerTeam, 0);

    WorldPoints points;
    point = PointNamed("Shop", 3.0f);
    point.gridSpacing = 2.5f;
    // The field holds a plain integer, and the check after reading compares it with 3. That ties
    // the enumerator to the number stored in archives, so renumbering the enum fails here.
    point.pointType = static_cast<int32_t>(WorldPointType::Anchor);
    point.footprint = Size(4, 6);
    points.Add(point);
    points.Add(PointNamed("Lane-1", 7.0f));
    EXPECT_EQ(LabelsOf(points).front(), "pointCount");
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        WorldPoints read;
        EXPECT_TRUE(RoundTrip::Read(form, RoundTrip::Write(form, points), read).IsClean());
        // Fatal, because the lines below read through the pointer to the first point.
        ASSERT_EQ(read.Count(), 2);
        const WorldPoint* shop = read.GetPoint(0);
        EXPECT_STREQ(shop->name, "Shop");
        EXPECT_EQ(shop->position.y, 6.0f);
        EXPECT_EQ(shop->gridSpacing, 2.5f);
        EXPECT_EQ(shop->pointType, 3);
        EXPECT_EQ(shop->footprint, Size(4, 6));
    }
}

TEST(WorldPointsTest, LookupsFindTheFirstOfEqualNamesAndReportAMissingOneWhenAsked)
{
    WorldPoints points;
    points.Add(PointNamed("Spawn", 1.0f));
    points.Add(PointNamed("Shop", 2.0f));
    points.Add(PointNamed("Spawn", 3.0f));
    OutputCapture capture;
    EXPECT_EQ(points.FindPointIndex("Spawn", true), 0);
    EXPECT_EQ(points.FindPoint("Spawn")->position.x, 1.0f);
    // Names are compared with their case, so "spawn" misses. The second argument turns the report
    // off, which keeps the capture empty for the check that follows.
    EXPECT_EQ(points.FindPointIndex("spawn", false), -1);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(points.FindPointIndex("Keep", true), -1);
    EXPECT_EQ(points.FindPoint("Keep"), nullptr);
    // Two entries for two calls: FindPointIndex reports because it was asked to, FindPoint without
    // being asked.
    EXPECT_EQ(capture.Errors(), (Strings{"WorldPoint not found: Keep", "WorldPoint not found: Keep"}));
    capture.Clear();
    // Three points have the indices 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(points.GetPoint(3), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"points.IsIndexValid(index)"});
    // A point renamed through the lookup that handed it out is found by its new name only, and a
    // point added later by its own.
    points.FindPoint("Spawn")->name = "Altar";
    EXPECT_EQ(points.FindPointIndex("Altar", false), 0);
    // Point 0 no longer has this name, which makes the point at index 2 the first "Spawn". A
    // lookup that kept its earlier answer would still give 0.
    EXPECT_EQ(points.FindPointIndex("Spawn", false), 2);
    points.Add(PointNamed("Altar", 4.0f));
    // The new "Altar" is at index 3; the renamed point comes before it and wins.
    EXPECT_EQ(points.FindPointIndex("Altar", false), 0);
    EXPECT_EQ(points.FindPointIndex("Shop", false), 1);

    WorldPointGroups groups;
    groups.Add(GroupNamed("Lane", {"A", "B"}));
    groups.Add(GroupNamed("Lane", {"C"}));
    EXPECT_EQ(groups.FindGroupIndex("Lane"), 0);
    // The number of names tells the two groups apart: the first "Lane" has two, the second only
    // one.
    EXPECT_EQ(groups.FindGroup("Lane")->GetPointNameCount(), 2);
    EXPECT_EQ(groups.FindGroup("Camp"), nullptr);
    EXPECT_STREQ(groups.FindGroup("Lane")->GetPointName(1), "B");
}

TEST(WorldPointsTest, UniqueNamesCountUpFromOne)
{
    // The bare name is used whenever it is free, even if numbered ones exist. Otherwise the lowest
    // free number from 1 is taken, so a gap is filled: with "B" and "B-2" present, the answer is
    // "B-1".
    const struct
    {
        std::vector<const char*> existing;
        const char* base;
        const char* expected;
    } cases[] = {
        {{}, "B", "B"},
        {{"B"}, "B", "B-1"},
        {{"B", "B-1"}, "B", "B-2"},
        {{"B-1", "B-2"}, "B", "B"},
        {{"B", "B-2"}, "B", "B-1"},
    };
    for (const auto& c : cases)
    {
        // Points and groups get the same existing names, as both have to follow the one naming
        // rule.
        WorldPoints points;
        WorldPointGroups groups;
        for (const char* name : c.existing)
        {
            points.Add(PointNamed(name, 0.0f));
            groups.Add(GroupNamed(name, {}));
        }
        EXPECT_STREQ(points.MakeUniqueName(c.base), c.expected);
        EXPECT_STREQ(groups.MakeUniqueName(c.base), c.expected);
    }
}

TEST(WorldPointsTest, AGroupHoldsAtMostTwentyPointNames)
{
    WorldPointGroups groups;
    WorldPointGroup lane = GroupNamed("Lane", {});
    // Fills the group exactly to its limit, which still has to read back without a report.
    for (int32_t i = 0; i < WorldPointGroup::kMaxPointNameCount; ++i)
        lane.pointNames.PushBack().Format("Mark-%d", i);
    groups.Add(lane);
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, groups);
    WorldPointGroups read;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, read).IsClean());
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(read.FindGroup("Lane")->GetPointNameCount(), 20);

    const size_t at = text.find("pointNameCount 20");
    ASSERT_NE(at, std::string::npos);
    // Replaces the 17 characters of the label and its count. Only the count changes and the twenty
    // names stay, so the limit has to be checked against the announced number.
    text.replace(at, 17, "pointNameCount 21");
    WorldPointGroups tooMany;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, tooMany);
    // Fatal, because the next check reads the first error.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("pointNameCount exceeds the maximum allowed. 21 requested but only 20 allowed."),
              std::string::npos)
        << result.errors[0];
}

/*
 * Checks the polygon areas of a map, which are kept in one list per kind: blockers, two sorts of
 * grass, and ground materials. Most tests work on text: a helper assembles a whole archive item
 * with a single ground material, and the item is read into a WorldPolygons or compared with what
 * one writes. From there they cover defaults, clearing, material names, reading over existing
 * content and the values offered to the editor. The last test loads a full map through a World and
 * tears it down again.
 */
#include "Game/World/WorldPolygons.h"

#include "Core/Reflect/ReflectionValue.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

WorldPolygonInstance Square(const char* name, float x, float z)
{
    // A square with sides of 1. The second component of a Vector2 position holds z here.
    WorldPolygonInstance instance;
    instance.scriptName = name;
    instance.position = Vector2(x, z);
    for (const Vector2& vertex : {Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 1.0f)})
        instance.polygon.vertices.PushBack(vertex);
    return instance;
}

// One instance's archive lines, indented for its place in a list.
Strings InstanceLines(const std::string& material, const std::string& blocksSight)
{
    // The indentation is part of the format being tested: one tab for the instance in its list,
    // two for its fields, three for the vertices of its polygon. Name, position, scale and yaw are
    // fixed, so the tests tell instances apart by material and sight.
    Strings lines = {"\tWorldPolygonInstance", "\t\tscriptName \"Moss\"", "\t\tposition 4.0, 5.0", "\t\tscale 2.0",
                     "\t\tyaw 30.0"};
    if (!blocksSight.empty())
        lines.push_back("\t\tblocksLineOfSight " + blocksSight);
    lines.insert(lines.end(), {"\t\tgroundMaterialType \"" + material + "\"", "\t\tpriorityIndex 1", "\t\tpolygon",
                               "\t\t\tvertexCount 1", "\t\t\tvertex 0.5, 0.25"});
    return lines;
}

// A whole item whose only instance is a ground material.
std::string ItemWithGroundMaterial(const std::string& material, const std::string& blocksSight = "false")
{
    // The three lists before the ground materials are written with a count of 0 instead of being
    // left out. Their order matters as well, because this text is compared as a whole with written
    // output.
    Strings lines = {"minPriorityIndex 0",
                     "maxPriorityIndex 1",
                     "NavMeshBlockerWorldPolygonInstances",
                     "\tWorldPolygonInstanceCount 0",
                     "PermanentGrassWorldPolygonInstances",
                     "\tWorldPolygonInstanceCount 0",
                     "NightGrassWorldPolygonInstances",
                     "\tWorldPolygonInstanceCount 0",
                     "GroundMaterialWorldPolygonInstances",
                     "\tWorldPolygonInstanceCount 1"};
    const Strings instance = InstanceLines(material, blocksSight);
    lines.insert(lines.end(), instance.begin(), instance.end());
    // Lines end in CR LF, as the text form writes them; with a bare line feed the comparison with
    // written output would fail.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

const WorldPolygonInstance& OnlyGroundMaterial(const WorldPolygons& polygons)
{
    // Takes element 0 without looking at the count, so the list has to hold an instance when this
    // is called.
    return polygons.Instances(WorldPolygonType::GroundMaterial)[0];
}
} // namespace

TEST(WorldPolygonsTest, TheArchiveListsEachKindUnderItsCapitalisedLabelsWithScaleBeforeYaw)
{
    WorldPolygons polygons;
    polygons.maxPriorityIndex = 1;
    WorldPolygonInstance moss = Square("Moss", 4.0f, 5.0f);
    // The square's four vertices make way for a single one, so that the instance matches the one
    // vertex in InstanceLines. The values set below follow the same lines.
    moss.polygon.vertices.Clear();
    moss.polygon.vertices.PushBack(Vector2(0.5f, 0.25f));
    moss.scale = 2.0f;
    moss.yaw = 30.0f;
    moss.blocksLineOfSight = false;
    moss.groundMaterialType = WorldGroundMaterialType::Moss;
    moss.priorityIndex = 1;
    polygons.Instances(WorldPolygonType::GroundMaterial).Add(moss);
    // One comparison of the full text covers labels, order, indentation and number format
    // together.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, polygons), ItemWithGroundMaterial("Moss"));

    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        WorldPolygons read;
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, polygons), read);
        EXPECT_TRUE(result.IsClean());
        // A clean read could still stop early; this makes sure that nothing of the written data is
        // left over.
        EXPECT_TRUE(result.consumedAll);
        EXPECT_EQ(read.maxPriorityIndex, 1);
        for (WorldPolygonType type :
             {WorldPolygonType::NavMeshBlocker, WorldPolygonType::PermanentGrass, WorldPolygonType::NightGrass})
            EXPECT_EQ(read.Instances(type).Count(), 0);
        ASSERT_EQ(read.Instances(WorldPolygonType::GroundMaterial).Count(), 1);
        const WorldPolygonInstance& instance = OnlyGroundMaterial(read);
        EXPECT_STREQ(instance.scriptName, "Moss");
        EXPECT_EQ(instance.scale, 2.0f);
        EXPECT_EQ(instance.yaw, 30.0f);
        EXPECT_FALSE(instance.blocksLineOfSight);
        EXPECT_EQ(instance.groundMaterialType, WorldGroundMaterialType::Moss);
        EXPECT_EQ(instance.priorityIndex, 1);
        ASSERT_EQ(instance.polygon.vertices.Count(), 1);
        EXPECT_EQ(instance.polygon.vertices[0].y, 0.25f);
    }

    // Labels of lower-case letters are other keys: the lists stay empty.
    std::string lowerCase = ItemWithGroundMaterial("Moss");
    // The other three lists have a count of 0, so searching for the count of 1 finds the ground
    // materials. The 10 characters replaced are the tab and "WorldPoly"; only the W changes, to a
    // small letter.
    lowerCase.replace(lowerCase.find("\tWorldPolygonInstanceCount 1"), 10, "\tworldPoly");
    WorldPolygons read;
    // The result is not looked at, since the test is about the list staying empty and not about
    // what gets reported.
    RoundTrip::Read(RoundTrip::Form::Text, lowerCase, read);
    EXPECT_EQ(read.Instances(WorldPolygonType::GroundMaterial).Count(), 0);
}

TEST(WorldPolygonsTest, ANewInstanceBlocksSightAndAClearedItemReadsAgainWithoutAReport)
{
    const WorldPolygonInstance fresh;
    // The item read below says false, so it has to override this default and not merely leave it
    // alone.
    EXPECT_TRUE(fresh.blocksLineOfSight);
    EXPECT_EQ(fresh.scale, 1.0f);
    EXPECT_EQ(fresh.groundMaterialType, WorldGroundMaterialType::Invalid);

    WorldPolygons polygons;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ItemWithGroundMaterial("Moss", "false"), polygons).IsClean());
    EXPECT_FALSE(OnlyGroundMaterial(polygons).blocksLineOfSight);
    // Needed before the second read: reading into a list that still holds instances raises an
    // assert, and the read below has to be clean.
    polygons.Clear();
    // The text had set this to 1, so Clear resets the priority range along with the lists.
    EXPECT_EQ(polygons.maxPriorityIndex, 0);
    EXPECT_EQ(polygons.Instances(WorldPolygonType::GroundMaterial).Count(), 0);
    // Material and sight both differ from the first item, so a value left over from it would show.
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, ItemWithGroundMaterial("Mud", "true"), polygons).IsClean());
    EXPECT_TRUE(OnlyGroundMaterial(polygons).blocksLineOfSight);
    EXPECT_EQ(OnlyGroundMaterial(polygons).groundMaterialType, WorldGroundMaterialType::Mud);
}

TEST(WorldPolygonsTest, GroundMaterialNamesMatchExactly)
{
    struct Case
    {
        const char* name;
        WorldGroundMaterialType expected;
        bool isReported;
    };
    // The name has to match in full: a small first letter or a trailing blank turns a known
    // material into an unknown one. The literal name "Invalid" is itself a known value, so it
    // gives Invalid without a report.
    for (const Case& c :
         {Case{"Grass", WorldGroundMaterialType::Grass, false}, Case{"Wood", WorldGroundMaterialType::Wood, false},
          Case{"grass", WorldGroundMaterialType::Invalid, true}, Case{"Grass ", WorldGroundMaterialType::Invalid, true},
          Case{"Invalid", WorldGroundMaterialType::Invalid, false}, Case{"", WorldGroundMaterialType::Invalid, false}})
    {
        SCOPED_TRACE(c.name);
        WorldPolygons polygons;
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Text, ItemWithGroundMaterial(c.name), polygons);
        // An unknown name does not cost the instance its place in the list; it is still read, with
        // the type Invalid.
        EXPECT_EQ(OnlyGroundMaterial(polygons).groundMaterialType, c.expected);
        // The report repeats the name just as it was read, including the trailing blank of "Grass
        // ".
        EXPECT_EQ(result.errors,
                  c.isReported ? Strings{std::string("Invalid Enum String found: ") + c.name} : Strings{});
    }
}

TEST(WorldPolygonsTest, AListReadOverAnotherIsReportedAndReplaced)
{
    WorldPolygons polygons;
    // Two instances go in and one is read, so the count afterwards tells replacing (1) from
    // appending (3).
    polygons.Instances(WorldPolygonType::GroundMaterial).Add(Square("Old", 0.0f, 0.0f));
    polygons.Instances(WorldPolygonType::GroundMaterial).Add(Square("Older", 0.0f, 0.0f));
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, ItemWithGroundMaterial("Stone"), polygons);
    EXPECT_EQ(result.asserts, Strings{"instances.Count() == 0"});
    ASSERT_EQ(polygons.Instances(WorldPolygonType::GroundMaterial).Count(), 1);
    // "Moss" is the script name that InstanceLines gives every instance; "Stone" above is only its
    // material.
    EXPECT_STREQ(OnlyGroundMaterial(polygons).scriptName, "Moss");
}

TEST(WorldPolygonsTest, TheEditorListsTheValuesButNotTheOutline)
{
    WorldPolygonInstance instance;
    ReflectionValueList list;
    instance.AddValues(list);
    Strings names;
    for (int32_t i = 0; i < list.Count(); ++i)
    {
        // All values share one group, named after the type.
        EXPECT_STREQ(list[i]->GetGroupName(), "WorldPolygonInstance");
        names.push_back(list[i]->GetName());
    }
    // The editor has its own order, with yaw before scale, while the archive writes scale first.
    // The polygon is missing from the list, so its vertices are not offered as a value.
    EXPECT_EQ(names, (Strings{"scriptName", "position", "yaw", "scale", "blocksLineOfSight", "groundMaterialType",
                              "priorityIndex"}));
}

TEST(WorldPolygonsTest, TheShippedMapHasEveryKindAndAWorldForgetsThemAtTeardown)
{
    // Declared before the world so that it is destroyed after it: locals go in reverse order.
    ScopedWorldSystems systems;
    World world{"Server"};
    OutputCapture capture;
    ASSERT_TRUE(world.LoadWorld("Highmoor_Open"));
    const WorldPolygons& polygons = world.GetWorldPolygons();
    // A lower bound, so blockers can be added to the map without touching the test, whereas the
    // two grass kinds are held to exactly one each.
    EXPECT_GT(polygons.Instances(WorldPolygonType::NavMeshBlocker).Count(), 4);
    EXPECT_EQ(polygons.Instances(WorldPolygonType::PermanentGrass).Count(), 1);
    EXPECT_EQ(polygons.Instances(WorldPolygonType::NightGrass).Count(), 1);
    int32_t blockersSeenThrough = 0;
    // Adds 1 for a blocker that can be seen through and 0 for one that blocks sight.
    for (const WorldPolygonInstance& blocker : polygons.Instances(WorldPolygonType::NavMeshBlocker))
        blockersSeenThrough += blocker.blocksLineOfSight ? 0 : 1;
    EXPECT_EQ(blockersSeenThrough, 1);
    for (const WorldPolygonInstance& material : polygons.Instances(WorldPolygonType::GroundMaterial))
    {
        EXPECT_NE(material.groundMaterialType, WorldGroundMaterialType::Invalid) << material.scriptName;
        // The item's own minimum and maximum have to enclose the priority of each ground material,
        // both ends included.
        EXPECT_GE(material.priorityIndex, polygons.minPriorityIndex);
        EXPECT_LE(material.priorityIndex, polygons.maxPriorityIndex);
    }
    // Checked before the teardown, so it covers the loading and the reads above.
    EXPECT_TRUE(capture.IsClean());
    world.Teardown();
    EXPECT_EQ(world.GetWorldPolygons().Instances(WorldPolygonType::NavMeshBlocker).Count(), 0);
}

// The skin's mesh definition and the unit's mesh part: the group table built from the world
// constants' defaults and the skin's own groups, the picks of a group's points, the animator
// states that hide a unit, the cursor's ray against a unit with and without mesh picking, and the
// shipped skins' groups against the points of the shipped meshes.
#include "Game/Entity/Unit/UnitMesh.h"

#include "Core/Data/DataSystem.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Skin/SkinEntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitMeshDef.h"
#include "Game/World/Const/DefaultMeshPointGroup.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/ExpectNearBasis.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedWorldSystems.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

// A mesh definition with the groups given after its three first fields.
std::string MeshDefText(const char* shaderType, const Lines& alphaAndGroups, const Lines& states = {})
{
    // The order of the lines is the order in which the definition is read and written, since one
    // test compares this text with the written form character by character. The alpha flag is not
    // added here because some shader types have no such line; callers pass it at the front of
    // alphaAndGroups when it belongs.
    Lines lines = {"meshId \"Figure\"", std::string("shaderType \"") + shaderType + "\""};
    lines.insert(lines.end(), alphaAndGroups.begin(), alphaAndGroups.end());
    // The count comes from the list itself, so a caller asks for too many states simply by passing
    // a longer list.
    lines.push_back("blackListedVisibleAnimatorStateCount " + std::to_string(states.size()));
    for (const std::string& state : states)
        lines.push_back("state \"" + state + "\"");
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// A full set of defaults in which each group holds one Overhead point, except that Target holds a
// second one. The extra point makes Target recognisable wherever it ends up in the table.
UnitMeshDef::DefaultGroups Defaults()
{
    UnitMeshDef::DefaultGroups defaults;
    for (int32_t i = 0; i < defaults.Count(); ++i)
    {
        defaults[i].groupId = static_cast<UnitMeshPointGroupId>(i);
        defaults[i].meshPoints.PushBack(MeshPointId::Overhead);
    }
    // Given out of order: the table places each by its own id.
    defaults[0].groupId = UnitMeshPointGroupId::Target;
    // Entries 0 and 10 carry each other's place, so a table filled by position instead of by
    // groupId would hand Target's two points to the wrong group.
    defaults[10].groupId = UnitMeshPointGroupId::Addon0;
    defaults[0].meshPoints.PushBack(MeshPointId::Target1);
    return defaults;
}
} // namespace

// Three sources meet in one table: a group the skin fills, a group the skin leaves empty, and
// groups that only the defaults give. Each is looked up by id afterwards.
TEST(UnitMeshDefTest, TheGroupTableTakesTheDefaultsAndEachGroupOfTheSkinReplacesItsOwn)
{
    UnitMeshDef def;
    // Reading fills only the skin's own list of groups; the lookup by id works on the table that
    // BuildGroupTable makes from that list and the defaults.
    const RoundTrip::ReadResult read = RoundTrip::Read(
        RoundTrip::Form::Text,
        MeshDefText("SSS", {"shouldUseAlphaBlending true", "meshPointGroupCount 2", "meshPointGroup",
                            "\tgroupId \"Face\"", "\tmeshPointCount 1", "\tmeshPoint", "\t\tid \"Face\"",
                            "\t\tradius 0.25", "meshPointGroup", "\tgroupId \"Flair\"", "\tmeshPointCount 0"}),
        def);
    ASSERT_TRUE(read.IsClean()) << (read.errors.empty() ? "" : read.errors[0]);
    EXPECT_TRUE(def.shouldUseAlphaBlending);
    const UnitMeshDef::DefaultGroups defaults = Defaults();
    def.BuildGroupTable(&defaults);

    // The default for Face was one Overhead point. One Face point with radius 0.25 shows that the
    // skin's group took its place and was not appended, which would have given two points.
    const UnitMeshPointGroupDef* face = def.GetGroup(UnitMeshPointGroupId::Face);
    ASSERT_EQ(face->meshPoints.Count(), 1);
    EXPECT_EQ(face->meshPoints[0].id, MeshPointId::Face);
    EXPECT_EQ(face->meshPoints[0].radius, 0.25f);
    EXPECT_EQ(def.GetGroup(UnitMeshPointGroupId::Flair)->meshPoints.Count(), 0) << "an empty group replaces too";
    const UnitMeshPointGroupDef* target = def.GetGroup(UnitMeshPointGroupId::Target);
    ASSERT_EQ(target->meshPoints.Count(), 2);
    EXPECT_EQ(target->meshPoints[1].id, MeshPointId::Target1);
    EXPECT_EQ(target->meshPoints[1].radius, 0.0f) << "the defaults carry no radius";
    EXPECT_EQ(def.GetGroup(UnitMeshPointGroupId::Addon0)->meshPoints.Count(), 1);
    // A group that neither the skin nor the swapped entries touch keeps its default point.
    EXPECT_EQ(def.GetGroup(UnitMeshPointGroupId::RightFoot3)->meshPoints[0].id, MeshPointId::Overhead);

    // Built again, a table keeps no group of the time before.
    def.meshPointGroups.Clear();
    // With the skin's list cleared and no defaults given, each group looked up must be empty; Face
    // and Target had points from the first build, one from each source. GetGroup still returns a
    // group here, not null.
    def.BuildGroupTable(nullptr);
    EXPECT_EQ(def.GetGroup(UnitMeshPointGroupId::Face)->meshPoints.Count(), 0);
    EXPECT_EQ(def.GetGroup(UnitMeshPointGroupId::Target)->meshPoints.Count(), 0);
}

// The first half reads one text for each shader type and writes it back; the second half goes one
// past the limit of each list.
TEST(UnitMeshDefTest, AlphaBlendingIsReadOnlyForShadedTypesAndTheListsAreBounded)
{
    struct Case
    {
        const char* type;
        bool readsAlpha;
    };
    for (const Case& c : {Case{"", false}, Case{"Additive", false}, Case{"SI", true}, Case{"SSS", true},
                          Case{"MatCap", true}, Case{"RimLight", true}, Case{"SurfaceBlend", true}})
    {
        SCOPED_TRACE(c.type);
        Lines rest = {"meshPointGroupCount 0"};
        // The flag goes first because it is read before the group count. For the types without it
        // the line is left out, so a reader that expected it there would meet the group count
        // instead and report an error.
        if (c.readsAlpha)
            rest.insert(rest.begin(), "shouldUseAlphaBlending true");
        UnitMeshDef def;
        const std::string text = MeshDefText(c.type, rest);
        const RoundTrip::ReadResult read = RoundTrip::Read(RoundTrip::Form::Text, text, def);
        EXPECT_TRUE(read.IsClean());
        EXPECT_TRUE(read.consumedAll);
        EXPECT_EQ(def.shouldUseAlphaBlending, c.readsAlpha);
        // Writing must follow the same rule as reading, so a type without the flag has to give
        // back a text without that line.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, def), text);
    }

    // 24 states are one more than the 23 allowed. Only the first error is compared, so whatever
    // reading reports after it does not matter here.
    UnitMeshDef tooManyStates;
    const RoundTrip::ReadResult states = RoundTrip::Read(
        RoundTrip::Form::Text,
        MeshDefText("SI", {"shouldUseAlphaBlending false", "meshPointGroupCount 0"}, Lines(24, "Idle")), tooManyStates);
    // Fatal on purpose: the next check takes the first element, which an empty list does not have.
    ASSERT_FALSE(states.errors.empty());
    EXPECT_NE(states.errors[0].find("blackListedVisibleAnimatorStateCount exceeds the maximum allowed. 24 requested "
                                    "but only 23 allowed."),
              std::string::npos);
    // The text claims 29 groups and holds none, so the refusal has to come from the count alone,
    // before any group is read.
    UnitMeshDef tooManyGroups;
    const RoundTrip::ReadResult groups =
        RoundTrip::Read(RoundTrip::Form::Text,
                        MeshDefText("SI", {"shouldUseAlphaBlending false", "meshPointGroupCount 29"}), tooManyGroups);
    ASSERT_FALSE(groups.errors.empty());
    EXPECT_NE(groups.errors[0].find("meshPointGroupCount exceeds the maximum allowed. 29 requested but only 28"),
              std::string::npos);
}

// Walks the loaded definitions instead of a fixed list, so a newly added skin is checked without a
// change here. For each drawn skin the names its groups pick are compared with the point names in
// its mesh.
TEST(UnitMeshDefTest, EveryGroupOfEveryShippedSkinNamesOnlyPointsItsMeshCarries)
{
    ScopedWorldSystems systems;
    OutputCapture capture;
    // Counts the skins that reach the mesh check. If all were skipped the loop would pass without
    // checking anything, so a minimum is asked for at the end.
    int32_t drawnSkinCount = 0;
    for (int32_t i = 0; i < g_entityDefSystem->GetDefCount(); ++i)
    {
        const EntityDef* entityDef = g_entityDefSystem->GetDef(i);
        // This check also makes the downcast below valid: only a definition of type Skin is
        // treated as a SkinEntityDef.
        if (entityDef->entityType != EntityType::Skin)
            continue;
        const UnitMeshDef& def = static_cast<const SkinEntityDef*>(entityDef)->iSkinDef.mesh;
        const char* meshName = def.meshId.GetName();
        // The skins of units the view never draws name no mesh.
        if (meshName[0] == '\0')
            continue;
        SCOPED_TRACE(std::string(entityDef->entityDefId.GetName()) + " on " + meshName);
        ++drawnSkinCount;
        const DataAddress address =
            g_dataSystem->GetAddress(MeshDef::kFolder, MeshDef::kExtension, meshName, "UnitMeshDefTest", true);
        MeshDef mesh;
        ASSERT_TRUE(mesh.Load(address, MeshReadKind::Header));
        // The mesh names its points by text while the groups hold ids, so both sides are compared
        // as strings through ToString. In a set, count can only give 0 or 1.
        std::set<std::string> points;
        for (int32_t p = 0; p < mesh.points.Count(); ++p)
            points.insert(mesh.points[p].name.GetBuffer());
        // Goes over the ids and not over the skin's own list, so a group that the skin leaves to
        // the defaults is checked against its mesh as well.
        for (int32_t g = 0; g < kUnitMeshPointGroupIdCount; ++g)
        {
            const UnitMeshPointGroupId groupId = static_cast<UnitMeshPointGroupId>(g);
            const UnitMeshPointGroupDef* group = def.GetGroup(groupId);
            ASSERT_NE(group, nullptr);
            EXPECT_GT(group->meshPoints.Count(), 0) << ToString(groupId) << " picks nothing";
            for (int32_t p = 0; p < group->meshPoints.Count(); ++p)
            {
                const MeshPointId id = group->meshPoints[p].id;
                // The unit places this one at its own height, on no point of the mesh.
                if (id == MeshPointId::OverheadOverride)
                    continue;
                EXPECT_EQ(points.count(ToString(id)), 1u) << ToString(groupId) << " names " << ToString(id);
            }
        }
    }
    EXPECT_GE(drawnSkinCount, 10);
    // Looks at the output of the whole walk, so an error printed while loading any of the meshes
    // fails the test even where the load itself succeeded.
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors().front());
}

namespace
{
// Units of the shipped minion's skin on the client world of a client.
class UnitMeshTest : public ClientAbilityUnitWorld
{
protected:
    // Returns the definition itself and not a copy: the unit's mesh part sees an edit at once, and
    // the edit stays after the test has finished with the unit. The tests that change it therefore
    // undo their change before they end.
    static UnitMeshDef& MeshDefOf(Entity* unit) { return unit->IUnit()->skins.GetCurrentSkinDef()->mesh; }
};
} // namespace

TEST_F(UnitMeshTest, AGroupOfOnePointAlwaysGivesItAndAnEmptyGroupGivesNone)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    const UnitMesh& mesh = unit->IUnit()->mesh;
    // Repeated because one pick could match by luck if the group held more than one point.
    for (int32_t pick = 0; pick < 4; ++pick)
    {
        const UnitMeshPointDef point = mesh.PickGroupMeshPoint(UnitMeshPointGroupId::Target);
        EXPECT_EQ(point.id, MeshPointId::Target0);
        EXPECT_EQ(point.radius, 0.15f);
    }
    UnitMeshDef& def = MeshDefOf(unit);
    // A full copy taken before the first edit, which is put back at the end.
    const UnitMeshDef kept = def;
    def.meshPointGroups.Clear();
    UnitMeshPointGroupDef& face = def.meshPointGroups.PushBack();
    face.groupId = UnitMeshPointGroupId::Face;
    face.meshPoints.Clear();
    // Picks go through the table, so the edited list has no effect until the table is built again.
    // No defaults are passed, as they could fill Face.
    def.BuildGroupTable(nullptr);
    const UnitMeshPointDef none = mesh.PickGroupMeshPoint(UnitMeshPointGroupId::Face);
    EXPECT_EQ(none.id, MeshPointId::Invalid);
    // A missing point has radius -1, which tells it apart from a real point without a radius,
    // whose radius is 0.
    EXPECT_EQ(none.radius, -1.0f);
    // Starts away from zero so that the check below shows the offset being set to zero, not merely
    // left alone.
    Vector3 offset(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(mesh.PickGroupMeshPointOffset(UnitMeshPointGroupId::Face, 2.0f, offset).id, MeshPointId::Invalid);
    ExpectVectorNear(Vector3(), offset, 0.0f);
    DynamicVector<UnitMeshPointDef> points;
    mesh.GetGroupMeshPoints(UnitMeshPointGroupId::Face, points);
    EXPECT_TRUE(points.IsEmpty());
    def = kept;
    def.BuildGroupTable(nullptr);
}

TEST_F(UnitMeshTest, ABlackListedAnimatorStateHidesTheUnitUntilTheStateLeaves)
{
    Entity* unit = CreateUnit(client, "Test_Plain");
    UnitMeshDef& def = MeshDefOf(unit);
    def.blackListedVisibleAnimatorStates.PushBack(UnitAnimatorState::Spawn);
    UnitMesh& mesh = unit->IUnit()->mesh;
    // Adding a state to the list does not hide the unit by itself; the unit has not been told yet
    // that it entered Spawn.
    EXPECT_TRUE(mesh.IsVisible());
    mesh.OnAnimatorStateChanged(UnitAnimatorState::Spawn);
    EXPECT_FALSE(mesh.IsVisible());
    mesh.OnAnimatorStateChanged(UnitAnimatorState::Idle);
    EXPECT_TRUE(mesh.IsVisible());
    // The list belongs to the skin's definition, so it is emptied again for whoever uses that skin
    // next.
    def.blackListedVisibleAnimatorStates.Clear();
    EXPECT_EQ(mesh.GetShaderType(), UnitMeshShaderType::SSS);
    EXPECT_FALSE(mesh.ShouldUseAlphaBlending());
}

TEST_F(UnitMeshTest, OnlyAClientWorldGivesItsUnitsAMeshAndTheRayPicksByTheBoundsOrTheTriangles)
{
    OutputCapture output;
    // Declared after the capture and so destroyed before it: what the mesh systems print while
    // they shut down is still caught.
    ScopedMeshSystems systems;
    // A pane across the unit's front at a depth of 0.5, facing a ray along +Z.
    MeshDef pane;
    pane.materials.PushBack();
    for (const Vector3& corner : {Vector3(-1.0f, 0.0f, 0.5f), Vector3(1.0f, 0.0f, 0.5f), Vector3(0.0f, 2.0f, 0.5f)})
        pane.vertices.PushBack().p = corner;
    MeshTriangle& triangle = pane.triangles.PushBack();
    triangle.v0 = 0;
    triangle.v1 = 1;
    triangle.v2 = 2;
    pane.vertexCount = pane.vertices.Count();
    // Written before the client's unit is created, so that the file is there when the unit makes
    // its mesh.
    systems.WriteMesh("Figure", pane);

    Entity* hostUnit = CreateUnit(server, "Test_Plain");
    EXPECT_EQ(hostUnit->IUnit()->mesh.GetMesh(), nullptr) << "a world without a view makes no mesh";
    Entity* unit = CreateUnit(client, "Test_Plain");
    UnitMesh& mesh = unit->IUnit()->mesh;
    ASSERT_NE(mesh.GetMesh(), nullptr);
    // The unit of the server world was created first and must not have added to the count.
    EXPECT_EQ(systems.meshes.GetCreatedMeshCount(), 1);

    IUnitDef& def = *unit->IUnit()->Def();
    const UnitRenderBoundsDef keptBounds = def.renderBounds;
    // With the unit at the origin, the ray starts at z = -5 at the height of the centre. The
    // sphere's near side is at z = -2, a distance of 3; the box's is at z = -1, a distance of 4.
    // The two differ so that the distance tells which shape was hit. The second argument chooses:
    // false stops at the sphere, true goes on to the box.
    def.renderBounds.boundingPosition = Vector3(0.0f, 1.0f, 0.0f);
    def.renderBounds.boundingSphereRadius = 2.0f;
    def.renderBounds.boundingBoxExtents = Vector3(1.0f, 1.0f, 1.0f);
    const LineSegment3 ray(Vector3(0.0f, 1.0f, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
    // Runs parallel to the first ray but 5 to the side, beyond the sphere's reach of 2.
    const LineSegment3 past(Vector3(5.0f, 1.0f, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
    float distance = 0.0f;
    EXPECT_TRUE(mesh.DoesRayIntersectForUserInterface(ray, false, distance));
    EXPECT_FLOAT_EQ(distance, 3.0f) << "the sphere's near side";
    EXPECT_TRUE(mesh.DoesRayIntersectForUserInterface(ray, true, distance));
    EXPECT_FLOAT_EQ(distance, 4.0f) << "the box's near side";
    EXPECT_FALSE(mesh.DoesRayIntersectForUserInterface(past, true, distance));

    def.renderBounds.useMeshPicking = true;
    // The flag is set after the unit made its mesh, so the mesh is made anew before the triangles
    // are picked. The pane at z = 0.5 then gives 5 + 0.5 = 5.5.
    mesh.RecreateMesh();
    ASSERT_NE(mesh.GetMesh(), nullptr);
    EXPECT_EQ(systems.meshes.GetCreatedMeshCount(), 1) << "the old mesh went first";
    EXPECT_TRUE(mesh.DoesRayIntersectForUserInterface(ray, true, distance));
    EXPECT_FLOAT_EQ(distance, 5.5f) << "the pane";
    // At height 2.5 the ray is 1.5 from the sphere's centre, within its radius of 2, but above the
    // pane's tip at 2. A hit here would mean that the bounds had answered instead of the
    // triangles.
    const LineSegment3 overThePane(Vector3(0.0f, 2.5f, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(mesh.DoesRayIntersectForUserInterface(overThePane, true, distance))
        << "inside the sphere but past the triangles";

    // The bounds were edited in the unit's definition, so they are put back while the unit that
    // leads to it still exists.
    def.renderBounds = keptBounds;
    {
        OutputCapture capture;
        // Torn down here and not left to the fixture, whose own end comes after the local mesh
        // systems are gone. Neither unit nor mesh may be used from here on.
        client.TeardownState();
    }
    EXPECT_EQ(systems.meshes.GetCreatedMeshCount(), 0) << "a released unit lets its mesh go";
}

// Placements of world effects: on a unit and on its mesh points they follow the unit at every
// query; world space stays put; a placement can ride on a mesh point; broken placements report.
#include "Game/Effect/WorldEffectBasis.h"

#include "Core/Render/Mesh/MeshDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/BasisUnit.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/ExpectNearBasis.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedMeshSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The shipped test unit's mesh with its Target0 point 2 m up and 0.5 m ahead.
class WorldEffectBasisTest : public ClientAbilityUnitWorld
{
protected:
    // The mesh file and the render clock are in place before the unit is created, so that the unit
    // can find its figure and is timed by this clock from the start.
    WorldEffectBasisTest()
    {
        MeshDef figure;
        figure.materials.PushBack();
        MeshPoint& point = figure.points.PushBack();
        point.name = "Target0";
        point.basis.position = Vector3(0.0f, 2.0f, 0.5f);
        systems.WriteMesh("Figure", figure);
        client.SetUnitRenderClock(&clock);
        unit = CreateUnit(client, "Test_Plain");
    }

    // The unit jumps there, turned a quarter about the up axis, and a new frame draws it.
    void MoveUnitTo(const Vector3& position)
    {
        Matrix33 turned;
        // With forward on +X and up on +Y the unit's own +Z comes to lie on world +X and its own
        // +X on world -Z.
        turned.SetFromForwardAndUp(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
        RunAsSimulation(client, [&] { unit->IUnit()->basis.TeleportTo(Basis(turned, position)); });
        ++clock.frameCounter;
    }
    Basis Render() const { return unit->IUnit()->basis.GetRenderBasis(); }

    OutputCapture output;
    ScopedMeshSystems systems;
    TestClock clock;
    Entity* unit = nullptr;
};

// Compares whole texts, so a longer report that merely contains the text does not count. The
// capture is not emptied here: a report from earlier in the same test still matches.
bool Reported(const OutputCapture& capture, const std::string& text)
{
    return std::find(capture.Asserts().begin(), capture.Asserts().end(), text) != capture.Asserts().end();
}
} // namespace

TEST_F(WorldEffectBasisTest, PlacementsOnTheUnitAndItsMeshPointFollowItAndWorldSpaceStays)
{
    // Without a mesh there would be no point to follow, and the mesh point checks below would
    // prove nothing.
    ASSERT_NE(unit->IUnit()->mesh.GetMesh(), nullptr);
    WorldEffectBasis onUnit;
    // Position and rotation each name their own space; here both are the unit's, so the offset
    // turns with the unit.
    onUnit.Set(Vector3(0.0f, 1.0f, 1.0f), WorldEffectBasisSpace::Entity, WorldEffectBasisSpace::Entity, Matrix33(),
               unit, MeshPointId::Invalid);
    WorldEffectBasis onPoint;
    onPoint.SetMeshPoint(unit, MeshPointId::Target0);
    // All three placements are made before the first move: the snapshot has to take the unit's
    // starting place, and the other two have to show that they do not keep it.
    const WorldEffectBasis snapshot =
        WorldEffectBasis::CreateForEntity(unit, UnitMeshPointGroupId::Invalid, WorldEffectBasisSpace::World);
    const Vector3 start = Render().position;

    MoveUnitTo(Vector3(5.0f, 0.0f, 2.0f));
    const Basis render = Render();
    ExpectVectorNear(Vector3(5.0f, 0.0f, 2.0f), render.position);
    // Worked through: the offset (0, 1, 1) turns into (1, 1, 0), and from the unit at (5, 0, 2)
    // that gives (6, 1, 2).
    ExpectVectorNear(render.TransformPoint(Vector3(0.0f, 1.0f, 1.0f)), onUnit.GetWorldBasis().position);
    ExpectRotationNear(render.rotation, onUnit.GetWorldBasis().rotation);
    const float scale = unit->IUnit()->render.GetVisualScale();
    const Basis point = onPoint.GetWorldBasis();
    // A mesh point lies in the figure's own measure and grows with the visual scale, unlike the
    // plain offset above. At a scale of 1 the point would be at (5.5, 2, 2).
    ExpectVectorNear(render.TransformPoint(Vector3(0.0f, 2.0f, 0.5f) * scale), point.position);
    ExpectRotationNear(render.rotation, point.rotation);
    // A world snapshot stays where the unit was.
    ExpectVectorNear(start, snapshot.GetWorldBasis().position);

    // A basis attached to the point keeps its place on the point as the unit moves on.
    const Basis placed(Matrix33(), point.position + Vector3(0.0f, 1.0f, 0.0f));
    // The placed basis is given in world space and is unturned while the unit is turned, so
    // attaching has to take the point's rotation back out for the world placement to stay as it
    // was.
    const WorldEffectBasis attached = WorldEffectBasis::AttachToMeshPoint(placed, onPoint);
    EXPECT_EQ(attached.PositionSpace(), WorldEffectBasisSpace::MeshPoint);
    ExpectVectorNear(placed.position, attached.GetWorldBasis().position);
    ExpectRotationNear(Matrix33(), attached.GetWorldBasis().rotation);
    // The turn is the same as in the first move, so the attached basis must still stand exactly 1
    // m above the point: at a scale of 1, at (-2.5, 3, 4).
    MoveUnitTo(Vector3(-3.0f, 0.0f, 4.0f));
    ExpectVectorNear(Render().TransformPoint(Vector3(0.0f, 2.0f, 0.5f) * scale) + Vector3(0.0f, 1.0f, 0.0f),
                     attached.GetWorldBasis().position);
    EXPECT_TRUE(output.Asserts().empty()) << (output.Asserts().empty() ? "" : output.Asserts()[0]);
}

TEST_F(WorldEffectBasisTest, GroupPlacementsPickTheGroupsPointAndBrokenPlacementsReport)
{
    // Target0 is the only point the figure has, so the group can give no other.
    const WorldEffectBasis picked =
        WorldEffectBasis::CreateForEntity(unit, UnitMeshPointGroupId::Target, WorldEffectBasisSpace::MeshPoint);
    EXPECT_EQ(picked.GetMeshPointId(), MeshPointId::Target0);
    Vector3 position;
    EXPECT_EQ(WorldEffectBasis::GetMeshPointGroupPosition(*unit, UnitMeshPointGroupId::Target, position),
              MeshPointId::Target0);
    const float scale = unit->IUnit()->render.GetVisualScale();
    // The position may be anywhere within the radius around the point, so only the distance is
    // bounded. No unit transform is applied here, which works because this test never moves or
    // turns the unit.
    EXPECT_LE((position - Vector3(0.0f, 2.0f, 0.5f) * scale).Length(), 0.15f * scale + 1e-4f)
        << "within the point's radius";
    // Asked for the unit's space, the same group only helps to find the place: the result rides on
    // the unit and keeps no mesh point.
    const WorldEffectBasis onGroup =
        WorldEffectBasis::CreateForEntity(unit, UnitMeshPointGroupId::Target, WorldEffectBasisSpace::Entity);
    EXPECT_EQ(onGroup.PositionSpace(), WorldEffectBasisSpace::Entity);
    EXPECT_EQ(onGroup.GetMeshPointId(), MeshPointId::Invalid);
    // Checked before the broken placements, whose reports go into the same capture.
    EXPECT_TRUE(output.Asserts().empty());

    WorldEffectBasis broken;
    broken.SetMeshPoint(unit, MeshPointId::Invalid);
    EXPECT_TRUE(Reported(output, "meshPointId != MeshPointId::Invalid && entity != NULL"));
    WorldEffectBasis noEntity;
    noEntity.SetEntity(nullptr);
    // The report of the broken mesh point ends in the same words, but Reported matches whole
    // texts, so this one has to come from SetEntity.
    EXPECT_TRUE(Reported(output, "entity != NULL"));
    ExpectVectorNear(Vector3(), noEntity.GetWorldBasis().position);
    EXPECT_FALSE(noEntity.IsPotentiallyVisible());
    // The result is dropped: the line only shows that a null entity is survived.
    WorldEffectBasis::CreateForEntity(nullptr, UnitMeshPointGroupId::Invalid, WorldEffectBasisSpace::World);
}

TEST(WorldEffectBasisDirectionTest, TheRotationLooksAlongTheHorizontalPartOfTheDirection)
{
    OutputCapture output;
    struct Case
    {
        Vector3 direction;
        Vector3 forward;
    };
    // The height is dropped and the rest brought to length 1: (0, 5, 2) becomes (0, 0, 2) and then
    // (0, 0, 1). Straight up leaves nothing horizontal, and the rotation falls back to +X.
    for (const Case& c : {Case{Vector3(0.0f, 5.0f, 2.0f), Vector3(0.0f, 0.0f, 1.0f)},
                          Case{Vector3(-3.0f, -1.0f, 0.0f), Vector3(-1.0f, 0.0f, 0.0f)},
                          Case{Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)}})
    {
        WorldEffectBasis basis(Vector3(1.0f, 2.0f, 3.0f));
        basis.SetRotationFromDirection(c.direction);
        Matrix33 expected;
        expected.SetFromForwardAndUp(c.forward, Vector3(0.0f, 1.0f, 0.0f));
        ExpectRotationNear(expected, basis.GetWorldBasis().rotation);
        ExpectVectorNear(Vector3(1.0f, 2.0f, 3.0f), basis.GetWorldBasis().position);
        EXPECT_TRUE(basis.IsPotentiallyVisible());
    }
    EXPECT_TRUE(output.Asserts().empty());
}

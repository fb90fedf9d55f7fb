/*
 * Draws a unit's move as debug shapes, read from its physics state, its path follower and the
 * shared collision avoidance record. Render checks that the entity is a unit in a world, then
 * hands each requested piece on: lines and circles go through the line batch, avoidance sweeps
 * through the mesh batch, and paths to the navigation mesh drawing. RenderLines and
 * RenderAvoidance each start and stop their own batch, so neither may run while that batch is
 * already open.
 */
#include "Game/Entity/Unit/Movement/MovePhysicsDebugDrawing.h"

#include "Core/Math/Basis.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Color.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMeshDebugDrawing.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidanceDebugRecord.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"
#include "Game/World/World.h"

namespace
{
Color Preset(ColorId id, float alpha = 1.0f)
{
    // The colour is a copy, so setting its alpha leaves the preset itself unchanged.
    Color color = Color::FromColorId(id);
    color.a = alpha;
    return color;
}

// At the unit's height: the record keeps the ground plane only.
Vector3 AtHeight(const Vector3& point, float y)
{
    return Vector3(point.x, y, point.z);
}
} // namespace

void MovePhysicsDebugDrawing::Render(const Entity& unit, const MovePhysicsDebugPieces& pieces, Camera& camera)
{
    const IUnit* part = unit.IUnit();
    if (part == nullptr || unit.World() == nullptr)
        return;
    RenderLines(unit, pieces, camera);
    if (pieces.collisionAvoidance)
        RenderAvoidance(unit, camera);
    const NavMeshPathFollower& follower = part->movePhysics.PathFollower();
    const TerrainPropSurface& ground = unit.World()->GetTerrainPropSurfaceForPhysics();
    if (pieces.funnelPath)
        NavMeshDebugDrawing::RenderFunnelPath(follower, ground, camera);
    if (pieces.navMeshPath)
        NavMeshDebugDrawing::RenderTrianglePath(follower, ground, camera);
}

void MovePhysicsDebugDrawing::RenderLines(const Entity& unit, const MovePhysicsDebugPieces& pieces, Camera& camera)
{
    // Returns before the batch is started when no piece drawn here is wanted, so that no empty
    // batch is opened.
    if (!pieces.destinations && !pieces.previousPosition && !pieces.currentPosition && !pieces.positionAndDestination &&
        !pieces.desiredForward)
        return;
    if (g_prim3DLine == nullptr || !ASSERT_AS(!g_prim3DLine->IsRendering(), "!isRendering"))
        return;
    const IUnit& part = *unit.IUnit();
    const UnitMovePhysics& move = part.movePhysics;
    const UnitMovePhysicsState& state = move.State();
    const Vector3& position = part.basis.Basis().position;
    const float radius = move.GetBoundingRadius(UnitBoundingType::Collision);
    g_prim3DLine->StartRendering(camera);
    if (pieces.destinations)
    {
        // The entries refer to the live state instead of copying it, so the table must not outlive
        // this call.
        const struct
        {
            const UnitMoveDestination& destination;
            ColorId color;
        } destinations[] = {{state.currentDestination, ColorId::Yellow},
                            {state.nextPathDestination, ColorId::SkyBlue},
                            {state.finalDestination, ColorId::Red}};
        for (const auto& each : destinations)
        {
            const Color color = Preset(each.color);
            g_prim3DLine->AddLine(position, each.destination.position, color, color);
            g_prim3DLine->AddCircle(each.destination.position, kDestinationRadius, color);
        }
    }
    // Both position circles use the collision radius, so the gap between them shows how far the
    // last update carried the unit.
    if (pieces.previousPosition)
        g_prim3DLine->AddCircle(state.previousPosition, radius, Preset(ColorId::LightRed));
    if (pieces.currentPosition)
        g_prim3DLine->AddCircle(position, radius, Preset(ColorId::Green));
    if (pieces.positionAndDestination)
    {
        const Color color = Preset(ColorId::White);
        g_prim3DLine->AddLine(position, state.currentDestination.position, color, color);
        g_prim3DLine->AddLine(state.currentDestination.position,
                              state.currentDestination.position + state.currentDestination.forward, color, color);
    }
    if (pieces.desiredForward)
    {
        const Color color = Preset(ColorId::Blue);
        g_prim3DLine->AddLine(position, position + state.currentDestination.forward * kDesiredForwardLength, color,
                              color);
    }
    g_prim3DLine->Flush();
    g_prim3DLine->StopRendering();
}

void MovePhysicsDebugDrawing::RenderAvoidance(const Entity& unit, Camera& camera)
{
    const CollisionAvoidanceDebugRecord& record = g_collisionAvoidanceDebugRecord;
    // The record holds one unit at a time; for another unit, or before anything was tested, there
    // is nothing to show.
    if (record.unit != &unit || (record.sweeps.Count() == 0 && record.circles.Count() == 0))
        return;
    if (g_prim3DMesh == nullptr || !ASSERT_AS(!g_prim3DMesh->IsRendering(), "!isRendering"))
        return;
    // One height serves all shapes: the record is flat, and the unit's present height lifts it to
    // where the unit stands.
    const float y = unit.IUnit()->basis.Basis().position.y;
    const Color free = Preset(ColorId::Green, kAvoidanceAlpha);
    const Color blocked = Preset(ColorId::Red, kAvoidanceAlpha);
    g_prim3DMesh->StartRendering();
    for (const CollisionAvoidanceDebugRecord::Sweep& sweep : record.sweeps)
    {
        const Vector3 start = AtHeight(sweep.start, y);
        const Vector3 end = AtHeight(sweep.end, y);
        const float halfLength = Vector3::Distance(start, end) * 0.5f;
        // A sweep without length has no direction to turn a box to. Written as a negation, the
        // test also skips a length that is not a number.
        if (!(halfLength > 0.0f))
            continue;
        const Vector3 centre = (start + end) * 0.5f;
        Prim3DMesh::Box box;
        box.centre = centre;
        // The box looks from its centre to the sweep's end, so its depth runs along the sweep. A
        // sweep from (0, 0, 0) to (4, 0, 0) with radius 0.5 gives a box centred at x = 2 with half
        // extents 0.5, 0.05 and 2.
        box.rotation = Basis(centre, end, Vector3(0.0f, 1.0f, 0.0f)).rotation;
        box.halfExtents = Vector3(sweep.radius, kSweepHalfHeight, halfLength);
        g_prim3DMesh->RenderBox(box, camera, sweep.isBlocked ? blocked : free);
    }
    for (const CollisionAvoidanceDebugRecord::TestedCircle& circle : record.circles)
    {
        // A circle that its overlap shrank to nothing has no sphere to draw.
        if (circle.radius > 0.0f)
            g_prim3DMesh->RenderSphere(Prim3DMesh::Sphere{AtHeight(circle.centre, y), circle.radius}, camera,
                                       circle.blocks ? blocked : free);
    }
    g_prim3DMesh->StopRendering();
}

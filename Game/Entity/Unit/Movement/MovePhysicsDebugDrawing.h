// The developers' drawing of one unit's move in the 3D view: its destinations, its previous and
// current positions, the way to its current destination, the facing it turns to, what collision
// avoidance tested for it, and its funnel and triangle paths, each piece as the caller asks. Every
// piece opens its batch, adds its shapes, and flushes and closes it before the next. Drawing only
// reads the move: nothing here reaches the simulation.
#pragma once

class Camera;
class Entity;

// The pieces to draw, as the caller's switches give them.
struct MovePhysicsDebugPieces
{
    bool destinations = false;
    bool previousPosition = false;
    bool currentPosition = false;
    bool positionAndDestination = false;
    bool collisionAvoidance = false;
    bool desiredForward = false;
    bool funnelPath = false;
    bool navMeshPath = false;
};

class MovePhysicsDebugDrawing
{
public:
    // The marker circle at each destination.
    static constexpr float kDestinationRadius = 0.3f;
    static constexpr float kDesiredForwardLength = 2.0f;
    // The sweeps' boxes are this thick; their fills and the tested circles this opaque.
    static constexpr float kSweepHalfHeight = 0.05f;
    static constexpr float kAvoidanceAlpha = 0.35f;

    // Nothing for an entity that is no unit of a world.
    static void Render(const Entity& unit, const MovePhysicsDebugPieces& pieces, Camera& camera);

private:
    static void RenderLines(const Entity& unit, const MovePhysicsDebugPieces& pieces, Camera& camera);
    // The client's avoidance record, when it was filled for this unit.
    static void RenderAvoidance(const Entity& unit, Camera& camera);
};

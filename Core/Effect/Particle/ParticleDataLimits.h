// The bounds of the numbers an effect definition or a saved effect state may hold where the
// record knows no narrower one. Shipped effects stay within a few units, a few units a second
// and one turn; each bound is far above that and far enough below the float range that the
// products a step forms (a velocity carried by a node's rotation, squared by the drag, divided
// by a small mass) stay finite.
#pragma once

struct ParticleDataLimits
{
    // A size or an offset within one effect: a radius, a width, an amplitude, a node's position.
    static constexpr float kMaxDistance = 1.0e4f;
    // A particle's place in the world, as a saved state holds it: no farther than a command may
    // point (Command::kMaxCoordinate).
    static constexpr float kMaxCoordinate = 1.0e6f;
    // Units a second, of a velocity or a size's change, and units a second squared of a force.
    static constexpr float kMaxSpeed = 1.0e4f;
    // An entry of a rotation, which is 1 at most; a little rounding or a scaled frame is kept.
    static constexpr float kMaxRotationEntry = 100.0f;
    // An angle in degrees or radians, or a turn rate in degrees or radians a second.
    static constexpr float kMaxAngle = 1.0e5f;
    // A particle's mass, a drag coefficient, a scale.
    static constexpr float kMaxFactor = 1.0e6f;
};

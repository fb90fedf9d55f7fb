// The running state of a unit's move: speeds, the three destinations of this update, the
// collision avoidance's bookkeeping, whether the unit takes part in collisions, and the progress
// of the move's linear and angular parts.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/KeptListChecksum.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/Movement/UnitMoveMotion.h"
#include "Game/Entity/Unit/Movement/UnitMovePlan.h"

class Entity;

class UnitMovePhysicsState final : public Archivable, public Checksummable, public UnitMoveMotion, public UnitMovePlan
{
public:
    // The keys of the fields below in their order; the done states as numbers; the entity
    // references through the registry of the world state being read or written.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every field in order (floats by their bits, booleans as 1 or 0, ids, done states' numbers),
    // the nearby-unit cache by its ids; a 32-bit wrap-around sum.
    void GetChecksum(int32_t& checksum) const override { checksum = static_cast<int32_t>(Checksum()); }
    // The same, inline, since the unit's move sums its state at every world checksum.
    uint32_t Checksum() const
    {
        const uint32_t motion =
            motionSum.Get([this] { return MotionSum(); }, static_cast<const UnitMoveMotion&>(*this));
        const uint32_t plan = planSum.Get([this] { return PlanSum(); }, currentDestination, nextPathDestination,
                                          finalDestination, static_cast<const UnitMovePlanValues&>(*this));
        return motion + plan + EntityIdTerm(avoidCollisionUnit) + NearbyUnitsCacheSum();
    }
    // The cache's id sum, kept until the cache changes: asked as the cache is refilled, while its
    // units are at hand, so that the next world checksum finds it kept instead of reading every
    // unit's id after the ticks between have evicted them.
    uint32_t NearbyUnitsCacheSum() const { return nearbyUnitsCacheSum.Get(nearbyUnitsCache); }

    // Avoidance ends: not avoiding, not paused, no unit avoided.
    void EndAvoidingCollision();
    // Forgets every reference to the entity.
    void ClearReferencesTo(const Entity* entity);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();

    // The motion and the plan are the bases UnitMoveMotion and UnitMovePlan.
    Entity* avoidCollisionUnit = nullptr;
    // Units that may block the way, refreshed by time.
    EntityList nearbyUnitsCache;

private:
    uint32_t MotionSum() const;
    uint32_t PlanSum() const;

    // The motion changes every step the unit moves, the plan at a waypoint or an avoidance: kept
    // apart, a moving unit sums only its motion again, and a standing one neither. The motion is
    // compared as the one block of its base, the plan as its destinations' waypoints (without
    // their table pointers) and the block of its plain values. The unit avoided is summed afresh.
    ComparedChecksum<UnitMoveMotion> motionSum;
    ComparedChecksum<UnitMoveWaypoint, UnitMoveWaypoint, UnitMoveWaypoint, UnitMovePlanValues> planSum;
    // The cache is refilled by a clear and appends, and loses a unit before it is released
    // (ClearReferencesTo, ForgetUnits).
    KeptListChecksum<Entity*> nearbyUnitsCacheSum;

    template <typename Io>
    void Visit(Io& io);
};

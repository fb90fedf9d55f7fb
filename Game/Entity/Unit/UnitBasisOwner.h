// What a unit's basis needs of the unit that owns it: the world's tick, what kind of unit it is,
// the world client's view of it, its blend job, and the world's patch grids, which the unit reaches
// with its bounding radii. The unit implements it.
#pragma once

#include <cstdint>

class PointRange;
class UnitBlendJob;
class UnitRenderClock;

class UnitBasisOwner
{
public:
    virtual int32_t CurrentTick() const = 0;
    // A definition's proxy unit, which never enters a world.
    virtual bool IsProxyUnit() const = 0;
    // The unit cuts the navigation mesh, so it may only turn once placed.
    virtual bool AffectsNavMesh() const = 0;
    // Heroes are drawn on a clock of their own.
    virtual bool IsHero() const = 0;
    // The main view's clocks; null when the unit's world has no world client.
    virtual const UnitRenderClock* RenderClock() const = 0;
    // The world client single-steps or the game is over: units are drawn where they stand.
    virtual bool DrawsCurrentBasis() const = 0;
    virtual UnitBlendJob& BlendJob() = 0;

    // Grid membership at the unit's current basis: computes the cells the unit covers in the AI
    // grid and in the physics grid into the two ranges, and enters the unit into them.
    virtual void EnterGrids(PointRange& aiRange, PointRange& physicsRange) = 0;
    // Moves the unit to the cells of its current basis where they differ from the stored ranges.
    virtual void FollowInGrids(PointRange& aiRange, PointRange& physicsRange) = 0;
    virtual void LeaveGrids(const PointRange& aiRange, const PointRange& physicsRange) = 0;

protected:
    ~UnitBasisOwner() = default;
};

// The AI of a unit; here its range tests, which measure between world-action bounding shapes on
// the ground and forgive a unit's derived radius, so that a unit that stopped at the edge of a
// range counts as within it.
#pragma once

struct Vector3;
class IUnit;

class UnitAi
{
public:
    explicit UnitAi(const IUnit& unit);

    // The distance between the two units' world-action shapes is at most range, or exceeds it by
    // less than this unit's derived radius.
    bool IsUnitWithinRange(const IUnit& target, float range) const;
    // The same for the distance from point (on the ground) to this unit's box or world-action
    // circle, less radius.
    bool IsPointWithinRange(const Vector3& point, float radius, float range) const;

private:
    bool IsDistanceWithinRange(float distance, float range) const;

    const IUnit& unit;
};

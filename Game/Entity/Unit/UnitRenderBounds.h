// The shape by which the view culls a unit and picks it with the mouse: the definition's sphere
// and box in the unit's frame, and a radius that overrides the sphere's (a placed unit's own
// size). The override is state; the shapes serve only the view.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Box.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Unit/UnitRenderSphere.h"

class IUnit;
class UnitRenderBoundsDef;

class UnitRenderBounds : public Archivable, public Checksummable
{
public:
    UnitRenderBounds(IUnit& unit, const UnitRenderBoundsDef& def);

    // "boundingRadiusOverride".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The override's Fletcher-32.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(
            boundingRadiusOverrideSum.Get([this] { return ComputeFletcher32(boundingRadiusOverride); }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return boundingRadiusOverrideSum; }

    // Once, with a positive radius; a second override or one that is not positive is reported and
    // stored all the same.
    void SetBoundingRadiusOverride(float radius);
    float BoundingRadiusOverride() const { return boundingRadiusOverride; }

    // The definition's sphere, with the override's radius when it is set, in world space.
    UnitRenderSphere GetBoundingSphere() const;
    // The definition's box in world space; the override leaves it alone.
    Box GetBoundingBox() const;
    // The sphere from the unit's base that covers, a fifth longer, the ground against which a
    // camera looking along viewDirection sees the unit's top; empty when that direction runs along
    // the base plane.
    UnitRenderSphere GetPickingSphere(const Vector3& viewDirection) const;

private:
    const Basis& RenderBasis() const;
    Matrix44 RenderMatrix() const;

    IUnit& unit;
    const UnitRenderBoundsDef& def;
    // Below 0: none.
    float boundingRadiusOverride = -1.0f;
    // Set once at most: marked where the override is set or read.
    PartKeptChecksum boundingRadiusOverrideSum;

    template <typename Io>
    void Visit(Io& io);
};

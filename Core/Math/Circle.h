// A sphere: a centre position and a radius. Units and projectiles collide as
// these; they are archived in definitions and enter world checksums.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"

struct LineSegment3;
struct Matrix44;

class Circle : public Archivable, public Checksummable
{
public:
    Circle() = default;
    Circle(const Vector3& position_, float radius_)
        : position(position_)
        , radius(radius_)
    {
    }
    Circle(const Circle& rhs) = default;
    Circle& operator=(const Circle& rhs) = default;
    virtual ~Circle() = default;

    // Archive form: Vector3 "position", float "radius".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of the three position floats plus that of the radius; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

    // Distance from p to the surface, negative inside.
    float DistanceToEdge(const Vector3& p) const;
    // Touching spheres intersect.
    bool Intersects(const Circle& other) const;
    // The parameters along line where it crosses the surface, nearest first; not
    // limited to [0, 1]. One value when the line touches.
    FixedVector<float, 2> IntersectLine(const LineSegment3& line) const;
    // The space between the two surfaces (negative when they overlap); dir is the
    // direction from this centre to the other's, normalised when the centres are
    // at least 0.01 apart.
    float Gap(const Circle& other, Vector3& dir) const;
    // The centre carried through m; the radius scaled by m's largest axis scale.
    void Transform(const Matrix44& m);

    Vector3 position;
    float radius = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};

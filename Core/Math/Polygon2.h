// A polygon on the ground plane of any number of vertices, the last joined to
// the first. Areas of map data are these, and the navigation mesh is cut from
// them ear by ear. Clockwise vertices in x-y terms have a positive area.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Polygon2 : public Archivable
{
public:
    Polygon2() = default;
    Polygon2(const Polygon2& rhs) = default;
    Polygon2& operator=(const Polygon2& rhs) = default;
    virtual ~Polygon2() = default;

    // Archive form: count "vertexCount", then each vertex as Vector2 "vertex".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Crossing test, half open in y: points on a lower edge are inside, on an upper edge outside.
    bool Contains(const Vector2& p) const;
    // The crossing test over count vertices.
    static bool Contains(const Vector2* points, int32_t count, const Vector2& p);
    float SignedArea() const;
    void Reverse();
    // True when vertex i turns the way the whole polygon winds.
    bool IsConvexVertex(int32_t i) const;
    // A vertex whose triangle with its two neighbours holds no other vertex, or -1.
    int32_t FindEar() const;

    DynamicVector<Vector2> vertices;

private:
    template <typename Io>
    void Visit(Io& io);
};

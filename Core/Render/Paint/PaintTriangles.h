// The triangles a widget fills for the painter, in a list whose capacity its
// owner sets once: a frame never grows it.
#pragma once

#include "Core/Render/Paint/PaintTriangle.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class PaintTriangles
{
public:
    // Sets the capacity, emptying the list; done once by the owner.
    void SetMaxCount(int32_t maxCount) { triangles.SetMaxCount(maxCount, false); }

    // The new triangle, or a dropped one (the dummy) after the report when the list is full.
    PaintTriangle& Push(const PaintTriangle& triangle);
    void Clear() { triangles.Clear(); }

    int32_t Count() const { return triangles.Count(); }
    int32_t MaxCount() const { return triangles.MaxCount(); }
    const PaintTriangle& operator[](int32_t i) const { return triangles[i]; }

private:
    DynamicVector<PaintTriangle> triangles;
};

/*
 * Adds triangles to a list of fixed capacity, checking for room first so that PushBack never has
 * to grow it.
 */
#include "Core/Render/Paint/PaintTriangles.h"

#include "Core/Type/DummyElement.h"
#include "Core/Utility/Output.h"

PaintTriangle& PaintTriangles::Push(const PaintTriangle& triangle)
{
    if (!ASSERT(triangles.Count() < triangles.MaxCount()))
        return DummyElement<PaintTriangle>();
    return triangles.PushBack(triangle);
}

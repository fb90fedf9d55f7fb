#include "Core/Window/WindowMargins.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

DEFINE_LABELLED_READ_WRITE_THROUGH_VISIT(WindowMargins)

// The four margins as one value, left, top, right, bottom; a read that fails leaves them as they were.
template <typename Io>
void WindowMargins::Visit(Io& io, const char* label)
{
    Int4 values;
    values[0] = left;
    values[1] = top;
    values[2] = right;
    values[3] = bottom;
    io.Int4(label, values);
    left = values[0];
    top = values[1];
    right = values[2];
    bottom = values[3];
}

namespace
{
// edge + sign x margin x scale, truncated toward zero and held inside the 32-bit range.
int32_t MoveEdge(int32_t edge, int32_t margin, float scale, double sign)
{
    const double moved = static_cast<double>(edge) + sign * static_cast<double>(static_cast<float>(margin) * scale);
    if (!(moved == moved))
        return edge;
    if (moved >= 2147483647.0)
        return INT32_MAX;
    if (moved <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(moved);
}
} // namespace

Rect WindowMargins::ShrinkRect(const Rect& rect, float scale) const
{
    Rect shrunk(MoveEdge(rect.left, left, scale, 1.0), MoveEdge(rect.top, top, scale, 1.0),
                MoveEdge(rect.right, right, scale, -1.0), MoveEdge(rect.bottom, bottom, scale, -1.0));
    if (shrunk.right < shrunk.left)
        shrunk.right = shrunk.left;
    if (shrunk.bottom < shrunk.top)
        shrunk.bottom = shrunk.top;
    return shrunk;
}

/*
 * One field list serves both Read and Write, so labels and order cannot drift apart.
 */
#include "Core/Render/Brush/StretchMargins.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void StretchMargins::Visit(Io& io)
{
    io.Int("left", left);
    io.Int("right", right);
    io.Int("top", top);
    io.Int("bottom", bottom);
}

DEFINE_READ_WRITE_THROUGH_VISIT(StretchMargins)

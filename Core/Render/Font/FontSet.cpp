/*
 * Reads and writes a set's fonts through the one Visit.
 */
#include "Core/Render/Font/FontSet.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FontSet)

template <typename Io>
void FontSet::Visit(Io& io)
{
    io.DynamicList("fontCount", "font", fonts);
}

/*
 * One Visit names both fields, so reading and writing stay in step.
 */
#include "Core/Window/FontRef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(FontRef)

template <typename Io>
void FontRef::Visit(Io& io)
{
    io.Field("fontId", fontId);
    io.Object("fontStyle", fontStyle);
}

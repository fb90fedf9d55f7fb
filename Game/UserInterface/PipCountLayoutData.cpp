/*
 * Reads and writes the pip geometry through a single visit, so both directions share the same keys
 * and order.
 */
#include "Game/UserInterface/PipCountLayoutData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PipCountLayoutData)

template <typename Io>
void PipCountLayoutData::Visit(Io& io)
{
    io.Point("pipSize", pipSize);
    io.Point("pipTopLeftBegin", pipTopLeftBegin);
    io.Point("pipStride", pipStride);
    io.Object("underlayLayout", underlayLayout);
    io.Object("iconLayout", iconLayout);
}

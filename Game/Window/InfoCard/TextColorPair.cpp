/*
 * Reads and writes both colours through one Visit, under the same two keys.
 */
#include "Game/Window/InfoCard/TextColorPair.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void TextColorPair::Visit(Io& io)
{
    io.Color("foreGround", foreGround);
    io.Color("dropShadow", dropShadow);
}

DEFINE_READ_WRITE_THROUGH_VISIT(TextColorPair)

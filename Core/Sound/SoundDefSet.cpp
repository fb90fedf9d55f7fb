/*
 * Reading and writing share one Visit, so both follow the same layout.
 */
#include "Core/Sound/SoundDefSet.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SoundDefSet)

template <typename Io>
void SoundDefSet::Visit(Io& io)
{
    io.DynamicArray("soundDefCount", "soundDef", soundDefs);
}

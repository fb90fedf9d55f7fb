/*
 * Reads and writes the pair through one visit, so both directions use the same keys in the same
 * order.
 */
#include "Game/Entity/Addon/AddonAnimationMapEntry.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AddonAnimationMapEntry)

template <typename Io>
void AddonAnimationMapEntry::Visit(Io& io)
{
    io.Field("parentAnimation", parentAnimation);
    io.Object("childSequence", childSequence);
}

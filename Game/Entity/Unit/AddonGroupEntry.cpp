/*
 * Reads and writes one candidate's definition id and draw weight through one shared Visit.
 */
#include "Game/Entity/Unit/AddonGroupEntry.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(AddonGroupEntry)

template <typename Io>
void AddonGroupEntry::Visit(Io& io)
{
    io.Field("id", id);
    io.Int("createChanceWeight", createChanceWeight);
}

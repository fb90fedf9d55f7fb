/*
 * Reads and writes one hero's definition id and pre-release flag.
 */
#include "Game/World/Const/HeroEntry.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroEntry)

template <typename Io>
void HeroEntry::Visit(Io& io)
{
    io.Field("id", id);
    io.Bool("isPreRelease", isPreRelease);
}

/*
 * Lists the archive fields of a unit effect once, in a single Visit that serves both Read and
 * Write.
 */
#include "Game/World/Const/UnitConstEffect.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitConstEffect)

template <typename Io>
void UnitConstEffect::Visit(Io& io)
{
    io.Field("effectId", effectId);
    io.Field("soundId", soundId);
    io.Bool("canPlayIfNotDetected", canPlayIfNotDetected);
    io.Enum("attachPoint", attachPoint);
}

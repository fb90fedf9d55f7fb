/*
 * Archives one level step, with the same field order for reading and writing.
 */
#include "Game/Entity/Unit/UnitEffectLevel.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitEffectLevel)

template <typename Io>
void UnitEffectLevel::Visit(Io& io)
{
    io.Field("effectId", effectId);
    io.Int("minLevel", minLevel);
}

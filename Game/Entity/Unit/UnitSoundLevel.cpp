/*
 * Loads and saves one sound together with the level it starts from.
 */
#include "Game/Entity/Unit/UnitSoundLevel.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitSoundLevel)

template <typename Io>
void UnitSoundLevel::Visit(Io& io)
{
    io.Field("soundId", soundId);
    io.Int("minLevel", minLevel);
}

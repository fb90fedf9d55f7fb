/*
 * Reads and writes an effect key frame through one shared Visit, so the field order is the same
 * both ways.
 */
#include "Game/Entity/Unit/UnitAnimationEffectKeyframe.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimationEffectKeyframe)

template <typename Io>
void UnitAnimationEffectKeyframe::Visit(Io& io)
{
    io.Int("keyFrame", keyFrame);
    io.Field("effectId", effectId);
    io.Field("soundId", soundId);
    io.Enum("spawnPoint", spawnPoint);
}

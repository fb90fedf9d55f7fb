/*
 * Archives one ground effect key frame, with a single field list serving both Read and Write.
 */
#include "Game/Entity/Unit/UnitAnimationGroundEffectKeyframe.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimationGroundEffectKeyframe)

template <typename Io>
void UnitAnimationGroundEffectKeyframe::Visit(Io& io)
{
    io.Int("keyFrame", keyFrame);
    io.String("effectAliasName", effectAliasName, kAliasNameCapacity);
    io.Enum("spawnPoint", spawnPoint);
}

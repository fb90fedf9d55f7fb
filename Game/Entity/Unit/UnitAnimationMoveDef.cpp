/*
 * Archives one gait through one field list for reading and writing, the sequence group nested as
 * an object.
 */
#include "Game/Entity/Unit/UnitAnimationMoveDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimationMoveDef)

template <typename Io>
void UnitAnimationMoveDef::Visit(Io& io)
{
    io.Float("minSpeedThreshold", minSpeedThreshold);
    io.Float("playbackSpeed", playbackSpeed);
    io.Object("sequenceGroup", sequenceGroup);
}

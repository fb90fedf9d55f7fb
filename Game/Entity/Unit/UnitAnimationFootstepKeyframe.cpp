/*
 * Reads and writes a footstep key frame through one shared Visit, its two enumerations stored
 * after the frame.
 */
#include "Game/Entity/Unit/UnitAnimationFootstepKeyframe.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimationFootstepKeyframe)

template <typename Io>
void UnitAnimationFootstepKeyframe::Visit(Io& io)
{
    io.Int("keyFrame", keyFrame);
    io.Enum("footType", footType);
    io.Enum("footstepType", footstepType);
}

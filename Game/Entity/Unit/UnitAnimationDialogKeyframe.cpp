/*
 * Reads and writes a dialog key frame through one shared Visit, keeping both directions alike.
 */
#include "Game/Entity/Unit/UnitAnimationDialogKeyframe.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimationDialogKeyframe)

template <typename Io>
void UnitAnimationDialogKeyframe::Visit(Io& io)
{
    io.Int("keyFrame", keyFrame);
    io.Enum("dialogType", dialogType);
}

/*
 * Reads and writes a resource definition through one Visit, so the order of its calls holds for
 * both directions.
 */
#include "Game/Entity/Unit/UnitAbilityResource.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAbilityResource)

template <typename Io>
void UnitAbilityResource::Visit(Io& io)
{
    io.Enum("type", type);
    io.Float("baseMaxPoints", baseMaxPoints);
    io.Float("perLevelMaxPoints", perLevelMaxPoints);
    io.Float("basePointRestoreRate", basePointRestoreRate);
    io.Float("perLevelPointRestoreRate", perLevelPointRestoreRate);
}

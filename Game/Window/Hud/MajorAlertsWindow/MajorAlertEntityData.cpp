/*
 * Carries an alert's entity settings to and from an archive through one Visit.
 */
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertEntityData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MajorAlertEntityData)

template <typename Io>
void MajorAlertEntityData::Visit(Io& io)
{
    io.Bool("usesEntity", usesEntity);
    // Without an entity, a read leaves the remaining members as they were.
    if (!usesEntity)
        return;
    io.Enum("nameRenderLocation", nameRenderLocation);
    io.Point("iconSize", iconSize);
    io.Point("iconOffset", iconOffset);
}

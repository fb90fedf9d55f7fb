/*
 * Lists an alert's archived fields in one place, so that reading and writing share names and
 * order.
 */
#include "Game/WorldClient/WorldClientAlert.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void WorldClientAlert::Visit(Fields fields)
{
    fields.Enum("alertType", alertType);
    fields.Float("startTime", startTime);
    fields.Vector3("position", position);
    fields.Field("anchorUnit", anchorUnit);
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldClientAlert)

#include "Game/WorldClient/WorldClientAlert.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Fields>
void WorldClientAlert::VisitFields(Fields fields)
{
    fields.Enum("alertType", alertType);
    fields.Float("startTime", startTime);
    fields.Vector3("position", position);
    fields.Field("anchorUnit", anchorUnit);
}

void WorldClientAlert::Read(Archive& archive)
{
    VisitFields(FieldReader{archive});
}

void WorldClientAlert::Write(Archive& archive)
{
    VisitFields(FieldWriter{archive});
}

/*
 * Archives the mission part under its own key and validates it after the common part, naming this
 * definition as the requester.
 */
#include "Game/Entity/Mission/MissionEntityDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MissionEntityDef)

template <typename Io>
void MissionEntityDef::Visit(Io& io)
{
    io.Object("iMissionDef", iMissionDef);
}

void MissionEntityDef::Validate(const EntityDef* requestingDef)
{
    EntityDef::Validate(requestingDef);
    iMissionDef.Validate(this);
}

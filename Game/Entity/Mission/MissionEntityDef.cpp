#include "Game/Entity/Mission/MissionEntityDef.h"

void MissionEntityDef::Read(Archive& archive)
{
    archive.ReadObject("iMissionDef", iMissionDef);
}

void MissionEntityDef::Write(Archive& archive)
{
    archive.WriteObject("iMissionDef", iMissionDef);
}

void MissionEntityDef::Validate(const EntityDef* requestingDef)
{
    EntityDef::Validate(requestingDef);
    iMissionDef.Validate(this);
}

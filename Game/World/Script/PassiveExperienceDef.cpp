#include "Game/World/Script/PassiveExperienceDef.h"

void PassiveExperienceDef::Read(Archive& archive)
{
    archive.ReadFloat("passiveExperienceRate", passiveExperienceRate);
    archive.ReadFloat("passiveExperienceStartTime", passiveExperienceStartTime);
}

void PassiveExperienceDef::Write(Archive& archive)
{
    archive.WriteFloat("passiveExperienceRate", passiveExperienceRate);
    archive.WriteFloat("passiveExperienceStartTime", passiveExperienceStartTime);
}

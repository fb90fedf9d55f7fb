#include "Game/World/WorldTeamData.h"

void WorldTeamData::Read(Archive& archive)
{
    archive.ReadField("name", name);
    archive.ReadField("icon", icon);
    archive.ReadColor("textColor", textColor);
}

void WorldTeamData::Write(Archive& archive)
{
    archive.WriteField("name", name);
    archive.WriteField("icon", icon);
    archive.WriteColor("textColor", textColor);
}

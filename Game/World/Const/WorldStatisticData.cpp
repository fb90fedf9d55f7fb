#include "Game/World/Const/WorldStatisticData.h"

void WorldStatisticData::Read(Archive& archive)
{
    archive.ReadField("name", name);
    archive.ReadField("shortName", shortName);
    archive.ReadField("teamDescription", teamDescription);
    archive.ReadField("playerDescription", playerDescription);
    archive.ReadField("icon", icon);
    archive.ReadField("barBrush", barBrush);
    ReadEnum(archive, "teamStatisticBehaviour", teamStatisticBehaviour);
    ReadFixedVector(archive, "subStatisticCount", "subStatistic", subStatistic);
}

void WorldStatisticData::Write(Archive& archive)
{
    archive.WriteField("name", name);
    archive.WriteField("shortName", shortName);
    archive.WriteField("teamDescription", teamDescription);
    archive.WriteField("playerDescription", playerDescription);
    archive.WriteField("icon", icon);
    archive.WriteField("barBrush", barBrush);
    WriteEnum(archive, "teamStatisticBehaviour", teamStatisticBehaviour);
    WriteFixedVector(archive, "subStatisticCount", "subStatistic", subStatistic);
}

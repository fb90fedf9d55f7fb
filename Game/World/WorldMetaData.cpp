#include "Game/World/WorldMetaData.h"

void WorldMetaData::Read(Archive& archive)
{
    archive.ReadField("displayName", displayName);
    archive.ReadField("description", description);
    archive.ReadField("smallIcon", smallIcon);
    archive.ReadField("largeIcon", largeIcon);
    ReadFixedVector(archive, "teams", "teamData", teams, true);
    archive.ReadFloat("skirtWidth", skirtWidth);
    archive.ReadPoint("cameraSkirtBottomLeft", cameraSkirtBottomLeft);
    archive.ReadPoint("cameraSkirtTopRight", cameraSkirtTopRight);
    archive.ReadString("guideTextureName", guideTextureName.GetBuffer(), kGuideTextureNameCapacity);
    ReadEnum(archive, "defaultGroundMaterial", defaultGroundMaterial);
    ReadDynamicVector(archive, "gameModeCount", "gameMode", gameModes);
}

void WorldMetaData::Write(Archive& archive)
{
    archive.WriteField("displayName", displayName);
    archive.WriteField("description", description);
    archive.WriteField("smallIcon", smallIcon);
    archive.WriteField("largeIcon", largeIcon);
    WriteFixedVector(archive, "teams", "teamData", teams, true);
    archive.WriteFloat("skirtWidth", skirtWidth);
    archive.WritePoint("cameraSkirtBottomLeft", cameraSkirtBottomLeft);
    archive.WritePoint("cameraSkirtTopRight", cameraSkirtTopRight);
    archive.WriteString("guideTextureName", guideTextureName.GetBuffer(), kGuideTextureNameCapacity);
    WriteEnum(archive, "defaultGroundMaterial", defaultGroundMaterial);
    WriteDynamicVector(archive, "gameModeCount", "gameMode", gameModes);
}

void WorldMetaData::Clear()
{
    displayName.SetId("");
    description.SetId("");
    smallIcon.SetName("");
    largeIcon.SetName("");
    teams.Clear();
    guideTextureName = "";
    gameModes.Clear();
}

const char* WorldMetaData::GetTeamName(int32_t teamIndex) const
{
    if (teamIndex < 0 || teamIndex >= teams.Count())
        return "";
    return teams[teamIndex].name.GetText();
}

const WorldGameMode* WorldMetaData::FindGameModeBySlotConfiguration(PlayerSlotConfiguration configuration) const
{
    for (const WorldGameMode& gameMode : gameModes)
    {
        if (gameMode.playerSlotConfiguration == configuration)
            return &gameMode;
    }
    return nullptr;
}

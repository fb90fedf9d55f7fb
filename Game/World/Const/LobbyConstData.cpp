#include "Game/World/Const/LobbyConstData.h"

void LobbyConstData::Read(Archive& archive)
{
    archive.ReadField("defaultBotPortraitIcon", defaultBotPortraitIcon);
    archive.ReadFloat("allPickCountdownTime", allPickCountdownTime);
    archive.ReadField("startAllPickCountdownSoundId", startAllPickCountdownSoundId);
    archive.ReadFloat("startGameCountdownTime", startGameCountdownTime);
    archive.ReadField("startGameCountdownSoundId", startGameCountdownSoundId);
    archive.ReadField("stopStartGameCountdownSoundId", stopStartGameCountdownSoundId);
    archive.ReadField("heroViewportPedestalId", heroViewportPedestalId);
    ReadDynamicVector(archive, "validCustomGameWorldGameModeIdCount", "worldGameModeId", worldGameModeId);
}

void LobbyConstData::Write(Archive& archive)
{
    archive.WriteField("defaultBotPortraitIcon", defaultBotPortraitIcon);
    archive.WriteFloat("allPickCountdownTime", allPickCountdownTime);
    archive.WriteField("startAllPickCountdownSoundId", startAllPickCountdownSoundId);
    archive.WriteFloat("startGameCountdownTime", startGameCountdownTime);
    archive.WriteField("startGameCountdownSoundId", startGameCountdownSoundId);
    archive.WriteField("stopStartGameCountdownSoundId", stopStartGameCountdownSoundId);
    archive.WriteField("heroViewportPedestalId", heroViewportPedestalId);
    WriteDynamicVector(archive, "validCustomGameWorldGameModeIdCount", "worldGameModeId", worldGameModeId);
}

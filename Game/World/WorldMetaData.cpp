/*
 * Archives what a world package tells about itself and answers lookups in it. Read and Write share
 * Visit, which fills the lists that GetTeamName and FindGameModeBySlotConfiguration look in. Clear
 * empties those lists again.
 */
#include "Game/World/WorldMetaData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldMetaData)

template <typename Io>
void WorldMetaData::Visit(Io& io)
{
    io.Field("displayName", displayName);
    io.Field("description", description);
    io.Field("smallIcon", smallIcon);
    io.Field("largeIcon", largeIcon);
    io.List("teams", "teamData", teams, true);
    io.Float("skirtWidth", skirtWidth);
    io.Point("cameraSkirtBottomLeft", cameraSkirtBottomLeft);
    io.Point("cameraSkirtTopRight", cameraSkirtTopRight);
    io.String("guideTextureName", guideTextureName.GetBuffer(), kGuideTextureNameCapacity);
    io.Enum("defaultGroundMaterial", defaultGroundMaterial);
    io.DynamicList("gameModeCount", "gameMode", gameModes);
}

void WorldMetaData::Clear()
{
    // The skirt width, the camera corners and the default ground material keep their values.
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
    // With two teams, 0 and 1 pass, while -1 and 2 give the empty text.
    if (teamIndex < 0 || teamIndex >= teams.Count())
        return "";
    return teams[teamIndex].name.GetText();
}

const WorldGameMode* WorldMetaData::FindGameModeBySlotConfiguration(PlayerSlotConfiguration configuration) const
{
    // The pointer returned leads into gameModes, so it holds only until that list changes, as by
    // Clear.
    for (const WorldGameMode& gameMode : gameModes)
    {
        if (gameMode.playerSlotConfiguration == configuration)
            return &gameMode;
    }
    return nullptr;
}

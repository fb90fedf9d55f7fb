/*
 * Archives the lobby section through one Visit shared by Read and Write. The quoted names are the
 * archive's keys, so renaming one cuts existing data off from its member, while the members
 * themselves can be renamed freely.
 */
#include "Game/World/Const/LobbyConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LobbyConstData)

template <typename Io>
void LobbyConstData::Visit(Io& io)
{
    io.Field("defaultBotPortraitIcon", defaultBotPortraitIcon);
    io.Float("allPickCountdownTime", allPickCountdownTime);
    io.Field("startAllPickCountdownSoundId", startAllPickCountdownSoundId);
    io.Float("startGameCountdownTime", startGameCountdownTime);
    io.Field("startGameCountdownSoundId", startGameCountdownSoundId);
    io.Field("stopStartGameCountdownSoundId", stopStartGameCountdownSoundId);
    io.Field("heroViewportPedestalId", heroViewportPedestalId);
    io.DynamicList("validCustomGameWorldGameModeIdCount", "worldGameModeId", worldGameModeId);
}

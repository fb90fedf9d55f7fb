/*
 * Puts a reward state from the host into the matching player of the client's world. The state is
 * written to memory and read back into the player's own record; without a usable world or player
 * it is dropped with a log line.
 */
#include "Game/Network/Packets/ChangePlayerGameRewardStatePacket.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldClient/WorldClient.h"

void ChangePlayerGameRewardStatePacket::ExecuteOnClient(WorldClient& client)
{
    OUTPUT_PRINT("Received ChangePlayerGameRewardStatePacket { PlayerIndex:%d , Reward:%s }", playerIndex,
                 state.Reward().ToString().GetBuffer());
    World* clientWorld = client.GetWorld();
    // Tested before the lookup, so an index such as the default -1 never reaches GetPlayer.
    const bool isIndexValid = playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount;
    Entity* player = isIndexValid && clientWorld != nullptr && clientWorld->IsStateValid()
                         ? clientWorld->Players().GetPlayer(playerIndex)
                         : nullptr;
    if (player == nullptr)
    {
        OUTPUT_PRINT("WorldClient dropped a reward state for no player of the world { PlayerIndex:%d }", playerIndex);
        return;
    }
    // Copied through its fields: the player's record stays the player's own.
    MemoryStream written;
    {
        // The block ends the writer's life before its bytes are read back.
        BinaryStreamArchive writer(&written);
        state.Write(writer);
    }
    MemoryStream read(written.GetWrittenBytes(), static_cast<uint32_t>(written.GetWrittenSize()));
    BinaryStreamArchive reader(&read);
    player->IPlayer()->gameRewardState.Read(reader);
}

/*
 * Takes the client into the game or ends its attempt, depending on the host's result. A failure is
 * announced and the client torn down. A success fills in the reward rules, the joined state, the
 * seat secret and the lobby, and only then tells the hook and the game signals, so that listeners
 * find the client's state complete.
 */
#include "Game/Network/Packets/JoinGameReplyPacket.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/Qor/GameRewardInfoText.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSetupHook.h"

// The seat secret is left out of the log.
void JoinGameReplyPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "Result", "%s", LogEnumText(result));
    LogPacketLine(prefix, "SocketUid", "%d", socketUid);
    LogPacketLine(prefix, "ServerDesc", "%s", serverDescription.GetBuffer());
    LogPacketLine(prefix, "Lobby", "{ State:%s , PlayerSlots:%d , ChangeNumber:%d }", LogEnumText(lobby.state),
                  lobby.playerSlots.Count(), lobby.changeNumber);
    LogPacketLine(prefix, "GameRewardInfo", "%s", GameRewardInfoText(gameRewardInfo).GetBuffer());
}

void JoinGameReplyPacket::ExecuteOnClient(WorldClient& client)
{
    OUTPUT_PRINT("Received JoinGameReplyPacket");
    Log("> ");
    WorldClientSetupHook* hook = client.GetSetupParams().Hook;
    if (result != JoinGameResult::Success)
    {
        if (client.ShouldSendGameSignals())
        {
            GameSignal signal(GameSignalType::JoinGameFailed);
            // The signal carries the reason as the number of the result.
            signal.value = static_cast<int32_t>(result);
            SendGameSignal(signal);
        }
        if (hook != nullptr)
            hook->OnJoinGameFailed(result);
        // Comes last, after the signal and the hook have both been told.
        client.Teardown("JoinGameFailed");
        return;
    }
    // Joined once: a second welcome would replace the lobby and the host's description under a
    // match already under way.
    WorldClientNetwork& network = client.GetNetwork();
    // Tested before anything is stored, so a repeated reply changes nothing and the match goes on.
    if (network.HasJoinedGame())
    {
        OUTPUT_PRINT("WorldClient refused a second JoinGameReply: the game is joined already.");
        return;
    }
    client.SetGameRewardInfo(gameRewardInfo);
    network.SetJoinedGame(serverDescription.GetBuffer());
    // Kept with the setup, which is the state a rejoin starts from.
    client.SetSeatSecret(seatSecret);
    // From here on the client's own copy is used, as the seats listed below are read back from it.
    client.GetLobby().SetLobby(lobby);
    OUTPUT_PRINT("JoinGameReplyPacket.Lobby");
    const PlayerSlots& seats = client.GetLobby().GetLobby().playerSlots;
    for (int32_t i = 0; i < seats.Count(); ++i)
        OUTPUT_PRINT("> %d : %s", i, seats.Slot(i).ToText().GetBuffer());
    if (hook != nullptr)
        hook->OnJoinedGame();
    if (client.ShouldSendGameSignals())
    {
        // Sent after the hook, where a failed join sends its signal first.
        GameSignal signal(GameSignalType::JoinedGame);
        signal.id = client.GetSetupParams().GameId;
        signal.value = static_cast<int32_t>(client.GetSetupParams().Region);
        SendGameSignal(signal);
    }
}

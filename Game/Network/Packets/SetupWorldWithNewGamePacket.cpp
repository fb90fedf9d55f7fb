/*
 * Starts loading a new game from the host's mode, seed and seats, then remembers the local
 * player's choice of hero for later. The loading comes first and does not depend on the second
 * part, which ends early when there is nothing to remember.
 */
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"

#include "Game/Core/HeroPreferences.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldClient/WorldClient.h"

void SetupWorldWithNewGamePacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "WorldGameModeId", "%s", worldGameModeId.GetBuffer());
    LogPacketLine(prefix, "HumanCount", "%d", playerSlots.CountHumans());
    LogPacketLine(prefix, "AiCount", "%d", playerSlots.CountAi());
    LogPacketLine(prefix, "RandomSeed", "%d", randomSeed);
}

void SetupWorldWithNewGamePacket::ExecuteOnClient(WorldClient& client)
{
    // A refused start leaves the preferences untouched as well.
    if (!client.CanStartLoadingFromHost("SetupWorldWithNewGame"))
        return;
    client.GetLoading().StartLoadingWithNewGame(worldGameModeId.GetBuffer(), randomSeed, playerSlots, debugWorldState);
    // The local player's hero and skin become the preferred ones, with the hero kit of the lobby.
    const int32_t slotIndex = playerSlots.FindHumanSlotIndex(client.GetSetupParams().player.accountId);
    HeroPreferences* preferences = client.GetHeroPreferences();
    // The index is -1 when no human seat carries the local account.
    if (preferences == nullptr || slotIndex == -1)
        return;
    const PlayerSlotHeroState& hero = playerSlots.Slot(slotIndex)._heroState;
    if (hero._heroDefId.IsEmpty())
        return;
    HeroInfo& info = preferences->FindOrAdd(hero._heroDefId.GetName());
    info.skinName = hero._heroSkinDefId.GetName();
    const int32_t heroKitIndex = client.GetLobby().GetActiveHeroKitIndex();
    // With -1, no active kit, the entry keeps the kit it had; the skin above is overwritten in any
    // case.
    if (heroKitIndex != -1)
        info.heroKitIndex = heroKitIndex;
}

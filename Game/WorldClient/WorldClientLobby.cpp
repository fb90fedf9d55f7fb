#include "Game/WorldClient/WorldClientLobby.h"

#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/World/Lobby/LobbyDelta.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// Ids compare by the definitions they name; an id that names none is compared as none, unreported.
const EntityDef* DefinitionOf(const EntityDefId& id)
{
    return id.IsValid() ? id.EntityDef() : nullptr;
}
} // namespace

WorldClientLobby::WorldClientLobby(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

void WorldClientLobby::SetLobby(const Lobby& newLobby)
{
    lobby = newLobby;
    RefreshActiveSlot();
    SendSignal(GameSignalType::LobbyChanged);
}

void WorldClientLobby::ApplyDelta(const LobbyDelta& delta)
{
    const LobbyState oldState = lobby.state;
    Lobby::PlayerIndices changedPlayers;
    if (!Lobby::ApplyDelta(lobby, delta, changedPlayers))
        return;
    for (int32_t i = 0; i < changedPlayers.Count(); ++i)
        SendSignal(GameSignalType::LobbySlotUpdated, changedPlayers[i]);
    RefreshActiveSlot();
    SendSignal(GameSignalType::LobbyChanged);
    if (lobby.state != oldState)
        SendSignal(GameSignalType::LobbyStateChanged, static_cast<int32_t>(lobby.state));
}

void WorldClientLobby::Update(float seconds)
{
    lobby.UpdateOnClient(seconds);
}

void WorldClientLobby::FinishOfflineSetup()
{
    if (!ASSERT_AS(!worldClient.GetSetupParams().HasConnection, "!worldClient->SetupParams().hasConnection") ||
        !ASSERT(g_randomStream != nullptr))
        return;
    lobby.AutoPickHumanHeroes(*g_randomStream);
    lobby.AutoPickAiHeroes(*g_randomStream);
    RefreshActiveSlot();
    worldClient.GetLoading().StartLoadingWithPreparedData(lobby.playerSlots);
}

void WorldClientLobby::Reset()
{
    lobby = Lobby();
    RefreshActiveSlot();
    ASSERT_AS(activePlayerSlotIndex == -1, "activePlayerSlotIndex == -1");
    activeHeroKitIndex = -1;
    SendSignal(GameSignalType::LobbyChanged);
}

void WorldClientLobby::RefreshActiveSlot()
{
    const int32_t oldSlotIndex = activePlayerSlotIndex;
    const EntityDefId oldHero = activePlayerHeroDefId;
    const EntityDefId oldSkin = activePlayerSkinDefId;
    const int64_t accountId = worldClient.IsSetup() ? worldClient.GetSetupParams().player.accountId : 0;
    activePlayerSlotIndex = lobby.playerSlots.Count() > 0 ? lobby.playerSlots.FindHumanSlotIndex(accountId) : -1;
    activePlayerHeroDefId.Clear();
    activePlayerSkinDefId.Clear();
    if (activePlayerSlotIndex != -1)
    {
        const PlayerSlot& slot = lobby.playerSlots.Slot(activePlayerSlotIndex);
        activePlayerHeroDefId = slot._heroState._heroDefId;
        activePlayerSkinDefId = slot._heroState._heroSkinDefId;
    }
    if (activePlayerSlotIndex != oldSlotIndex)
        SendSignal(GameSignalType::ActivePlayerSlotChanged, activePlayerSlotIndex);
    if (DefinitionOf(activePlayerHeroDefId) != DefinitionOf(oldHero))
        SendSignal(GameSignalType::ActivePlayerHeroDefChanged);
    if (DefinitionOf(activePlayerSkinDefId) != DefinitionOf(oldSkin))
        SendSignal(GameSignalType::ActivePlayerSkinDefChanged);
}

void WorldClientLobby::SendSignal(GameSignalType type, int32_t value) const
{
    if (!worldClient.ShouldSendGameSignals())
        return;
    GameSignal signal(type);
    signal.value = value;
    SendGameSignal(signal);
}

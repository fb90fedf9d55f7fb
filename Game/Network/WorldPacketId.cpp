#include "Game/Network/WorldPacketId.h"

#include "Core/Utility/Output.h"

#include <enet/enet.h>

namespace
{
struct WorldPacketKind
{
    bool isSentByClient;
    int32_t channel;
    bool isCompressed;
};

constexpr bool kClient = true;
constexpr bool kServer = false;

// In the order of the ids.
constexpr WorldPacketKind kWorldPacketKinds[] = {
    {kClient, kReliablePacketChannel, true},     // JoinGameRequest
    {kServer, kReliablePacketChannel, true},     // JoinGameReply
    {kServer, kReliablePacketChannel, true},     // LobbyDelta
    {kServer, kReliablePacketChannel, true},     // PlayerEvent
    {kClient, kReliablePacketChannel, true},     // OccupyPlayerSlot
    {kClient, kReliablePacketChannel, true},     // UnoccupyPlayerSlot
    {kClient, kReliablePacketChannel, true},     // FinishGameSetup
    {kClient, kReliablePacketChannel, true},     // ChangeAiHero
    {kClient, kReliablePacketChannel, true},     // ChangeHero
    {kClient, kReliablePacketChannel, true},     // ChangeHeroLocked
    {kClient, kReliablePacketChannel, true},     // ChangeHeroSkin
    {kClient, kReliablePacketChannel, true},     // ChangeHeroKit
    {kServer, kReliablePacketChannel, true},     // SetupWorldWithNewGame
    {kServer, kReliablePacketChannel, true},     // SetupWorldWithServerState
    {kClient, kReliablePacketChannel, true},     // ChangeLoadState
    {kServer, kReliablePacketChannel, true},     // StartGame
    {kServer, kReliablePacketChannel, true},     // Kick
    {kClient, kReliablePacketChannel, true},     // ExecuteCommand
    {kClient, kReliablePacketChannel, true},     // ChangePaused
    {kServer, kReliablePacketChannel, true},     // PausedChanged
    {kClient, kReliablePacketChannel, true},     // SendChat
    {kServer, kReliablePacketChannel, true},     // ReceiveChat
    {kServer, kUnsequencedPacketChannel, false}, // AddCommands
    {kClient, kUnsequencedPacketChannel, false}, // AddCommandsAck
    {kClient, kReliablePacketChannel, true},     // ForceValidateChecksum
    {kServer, kReliablePacketChannel, true},     // ChangePlayerGameRewardState
    {kClient, kReliablePacketChannel, true},     // QuitGameRequest
};
static_assert(sizeof(kWorldPacketKinds) / sizeof(kWorldPacketKinds[0]) == kWorldPacketIdCount,
              "every packet kind has one row");

const WorldPacketKind* FindWorldPacketKind(WorldPacketId id)
{
    const int32_t i = static_cast<int32_t>(id);
    if (!ASSERT_AS(i >= 0 && i < kWorldPacketIdCount, "IsIndexValid(i)"))
        return nullptr;
    return &kWorldPacketKinds[i];
}
}

bool IsWorldPacketCompressed(WorldPacketId id)
{
    const WorldPacketKind* kind = FindWorldPacketKind(id);
    return kind != nullptr && kind->isCompressed;
}

int32_t GetWorldPacketChannel(WorldPacketId id)
{
    const WorldPacketKind* kind = FindWorldPacketKind(id);
    return kind != nullptr ? kind->channel : kUnsequencedPacketChannel;
}

bool IsWorldPacketSentByClient(WorldPacketId id)
{
    const WorldPacketKind* kind = FindWorldPacketKind(id);
    return kind != nullptr && kind->isSentByClient;
}

bool IsPacketChannelReliable(int32_t channel)
{
    ASSERT_AS(channel >= 0 && channel < kPacketChannelCount, "IsIndexValid(i)");
    return channel == kReliablePacketChannel;
}

uint32_t GetPacketChannelENetFlags(int32_t channel)
{
    if (IsPacketChannelReliable(channel))
        return ENET_PACKET_FLAG_RELIABLE;
    return ENET_PACKET_FLAG_UNSEQUENCED | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
}

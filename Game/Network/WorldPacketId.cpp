/*
 * Answers how a kind of match packet travels from one constant table, indexed by the packet id.
 * The four questions about a kind go through the same lookup, which reports a number outside the
 * table and gives null; each caller then turns null into its own fallback. The two channel
 * functions work on the channel number instead, and turn it into ENet's delivery flags.
 */
#include "Game/Network/WorldPacketId.h"

#include "Core/Utility/Output.h"

#include <enet/enet.h>

namespace
{
// One row of the table; the initializers below are positional, so the order of these fields
// matters.
struct WorldPacketKind
{
    bool isSentByClient;
    int32_t channel;
    bool isCompressed;
    // The largest body an honest sender writes, far above it; a claimed length above it is a lie.
    uint32_t maxBodySize;
};

// Names for the isSentByClient column, so that a row reads as its sender.
constexpr bool kClient = true;
constexpr bool kServer = false;
// What clients send is small (a request, a command, a chat line); of the host's kinds only the
// world's state is large.
constexpr uint32_t kClientBody = 64u * 1024u;
constexpr uint32_t kHostBody = 1024u * 1024u;
// 16 MiB, sixteen times the limit of the host's other kinds; only SetupWorldWithServerState uses
// it.
constexpr uint32_t kWorldStateBody = 16u * 1024u * 1024u;

// In the order of the ids.
constexpr WorldPacketKind kWorldPacketKinds[] = {
    {kClient, kReliablePacketChannel, true, kClientBody},     // JoinGameRequest
    {kServer, kReliablePacketChannel, true, kHostBody},       // JoinGameReply
    {kServer, kReliablePacketChannel, true, kHostBody},       // LobbyDelta
    {kServer, kReliablePacketChannel, true, kHostBody},       // PlayerEvent
    {kClient, kReliablePacketChannel, true, kClientBody},     // OccupyPlayerSlot
    {kClient, kReliablePacketChannel, true, kClientBody},     // UnoccupyPlayerSlot
    {kClient, kReliablePacketChannel, true, kClientBody},     // FinishGameSetup
    {kClient, kReliablePacketChannel, true, kClientBody},     // ChangeAiHero
    {kClient, kReliablePacketChannel, true, kClientBody},     // ChangeHero
    {kClient, kReliablePacketChannel, true, kClientBody},     // ChangeHeroLocked
    {kClient, kReliablePacketChannel, true, kClientBody},     // ChangeHeroSkin
    {kClient, kReliablePacketChannel, true, kClientBody},     // ChangeHeroKit
    {kServer, kReliablePacketChannel, true, kHostBody},       // SetupWorldWithNewGame
    {kServer, kReliablePacketChannel, true, kWorldStateBody}, // SetupWorldWithServerState
    {kClient, kReliablePacketChannel, true, kClientBody},     // ChangeLoadState
    {kServer, kReliablePacketChannel, true, kHostBody},       // StartGame
    {kServer, kReliablePacketChannel, true, kHostBody},       // Kick
    {kClient, kReliablePacketChannel, true, kClientBody},     // ExecuteCommand
    {kClient, kReliablePacketChannel, true, kClientBody},     // ChangePaused
    {kServer, kReliablePacketChannel, true, kHostBody},       // PausedChanged
    {kClient, kReliablePacketChannel, true, kClientBody},     // SendChat
    {kServer, kReliablePacketChannel, true, kHostBody},       // ReceiveChat
    {kServer, kUnsequencedPacketChannel, false, kHostBody},   // AddCommands
    {kClient, kUnsequencedPacketChannel, false, kClientBody}, // AddCommandsAck
    {kClient, kReliablePacketChannel, true, kClientBody},     // ForceValidateChecksum
    {kServer, kReliablePacketChannel, true, kHostBody},       // ChangePlayerGameRewardState
    {kClient, kReliablePacketChannel, true, kClientBody},     // QuitGameRequest
};
// This compares counts only. Two rows in the wrong order would still compile, so a new kind needs
// its row at the same position as its name in WORLD_PACKET_ID_VALUES.
static_assert(sizeof(kWorldPacketKinds) / sizeof(kWorldPacketKinds[0]) == kWorldPacketIdCount,
              "every packet kind has one row");

// The pointer is into the constant table, so it stays valid and nobody frees it.
const WorldPacketKind* FindWorldPacketKind(WorldPacketId id)
{
    const int32_t i = static_cast<int32_t>(id);
    // The id can be a number that is no kind, so it is checked before indexing. With 27 kinds, 0
    // to 26 pass, while -1 and 27 give null.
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

uint32_t GetWorldPacketMaxBodySize(WorldPacketId id)
{
    const WorldPacketKind* kind = FindWorldPacketKind(id);
    // With a limit of 0, any body that is not empty is over it.
    return kind != nullptr ? kind->maxBodySize : 0;
}

bool IsWorldPacketSentByClient(WorldPacketId id)
{
    const WorldPacketKind* kind = FindWorldPacketKind(id);
    return kind != nullptr && kind->isSentByClient;
}

bool IsPacketChannelReliable(int32_t channel)
{
    // The result is not used: a wrong channel is reported, then fails the comparison below, as 2
    // does against channel 0.
    ASSERT_AS(channel >= 0 && channel < kPacketChannelCount, "IsIndexValid(i)");
    return channel == kReliablePacketChannel;
}

uint32_t GetPacketChannelENetFlags(int32_t channel)
{
    if (IsPacketChannelReliable(channel))
        return ENET_PACKET_FLAG_RELIABLE;
    // ENet sends the fragments of a packet larger than the MTU reliably unless told otherwise; the
    // second flag keeps large packets on this channel unreliable too.
    return ENET_PACKET_FLAG_UNSEQUENCED | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
}

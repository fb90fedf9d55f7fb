/*
 * Maps a kind's number to its class through two constant tables, sizes and constructors, both
 * expanded from one list of types. Create takes memory from the shared pool and constructs the
 * packet in it; Release runs the destructor and hands the memory back. Memory and construction are
 * separate steps, so a packet made here must end in Release, not in delete. g_packetPool has to
 * point at a set-up pool before the first Create.
 */
#include "Game/Network/PacketPool.h"

#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
#include "Game/Network/Packets/AddCommandsAckPacket.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/ChangeAiHeroPacket.h"
#include "Game/Network/Packets/ChangeHeroKitPacket.h"
#include "Game/Network/Packets/ChangeHeroLockedPacket.h"
#include "Game/Network/Packets/ChangeHeroPacket.h"
#include "Game/Network/Packets/ChangeHeroSkinPacket.h"
#include "Game/Network/Packets/ChangeLoadStatePacket.h"
#include "Game/Network/Packets/ChangePausedPacket.h"
#include "Game/Network/Packets/ChangePlayerGameRewardStatePacket.h"
#include "Game/Network/Packets/ExecuteCommandPacket.h"
#include "Game/Network/Packets/FinishGameSetupPacket.h"
#include "Game/Network/Packets/ForceValidateChecksumPacket.h"
#include "Game/Network/Packets/JoinGameReplyPacket.h"
#include "Game/Network/Packets/JoinGameRequestPacket.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/LobbyDeltaPacket.h"
#include "Game/Network/Packets/OccupyPlayerSlotPacket.h"
#include "Game/Network/Packets/PausedChangedPacket.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/Network/Packets/QuitGameRequestPacket.h"
#include "Game/Network/Packets/ReceiveChatPacket.h"
#include "Game/Network/Packets/SendChatPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/Network/Packets/UnoccupyPlayerSlotPacket.h"

#include <algorithm>
#include <new>

Pool* g_packetPool = nullptr;

namespace
{
// Placement new builds T in memory the caller already holds. Each class gets its own function with
// the same signature, which lets their addresses share one table.
template <typename T>
Packet* ConstructPacket(void* memory)
{
    return new (memory) T();
}

// Both tables expand the pack in the same order, so entry i of each belongs to the i-th class
// listed.
template <typename... Kinds>
struct PacketKinds
{
    using Constructor = Packet* (*)(void* memory);

    static constexpr int32_t kCount = sizeof...(Kinds);
    static constexpr uint32_t kLargestSize = std::max({static_cast<uint32_t>(sizeof(Kinds))...});
    static constexpr Constructor kConstructors[] = {&ConstructPacket<Kinds>...};
    static constexpr uint32_t kSizes[] = {static_cast<uint32_t>(sizeof(Kinds))...};

    // The fold runs left to right while i counts up from 0: the first class must have id 0, the
    // second id 1, and so on. The first mismatch ends it with false.
    static constexpr bool AreInIdOrder()
    {
        int32_t i = 0;
        return ((static_cast<int32_t>(Kinds::kPacketId) == i++) && ...);
    }
};

using AllPacketKinds =
    PacketKinds<JoinGameRequestPacket, JoinGameReplyPacket, LobbyDeltaPacket, PlayerEventPacket, OccupyPlayerSlotPacket,
                UnoccupyPlayerSlotPacket, FinishGameSetupPacket, ChangeAiHeroPacket, ChangeHeroPacket,
                ChangeHeroLockedPacket, ChangeHeroSkinPacket, ChangeHeroKitPacket, SetupWorldWithNewGamePacket,
                SetupWorldWithServerStatePacket, ChangeLoadStatePacket, StartGamePacket, KickPacket,
                ExecuteCommandPacket, ChangePausedPacket, PausedChangedPacket, SendChatPacket, ReceiveChatPacket,
                AddCommandsPacket, AddCommandsAckPacket, ForceValidateChecksumPacket, ChangePlayerGameRewardStatePacket,
                QuitGameRequestPacket>;
// With the check below, this stops the build when an id has no class or a class stands out of
// place; otherwise Create would index past the tables or build the wrong class.
static_assert(AllPacketKinds::kCount == kWorldPacketIdCount, "every packet kind has one class");
static_assert(AllPacketKinds::AreInIdOrder(), "the kinds are listed in the order of their ids");
}

Packet* PacketPool::Create(WorldPacketId id)
{
    const int32_t i = static_cast<int32_t>(id);
    if (i < 0 || i >= kWorldPacketIdCount)
    {
        REPORT_ERROR("Invalid WorldPacketId.");
        return nullptr;
    }
    if (!ASSERT(g_packetPool != NULL))
        return nullptr;
    // Asks for the size of this very class, which is at most the slot size.
    void* memory = g_packetPool->Allocate(AllPacketKinds::kSizes[i]);
    if (memory == nullptr)
        return nullptr;
    Packet* packet = AllPacketKinds::kConstructors[i](memory);
    ASSERT(packet->id == id);
    return packet;
}

void PacketPool::Release(Packet* packet)
{
    if (packet == nullptr)
        return;
    // The destructor has to run while the memory is still the packet's own; after the pool has it
    // back, another Create may reuse it.
    packet->~Packet();
    if (ASSERT(g_packetPool != NULL))
        g_packetPool->Release(packet);
}

uint32_t PacketPool::GetLargestPacketSize()
{
    return AllPacketKinds::kLargestSize;
}

Pool* CreatePacketPool()
{
    // The caller takes over the new pool; g_packetPool is not set here.
    auto* pool = new Pool("PacketPool", true);
    pool->Setup(PacketPool::GetLargestPacketSize(), PacketPool::kPoolCapacity);
    return pool;
}

// The host's world as it stands, to every joined client when a loaded game starts and to a
// rejoining client: the game mode, then the world's seats and state as bytes of a binary archive.
//
// Ownership: a packet read holds the bytes it read until the client takes them (TakeWorldBytes);
// a packet written refers to the host's world, which it does not own.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Network/Packets/Packet.h"

#include <cstdint>
#include <memory>

class World;

class SetupWorldWithServerStatePacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::SetupWorldWithServerState;

    SetupWorldWithServerStatePacket()
        : Packet(kPacketId)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    // A count below 0 or beyond the bytes left fails the read before anything is allocated.
    void Read(Archive& archive) override;
    // The world's seats as "playerSlots", then its state, through a binary archive in memory.
    void Write(Archive& archive) override;
    void Log(const char* prefix) override;

    // The world to write from; the packet does not own it.
    void SetWritableWorld(World* world) { writableWorld = world; }
    // The bytes read, handed over; the packet holds none afterwards.
    std::unique_ptr<uint8_t[]> TakeWorldBytes();
    const uint8_t* ReadWorldBytes() const { return readWorldBytes.get(); }
    int32_t WorldByteCount() const { return worldByteCount; }

    FixedString<256> worldGameModeId;
    bool shouldSkipLoading = false;
    bool isServerPaused = false;

private:
    int32_t worldByteCount = 0;
    std::unique_ptr<uint8_t[]> readWorldBytes;
    World* writableWorld = nullptr;
};

// The packet pool (g_packetPool, over a registry of pools of its own) and one network end's three
// packet buffers for a test scope; the former pool comes back afterwards.
#pragma once

#include "Core/Type/Pool.h"
#include "Game/Network/PacketBuffer.h"
#include "Game/Network/PacketPool.h"
#include "Support/PoolRegistryScope.h"

#include <memory>

class ScopedPacketSystems
{
public:
    ScopedPacketSystems()
        : previousPool(g_packetPool)
        , pool(CreatePacketPool())
    {
        g_packetPool = pool.get();
        writeBuffer.Allocate(kPacketBufferSize);
        compressBuffer.Allocate(kPacketBufferSize);
        decompressBuffer.Allocate(kPacketBufferSize);
    }

    ~ScopedPacketSystems()
    {
        writeBuffer.Free();
        compressBuffer.Free();
        decompressBuffer.Free();
        pool.reset();
        g_packetPool = previousPool;
    }

    ScopedPacketSystems(const ScopedPacketSystems&) = delete;
    ScopedPacketSystems& operator=(const ScopedPacketSystems&) = delete;

    Pool& GetPool() { return *pool; }

    PacketBuffer writeBuffer;
    PacketBuffer compressBuffer;
    PacketBuffer decompressBuffer;

private:
    PoolRegistryScope pools;
    Pool* previousPool;
    std::unique_ptr<Pool> pool;
};

/*
 * Creates packets by kind through the shared pool and returns them, checking where their memory
 * comes from. Create takes a slot of the pool while there is one and falls back to the heap once
 * the pool is full, and Release accepts packets of both origins. A number that is no kind yields
 * null and one error. The tests end by checking that no object is left in the pool.
 */
#include "Game/Network/PacketPool.h"

#include "Core/Type/Pool.h"
#include "Game/Network/Packets/FinishGameSetupPacket.h"
#include "Game/Network/Packets/Packet.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPacketSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PacketPoolTest, EveryKindIsCreatedWithItsIdFromTheSharedPool)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    EXPECT_STREQ("PacketPool", systems.GetPool().Name());
    EXPECT_EQ(100u, systems.GetPool().MaxObjectCount());
    // Walks the ids by number, so a kind added to the enum without a case in Create fails here.
    for (int32_t i = 0; i < kWorldPacketIdCount; ++i)
    {
        const auto id = static_cast<WorldPacketId>(i);
        Packet* packet = PacketPool::Create(id);
        ASSERT_NE(nullptr, packet) << ToString(id);
        EXPECT_EQ(id, packet->id);
        EXPECT_TRUE(systems.GetPool().IsAllocated(packet)) << ToString(id);
        EXPECT_LE(sizeof(FinishGameSetupPacket), systems.GetPool().ObjectSize());
        PacketPool::Release(packet);
    }
    EXPECT_EQ(0u, systems.GetPool().ObjectCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST(PacketPoolTest, ANumberThatIsNoKindGivesNothing)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    for (int32_t number : {-1, 27, 255})
    {
        // Drops the previous number's error, so that each pass sees just its own.
        capture.Clear();
        EXPECT_EQ(nullptr, PacketPool::Create(static_cast<WorldPacketId>(number)));
        EXPECT_EQ(std::vector<std::string>{"Invalid WorldPacketId."}, capture.Errors());
        EXPECT_TRUE(capture.Asserts().empty());
    }
    EXPECT_EQ(0u, systems.GetPool().ObjectCount());
}

TEST(PacketPoolTest, PacketsBeyondThePoolComeFromTheHeapAfterOneWarning)
{
    OutputCapture capture;
    ScopedPacketSystems systems;
    std::vector<Packet*> packets;
    // Two packets beyond the capacity, because with only one a warning for each heap packet would
    // look the same as a single warning.
    for (uint32_t i = 0; i < PacketPool::kPoolCapacity + 2; ++i)
        packets.push_back(PacketPool::Create(WorldPacketId::Kick));
    // The packet at index capacity - 1 takes the last slot of the pool, and the final two lie
    // outside it.
    EXPECT_TRUE(systems.GetPool().IsPtrInPool(packets[PacketPool::kPoolCapacity - 1]));
    EXPECT_FALSE(systems.GetPool().IsPtrInPool(packets.back()));
    EXPECT_EQ(WorldPacketId::Kick, packets.back()->id);
    int32_t warnings = 0;
    for (const std::string& line : capture.Prints())
        warnings += line.find("Pool(PacketPool) has run out") != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, warnings);
    for (Packet* packet : packets)
        PacketPool::Release(packet);
    EXPECT_EQ(0u, systems.GetPool().ObjectCount());
    EXPECT_TRUE(capture.IsClean());
}

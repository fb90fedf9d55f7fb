// Goal: a packet within the 14,000-byte buffers is written and read without a heap allocation
// (HeapAllocationsPerPacket 0, the pool's slots being free), and a packet of a 2 KB compressed
// body is written and read in under 20 µs.
#include "Game/Network/PacketWriter.h"

#include "Core/Archive/Archive.h"
#include "Game/Network/PacketReader.h"
#include "Game/Network/Packets/FinishGameSetupPacket.h"
#include "Support/CountingAllocator.h"
#include "Support/ScopedPacketSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
// A packet of a compressed kind whose body is the given bytes.
class PacketBenchmarkPayloadPacket final : public Packet
{
public:
    explicit PacketBenchmarkPayloadPacket(int32_t size)
        : Packet(WorldPacketId::SetupWorldWithServerState)
        , payload(static_cast<size_t>(size))
    {
        // Repeats as a world state's fields do, so that LZ4 finds matches.
        for (size_t i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<uint8_t>(i % 13 == 0 ? i / 13 : i % 5);
    }

    void Write(Archive& archive) override
    {
        archive.WriteBytes("payload", payload.data(), static_cast<int32_t>(payload.size()));
    }

    std::vector<uint8_t> payload;
};

// Writes packet, reads the bytes back and releases what was read; the bytes' count.
int32_t PacketBenchmarkRoundTrip(ScopedPacketSystems& systems, Packet& packet)
{
    PacketWriter writer(systems.writeBuffer, systems.compressBuffer);
    writer.WritePacket(packet);
    Packet* read = PacketReader::ReadNewPacket(writer.GetBytes(), writer.GetByteCount(), systems.decompressBuffer);
    benchmark::DoNotOptimize(read);
    PacketPool::Release(read);
    return writer.GetByteCount();
}
}

static void PacketWriteAndReadFieldless(benchmark::State& state)
{
    ScopedPacketSystems systems;
    FinishGameSetupPacket packet;
    PacketBenchmarkRoundTrip(systems, packet);
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(PacketBenchmarkRoundTrip(systems, packet));
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    state.counters["HeapAllocationsPerPacket"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PacketWriteAndReadFieldless);

// The read side decompresses the whole body and checks it is read to its end; no kind reads this
// body as fields, so the packet is then refused for the bytes left over.
static void PacketWriteAndReadCompressedBody(benchmark::State& state)
{
    ScopedPacketSystems systems;
    PacketBenchmarkPayloadPacket packet(static_cast<int32_t>(state.range(0)));
    int32_t frameSize = PacketBenchmarkRoundTrip(systems, packet);
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
        frameSize = PacketBenchmarkRoundTrip(systems, packet);
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    state.counters["HeapAllocationsPerPacket"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["FrameBytes"] = static_cast<double>(frameSize);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PacketWriteAndReadCompressedBody)->Arg(2048)->Arg(20000)->Unit(benchmark::kMicrosecond);

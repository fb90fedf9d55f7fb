/*
 * Measures the writing side of the bit stream: the records of mixed fields that the reading
 * benchmark also uses, and byte blocks written off the byte boundary. Buffers are allocated before
 * the loop and a writer is made anew over them in each pass, so every pass overwrites the same
 * memory from the start.
 */
#include "Core/Utility/BitStreamWriter.h"
#include "Support/BitStreamBenchmarkFields.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
// Large enough for every record, so the writer never leaves the caller's buffer.
constexpr int32_t kBufferSize = 1 << 20;
}

static void BitStreamWriteFields(benchmark::State& state)
{
    std::vector<uint8_t> buffer(kBufferSize);
    int64_t bytes = 0;
    for (auto _ : state)
    {
        BitStreamWriter writer(buffer.data(), kBufferSize);
        for (int32_t i = 0; i < BitStreamBenchmarkFields::kRecordCount; ++i)
        {
            writer.WriteBool(BitStreamBenchmarkFields::Flag(i));
            writer.WriteIntX(BitStreamBenchmarkFields::Ranged(i), BitStreamBenchmarkFields::kMinRange,
                             BitStreamBenchmarkFields::kMaxRange);
            writer.WriteInt32(BitStreamBenchmarkFields::Whole(i));
            writer.WriteFloat32(BitStreamBenchmarkFields::Real(i));
        }
        // The size is taken from the writer in every pass and summed, so the total needs no
        // multiplying by the iterations.
        bytes += writer.GetByteCount();
        benchmark::DoNotOptimize(writer.GetData());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BitStreamWriteFields);

// Byte blocks after a single bit, so every byte straddles two stream bytes.
static void BitStreamWriteUnalignedBytes(benchmark::State& state)
{
    const int32_t blockSize = static_cast<int32_t>(state.range(0));
    std::vector<uint8_t> block(static_cast<size_t>(blockSize), 0x5A);
    // The bit and the block need blockSize + 1 bytes; 16 spare ones cover that.
    std::vector<uint8_t> buffer(static_cast<size_t>(blockSize) + 16);
    for (auto _ : state)
    {
        BitStreamWriter writer(buffer.data(), static_cast<int32_t>(buffer.size()));
        writer.WriteBit(true);
        writer.WriteBytes(block.data(), blockSize);
        benchmark::DoNotOptimize(writer.GetData());
    }
    // Only the block's bytes count; the leading bit is left out.
    state.SetBytesProcessed(state.iterations() * blockSize);
}
BENCHMARK(BitStreamWriteUnalignedBytes)->Arg(64)->Arg(16384);

/*
 * Measures reading in two patterns: records of mixed small fields, and one large block that starts
 * a single bit into the stream. The field data is produced by BitStreamWriter from the shared
 * BitStreamBenchmarkFields, so the reads must repeat the writer's order, widths and range exactly.
 * Nothing in the stream marks where a field begins.
 */
#include "Core/Utility/BitStreamReader.h"
#include "Core/Utility/BitStreamWriter.h"
#include "Support/BitStreamBenchmarkFields.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
std::vector<uint8_t> WriteFields()
{
    // Given no buffer, the writer has to provide its own storage, so the bytes are copied out
    // before it goes away.
    BitStreamWriter writer(nullptr, 0);
    for (int32_t i = 0; i < BitStreamBenchmarkFields::kRecordCount; ++i)
    {
        writer.WriteBool(BitStreamBenchmarkFields::Flag(i));
        writer.WriteIntX(BitStreamBenchmarkFields::Ranged(i), BitStreamBenchmarkFields::kMinRange,
                         BitStreamBenchmarkFields::kMaxRange);
        writer.WriteInt32(BitStreamBenchmarkFields::Whole(i));
        writer.WriteFloat32(BitStreamBenchmarkFields::Real(i));
    }
    return std::vector<uint8_t>(writer.GetData(), writer.GetData() + writer.GetByteCount());
}
}

static void BitStreamReadFields(benchmark::State& state)
{
    const std::vector<uint8_t> data = WriteFields();
    for (auto _ : state)
    {
        BitStreamReader reader(data.data(), static_cast<uint32_t>(data.size()));
        bool flag = false;
        int32_t ranged = 0;
        int32_t whole = 0;
        float real = 0.0f;
        for (int32_t i = 0; i < BitStreamBenchmarkFields::kRecordCount; ++i)
        {
            reader.ReadBool(flag);
            // The range must be the one used in writing, since both sides derive the field's
            // encoding from it.
            reader.ReadIntX(ranged, BitStreamBenchmarkFields::kMinRange, BitStreamBenchmarkFields::kMaxRange);
            // Whole and real are read as their raw 32 bits straight into the variables.
            reader.ReadBits(&whole, 32);
            reader.ReadBits(&real, 32);
            benchmark::DoNotOptimize(flag);
            benchmark::DoNotOptimize(ranged);
            benchmark::DoNotOptimize(whole);
            benchmark::DoNotOptimize(real);
        }
        // Catches a mismatch between the written and the read fields, which would otherwise still
        // produce a time.
        if (!reader.IsFullyRead())
            state.SkipWithError("the fields were not read back whole");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BitStreamReadFields);

static void BitStreamReadUnalignedBytes(benchmark::State& state)
{
    const int32_t blockSize = static_cast<int32_t>(state.range(0));
    // The extra byte makes room for the leading bit: a block of 64 needs 1 + 512 = 513 bits, which
    // takes 65 bytes.
    std::vector<uint8_t> data(static_cast<size_t>(blockSize) + 1, 0xA5);
    std::vector<uint8_t> block(static_cast<size_t>(blockSize));
    for (auto _ : state)
    {
        BitStreamReader reader(data.data(), static_cast<uint32_t>(data.size()));
        bool first = false;
        // Moves the position off the byte boundary, so the block read next cannot be a plain copy
        // of whole bytes.
        reader.ReadBool(first);
        reader.ReadBits(block.data(), static_cast<uint32_t>(blockSize) * 8u);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetBytesProcessed(state.iterations() * blockSize);
}
BENCHMARK(BitStreamReadUnalignedBytes)->Arg(64)->Arg(16384);

/*
 * Measures how fast the shared benchmark records pass through the binary archive, to and from
 * memory. The write benchmark builds a fresh stream and archive in every iteration and adds up the
 * bytes written. The read benchmark makes one file before its timed loop and parses that same file
 * again in every iteration. Writer and reader pass the same two labels, and both benchmarks report
 * throughput and file size.
 */
#include "Core/Archive/BinaryStreamArchive.h"

#include "Core/File/MemoryStream.h"
#include "Support/ArchiveBenchmarkRecord.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
std::vector<uint8_t> WriteBinaryFile()
{
    MemoryStream stream;
    BinaryStreamArchive archive(&stream);
    WriteDynamicVector(archive, "recordCount", "record", ArchiveBenchmarkRecords());
    // Copied out, since the stream is a local that ends with this function.
    return std::vector<uint8_t>(stream.GetWrittenBytes(), stream.GetWrittenBytes() + stream.GetWrittenSize());
}
}

static void BinaryArchiveWrite(benchmark::State& state)
{
    const DynamicVector<ArchiveBenchmarkRecord>& records = ArchiveBenchmarkRecords();
    int64_t bytes = 0;
    for (auto _ : state)
    {
        MemoryStream stream;
        BinaryStreamArchive archive(&stream);
        WriteDynamicVector(archive, "recordCount", "record", records);
        bytes += stream.GetWrittenSize();
    }
    state.SetBytesProcessed(bytes);
    // The mean size of one file: 3 iterations of 2,000 bytes add up to 6,000, and 6,000 / 3 gives
    // 2,000.
    state.counters["fileBytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BinaryArchiveWrite)->Unit(benchmark::kMillisecond);

// The records read back from the file in memory, each read building its records afresh. Goal: at
// least 500 MB/s ("bytes_per_second").
static void BinaryArchiveRead(benchmark::State& state)
{
    const std::vector<uint8_t> file = WriteBinaryFile();
    const int32_t expectedCount = ArchiveBenchmarkRecords().Count();
    for (auto _ : state)
    {
        MemoryStream stream(file.data(), static_cast<uint32_t>(file.size()));
        BinaryStreamArchive archive(&stream);
        DynamicVector<ArchiveBenchmarkRecord> records;
        ReadDynamicVector(archive, "recordCount", "record", records);
        // A short or failed read would otherwise count as a fast one.
        if (records.Count() != expectedCount || archive.HasFailed())
            state.SkipWithError("the records were not read back whole");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
    state.counters["fileBytes"] = static_cast<double>(file.size());
}
BENCHMARK(BinaryArchiveRead)->Unit(benchmark::kMillisecond);

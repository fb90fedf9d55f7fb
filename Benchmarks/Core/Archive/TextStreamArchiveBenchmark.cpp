#include "Core/Archive/TextStreamArchive.h"

#include "Core/File/MemoryStream.h"
#include "Support/ArchiveBenchmarkRecord.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
std::vector<uint8_t> WriteTextFile()
{
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    WriteDynamicVector(archive, "recordCount", "record", ArchiveBenchmarkRecords());
    return std::vector<uint8_t>(stream.GetWrittenBytes(), stream.GetWrittenBytes() + stream.GetWrittenSize());
}
}

static void TextArchiveWrite(benchmark::State& state)
{
    const DynamicVector<ArchiveBenchmarkRecord>& records = ArchiveBenchmarkRecords();
    int64_t bytes = 0;
    for (auto _ : state)
    {
        MemoryStream stream;
        TextStreamArchive archive(&stream, false);
        WriteDynamicVector(archive, "recordCount", "record", records);
        bytes += stream.GetWrittenSize();
    }
    state.SetBytesProcessed(bytes);
    state.counters["fileBytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(TextArchiveWrite)->Unit(benchmark::kMillisecond);

static void TextArchiveRead(benchmark::State& state)
{
    const std::vector<uint8_t> file = WriteTextFile();
    const int32_t expectedCount = ArchiveBenchmarkRecords().Count();
    for (auto _ : state)
    {
        MemoryStream stream(file.data(), static_cast<uint32_t>(file.size()));
        TextStreamArchive archive(&stream, false);
        DynamicVector<ArchiveBenchmarkRecord> records;
        ReadDynamicVector(archive, "recordCount", "record", records);
        if (records.Count() != expectedCount || archive.HasFailed())
            state.SkipWithError("the records were not read back whole");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
    state.counters["fileBytes"] = static_cast<double>(file.size());
}
BENCHMARK(TextArchiveRead)->Unit(benchmark::kMillisecond);

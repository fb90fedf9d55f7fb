/*
 * Measures the text archive over memory streams with the shared benchmark records: writing them,
 * reading them back, and reading them from a text with extra unknown lines. Both read benchmarks
 * prepare their text before timing starts and hand it to one common loop, so their figures differ
 * only by the text they are given.
 */
#include "Core/Archive/TextStreamArchive.h"

#include "Core/File/MemoryStream.h"
#include "Support/ArchiveBenchmarkRecord.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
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

// Reads the records of text back in every iteration of state.
void ReadArchiveBenchmarkText(benchmark::State& state, const std::string& text)
{
    const DynamicVector<ArchiveBenchmarkRecord>& expected = ArchiveBenchmarkRecords();
    for (auto _ : state)
    {
        MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
        TextStreamArchive archive(&stream, false);
        DynamicVector<ArchiveBenchmarkRecord> records;
        ReadDynamicVector(archive, "recordCount", "record", records);
        // The order of the tests matters: the last records are indexed only once the counts agree
        // and the archive has not failed. Indexing Count() - 1 also needs at least one record. The
        // last record's speed shows that the reader was still in step at the end of the text.
        if (records.Count() != expected.Count() || archive.HasFailed() ||
            records[records.Count() - 1].speed != expected[expected.Count() - 1].speed)
            state.SkipWithError("the records were not read back whole");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    state.counters["fileBytes"] = static_cast<double>(text.size());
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
    ReadArchiveBenchmarkText(state, std::string(file.begin(), file.end()));
}
BENCHMARK(TextArchiveRead)->Unit(benchmark::kMillisecond);

// The same file with a line of a label the reader does not know in every record: each is skipped
// with a look ahead in its own record only, so the read stays in proportion to the file.
static void TextArchiveReadPastStrayLines(benchmark::State& state)
{
    const std::vector<uint8_t> clean = WriteTextFile();
    const std::string cleanText(clean.begin(), clean.end());
    // The leading tab and trailing space are part of the match, so a longer label that merely
    // starts or ends with the word is not taken for it.
    const std::string speed = "\tspeed ";
    std::string text;
    size_t copied = 0;
    // Searching on from at + 1 keeps the same match from being found twice. With matches at 40 and
    // 100, the first pass copies characters 0 to 39 and adds the stray line, the second copies 40
    // to 99 and adds another, and the text from 100 on is left for the append after the loop.
    for (size_t at = cleanText.find(speed); at != std::string::npos; at = cleanText.find(speed, at + 1))
    {
        text.append(cleanText, copied, at - copied);
        text += "\tobsolete 1\r\n";
        copied = at;
    }
    text.append(cleanText, copied, std::string::npos);
    ReadArchiveBenchmarkText(state, text);
}
BENCHMARK(TextArchiveReadPastStrayLines)->Unit(benchmark::kMillisecond);

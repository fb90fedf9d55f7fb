#include "Core/String/StringSystem.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/String/StringEntry.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/Pool.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace
{
constexpr int32_t kTableSize = 40000;

// A ".string" table after its header, of ids and texts shaped like the game's
// ("Ability_1234_Tooltip" and a sentence or two), in the language named by tag.
std::vector<uint8_t> WriteTable(const char* tag)
{
    MemoryStream stream;
    TextStreamArchive archive(&stream, false);
    ElementCountOptions options;
    options.largestCount = INT32_MAX;
    archive.WriteElementCount("stringCount", kTableSize, options);
    StringEntry entry;
    for (int32_t i = 0; i < kTableSize; ++i)
    {
        entry.id.Format("Ability_%d_Tooltip", i);
        entry.value.Format("%s: deals %d damage to enemies within %d metres%s", tag, i % 500, i % 40,
                           i % 3 == 0 ? ", then slows them for a few seconds." : ".");
        archive.WriteObject("string", entry);
    }
    return std::vector<uint8_t>(stream.GetWrittenBytes(), stream.GetWrittenBytes() + stream.GetWrittenSize());
}
} // namespace

// A language switch: the whole table is let go and the other language's read in its place.
// Goal: under 100 ms a switch of a 40,000-string table, reading the text included; the
// pools' part of it (once some 390 ms of releases alone) stays a few per cent.
static void StringSystemLanguageSwitch(benchmark::State& state)
{
    DynamicVector<Pool*> pools;
    pools.SetMaxCount(16, false);
    DynamicVector<Pool*>* previousPools = g_pools;
    g_pools = &pools;
    const std::vector<uint8_t> tables[2] = {WriteTable("en"), WriteTable("de")};
    {
        StringSystem strings;
        int32_t language = 0;
        for (auto _ : state)
        {
            language = 1 - language;
            strings.Clear();
            MemoryStream stream(tables[language].data(), static_cast<uint32_t>(tables[language].size()));
            TextStreamArchive archive(&stream, false);
            strings.ReadTable(archive);
            if (strings.Count() != kTableSize)
                state.SkipWithError("the table was not read whole");
        }
        strings.Clear();
    }
    g_pools = previousPools;
    state.SetItemsProcessed(state.iterations() * kTableSize);
}
BENCHMARK(StringSystemLanguageSwitch)->Unit(benchmark::kMillisecond);

#include "Core/File/FileSystem.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/Posix/PosixFileSystem.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedTempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// The platform hook's part that costs nothing: what is measured is the log's.
class QuietHook : public OutputHook
{
public:
    void Print(const char*, int, const char*) override {}
    void OnError(const char*, int, const char*, const char*) override {}
    void OnAssert(const char*, int, const char*, const char*) override {}
    bool IsIgnored(const char*, int) override { return false; }
    void Flush() override {}
};
} // namespace

// One error report into the log of a running program, on the main thread: formatted, written and
// flushed to the system. Goal: at most 20 us a report (a disk sync at every report cost some
// 700 us, so a run that reported thousands of times lost seconds of its frames).
static void OutputLogReport(benchmark::State& state)
{
    PoolRegistryScope pools;
    ScopedTempFolder folder;
    PosixFileSystem fileSystem;
    FileSystem* previousFileSystem = g_fileSystem;
    g_fileSystem = &fileSystem;
    Output* previousOutput = g_output;
    Output output;
    g_output = &output;
    QuietHook hook;
    output.AddHook(&hook);
    const std::string path = folder / "Log-bench.txt";
    output.OpenLogFile(path.c_str());
    int32_t index = 0;
    for (auto _ : state)
        REPORT_ERROR("Benchmark report %d of a running program", ++index);
    output.CloseLogFile();
    output.RemoveHook(&hook);
    g_output = previousOutput;
    g_fileSystem = previousFileSystem;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OutputLogReport)->Unit(benchmark::kMicrosecond);

#include "Game/Entity/EntityDefSystem.h"

#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestPaths.h"

#include <benchmark/benchmark.h>

// Every shipped entity definition read from Data/Entity, as the program's start reads them: the text
// archive's reading of the fields and the making of the definitions they fill. The world constants
// are read once, before; destroying the definitions is not timed. Goal: at most 15 ms (measured
// 14.8 ms before the text reader found lines and labels in a window of the file, 13.3 ms after).
static void EntityDefinitionsLoad(benchmark::State& state)
{
    ScopedWorldSystems systems(false);
    systems.Data().GetDataSystem().TeardownProvider();
    systems.Data().GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    OutputCapture capture;
    systems.EntitySystems().Constants().Setup();
    EntityDefSystem& defSystem = systems.EntitySystems().DefSystem();
    for (auto _ : state)
    {
        defSystem.Setup();
        state.PauseTiming();
        if (defSystem.GetDefCount() == 0 || !capture.Errors().empty())
            state.SkipWithError("the shipped definitions did not load cleanly");
        defSystem.DestroyDefs();
        state.ResumeTiming();
    }
}
BENCHMARK(EntityDefinitionsLoad)->Unit(benchmark::kMillisecond);

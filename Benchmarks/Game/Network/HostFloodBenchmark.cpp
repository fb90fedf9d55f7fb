// Goal: a peer that floods the host with 2,000 invalid packets a second (and connects again each
// time it is dropped) leaves the host running at no less than 90 % of the ticks a second it runs
// without it ("FloodedTickRatio" >= 0.9). The host runs the match of the small test package
// "Fen" with computer players only, as fast as it can, for the same wall time with and without the
// flood; "TicksPerSecond" and "FloodedTicksPerSecond" are the two rates.
#include "Support/TestENetClient.h"
#include "Support/TestMatchHost.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr int32_t kFloodPacketsPerSecond = 2000;
constexpr std::chrono::milliseconds kHostFloodMeasuredTime{2000};

// Sends one-byte packets of no kind at the rate, from one peer at a time, until stopped; a peer
// the host dropped is replaced by a new connection, as a hostile peer would.
class GarbageFlood
{
public:
    explicit GarbageFlood(int32_t port)
        : port(port)
        , thread([this] { Run(); })
    {
    }
    ~GarbageFlood()
    {
        isStopping.store(true);
        thread.join();
    }
    GarbageFlood(const GarbageFlood&) = delete;
    GarbageFlood& operator=(const GarbageFlood&) = delete;

    int64_t SentCount() const { return sent.load(); }

private:
    void Run()
    {
        auto peer = std::make_unique<TestENetClient>(port);
        const std::vector<uint8_t> garbage = {255};
        const auto interval = std::chrono::microseconds(1000000 / kFloodPacketsPerSecond);
        auto next = std::chrono::steady_clock::now();
        while (!isStopping.load())
        {
            if (peer->WasDisconnected())
                peer = std::make_unique<TestENetClient>(port);
            if (peer->SendBytes(garbage, kReliablePacketChannel))
                sent.fetch_add(1);
            next += interval;
            std::this_thread::sleep_until(next);
        }
    }

    const int32_t port;
    std::atomic<bool> isStopping{false};
    std::atomic<int64_t> sent{0};
    std::thread thread;
};

// The host's ticks over the measured time, a step a frame as fast as it runs.
int64_t CountHostTicks(TestMatchHost& host)
{
    const int32_t before = host.server.GetServerWorld().GetTick();
    const auto end = std::chrono::steady_clock::now() + kHostFloodMeasuredTime;
    while (std::chrono::steady_clock::now() < end)
        host.server.Update(1);
    return host.server.GetServerWorld().GetTick() - before;
}

void BM_HostTicksUnderAGarbageFlood(benchmark::State& state)
{
    TestMatchHost host;
    host.setup.WillExecuteAnyCommands = true;
    if (!host.Start(TestMatchHost::GivenSeatsLobby({})) || !host.server.StartGame())
    {
        state.SkipWithError("the host did not start");
        return;
    }
    int64_t quiet = 0;
    int64_t flooded = 0;
    int64_t sent = 0;
    for (auto _ : state)
    {
        quiet = CountHostTicks(host);
        GarbageFlood flood(host.setup.Port);
        flooded = CountHostTicks(host);
        sent = flood.SentCount();
    }
    const double seconds = std::chrono::duration<double>(kHostFloodMeasuredTime).count();
    state.counters["TicksPerSecond"] = static_cast<double>(quiet) / seconds;
    state.counters["FloodedTicksPerSecond"] = static_cast<double>(flooded) / seconds;
    state.counters["FloodedTickRatio"] = quiet > 0 ? static_cast<double>(flooded) / static_cast<double>(quiet) : 0.0;
    state.counters["FloodPacketsPerSecond"] = static_cast<double>(sent) / seconds;
}
BENCHMARK(BM_HostTicksUnderAGarbageFlood)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

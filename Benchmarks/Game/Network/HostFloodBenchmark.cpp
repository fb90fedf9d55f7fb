// Goal: a peer that floods the host with 2,000 invalid packets a second (and connects again each
// time it is dropped) leaves the host running at no less than 90 % of the ticks a second it runs
// without it ("FloodedTickRatio" >= 0.9). The host runs the match of the small test package
// "Fen" with computer players only, as fast as it can, in spans with and without the flood taken
// in turn, so that a change in the machine's load falls on both alike; "TicksPerSecond" and
// "FloodedTicksPerSecond" are the two rates of wall time. The same rates of the host thread's own
// CPU time ("TicksPerCpuSecond", "FloodedTicksPerCpuSecond", "FloodedCpuTickRatio") tell the
// host's cost of the flood apart from the time a loaded machine gives its thread.
#include "Support/TestENetClient.h"
#include "Support/TestMatchHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace
{
constexpr int32_t kFloodPacketsPerSecond = 2000;
// The flooding machine is not the host's: the flood's threads (its sender and the ENet thread of
// each of its peers, which inherit the sender's priority) run at the lowest priority, and the
// sender wakes for bursts of this many packets, so that on a busy machine the flood's own work
// does not take the host's processor in the measure.
constexpr int32_t kFloodBurstPackets = 10;
constexpr int kFloodNiceness = 19;
constexpr int32_t kFloodMaxOwedPackets = 200;
// Each kind of span, in turn, this many times.
constexpr int32_t kHostFloodSpanCount = 5;
constexpr std::chrono::milliseconds kHostFloodSpanTime{400};

// Sends one-byte packets of no kind at the rate while on, from one peer at a time, until stopped;
// a peer the host dropped is replaced by a new connection, as a hostile peer would.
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

    void SetSending(bool isOn) { isSending.store(isOn); }
    int64_t SentCount() const { return sent.load(); }

private:
    void Run()
    {
        // On Linux the priority is the calling thread's alone.
        setpriority(PRIO_PROCESS, 0, kFloodNiceness);
        auto peer = std::make_unique<TestENetClient>(port);
        const std::vector<uint8_t> garbage = {255};
        const auto interval = std::chrono::microseconds(1000000 * kFloodBurstPackets / kFloodPacketsPerSecond);
        auto next = std::chrono::steady_clock::now();
        // What could not be sent while a new peer was connecting goes with the next bursts, so that
        // the rate holds on average.
        int32_t owed = 0;
        while (!isStopping.load())
        {
            if (peer->WasDisconnected())
                peer = std::make_unique<TestENetClient>(port);
            owed = isSending.load() ? std::min(owed + kFloodBurstPackets, kFloodMaxOwedPackets) : 0;
            while (owed > 0 && peer->SendBytes(garbage, kReliablePacketChannel))
            {
                sent.fetch_add(1);
                --owed;
            }
            next += interval;
            std::this_thread::sleep_until(next);
        }
    }

    const int32_t port;
    std::atomic<bool> isStopping{false};
    std::atomic<bool> isSending{false};
    std::atomic<int64_t> sent{0};
    std::thread thread;
};

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The host's ticks of the spans of one kind, and the wall and thread CPU seconds they took.
struct HostSpans
{
    int64_t ticks = 0;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;

    double TicksPerSecond() const { return wallSeconds > 0.0 ? static_cast<double>(ticks) / wallSeconds : 0.0; }
    double TicksPerCpuSecond() const { return cpuSeconds > 0.0 ? static_cast<double>(ticks) / cpuSeconds : 0.0; }
};

// One span of host ticks, a step a frame as fast as it runs.
void RunHostSpan(TestMatchHost& host, HostSpans& spans)
{
    const int32_t before = host.server.GetServerWorld().GetTick();
    const double cpuBefore = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + kHostFloodSpanTime;
    while (std::chrono::steady_clock::now() < end)
        host.server.Update(1);
    spans.ticks += host.server.GetServerWorld().GetTick() - before;
    spans.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    spans.cpuSeconds += ThreadCpuSeconds() - cpuBefore;
}

double Ratio(double part, double whole)
{
    return whole > 0.0 ? part / whole : 0.0;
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
    HostSpans quiet;
    HostSpans flooded;
    int64_t sent = 0;
    for (auto _ : state)
    {
        GarbageFlood flood(host.setup.Port);
        for (int32_t span = 0; span < kHostFloodSpanCount; ++span)
        {
            flood.SetSending(false);
            RunHostSpan(host, quiet);
            flood.SetSending(true);
            RunHostSpan(host, flooded);
        }
        sent = flood.SentCount();
    }
    state.counters["TicksPerSecond"] = quiet.TicksPerSecond();
    state.counters["FloodedTicksPerSecond"] = flooded.TicksPerSecond();
    state.counters["FloodedTickRatio"] = Ratio(flooded.TicksPerSecond(), quiet.TicksPerSecond());
    state.counters["TicksPerCpuSecond"] = quiet.TicksPerCpuSecond();
    state.counters["FloodedTicksPerCpuSecond"] = flooded.TicksPerCpuSecond();
    state.counters["FloodedCpuTickRatio"] = Ratio(flooded.TicksPerCpuSecond(), quiet.TicksPerCpuSecond());
    state.counters["FloodPacketsPerSecond"] = static_cast<double>(sent) / std::max(flooded.wallSeconds, 1e-9);
}
BENCHMARK(BM_HostTicksUnderAGarbageFlood)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

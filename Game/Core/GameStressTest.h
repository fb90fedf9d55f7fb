// The stress test: a whole networked match inside one process, without a user. It hosts a world
// server on the port of "LanPort" and connects "clientCount" world clients to it over 127.0.0.1,
// lets every client's hero act at random, makes every client but the first leave and rejoin from
// time to time (saving the rejoined worlds for comparison), and draws a status overlay. The game
// object holds it for the life of the program and drives it from its update and render; the
// program entry starts it when "runStress" is given and tears it down near its end. Main thread
// only; the host and each client keep their network threads.
#pragma once

#include "Core/Math/RandomStream.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Setting.h"
#include "Game/Core/GameStressTestClient.h"
#include "Game/Debug/DebugLatency.h"

#include <cstdint>
#include <memory>
#include <vector>

class Entity;
class GameStressTestListener;
class Font;
class Painter;
class World;
class WorldServer;
struct Vector3;
struct WindowRenderContext;

class GameStressTest
{
public:
    static constexpr const char* kGroupName = "StressTest";
    static constexpr const char* kRecordFolderName = "GameStressTest";
    // Five seats a team: a client beyond them would find no free seat.
    static constexpr int32_t kTeamCount = 2;
    static constexpr int32_t kSeatsPerTeam = 5;
    static constexpr int32_t kMaxClientCount = kTeamCount * kSeatsPerTeam;
    static constexpr uint32_t kInitialSeed = 5;
    static constexpr float kWorldSecondsPerTick = 0.01f;

    GameStressTest();
    // Torn down by now (reported otherwise).
    ~GameStressTest();
    GameStressTest(const GameStressTest&) = delete;
    GameStressTest& operator=(const GameStressTest&) = delete;

    // The four settings of the group "StressTest", before the settings load.
    void RegisterSettings();
    void UnregisterSettings();

    // Hosts the match and creates the clients; a game mode the packages lack leaves the test idle
    // with a log line; a negative "clientCount" (reported) or a host that cannot listen leaves it
    // idle with a log line that the overlay shows in the match's place (GetStopReason).
    void Start();
    // One frame of the network and the worlds; false, having only taken the network events, while
    // a client is not connected.
    bool Update(int32_t steps);
    // The clients' random play and their leaving and rejoining.
    void Rejoin();
    // The status overlay while running; before, the reason the test stopped at its start, if any.
    void Render(const WindowRenderContext& context);
    // Every client, then the host, torn down and deleted, the listener told first; nothing unless
    // running.
    void Teardown();
    // Not owned; null for none.
    void SetListener(GameStressTestListener* newListener) { listener = newListener; }
    // Creates, sets up and appends one client joining 127.0.0.1 at port.
    void CreateClient(const char* name, int32_t index, int32_t port);

    bool IsRunning() const { return isRunning; }
    WorldServer* GetServer() const { return server.get(); }
    int32_t GetClientCount() const { return static_cast<int32_t>(clients.size()); }
    GameStressTestClient& GetClient(int32_t index) { return clients[static_cast<size_t>(index)]; }
    // The client the program shows while the test runs (the only one with presentation and the
    // only one that raises game signals), null while there is none.
    WorldClient* GetFirstClient() const;
    RandomStream& GetRandom() { return random; }
    // The seed Start took, 0 before.
    int32_t GetSeed() const { return seed; }
    // "StressTest stopped: ..." when the last Start stopped short, empty otherwise.
    const char* GetStopReason() const { return stopReason.GetBuffer(); }

    // A client's world time: its tick at 10 ms a tick.
    static float WorldTime(const World& world);

    Setting<SettingString> worldGameModeId;
    Setting<int32_t> clientCount;
    Setting<int32_t> randSeed;
    Setting<int32_t> validateChecksumFrequency;

private:
    void PerformRandomAction(GameStressTestClient& client);
    bool MoveToRandomPosition(GameStressTestClient& client, Entity& hero, StressTestAction& action);
    bool UseAbility(GameStressTestClient& client, Entity* ability, StressTestAction& action);
    bool UseRandomHeroAbility(GameStressTestClient& client, Entity& hero, StressTestAction& action);
    bool AttackRandomTarget(GameStressTestClient& client, StressTestAction& action);
    bool PurchaseRandomItem(GameStressTestClient& client, Entity& player, bool isGlyph, StressTestAction& action);
    bool SellRandomItem(GameStressTestClient& client, Entity& player, StressTestAction& action);
    bool UseRandomItemAbility(GameStressTestClient& client, Entity& player, bool isGlyph, StressTestAction& action);
    Vector3 RandomMapPoint(const World& world);
    Entity* RandomUnit(World& world);
    int32_t RandomIndex(int32_t count);
    void LeaveAndRejoin(GameStressTestClient& client);
    void RetryFailedRejoins();
    void RenderClient(Painter& painter, Font& font, const GameStressTestClient& client, float x, float& y,
                      float lineHeight) const;
    // Logs the reason Start stopped short and keeps it for the overlay.
    void Stop(const char* reason);

    bool isRunning = false;
    GameStressTestListener* listener = nullptr;
    std::unique_ptr<WorldServer> server;
    std::vector<GameStressTestClient> clients;
    RandomStream random;
    int32_t seed = 0;
    FixedString<256> stopReason;
    // The clients' simulated latency when the program has no debug container (a tool, a test).
    DebugLatency fallbackClientLatency;
};

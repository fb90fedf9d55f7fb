// The game object on the shipped data for the stress test's tests: the world, command and packet
// layers, the game settings (whose "LanPort" is a loopback port the system chose a moment ago),
// the application's time stamp and version, the floating-point lock and the counters the game's
// update takes, a user folder of its own, and every line printed kept (the network threads print
// too, under the capture's lock). The stress test's settings start from their defaults with a fixed
// seed. Frames run the game's update as the frame loop does.
#pragma once

#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Debug/Counters.h"
#include "Core/Math/RandomStream.h"
#include "Core/Window/RootWindow.h"
#include "CorePlatform/Posix/LinuxCoreApp.h"
#include "CorePlatform/Posix/PosixTimeSystem.h"
#include "Game/Core/Game.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameStressTest.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestENetHost.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class StressTestGame
{
public:
    static constexpr int32_t kFixedSeed = 2718;

    StressTestGame()
        : previousLock(g_determinilisticFloatingPointControl)
        , previousCounters(g_counters)
        , previousRoot(g_rootWindow)
        , previousStream(g_randomStream)
        , previousCoreApp(g_coreApp)
        , previousTimeSystem(g_timeSystem)
        , previousGameSettings(g_gameSettings)
    {
        g_determinilisticFloatingPointControl = &lock;
        g_counters = &counters;
        g_rootWindow = &root;
        g_randomStream = &stream;
        g_coreApp = &coreApp;
        g_timeSystem = &timeSystem;
        g_gameSettings = &gameSettings;
        gameSettings.LanPort.SetValue(TestENetHost::UnusedPort());
        game = std::make_unique<Game>();
        StressTest().randSeed.SetValue(kFixedSeed);
    }

    ~StressTestGame()
    {
        if (game != nullptr)
            StressTest().Teardown();
        game.reset();
        g_gameSettings = previousGameSettings;
        g_timeSystem = previousTimeSystem;
        g_coreApp = previousCoreApp;
        g_randomStream = previousStream;
        g_rootWindow = previousRoot;
        g_counters = previousCounters;
        g_determinilisticFloatingPointControl = previousLock;
    }

    StressTestGame(const StressTestGame&) = delete;
    StressTestGame& operator=(const StressTestGame&) = delete;

    GameStressTest& StressTest() { return game->GetStressTest(); }

    // One frame of the frame loop: the game's update of the steps due.
    void Frame(int32_t steps) { game->OnUpdate(steps); }

    std::vector<std::string> Lines()
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        return output.PrintedLines();
    }
    std::vector<std::string> Errors()
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        return output.Errors();
    }
    std::vector<std::string> Asserts()
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        return output.Asserts();
    }
    // Every error and assertion with its source place, in the order they came.
    std::vector<std::string> Reports()
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        return output.Reports();
    }
    bool Printed(const std::string& line)
    {
        const std::vector<std::string> lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    size_t CountLinesStartingWith(const std::string& start)
    {
        const std::vector<std::string> lines = Lines();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                                 [&](const std::string& line) { return line.rfind(start, 0) == 0; }));
    }

    // The files of the user folder's sub-folder whose names begin with prefix.
    std::vector<std::string> UserFiles(const char* folderName, const std::string& prefix) const
    {
        std::vector<std::string> names;
        const std::filesystem::path folder = std::filesystem::path(userFolder.Path()) / "data" / "Varnholt Games";
        if (!std::filesystem::exists(folder))
            return names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        {
            const std::string name = entry.path().filename().string();
            if (entry.path().parent_path().filename() == folderName && name.rfind(prefix, 0) == 0)
                names.push_back(entry.path().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    ScopedTempFolder userFolder{true};
    OutputCapture output;
    ScopedWorldSystems systems;
    ScopedCommandSystems commands{ScopedCommandSystems::OverExistingEntitySystems};
    MatchPacketEnd packets;
    DeterminilisticFloatingPointControl lock;
    Counters counters;
    RootWindow root;
    RandomStream stream;
    LinuxCoreApp coreApp;
    PosixTimeSystem timeSystem;
    GameSettings gameSettings;
    std::unique_ptr<Game> game;

private:
    DeterminilisticFloatingPointControl* previousLock;
    Counters* previousCounters;
    RootWindow* previousRoot;
    RandomStream* previousStream;
    CoreApp* previousCoreApp;
    TimeSystem* previousTimeSystem;
    GameSettings* previousGameSettings;
};

// Highmoor as a match client shows it, for the main view's frame test and benchmark: a host starts the
// shipped map and a presenting client joins it from the host's state, loading the map's materials,
// splat, light ("Noon", as the day begins), sky, water, props and decals onto the device's terrain
// renderer and mesh resources as a joining player's client does (MainViewRenderSystems), the shadows
// and the post-processing at the settings they are given, and the client's main view with the match camera over the
// back buffer. The caller owns the device, its shader system (made with every shipped shader) and the shipped data
// folder, the world and entity layers, a user folder and a setting system; each global the scene sets is restored
// after. Main thread only.
#pragma once

#include "Core/Render/Terrain/TerrainRenderer.h"
#include "Core/Render/Viewport.h"
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"
#include "Game/Render/MainView.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Support/MainViewRenderSystems.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedCommandSystems.h"
#include "Support/TestWorldClient.h"

#include <memory>
#include <string>

class HighmoorMainViewScene
{
public:
    using Quality = MainViewRenderSystems::Quality;

    // With a recording's path the client plays it back, as a watched recorded match, instead of
    // joining the host, which then stays unloaded.
    HighmoorMainViewScene(Gl& gl, const Viewport& viewport, const Quality& quality,
                          const std::string& recordingPath = std::string())
        : systems(gl, &quality)
    {
        client = std::make_unique<TestWorldClient>(nullptr, true);
        {
            OutputCapture quiet;
            if (recordingPath.empty())
            {
                host.LoadWorld(kGameModeId);
                PlayerSlots seats;
                seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
                host.StartNewGame(31, seats, DebugWorldState(), kGameModeId);
                JoinHost();
            }
            else
                WatchRecording(recordingPath);
        }
        renderer = client->GetTerrainRenderer();
        client->GetMapLight().ApplyLight("Noon", "Noon", 0.0f);
        view = client->GetPresentedMainView();
        MainViewCamera& camera = view->GetCamera();
        camera.viewport = viewport;
        view->SetCameraMode(WorldClientMainView::CameraMode::Free);
        view->ResetCamera(true);
    }

    ~HighmoorMainViewScene()
    {
        {
            OutputCapture quiet;
            // The client's terrain renderer goes back to the terrain system it came from.
            client->Teardown("HighmoorMainViewScene");
            client.reset();
            if (host.IsStateValid())
                host.TeardownState();
            if (host.IsWorldLoaded())
                host.Teardown();
        }
    }

    HighmoorMainViewScene(const HighmoorMainViewScene&) = delete;
    HighmoorMainViewScene& operator=(const HighmoorMainViewScene&) = delete;

    // One frame of the main view, inside the device's scene.
    void Render() { view->RenderUpdate(MainViewRenderParams()); }

    static constexpr const char* kGameModeId = "Highmoor_Open";

private:
    // The client joins as a player's does, from the host's state; with the loading skipped it loads
    // within a few frames and no step.
    void JoinHost()
    {
        WorldClientSetupParams params;
        params.SetupType = WorldClientSetupType::Tool;
        params.ShouldSendGameSignals = false;
        client->Setup(params);
        SetupWorldWithServerStatePacket state;
        state.SetWritableWorld(&host);
        state.worldGameModeId = host.GetLoadedWorldGameModeId();
        state.shouldSkipLoading = true;
        PooledPacket received = packets.Receive(packets.Frame(state));
        if (received == nullptr)
            return;
        client->HandlePacket(*received);
        for (int32_t frame = 0; frame < 40 && client->IsSetup() && !client->IsGameStarted(); ++frame)
            client->Update(0);
    }

    // The client starts the recorded match at once, its render data loaded with it.
    void WatchRecording(const std::string& path)
    {
        WorldClientSetupParams params;
        params.SetupType = WorldClientSetupType::WatchRecordedGame;
        params.ShouldSendGameSignals = false;
        params.setupFileName = path.c_str();
        client->Setup(params);
    }

public:
    MainViewRenderSystems systems;
    ScopedCommandSystems commands{ScopedCommandSystems::OverExistingEntitySystems};
    MatchPacketEnd packets;
    World host{"Server"};
    std::unique_ptr<TestWorldClient> client;
    TerrainRenderer* renderer = nullptr;
    MainView* view = nullptr;
};

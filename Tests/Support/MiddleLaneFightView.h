// A match as its player sees it, for the end-to-end picture and its frame benchmark: a bot match on
// the shipped map, recorded by its host up to the tick where the middle lane's first waves fight,
// played back by a presenting client with its effects, as a watched recorded match is, on a
// program clock of its own that moves 10 ms a tick and a render stream of a fixed seed. The client
// watches through the eyes of the player whose hero fights there (damage numbers show only for
// what concerns the watching player). The last ticks before the fight are drawn a frame a tick, so
// that its particles, bars and texts are under way, by the match camera looking down at the fight
// from 0.4 of its usual zoom. The caller owns the headless device and its shader system, made with
// every shipped shader and installed as g_shaderSystem. Main thread only.
#pragma once

#include "Core/Math/Rect.h"
#include "CorePlatform/OpenGl/GlShaderSystem.h"
#include "Game/Render/MainView.h"
#include "Game/Render/MainViewRenderParams.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Support/HeadlessMatch.h"
#include "Support/HighmoorMainViewScene.h"
#include "Support/MatchViewPresentation.h"
#include "Support/ScopedSettingSystem.h"
#include "Support/ScopedTestClock.h"
#include "Support/ShippedHeroes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class MiddleLaneFightView
{
public:
    static constexpr const char* kGameMode = "Highmoor_Skirmish";
    static constexpr int32_t kSeed = 5;
    static constexpr uint32_t kRenderSeed = 20261230;
    // The middle lane's first waves meet in the middle of the map from tick 5840; at this tick both
    // sides strike about the focus, and the numbers of the watched hero's blast on five enemy creeps
    // at tick 5850 rise over them.
    static constexpr int32_t kFightTick = 5890;
    // Seat 3, team 0's hero in the middle lane.
    static constexpr int32_t kWatchedPlayer = 3;
    static constexpr float kFightFocusX = 65.0f;
    static constexpr float kFightFocusZ = 65.0f;
    static constexpr int32_t kPresentedTicks = 50;
    static constexpr float kFightZoomScale = 0.4f;
    // From further and lower, the pond north-west of the fight comes into view.
    static constexpr float kFarZoomScale = 0.6f;
    static constexpr float kFarPitch = 35.0f;
    static constexpr float kFrameSeconds = 0.01f;

    // Runs a drawing inside one frame of the caller's device (its scene begun and ended).
    using DeviceFrame = std::function<void(const std::function<void()>& drawing)>;

    MiddleLaneFightView(Gl& gl, GlShaderSystem& shaders, const Size& size,
                        const HighmoorMainViewScene::Quality& quality, DeviceFrame deviceFrame)
        : match(HeadlessMatch::BotSeats(ShippedHeroNames()), kSeed, kGameMode)
        , presentation(gl, shaders, kRenderSeed)
        , size(size)
        , deviceFrame(std::move(deviceFrame))
    {
        if (!match.RunHost(
                kFightTick, [](HeadlessMatch&, int32_t) {}, false))
            return;
        scene = std::make_unique<HighmoorMainViewScene>(
            gl, Viewport(uint32_t(size.width), uint32_t(size.height), 0.0f, 1.0f), quality, match.RecordingPath());
        texts = std::make_unique<MatchViewTexts>();
        if (!scene->client->IsGameStarted() || !Playbacker().IsPlaybacking())
            return;
        const World& world = *scene->client->GetWorld();
        Playbacker().JumpToTick(kFightTick - kPresentedTicks);
        while (world.GetTick() < kFightTick - kPresentedTicks && Playbacker().IsPlaybacking())
            Step();
        scene->client->GetActivePlayer().SetActivePlayer(kWatchedPlayer, false);
        MainViewCamera& camera = scene->view->GetCamera();
        camera.SetFocusPosition(Vector3(kFightFocusX, 0.0f, kFightFocusZ));
        usualZoom = camera.GetZoom();
        usualPitch = camera.GetPitch();
        // Close enough that the creeps, their bars and texts fill a good part of the view.
        camera.SetYawPitchZoom(camera.GetYaw(), camera.GetPitch(), usualZoom * kFightZoomScale);
        while (world.GetTick() < kFightTick && Playbacker().IsPlaybacking())
        {
            Step();
            DrawFrame();
            AfterFrame();
        }
    }

    ~MiddleLaneFightView()
    {
        texts.reset();
        scene.reset();
    }

    MiddleLaneFightView(const MiddleLaneFightView&) = delete;
    MiddleLaneFightView& operator=(const MiddleLaneFightView&) = delete;

    // Whether the client shows the fight's tick.
    bool IsAtFight() const
    {
        return scene != nullptr && scene->client->GetWorld() != nullptr &&
               scene->client->GetWorld()->GetTick() == kFightTick;
    }

    // One frame of the main view on the device.
    void DrawFrame()
    {
        deviceFrame([this] { Render(); });
    }

    // One frame of the main view with its overlays and texts painted, inside the device's scene.
    void Render()
    {
        Painter& painter = presentation.painter;
        painter.StartPainting(Rect(0, 0, size.width, size.height));
        MainViewRenderParams params;
        params.timeElapsed = kFrameSeconds;
        params.painter = &painter;
        scene->view->RenderUpdate(params);
        painter.StopPainting();
    }

    // The game's step after a frame: the visible units posed for the next.
    void AfterFrame() { scene->view->BeginBlendJobsForVisibleUnits(); }

    // The camera over focus from zoomScale of its usual zoom at pitch degrees, one frame drawn so
    // that the units it newly sees are posed for the next.
    void LookAt(const Vector3& focus, float zoomScale, float pitch)
    {
        MainViewCamera& camera = scene->view->GetCamera();
        camera.SetFocusPosition(focus);
        camera.SetYawPitchZoom(camera.GetYaw(), pitch, usualZoom * zoomScale);
        DrawFrame();
        AfterFrame();
    }

    HighmoorMainViewScene& Scene() { return *scene; }
    // The match camera's pitch in degrees, as the fight is seen.
    float UsualPitch() const { return usualPitch; }

private:
    WorldRecordPlaybacker& Playbacker() { return scene->client->GetRecordPlaybacker(); }

    void Step()
    {
        clock.Advance(10);
        scene->client->Update(1);
    }

    ScopedTestClock clock;
    HeadlessMatch match;
    ScopedSettingSystem settings;
    MatchViewPresentation presentation;
    Size size;
    DeviceFrame deviceFrame;
    float usualZoom = 0.0f;
    float usualPitch = 0.0f;
    std::unique_ptr<HighmoorMainViewScene> scene;
    std::unique_ptr<MatchViewTexts> texts;
};

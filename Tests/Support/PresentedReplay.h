// The recording of a headless match played back on its client world as the main view presents it
// each frame: the potentially visible units, a new frame of a test clock, a camera behind and above
// the hero of player 0 (as the match camera follows it), the entity passes under that camera, and
// whatever the test shows in the frame; then the frame's render groups are cleared and the tick's
// checksum is compared with the host's. The client world's units are drawn by the clock while the
// replay lives; it empties the entity lists and resets the client when it goes.
#pragma once

#include "Core/Render/Camera/Camera.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/MainViewEntities.h"
#include "Game/World/WorldPlayers.h"
#include "Support/BasisUnit.h"
#include "Support/HeadlessMatch.h"

#include <cstdint>
#include <functional>

class PresentedReplay
{
public:
    static constexpr float kFrameSeconds = 0.01f;

    // What a test shows in a frame, after the entity passes and before the frame is cleared.
    using Frame = std::function<void(int32_t tick)>;

    explicit PresentedReplay(PresentedHeadlessMatch& match)
        : match(match)
        , entities(match.GetClient())
    {
        match.ClientWorld().SetUnitRenderClock(&clock);
        camera.viewport = Viewport(640u, 360u, 0.0f, 1.0f);
    }
    ~PresentedReplay()
    {
        entities.Clear();
        match.ResetClient();
        match.ClientWorld().SetUnitRenderClock(nullptr);
    }
    PresentedReplay(const PresentedReplay&) = delete;
    PresentedReplay& operator=(const PresentedReplay&) = delete;

    // Plays the recording from its start to its end, a frame a tick; the first tick at which the
    // client's world parts from the host's (0 when the recording does not start).
    PresentedHeadlessMatch::Difference Run(const Frame& frame)
    {
        PresentedHeadlessMatch::Difference difference;
        if (!match.StartReplay())
        {
            difference.tick = 0;
            return difference;
        }
        World& world = match.ClientWorld();
        WorldRecordPlaybacker& playbacker = match.GetClient().recordPlaybacker;
        while (world.GetTick() < playbacker.Header().endTick)
        {
            const int32_t before = world.GetTick();
            playbacker.UpdatePlaybacking();
            match.GetClient().GetPotentiallyVisibleUnits().Update();
            ++clock.frameCounter;
            FollowFirstHero();
            entities.Update(clock.frameCounter, kFrameSeconds, camera, false);
            const int32_t tick = world.GetTick();
            frame(tick);
            entities.ClearRenderGroups();
            if (match.Differs(tick, world.CalculateChecksum(match.ChecksumParamsAt(tick)), tick == before, difference))
                break;
        }
        return difference;
    }

    Camera& GetCamera() { return camera; }
    MainViewEntities& GetEntities() { return entities; }
    const TestClock& GetClock() const { return clock; }

private:
    // Looks down at the hero of player 0 from behind and above, as the match camera does.
    void FollowFirstHero()
    {
        const Entity* player = match.ClientWorld().Players().GetPlayer(0);
        const Entity* hero = player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
        const Vector3 target = hero != nullptr ? hero->IUnit()->basis.Basis().position : Vector3();
        camera.basis = Basis(target + Vector3(0.0f, 18.0f, -14.0f), target, Vector3(0.0f, 1.0f, 0.0f));
        camera.UpdateTransforms();
    }

    PresentedHeadlessMatch& match;
    TestClock clock;
    Camera camera;
    MainViewEntities entities;
};

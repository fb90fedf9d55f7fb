// A match on the flat Tarn map of 32 x 32 tiles with one blocker square of side 4 about (24, 24)
// and the shipped unit constants, for tests that place units of the shipped definitions on open ground and run physics
// or whole ticks; a second world of the same match stands by for comparisons.
#pragma once

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Support/OutputCapture.h"
#include "Support/TarnWorldPackage.h"
#include "Support/TestPaths.h"
#include "Support/TwoWorlds.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class TarnUnitWorld : public TwoWorlds
{
protected:
    TarnUnitWorld()
        : TwoWorlds(false)
    {
        TarnWorld tarn;
        tarn.tiles = 32;
        tarn.blockers.push_back({24.0f, 24.0f, 0.0f, 1.0f, 2.0f});
        WriteTarnWorldPackage(systems.Data(), tarn);
        // The speed caps of the shipped unit constants.
        systems.Data().Write("WorldConst/unit.worldConst",
                             ReadWholeFile(std::string(TestPaths::DataDir()) + "/WorldConst/unit.worldConst"));
        systems.Load();
        Start(world);
    }

public:
    static void Start(World& target)
    {
        OutputCapture capture;
        ASSERT_TRUE(target.LoadWorld("Tarn_Open"));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        ASSERT_TRUE(target.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open"));
    }

    // A unit facing +x; it takes part in collisions from now on, as the physics' refresh would have it.
    static Entity* CreateUnit(World& target, const char* name, int32_t teamIndex, float x, float z)
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), Vector3(x, 0.0f, z), Matrix33());
        params.teamIndex = teamIndex;
        World::RandModifiableScope simulating(target);
        Entity* unit = target.Entities().CreateUnit(params);
        unit->IUnit()->movePhysics.UpdateCanUnitCollide();
        return unit;
    }

protected:
    Entity* CreateUnit(const char* name, int32_t teamIndex, float x, float z)
    {
        return CreateUnit(world, name, teamIndex, x, z);
    }

public:
    static void Release(World& target, Entity* unit)
    {
        World::RandModifiableScope simulating(target);
        target.Entities().PrepareUnitRelease(unit);
        target.Entities().ReleaseEntity(unit);
    }

    static Vector3 PositionOf(const Entity* unit) { return unit->IUnit()->basis.Basis().position; }

    // The tick's simulation and physics as the world's tick runs them, then the tick is counted.
    static void RunTick(World& target) { RunWorldTick(target); }

    static WorldChecksumParams FullParams() { return WorldChecksumParams::Whole(); }
};

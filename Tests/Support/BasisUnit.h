// A unit reduced to what its basis needs, with main-view clocks the test sets: for tests of the
// basis and of the components that measure a unit by it. Its grid cells are the unit cells under
// its position.
#pragma once

#include "Game/Entity/Unit/UnitBasis.h"
#include "Game/Entity/Unit/UnitBasisOwner.h"
#include "Game/Entity/Unit/UnitBlendJob.h"
#include "Game/Entity/Unit/UnitRenderClock.h"

#include <cstdint>
#include <string>
#include <vector>

// The main view's clocks, set by the test.
class TestClock : public UnitRenderClock
{
public:
    int32_t GetFrameCounter() const override { return frameCounter; }
    float GetRenderTime(bool forHeroes) const override { return forHeroes ? heroTime : unitTime; }
    float GetRenderTimeAdvance(bool forHeroes) const override { return forHeroes ? heroAdvance : unitAdvance; }

    int32_t frameCounter = 10;
    float heroTime = 0.0f;
    float unitTime = 0.0f;
    float heroAdvance = 0.0f;
    float unitAdvance = 0.0f;
};

// A unit reduced to what its basis needs; its grid cells are the unit cells under its position.
class BasisUnit : public UnitBasisOwner
{
public:
    ~BasisUnit() { basis.RemoveFromGrids(); }

    int32_t CurrentTick() const override { return tick; }
    bool IsProxyUnit() const override { return isProxy; }
    bool AffectsNavMesh() const override { return affectsNavMesh; }
    bool IsHero() const override { return isHero; }
    const UnitRenderClock* RenderClock() const override { return hasWorldClient ? &clock : nullptr; }
    bool DrawsCurrentBasis() const override { return drawsCurrentBasis; }
    UnitBlendJob& BlendJob() override { return blendJob; }
    void EnterGrids(PointRange& aiRange, PointRange& physicsRange) override
    {
        gridCalls.push_back("enter");
        aiRange = CellUnder();
        physicsRange = CellUnder();
    }
    void FollowInGrids(PointRange& aiRange, PointRange& physicsRange) override
    {
        gridCalls.push_back("follow");
        aiRange = CellUnder();
        physicsRange = CellUnder();
    }
    void LeaveGrids(const PointRange&, const PointRange&) override { gridCalls.push_back("leave"); }

    PointRange CellUnder() const
    {
        const Vector3& p = basis.Basis().position;
        return PointRange(Point(static_cast<int32_t>(p.x), static_cast<int32_t>(p.z)), Size(1, 1));
    }

    void MoveAt(int32_t atTick, const Vector3& position, bool teleport = false)
    {
        tick = atTick;
        Basis moved = basis.History().Count() > 0 ? basis.Basis() : Basis();
        moved.position = position;
        basis.SetBasis(moved, teleport);
    }

    int32_t tick = 0;
    bool isProxy = false;
    bool affectsNavMesh = false;
    bool isHero = false;
    bool hasWorldClient = true;
    bool drawsCurrentBasis = false;
    TestClock clock;
    UnitBlendJob blendJob;
    std::vector<std::string> gridCalls;
    UnitBasis basis{*this};
};

/*
 * Keeps one timed reveal per side and mirrors each running one as a reference count in the world's
 * detection grid. Reveal starts, renews or moves an entry and UpdateReveals ends it, both by way
 * of ChangeReveal, which takes the area from the stored position. An area must therefore be
 * withdrawn before its position is overwritten. RemoveAllReveals and AddAllReveals touch only the
 * grid and leave the states, and so the kept checksum, as they are.
 */
#include "Game/Entity/Unit/UnitAbilityDetect.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

UnitAbilityDetect::UnitAbilityDetect(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAbilityDetect)

template <typename Io>
void UnitAbilityDetect::Visit(Io& io)
{
    io.Array("StateByTeam", "state", stateByTeam);
    // A read may have replaced the states, so the kept sum is stale. The grid is not touched here:
    // AddAllReveals enters the areas.
    statesSum.MarkChanged();
}

void UnitAbilityDetect::ChangeReveal(int32_t slot, int32_t delta) const
{
    // Slots 0, 1 and 2 stand for team indices -1, 0 and 1.
    const int32_t teamIndex = slot - 1;
    // A side never needs to be shown its own unit.
    if (teamIndex == thisEntity->IUnit()->ownership.TeamIndex() || g_worldConst == nullptr)
        return;
    World& world = *thisEntity->World();
    DetectGrid& grid = world.GetDetectGrid();
    const Point& tile = stateByTeam[slot].position;
    // Row by row: on a grid 100 tiles wide, tile (3, 2) has index 3 + 2 * 100 = 203. A tile off
    // the grid gives -1.
    const int32_t tileIndex = grid.IsInside(tile) ? tile.x + tile.y * grid.TileCounts().width : -1;
    const DetectRange* range = &g_worldConst->unit.detectRangeRevealedByAbilityUse;
    if (delta > 0)
        grid.IncrementUnitDetectRefCount(teamIndex, range, tileIndex, world.GetDayNightState(), DetectType::WithLOS);
    else
        grid.DecrementUnitDetectRefCount(teamIndex, range, tileIndex, world.GetDayNightState(), DetectType::WithLOS);
}

void UnitAbilityDetect::Reveal(const Entity* revealer)
{
    if (revealer == nullptr || revealer->IUnit() == nullptr)
        return;
    const int32_t slot = revealer->IUnit()->ownership.TeamIndex() + 1;
    if (!ASSERT(stateByTeam.IsIndexValid(slot)))
        return;
    IUnit& unit = *thisEntity->IUnit();
    // The tile's y is the world's z: a unit at x 12.7 and z 5.2 stands on tile (12, 5).
    const Vector3& position = unit.basis.Basis().position;
    // Truncated toward zero, as the reveal has always named its tile.
    const Point tile(static_cast<int32_t>(position.x), static_cast<int32_t>(position.z));
    AbilityUseRevealState& state = stateByTeam[slot];
    // A renewal on the same tile leaves the grid alone, so a reveal holds one count however often
    // it is renewed, and the single decrement at its end balances it.
    if (!state.isActive || state.position != tile)
    {
        // The old area goes first, while the state still names its tile.
        if (state.isActive)
            ChangeReveal(slot, -1);
        state.position = tile;
        ChangeReveal(slot, 1);
    }
    state.isActive = true;
    state.timeOfCreation = thisEntity->World()->GetTimeSeconds();
    statesSum.MarkChanged();
    unit.detect.UpdateDetectedInfo();
}

void UnitAbilityDetect::UpdateReveals()
{
    const World& world = *thisEntity->World();
    if (g_worldConst == nullptr)
        return;
    const DetectGrid& grid = world.GetDetectGrid();
    const WorldDayNightState dayNightState = world.GetDayNightState();
    const float now = world.GetTimeSeconds();
    for (int32_t slot = 0; slot < kSideCount; ++slot)
    {
        const AbilityUseRevealState& state = stateByTeam[slot];
        if (!state.isActive)
            continue;
        // Reaching the limit exactly ends the reveal: with a limit of 3 seconds, one made at 10
        // ends on the first pass at 13 or later.
        bool hasEnded = now - state.timeOfCreation >= g_worldConst->unit.detectionTimeWhenRevealedByAbilityUse;
        if (!hasEnded && grid.IsInside(state.position))
        {
            // A unit that walked out of the grass it acted from is no longer shown inside it.
            const int32_t revealedGrass =
                grid.GetBlockingState(state.position.x + state.position.y * grid.TileCounts().width, dayNightState)
                    .grassIndex;
            // A revealed tile without grass (-1) leaves only the time to end the reveal. Standing
            // in a different grass patch counts as having left.
            hasEnded =
                revealedGrass != -1 && grid.GetUnitGrassIndex(*thisEntity->IUnit(), dayNightState) != revealedGrass;
        }
        if (hasEnded)
            EndReveal(slot);
    }
}

void UnitAbilityDetect::EndReveal(int32_t slot)
{
    // ChangeReveal reads the position from the state, so this must come before the reset.
    ChangeReveal(slot, -1);
    stateByTeam[slot] = AbilityUseRevealState();
    statesSum.MarkChanged();
}

// ChangeReveal passes the world's current day/night state, so this must run before that state
// changes and AddAllReveals after it, or the counts withdrawn would not match those entered.
void UnitAbilityDetect::RemoveAllReveals()
{
    for (int32_t slot = 0; slot < kSideCount; ++slot)
    {
        if (stateByTeam[slot].isActive)
            ChangeReveal(slot, -1);
    }
}

void UnitAbilityDetect::AddAllReveals()
{
    for (int32_t slot = 0; slot < kSideCount; ++slot)
    {
        if (stateByTeam[slot].isActive)
            ChangeReveal(slot, 1);
    }
}

void UnitAbilityDetect::ForgetRefusedReveals()
{
    for (int32_t slot = 0; slot < kSideCount; ++slot)
        stateByTeam[slot] = AbilityUseRevealState();
    statesSum.MarkChanged();
}

bool UnitAbilityDetect::AreRevealsInside(const DetectGrid& grid) const
{
    for (int32_t slot = 0; slot < kSideCount; ++slot)
    {
        const AbilityUseRevealState& state = stateByTeam[slot];
        if (state.isActive && !grid.IsInside(state.position))
            return false;
    }
    return true;
}

void UnitAbilityDetect::ClearReveals()
{
    // ChangeReveal needs the world for its grid; without one the states stay as they are.
    if (thisEntity->World() == nullptr)
        return;
    for (int32_t slot = 0; slot < kSideCount; ++slot)
    {
        if (stateByTeam[slot].isActive)
            EndReveal(slot);
    }
}

/*
 * Keeps the list of units the active team may see and stamps each listed unit with the number of
 * the build that listed it. Every third world tick Update starts a build, which raises the number,
 * empties the list and passes the world's units through ConsiderUnit; those that qualify reach
 * AddUnit. IsUnitVisible compares the stamp with the number and does not search the list.
 */
#include "Game/Render/PotentiallyVisibleUnits.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

PotentiallyVisibleUnits::PotentiallyVisibleUnits(WorldClient& worldClient_)
    : worldClient(worldClient_)
{
}

PotentiallyVisibleUnits::~PotentiallyVisibleUnits()
{
    ASSERT_AS(potentiallyVisibleUnits.Count() == 0, "potentiallyVisibleUnits.Count() == 0");
}

void PotentiallyVisibleUnits::Update()
{
    ProfilerScope scope("PotentiallyVisibleUnits::Update");
    // World ticks 0, 3 and 6 rebuild; ticks 4 and 5 keep the list of tick 3.
    const World* world = worldClient.GetWorld();
    if (world != nullptr && world->GetTick() % kBuildTickInterval == 0)
        BuildPotentiallyVisibleUnits();
}

void PotentiallyVisibleUnits::BuildPotentiallyVisibleUnits()
{
    ProfilerScope scope("BuildPotentiallyVisibleUnits");
    // Raising the number outdates all earlier marks at once, without visiting the units: when
    // build 8 begins, a mark of 7 no longer matches. The first build is number 0.
    ++buildTick;
    potentiallyVisibleUnits.Clear();
    World* world = worldClient.GetWorld();
    if (world == nullptr)
        return;
    const int32_t activeTeamIndex = worldClient.GetActivePlayer().TeamIndex();
    for (Entity* unit : world->Entities().Units())
        ConsiderUnit(unit, activeTeamIndex);
}

void PotentiallyVisibleUnits::ConsiderUnit(Entity* unit, int32_t activeTeamIndex)
{
    if (!ASSERT_AS(unit != nullptr && unit->IUnit() != nullptr, "unit != NULL"))
        return;
    const World* world = unit->World();
    const WorldRecordPlaybacker& playbacker = worldClient.GetRecordPlaybacker();
    const bool showsEveryUnit = world != nullptr && world->GetDebugWorldState().ignoreVisualDetection;
    const bool playbackWithoutFog = playbacker.IsPlaybacking() && !playbacker.IsShowingActivePlayerFogOfWar();
    // A team index of -1 must be settled here, because the tests below compare it with unit teams
    // and pass it to IsDetectedByTeam. In these three cases traits do not count either.
    if (showsEveryUnit || playbackWithoutFog || activeTeamIndex == -1)
    {
        AddUnit(unit);
        return;
    }
    const IUnit& part = *unit->IUnit();
    if (part.ownership.TeamIndex() == activeTeamIndex)
    {
        // An own unit is decided here alone: with CannotDetect it stays out even if it also has
        // AlwaysVisible.
        if (!part.traits.HasTrait(UnitTrait::CannotDetect))
            AddUnit(unit);
        return;
    }
    if (part.traits.HasTrait(UnitTrait::AlwaysVisible) || part.detect.IsDetectedByTeam(activeTeamIndex))
        AddUnit(unit);
}

bool PotentiallyVisibleUnits::IsUnitVisible(const Entity& unit) const
{
    ASSERT_AS(buildTick != -1, "buildTick != -1");
    // The mark of a never listed unit is -2 rather than -1, so it does not match the build number
    // before the first build either.
    return unit.IUnit() != nullptr && unit.IUnit()->potentiallyVisibleMark == buildTick;
}

void PotentiallyVisibleUnits::RemoveUnit(const Entity* unit)
{
    potentiallyVisibleUnits.TryRemove(const_cast<Entity*>(unit));
}

void PotentiallyVisibleUnits::Clear()
{
    potentiallyVisibleUnits.Clear();
}

void PotentiallyVisibleUnits::AddUnit(Entity* unit)
{
    int32_t& mark = unit->IUnit()->potentiallyVisibleMark;
    // A unit offered twice within one build would be drawn and picked twice: it is listed once.
    if (!ASSERT_AS(mark != buildTick, "buildTick != _buildTick"))
        return;
    // Mark and list entry are set together, since IsUnitVisible reads the one and Units() hands
    // out the other.
    mark = buildTick;
    potentiallyVisibleUnits.PushBack(unit);
}

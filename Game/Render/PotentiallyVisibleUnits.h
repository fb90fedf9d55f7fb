// The client world's set of the units the local player may see: the units of the active team
// and those the active team detects. The main view draws, animates and picks only these, and
// other presentation asks whether a unit is among them. The set is rebuilt every third client
// tick rather than each frame, and membership is one comparison of the unit's build mark with
// the number of the latest build. Drawing only: nothing simulated reads it.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Entity;
class WorldClient;

class PotentiallyVisibleUnits
{
public:
    // The client ticks between two builds.
    static constexpr int32_t kBuildTickInterval = 3;
    // The build mark of a unit that no build has listed yet.
    static constexpr int32_t kNeverListed = -2;

    explicit PotentiallyVisibleUnits(WorldClient& worldClient);
    // The owner empties the set first ("potentiallyVisibleUnits.Count() == 0").
    ~PotentiallyVisibleUnits();
    PotentiallyVisibleUnits(const PotentiallyVisibleUnits&) = delete;
    PotentiallyVisibleUnits& operator=(const PotentiallyVisibleUnits&) = delete;

    // Every client tick: rebuilds the set when the client world's tick is a multiple of 3.
    void Update();
    // Also on a rejoin and when the playback's fog of war is switched: a new build number, the set
    // emptied, then every unit of the world considered in the world's order.
    void BuildPotentiallyVisibleUnits();
    // Lists the unit when the active team (-1 for none) may see it; also for each unit the world
    // creates, so that it shows before the next build.
    void ConsiderUnit(Entity* unit, int32_t activeTeamIndex);
    // Whether the latest build listed the unit; asks before the first build are reported.
    bool IsUnitVisible(const Entity& unit) const;
    // As IsUnitVisible, but false before the first build without a report: the effects a joined
    // state starts while its units are restored wait for the set, and start once it lists them.
    bool IsUnitVisibleOnceBuilt(const Entity& unit) const { return buildTick != -1 && IsUnitVisible(unit); }
    // A unit leaving the world leaves the set.
    void RemoveUnit(const Entity* unit);
    // The owner's teardown.
    void Clear();

    // In the order they were listed.
    const DynamicVector<Entity*>& Units() const { return potentiallyVisibleUnits; }
    // -1 before the first build.
    int32_t BuildTick() const { return buildTick; }

private:
    // Marks and lists the unit; one already listed by this build is reported and listed once.
    void AddUnit(Entity* unit);

    WorldClient& worldClient;
    // Grows to the match's unit count and then stays, so a build allocates nothing.
    DynamicVector<Entity*> potentiallyVisibleUnits;
    int32_t buildTick = -1;
};

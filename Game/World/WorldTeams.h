// The world's two team entities by team index. The world's entity registry creates and releases
// them and enters them here. Archived in the world state under "teams" and part of the world
// checksum. As a game slot it hands a side's target-hero mark to that side's team.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/Core/GameSlot.h"
#include "Game/Entity/EntityList.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class Entity;
class World;

class WorldTeams : public GameSlot, public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMaxTeamCount = 2;

    explicit WorldTeams(World* world);
    // Both teams are released by now.
    ~WorldTeams();
    WorldTeams(const WorldTeams&) = delete;
    WorldTeams& operator=(const WorldTeams&) = delete;

    // Team 0, then team 1.
    void CreateTeams();

    // The team at index 0 or 1; another index is reported and answers null.
    Entity* GetTeam(int32_t index) const;
    // The first team whose index differs from teamIndex: team 0 for any index but 0.
    Entity* GetOtherTeam(int32_t teamIndex) const;
    // Friendly: the team of teamIndex; Enemy: every other team, in index order; any other
    // relation: none.
    EntityList GetTeamsByRelation(WorldTeamType relation, int32_t teamIndex) const;
    // At the team's own index. An occupied entry is reported and overwritten.
    void AddTeam(Entity* team);
    // Leaving with another entity than the entry holds is reported and clears it all the same; a team
    // of an index outside the entries has none to clear.
    void RemoveTeam(Entity* team);

    // A side's target-hero mark: that side's team keeps the unit and the world time.
    void OnSignal(const GameSignal& signal) override;

    // Whether every entry of a state read holds a team of its own index whose seats hold its players.
    bool HoldsOnlyItsTeams() const;
    // Forgets every entry of a refused state read, and the seats of every team, whose references
    // may name anything.
    void ForgetTeams(const EntityList& teamEntities);

    // One reference per team under "team", in index order.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum over the teams of (i + 1) x id + i, 0 standing for a missing team.
    void GetChecksum(int32_t& checksum) const override;

private:
    // The team's index when it names a team; reported otherwise.
    static bool IsTeamIndexValid(const Entity* team, int32_t& teamIndex);

    World* world;
    FixedArray<Entity*, kMaxTeamCount> teams;

    template <typename Io>
    void Visit(Io& io);
};

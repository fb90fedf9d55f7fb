// The strategic layer of a side's computer players: the side's missions, in order of creation. It
// keeps one defence, one mission per lane, one hunt per enemy hero and one mission per running
// quest, updates them in order and lets go of the finished ones; and it assigns the side's heroes
// to the lanes whenever a lane mission is made. It draws no random numbers.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;

class TeamAi : public Archivable, public Checksummable
{
public:
    // The lane split takes at most two, one and two heroes.
    static constexpr int32_t kLaneCapacities[] = {2, 1, 2};
    static constexpr int32_t kMaxLaneHeroCount = 5;

    // owner: the side's team entity.
    explicit TeamAi(Entity* owner);
    TeamAi(const TeamAi&) = delete;
    TeamAi& operator=(const TeamAi&) = delete;

    // "mission": the missions as an entity reference list; a reference to anything but a mission
    // fails the state read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksum of the missions.
    void GetChecksum(int32_t& checksum) const override;

    // Every 50 ticks, dt 0.5 s: the standing missions are made where missing, every mission is
    // updated in order, and the finished ones are let go in order.
    void Update(float dt);
    // The quest's mission, unless the side has one of its definition already; a quest whose
    // mission cannot be made is reported and adds nothing.
    void AddQuestMission(Entity& quest);
    // The quest has finished: its mission lets its heroes go and leaves the world.
    void ReleaseQuestMission(const Entity& quest);
    // The side's team entity is released: so are its missions, each after letting its heroes go.
    void ReleaseMissions();
    // A unit leaves the world: every mission drops it as a recruit, and the lanes and hunts that
    // name it forget it.
    void OnUnitReleased(Entity& unit);

    // The first mission of the definition, the lane's mission, the hunt of the hero; null when
    // there is none.
    Entity* FindMission(const EntityDefId& missionDefId) const;
    Entity* FindLaneMission(int32_t laneIndex) const;
    Entity* FindKillHeroMission(const Entity* hero) const;

    // The lane split's score of heroes taken in this order (two to lane 0, one to lane 1, two to
    // lane 2): each outer lane gains a point for a melee, a ranged and a support hero; the middle
    // lane gains one for a ranged and a mid hero and loses one for a melee and a support hero.
    static float ScoreLaneOrdering(const Entity* const* heroes, int32_t heroCount);

    // A refused state read's references may name anything: they are dropped, not released.
    void ForgetMissions() { missions.Clear(); }
    const EntityList& Missions() const { return missions; }

private:
    // Made by its definition for the side and appended; null, reported, when it cannot be made
    // or has no behaviour (a definition missing from the data only the first time).
    Entity* CreateMission(const EntityDefId& missionDefId);
    // Frees its heroes, leaves the world and the list.
    void ReleaseMission(Entity* mission);
    void UpkeepDefendBase();
    // True when a lane mission was made.
    bool UpkeepLanes(int32_t laneCount);
    void UpkeepKillHeroes();
    void AssignHeroesToLanes(int32_t laneCount);

    Entity* owner;
    EntityList missions;
    EntityDefId defendBaseDefId;
    EntityDefId laneDefId;
    EntityDefId killHeroDefId;
    // Diagnostics only: a definition missing from the data is reported once.
    bool hasReportedMissingDef = false;

    template <typename Io>
    void Visit(Io& io);
};

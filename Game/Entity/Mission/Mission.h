// The base of every mission's behaviour: the heroes the mission has taken (its recruits, in two
// lists a kind may keep apart), the rules by which it takes a hero from another mission and frees
// it again, and the objectives it hands its recruits' bots. A hero belongs to at most one mission
// at a time: its player's AI holds that mission.
//
// Orders of a hero freed during the mission's update are stopped only at the update's end, and
// only when no mission took the hero meanwhile, so a hero freed and taken again in one update
// keeps what it was doing.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;
class IMission;
class MissionObjective;
class PlayerAi;

class Mission : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kRecruitListCount = 2;

    // missionEntity: the mission entity that owns the behaviour.
    explicit Mission(Entity* missionEntity);
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // "recruits" for list 0, "recruits" for list 1, "disbandedUnits", each as entity references;
    // a kind's own fields follow.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    virtual ~Mission() = default;
    // The id checksums of the three lists; a kind adds its own fields.
    void GetChecksum(int32_t& checksum) const override;

    // The kind's update, then the orders of the heroes it freed and nobody took are stopped.
    // dt in seconds; true once the mission is finished.
    bool Update(float dt);
    // A unit died or left the world.
    virtual void OnUnitKilled(Entity&) {}
    virtual void OnUnitReleased(Entity&) {}
    // The hero's player is about to stop playing it by computer; the hero is disbanded next.
    virtual void OnHeroAiDisabled(Entity&) {}

    // A hero of the mission's side whose player's hero the computer plays.
    bool CanEverRecruitUnit(const Entity& unit) const;
    // CanEverRecruitUnit, and the unit is in no mission or in one this mission may take it from:
    // one of lower priority, or one of equal priority that gives way (IMission::CanTakeOverUnit).
    bool CanRecruitUnit(const Entity& unit) const;
    // The unit's current mission lets it go first; recruitListIndex 0 or 1. A unit that may never
    // be recruited or a list that does not exist is reported and changes nothing.
    void RecruitUnit(Entity& unit, int32_t recruitListIndex);
    // The unit is a hero recruited by this mission.
    bool CanDisbandUnit(const Entity& unit) const;
    // The unit leaves its list and its player's mission. Its orders are stopped when the
    // disbanded units are flushed: at once outside an update, else at the update's end.
    void DisbandUnit(Entity& unit);
    // Both lists, list 0 first, each in order.
    void DisbandAllUnits();
    // A unit leaving the world leaves every list of the mission; a recruit also leaves its
    // player's mission when that is this one. Nothing is flushed for it, its orders go with it.
    void ForgetUnit(Entity& unit);
    // Each disbanded unit that no mission took meanwhile has both its order lists stopped.
    void FlushDisbandedUnits();
    // The lists of a refused state read may name anything, units already gone among them: they are
    // dropped, so that the mission's release lets nobody go.
    void ForgetRefusedState();
    // The living heroes of the side's players, in the side's order, that CanRecruitUnit allows.
    EntityList GetRecruitableHeroes() const;
    // Candidates (nearest first) that CanRecruitUnit allows join a group one by one until the
    // enemies need strictly longer to kill the group than the group needs to kill them; that
    // group is then recruited into list 0. False, with nobody recruited, when the candidates run
    // out first or there are no enemies (reported).
    bool RecruitToOvercome(const EntityList& candidates, const EntityList& enemyUnits);
    // Hands the recruit's bot the objective; the bot ignores one equal to what it has.
    void SetRecruitObjective(Entity& unit, const MissionObjective& objective);

    // 0 or 1 for the list holding the unit, -1 when neither does.
    int32_t GetRecruitListIndexOfUnit(const Entity* unit) const;
    Entity* GetMissionEntity() const { return thisEntity; }
    ::IMission* GetIMission() const;
    const EntityList& Recruits(int32_t recruitListIndex) const { return recruits[recruitListIndex]; }
    const EntityList& DisbandedUnits() const { return disbandedUnits; }
    bool IsUpdating() const { return isUpdating; }

protected:
    // The kind's work; true once the mission is finished.
    virtual bool OnUpdate(float dt) = 0;
    // The lists; a kind with fields of its own visits them first, then its own (defined for the
    // game's field reader and writer, GameFieldIo.h).
    template <typename Io>
    void Visit(Io& io);

private:
    // The AI of the unit's owning player; null for a unit without a player.
    static PlayerAi* PlayerAiOf(const Entity& unit);

    Entity* thisEntity;
    bool isUpdating = false;
    FixedArray<EntityList, kRecruitListCount> recruits;
    EntityList disbandedUnits;
};

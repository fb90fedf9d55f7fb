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

private:
    Entity* thisEntity;
    bool isUpdating = false;
    FixedArray<EntityList, kRecruitListCount> recruits;
    EntityList disbandedUnits;
};

// The mission kind's part: the mission's definition, the behaviour of its type that does the
// work, the team whose computer players it commands and, for a mission that serves a quest, that
// quest. The team's AI creates, updates and releases missions.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Mission/MissionType.h"

#include <cstdint>

class Entity;
class IMissionDef;
class Mission;
class QuestBehavior;

class IMission : public Archivable, public Checksummable
{
public:
    IMission(Entity* thisEntity, const IMissionDef& def);
    // A part that still holds a behaviour is reported.
    ~IMission();
    IMission(const IMission&) = delete;
    IMission& operator=(const IMission&) = delete;

    // The behaviour's fields (the behaviour is made first), then "team" and "quest" as entity
    // references.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The behaviour's checksum + the team's id + the quest's id, a missing one counting 0.
    void GetChecksum(int32_t& checksum) const override;

    // The behaviour of the def's type from the entity pool; a type whose class the program does
    // not hold yet leaves the mission without one, reported.
    void CreateMission();
    // The entity leaves its world: the behaviour goes back to its pool.
    void ReleaseMission();
    // A refused state read: the team, the quest and the behaviour's heroes are dropped unfollowed.
    void ForgetRefusedState();

    // dt in seconds; true once the mission is finished. A mission without a behaviour does
    // nothing and never finishes.
    bool Update(float dt);
    // Which mission may take a hero from another: the higher priority wins.
    float GetPriority() const;
    // Whether this mission may take the unit from its current mission at equal priority.
    bool CanTakeOverUnit(const Entity& unit) const;

    const IMissionDef& Def() const { return *_def; }
    Entity* ThisEntity() const { return thisEntity; }

    // The behaviour as the class of its type; null, reported, when the def's type is another, and
    // null when a stand-in of another class plays the type.
    template <typename Kind>
    Kind* GetMission() const
    {
        if (!IsOfType(Kind::kMissionType))
            return nullptr;
        return dynamic_cast<Kind*>(_mission);
    }
    // The behaviour of the served quest as the class of the quest type that the def's quest
    // definition has; null without a quest, and, reported, when the quest is of another type.
    template <typename QuestKind>
    QuestKind* GetQuestBehavior() const
    {
        return static_cast<QuestKind*>(QuestBehaviorOfDefType());
    }

    const IMissionDef* _def;
    // Null before creation, after release and for a type without a class.
    Mission* _mission = nullptr;
    Entity* _team = nullptr;
    // Null for the missions that serve no quest.
    Entity* _quest = nullptr;

private:
    // Whether the def's type is missionType; reported when it is not.
    bool IsOfType(MissionType missionType) const;
    QuestBehavior* QuestBehaviorOfDefType() const;

    Entity* thisEntity;

    template <typename Io>
    void Visit(Io& io);
};

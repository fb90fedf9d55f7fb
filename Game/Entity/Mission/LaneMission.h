// The standing mission of one lane: it holds the heroes the team AI assigned to the lane and hands
// each it may take the lane objective. It never finishes; its priority rises only while one of the
// lane's towers is under threat, so that quests and hunts take its heroes otherwise.
#pragma once

#include "Game/Entity/EntityList.h"
#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

#include <cstdint>

class LaneMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::Lane;
    static constexpr float kThreatenedPriority = 6.0f;

    explicit LaneMission(Entity* missionEntity);

    // The base's fields, then "laneIndex" and "heroes" (entity references).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The base's checksum + laneIndex + the id checksum of the heroes.
    void GetChecksum(int32_t& checksum) const override;

    // 6 while a living tower of the team on the lane has an enemy of its nearby list within its
    // own attack range, else 0.
    float GetPriority() const;

    // A hero assigned to the lane; one already assigned is reported and not added again.
    void AddHero(Entity* hero);
    // Before the team AI assigns the lanes anew.
    void ClearHeroes() { heroes.Clear(); }
    // A released hero leaves the lane's list.
    void OnUnitReleased(Entity& unit) override;
    const EntityList& Heroes() const { return heroes; }

    // -1 until the team AI sets it.
    int32_t laneIndex = -1;

protected:
    // Takes each assigned hero it may, without freeing its recruits first, so that they keep
    // their objective between updates; never finished.
    bool OnUpdate(float dt) override;

private:
    EntityList heroes;

    template <typename Io>
    void Visit(Io& io);
};

// The bridge troll's treasure: the side's heroes gather to kill the troll, pick up the treasure
// they see lying about, and escort their bearer to the drop-off. With the treasure out of sight or
// in enemy hands they go back to the top lane. Finishes with the quest.
#pragma once

#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

class TrollBridgeTreasureMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::TrollBridgeTreasure;

    using Mission::Mission;

protected:
    bool OnUpdate(float dt) override;
};

// The hill by the dragon's den: the side sends its heroes nearest the hill to the guardian, one
// more than there are enemy heroes about the hill and never more than five. Released with the
// quest.
#pragma once

#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

class KingOfTheHillDragonDenMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::KingOfTheHillDragonDen;
    // More heroes on the hill would be wasted on it.
    static constexpr int32_t kMaxHillHeroes = 5;

    using Mission::Mission;

protected:
    bool OnUpdate(float dt) override;
};

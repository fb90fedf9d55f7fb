// The side's defence: while base structures are being hit, enemy heroes stand within the base or
// inhibitors are down, it calls home the heroes nearest to the sanctuary, one more than there are
// intruders and fallen inhibitors, and sends them to the lane of the threat. It never finishes.
#pragma once

#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

class DefendBaseMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::DefendBase;
    static constexpr float kPriority = 9.0f;

    using Mission::Mission;

protected:
    bool OnUpdate(float dt) override;
};

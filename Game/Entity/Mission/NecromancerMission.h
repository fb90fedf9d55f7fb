// The necromancer's capture points: every hero the side may take heads for the nearest point the
// side does not hold and captures it, or stands by while another is capturing it. Finishes once
// the points are gone.
#pragma once

#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

class NecromancerMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::Necromancer;

    using Mission::Mission;

protected:
    bool OnUpdate(float dt) override;
};

// The dragon in its lair: the side's heroes gather into a group strong enough to kill it and the
// enemy heroes about it, walk the bottom lane toward it and attack once all are near. Finishes
// when the dragon is gone.
#pragma once

#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

class KillDragonMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::KillDragon;

    using Mission::Mission;

protected:
    bool OnUpdate(float dt) override;
};

// The Veric plague: heroes out of combat pick up the pelts lying about, and at each spawn spot
// still holding Verics the side keeps one hero more than the enemy heroes there, never more than
// five, leaving out the badly hurt. Even spots use recruit list 0, odd ones list 1. Released with
// the quest.
#pragma once

#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

class VericPlagueMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::VericPlague;
    static constexpr int32_t kMaxSpotHeroes = 5;

    using Mission::Mission;

protected:
    bool OnUpdate(float dt) override;
};

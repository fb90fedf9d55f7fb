// The side's VIP: the hero nearest the waiting VIP picks it up while the others gather about the
// picker when the VIP waits away from home; once carried, the bearer captures the next checkpoint
// and the others escort it (or head for the checkpoint when nobody bears the VIP). Released with
// the quest.
#pragma once

#include "Game/Entity/Mission/Mission.h"
#include "Game/Entity/Mission/MissionType.h"

class VIPEscortMission : public Mission
{
public:
    static constexpr MissionType kMissionType = MissionType::VIPEscort;

    using Mission::Mission;

protected:
    bool OnUpdate(float dt) override;
};

// Carries out a PickUpUnit objective: picks its unit up, or walks to it while the hero's side does not see it.
#pragma once

#include "Game/Entity/Player/Ai/HeroMissionAi.h"

class PickUpUnitMissionAi : public HeroMissionAi
{
public:
    using HeroMissionAi::HeroMissionAi;

protected:
    void Update() override;
};

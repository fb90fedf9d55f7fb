// Carries out a Capture objective: captures its unit, or walks to it while the hero's side does not see it.
#pragma once

#include "Game/Entity/Player/Ai/HeroMissionAi.h"

class CaptureMissionAi : public HeroMissionAi
{
public:
    using HeroMissionAi::HeroMissionAi;

protected:
    void Update() override;
};

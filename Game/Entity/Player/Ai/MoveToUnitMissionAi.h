// Carries out a MoveToUnit objective: a move to its unit.
#pragma once

#include "Game/Entity/Player/Ai/HeroMissionAi.h"

class MoveToUnitMissionAi : public HeroMissionAi
{
public:
    using HeroMissionAi::HeroMissionAi;

protected:
    void Update() override;
};

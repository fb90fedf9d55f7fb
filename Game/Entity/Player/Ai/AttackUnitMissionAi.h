// Carries out an AttackUnit objective: the target the hero kills soonest, attacked while the hero's side sees it and
// otherwise sought where it was last seen.
#pragma once

#include "Game/Entity/Player/Ai/HeroMissionAi.h"

class AttackUnitMissionAi : public HeroMissionAi
{
public:
    using HeroMissionAi::HeroMissionAi;

protected:
    void Update() override;
};

// Carries out a MoveToPosition objective: a move to its position, ignored when it repeats the last one.
#pragma once

#include "Game/Entity/Player/Ai/HeroMissionAi.h"

class MoveToPositionMissionAi : public HeroMissionAi
{
public:
    using HeroMissionAi::HeroMissionAi;

protected:
    void Update() override;
};

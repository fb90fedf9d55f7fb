// The mission of a quest the computer players leave alone: it finishes at its first update, so
// the team AI releases it at once.
#pragma once

#include "Game/Entity/Mission/Mission.h"

class QuestMission : public Mission
{
public:
    using Mission::Mission;

protected:
    bool OnUpdate(float) override { return true; }
};

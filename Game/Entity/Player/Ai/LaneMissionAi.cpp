#include "Game/Entity/Player/Ai/LaneMissionAi.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"

void LaneMissionAi::Update()
{
    SetStance(AutoCastStance::None);
}

void LaneMissionAi::SetStance(AutoCastStance stance)
{
    GetHero()->IUnit()->autoCastAi.stance = stance;
}

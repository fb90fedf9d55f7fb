/*
 * Stops the player's hero first and then the pets of its owner; there are no fields to read or
 * write.
 */
#include "Game/Command/Type/HeroStopCommand.h"

#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"

void HeroStopCommand::Read(Archive&)
{
}

void HeroStopCommand::Write(Archive&)
{
}

void HeroStopCommand::Execute(World& world, int32_t playerIndex)
{
    Entity* hero = HeroCommandOrders::GetPlayerHero(world, playerIndex);
    if (hero == nullptr)
        return;
    GetUnitCommandOrders().StopForStopCommand(*hero);
    // The owner is asked of the hero, not derived from playerIndex; without an owner no pets are
    // stopped.
    Entity* owner = hero->IUnit()->ownership.GetPlayer();
    if (owner != nullptr)
        owner->IPlayer()->pets.StopCommandOrders();
}

/*
 * Gives the player's hero an unqueued hold-position order; the command carries no fields, so Read
 * and Write leave the archive untouched.
 */
#include "Game/Command/Type/HeroHoldPositionCommand.h"

#include "Game/Command/Type/HeroCommandOrders.h"

void HeroHoldPositionCommand::Read(Archive&)
{
}

void HeroHoldPositionCommand::Write(Archive&)
{
}

void HeroHoldPositionCommand::Execute(World& world, int32_t playerIndex)
{
    Entity* hero = HeroCommandOrders::GetPlayerHero(world, playerIndex);
    if (hero == nullptr)
        return;
    OrderParams params = HeroCommandOrders::CommandOrder(*hero, OrderType::HoldPosition);
    params.SetIsQueued(false);
    HeroCommandOrders::AddOrder(*hero, params);
}

/*
 * Makes the player's hero move to a unit rather than to a fixed point. Execute looks up the hero
 * and the unit by id, then sets up an unqueued move order that holds the target entity itself.
 * Feedback runs apart from this and looks the unit up again by its id.
 */
#include "Game/Command/Type/HeroMoveToTargetCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroMoveToTargetCommand)

template <typename Io>
void HeroMoveToTargetCommand::Visit(Io& io)
{
    io.LabelledValue("targetId", targetId);
    io.Bool("isInputTypeHold", isInputTypeHold);
}

void HeroMoveToTargetCommand::Execute(World& world, int32_t playerIndex)
{
    ProfilerScope profilerScope("HeroMoveToTargetCommand::Execute");
    Entity* hero = HeroCommandOrders::GetPlayerHero(world, playerIndex);
    if (hero == nullptr)
        return;
    // A unit can be followed whether the hero's side sees it or not.
    Entity* target = world.Entities().FindEntity(targetId.id, EntityType::Unit);
    // The unit may be gone by the time the command executes; the hero then keeps the orders it
    // has.
    if (target == nullptr)
        return;
    OrderParams params;
    params.SetupMoveToEntity(OrderSourceType::Command, *hero, target, OrderParams::kAttackMoveNone, Vector3());
    params.SetIsQueued(false);
    HeroCommandOrders::AddOrder(*hero, params);
}

void HeroMoveToTargetCommand::OnExecutedByActivePlayer(World& world, int32_t playerIndex)
{
    // The last argument is false: the effect plays on the unit, but the voice line is given no
    // target.
    if (!isInputTypeHold)
        HeroCommandOrders::ShowUnitClick(world, playerIndex, targetId.id, CommandClickEffect::MovedToEntity,
                                         UnitDialogType::MoveCommand, false);
}

bool HeroMoveToTargetCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}

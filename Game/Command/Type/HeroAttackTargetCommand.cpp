/*
 * Turns a player's choice of a unit into an attack order for that player's hero. Execute finds the
 * hero, then the target, tests that the hero detects it, and hands over an unqueued order; if a
 * step fails, it returns without one. OnExecutedByActivePlayer is a separate path that only shows
 * feedback and repeats none of the detection test.
 */
#include "Game/Command/Type/HeroAttackTargetCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroAttackTargetCommand)

template <typename Io>
void HeroAttackTargetCommand::Visit(Io& io)
{
    io.LabelledValue("targetId", targetId);
    io.Bool("isInputTypeHold", isInputTypeHold);
}

void HeroAttackTargetCommand::Execute(World& world, int32_t playerIndex)
{
    ProfilerScope profilerScope("HeroAttackTargetCommand::Execute");
    Entity* hero = HeroCommandOrders::GetPlayerHero(world, playerIndex);
    if (hero == nullptr)
        return;
    // Only what the hero's side sees can be attacked.
    Entity* target = world.Entities().FindEntity(targetId.id, EntityType::Unit);
    // Detection is tested when the command executes, so a unit that has slipped out of sight since
    // the click gets no order.
    if (target == nullptr || !DetectGrid::IsUnitDetectedBy(hero, target))
        return;
    OrderParams params = HeroCommandOrders::CommandOrder(*hero, OrderType::Attack);
    params.targetEntity = target;
    params.canMoveToGetInCastingRange = true;
    params.SetIsQueued(false);
    HeroCommandOrders::AddOrder(*hero, params);
}

void HeroAttackTargetCommand::OnExecutedByActivePlayer(World& world, int32_t playerIndex)
{
    // The hold flag matters for feedback alone; Execute gives the same order either way.
    if (!isInputTypeHold)
        HeroCommandOrders::ShowUnitClick(world, playerIndex, targetId.id, CommandClickEffect::AttackedEntity,
                                         UnitDialogType::AttackCommand, true);
}

bool HeroAttackTargetCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}

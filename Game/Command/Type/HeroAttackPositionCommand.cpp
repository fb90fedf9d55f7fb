/*
 * Orders the issuing player's hero to attack-move to a point on the ground. Execute gives the
 * order, and OnExecutedByActivePlayer separately shows the click, so the feedback has no part in
 * how the order runs.
 */
#include "Game/Command/Type/HeroAttackPositionCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Game/Command/Type/HeroCommandOrders.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroAttackPositionCommand)

template <typename Io>
void HeroAttackPositionCommand::Visit(Io& io)
{
    // Only the ground coordinates travel; no height is sent.
    io.Float("x", x, -kMaxCoordinate, kMaxCoordinate);
    io.Float("z", z, -kMaxCoordinate, kMaxCoordinate);
    io.Bool("isInputTypeHold", isInputTypeHold);
}

void HeroAttackPositionCommand::Execute(World& world, int32_t playerIndex)
{
    ProfilerScope profilerScope("HeroAttackPositionCommand::Execute");
    Entity* hero = HeroCommandOrders::GetPlayerHero(world, playerIndex);
    // A player without a hero gives no order.
    if (hero == nullptr)
        return;
    OrderParams params = HeroCommandOrders::GroundMoveOrder(world, *hero, x, z, OrderParams::kAttackMoveAll);
    // Queued, yet it stops what the hero was doing: it takes the place of the current orders.
    params.SetIsQueued(true);
    params.forceAttemptStopAllOrders = true;
    HeroCommandOrders::AddOrder(*hero, params);
}

void HeroAttackPositionCommand::OnExecutedByActivePlayer(World& world, int32_t playerIndex)
{
    // A command from a held input shows no click effect and plays no reply, so holding does not
    // repeat them.
    if (!isInputTypeHold)
        HeroCommandOrders::ShowGroundClick(world, playerIndex, x, z, CommandClickEffect::AttackedPosition,
                                           UnitDialogType::AttackCommand);
}

bool HeroAttackPositionCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}

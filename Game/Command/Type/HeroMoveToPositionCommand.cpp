/*
 * Sends the player's hero to a ground point. The command carries x and z but no height: the order,
 * the click effect and the distance test each get the full point from the world's ground lookup.
 * Execute builds the order, while the hold flag affects only the feedback.
 */
#include "Game/Command/Type/HeroMoveToPositionCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Game/Command/Type/HeroCommandOrders.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HeroMoveToPositionCommand)

template <typename Io>
void HeroMoveToPositionCommand::Visit(Io& io)
{
    // One Visit serves both reading and writing, so the order of these calls is the layout of the
    // body, and sender and receiver must agree on it.
    io.Float("x", x, -kMaxCoordinate, kMaxCoordinate);
    io.Float("z", z, -kMaxCoordinate, kMaxCoordinate);
    io.Bool("isInputTypeHold", isInputTypeHold);
}

void HeroMoveToPositionCommand::Execute(World& world, int32_t playerIndex)
{
    ProfilerScope profilerScope("HeroMoveToPositionCommand::Execute");
    Entity* hero = HeroCommandOrders::GetPlayerHero(world, playerIndex);
    if (hero == nullptr)
        return;
    OrderParams params = HeroCommandOrders::GroundMoveOrder(world, *hero, x, z, OrderParams::kAttackMoveNone);
    params.SetIsQueued(false);
    HeroCommandOrders::AddOrder(*hero, params);
}

void HeroMoveToPositionCommand::OnExecutedByActivePlayer(World& world, int32_t playerIndex)
{
    if (!isInputTypeHold)
        HeroCommandOrders::ShowGroundClick(world, playerIndex, x, z, CommandClickEffect::MovedToPosition,
                                           UnitDialogType::MoveCommand);
}

bool HeroMoveToPositionCommand::IsHeroControlCommand(World& world, int32_t playerIndex)
{
    // Moving about next to one's own spawn point does not count as being at the controls.
    const Entity* player = world.Players().GetPlayerOrNone(playerIndex);
    if (player == nullptr)
        return false;
    const Vector3 offset =
        HeroCommandOrders::GroundPoint(world, x, z) - player->IPlayer()->avatar.GetSpawnBasis().position;
    // Squared lengths are compared, which needs no square root. With a minimum of 10, an offset of
    // (6, 0, 8) gives 36 + 64 = 100 and counts, while (6, 0, 7) gives 85 and does not.
    return Vector3::Dot(offset, offset) >= kMinActiveDistanceFromSpawn * kMinActiveDistanceFromSpawn;
}

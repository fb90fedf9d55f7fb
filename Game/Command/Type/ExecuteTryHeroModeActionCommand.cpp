/*
 * Runs the actions of the try-hero mode. Visit refuses an unnamed action while reading, so a bad
 * command fails in the archive before it can run. Execute then requires a script, its try-hero
 * part and a player the issuer controls, in that order, before it switches on the action. The
 * player is only a condition: the actions themselves work on all heroes, all players or the day
 * and night of the world.
 */
#include "Game/Command/Type/ExecuteTryHeroModeActionCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Type/LevelRaise.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/DayNight/WorldDayNight.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Script/TryHeroWorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"

namespace
{
// Goes by the Hero trait and not by players, so every unit with that trait gains one level,
// whoever it belongs to.
void IncreaseHeroLevels(World& world)
{
    const EntityList& units = world.Entities().EntitiesOfType(EntityType::Unit);
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        IUnit& unit = *(*i)->IUnit();
        if (unit.traits.HasTrait(UnitTrait::Hero))
            LevelRaise::ToNextLevel(unit);
    }
}

// Every player starts over: its hero idle at level 0, its items sold back, and a computer player
// without the gold the mode paid it. The script keeps what the humans' items once were worth.
void ResetHeroes(World& world, const TryHeroWorldScript* tryHeroScript)
{
    if (!ASSERT_AS(tryHeroScript != NULL, "tryHeroScript != NULL"))
        return;
    for (int32_t index = 0; index < WorldPlayers::kMaxPlayerCount; ++index)
    {
        Entity* player = world.Players().GetPlayer(index);
        if (player == nullptr)
            continue;
        IPlayer& part = *player->IPlayer();
        Entity* hero = part.avatar.Hero();
        // A player can be without a hero; its items and gold are still reset.
        if (hero != nullptr)
            hero->IUnit()->orders.StopAllOrders();
        // Selling must come before the gold is removed. The balance is read after the sale, so for
        // a computer player whatever the sale paid is taken away as well.
        part.items.SellAllInventoryItems();
        if (part.ai.IsHeroAiEnabled())
            part.economy.RemoveAssets(EconomyReason::WorldScriptIncome, part.economy.GetAssets());
        if (hero != nullptr)
            hero->IUnit()->experience.Reset();
    }
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(ExecuteTryHeroModeActionCommand)

template <typename Io>
void ExecuteTryHeroModeActionCommand::Visit(Io& io)
{
    io.LabelledValue("playerId", playerId);
    io.Enum("actionType", actionType);
    // Only a peer or a damaged recording sends an action without a name (an empty or unknown text):
    // it is refused here rather than taken for a programming error when it runs.
    if (io.IsReading() && actionType == TryHeroModeActionType::Invalid)
    {
        // The check applies to reading only; writing an Invalid action is not stopped here. The
        // error is reported first, then the archive is marked as failed so that its reader can
        // tell.
        io.archive.ReportErrorFormat("actionType names no try-hero action.");
        io.archive.MarkFailed();
    }
}

void ExecuteTryHeroModeActionCommand::Execute(World& world, int32_t playerIndex)
{
    OUTPUT_PRINT("ExecuteTryHeroModeActionCommand::Execute - playerIndex: %d ActionType: %s", playerIndex,
                 ::ToString(actionType));
    WorldScript* script = world.GetScript();
    // A world without a script is passed over quietly, while a script of another mode asserts
    // below.
    if (script == nullptr)
        return;
    TryHeroWorldScript* tryHeroScript = script->GetTryHeroWorldScript();
    if (!ASSERT_AS(tryHeroScript != NULL, "world->script->GetTryHeroWorldScript() != NULL"))
        return;
    const Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return;
    switch (actionType)
    {
    case TryHeroModeActionType::IncreaseHeroLevel:
        IncreaseHeroLevels(world);
        break;
    case TryHeroModeActionType::ResetHeroes:
        ResetHeroes(world, tryHeroScript);
        break;
    case TryHeroModeActionType::ToggleDayNight:
        world.DayNight().ForceDayNightTransition();
        break;
    case TryHeroModeActionType::ResetMap:
        break;
    case TryHeroModeActionType::Invalid:
    default:
        // Still needed for commands built in code, which never pass the check in Visit.
        OUTPUT_PRINT("ExecuteTryHeroModeActionCommand::Execute - FAILED - Invalid change type requested");
        break;
    }
}

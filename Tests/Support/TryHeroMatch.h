// The shipped map's try-hero mode: two human players on team 0 (seats 0 and 1) and two computer
// players on team 1 (seats 5 and 6), each with a hero.
// Players buy and sell through the shop's commands, as the issuing seat.
#pragma once

#include "Game/Command/Type/PurchaseItemCommand.h"
#include "Game/Command/Type/SellItemCommand.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Script/TryHeroWorldScript.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"

#include <cstdint>

class TryHeroMatch : public HighmoorMatch
{
protected:
    static constexpr const char* kGameMode = "Highmoor_TryHero";

    TryHeroMatch()
        : HighmoorMatch(kGameMode)
        , script(Configure(world))
    {
        AddPlayers(world, humans, bots);
    }

    // The shipped mode with the welcome alert at once, the first minions 0.06 s in and a spawn
    // point for each of ten seats.
    static TryHeroWorldScript& Configure(World& target)
    {
        TryHeroWorldScript& configured = ScriptOf(target);
        TryHeroWorldScriptDef& def = configured.Def();
        def.welcomeMajorAlertTime = 0.0f;
        def.minionSpawnDelayTime = 0.06f;
        def.playerSpawnLocations.Clear();
        for (int32_t seat = 0; seat < 10; ++seat)
            def.playerSpawnLocations.PushBack().Format("Spawn-%d", seat);
        return configured;
    }

    static void AddPlayers(World& target, Entity* (&humanPlayers)[2], Entity* (&botPlayers)[2])
    {
        humanPlayers[0] = AddHeroPlayer(target, 0, 0);
        humanPlayers[1] = AddHeroPlayer(target, 1, 0);
        botPlayers[0] = AddBotPlayer(target, 5, 1);
        botPlayers[1] = AddBotPlayer(target, 6, 1);
    }

    static TryHeroWorldScript& ScriptOf(World& target) { return *target.GetScript()->GetTryHeroWorldScript(); }

    static void Buy(World& target, Entity* player, const char* itemName)
    {
        PurchaseItemCommand command;
        command.playerId.id = player->GetId();
        command.itemDefId.SetName(itemName);
        target.ExecuteCommand(command, player->IPlayer()->playerIndex);
    }

    // Sells one of the player's items of that name; false when it holds none.
    static bool Sell(World& target, Entity* player, const char* itemName)
    {
        EntityDefId id;
        id.SetName(itemName);
        Entity* item = player->IPlayer()->items.FindItem(IItemDef::ProxyItemOf(id));
        if (item == nullptr)
            return false;
        SellItemCommand command;
        command.playerId.id = player->GetId();
        command.itemId.id = item->GetId();
        target.ExecuteCommand(command, player->IPlayer()->playerIndex);
        return true;
    }

    static float Gold(const Entity* player) { return player->IPlayer()->economy.GetGold(); }
    static void GiveGold(Entity* player, float gold)
    {
        player->IPlayer()->economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(gold));
    }

    TryHeroWorldScript& script;
    Entity* humans[2] = {};
    Entity* bots[2] = {};
};

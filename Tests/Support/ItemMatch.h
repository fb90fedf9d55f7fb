// The match of FenUnitWorld with the shipped world constants and test items beside the shipped
// ones, and a player with a hero in both worlds, for tests of items, the player's items and the
// shop. The recipe: Target (500) of A (300) and B (200), B of C (100).
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Script/WorldScript.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/ItemDefText.h"
#include "Support/ShippedWorldConst.h"

#include <string>

// Builds a match whose entity data includes a fixed set of test items, then gives tests short ways
// to look up, hand out and pay for them. The constructor feeds this text to the base world and
// adds a player with a hero; the helpers then work on that player. Recipe links are written from
// both sides, prerequisites on the product and futureItems on the part, so a change to one side
// needs the same change on the other.
inline std::string TestItemsText()
{
    ItemDefText a;
    a.name = "T_A";
    a.price = 300.0f;
    a.futureItems = {"T_Target"};
    ItemDefText c;
    c.name = "T_C";
    c.price = 100.0f;
    c.futureItems = {"T_B"};
    ItemDefText b;
    b.name = "T_B";
    b.price = 200.0f;
    b.prerequisites = {"T_C"};
    b.futureItems = {"T_Target"};
    ItemDefText target;
    target.name = "T_Target";
    target.price = 500.0f;
    target.prerequisites = {"T_A", "T_B"};
    ItemDefText potion;
    potion.name = "T_Potion";
    potion.price = 40.0f;
    potion.isConsumable = true;
    potion.isStackable = true;
    potion.stacksPerPurchase = 1;
    ItemDefText triple;
    triple.name = "T_Triple";
    triple.price = 90.0f;
    triple.refundPercentage = 0.5f;
    triple.isConsumable = true;
    triple.isStackable = true;
    triple.stacksPerPurchase = 3;
    ItemDefText unique;
    unique.name = "T_Unique";
    unique.price = 10.0f;
    unique.maxOwnedCount = 1;
    ItemDefText boots;
    boots.name = "T_Boots";
    boots.price = 50.0f;
    boots.exclusivityTypes = {"Boots"};
    // Carries the same exclusivity type as T_Boots, which makes the two a pair for tests of
    // exclusivity.
    ItemDefText otherBoots;
    otherBoots.name = "T_OtherBoots";
    otherBoots.price = 60.0f;
    otherBoots.exclusivityTypes = {"Boots"};
    ItemDefText reward;
    reward.name = "T_Reward";
    // This type gets no price key, so none is set here.
    reward.itemType = "QuestReward";
    reward.questRewardLifetime = 30.0f;
    ItemDefText external;
    external.name = "T_External";
    external.levelCount = 5;
    external.itemLevelSource = "ExternalLevel";
    external.price = 1.0f;
    ItemDefText quest;
    quest.name = "T_Quest";
    quest.itemType = "Quest";
    quest.maxOwnedCount = 1;
    // Given whole, since these lines replace the default "canBeDroppedOff false" rather than
    // adding to it.
    quest.dropOffLines = {"canBeDroppedOff true",
                          "canManuallyDrop true",
                          "unitToCreate \"Pickup_RelicShard\"",
                          "maxDropOffCount -1",
                          "addAbilityChargeDropOffThreshold -1",
                          "dropPercentageOnDeath 0.5",
                          "dropOffSoundId \"\"",
                          "pickUpSoundId \"\""};
    ItemDefText sword;
    sword.name = "T_Sword";
    sword.price = 20.0f;
    sword.modifiers = {{"AttackPowerAdditive", 7.0f}};
    return EntityFileText({a, c, b, target, potion, triple, unique, boots, otherBoots, reward, external, quest, sword});
}

class ItemMatch : public FenUnitWorld
{
public:
    // The player's hero, as a seat with a hero spawns it.
    static void GiveHero(World& target, Entity* owner)
    {
        EntityDefId heroDefId;
        heroDefId.SetName("Hero_Marrowind");
        // Stays alive to the end of the function, so the hero is spawned inside the scope.
        World::RandModifiableScope simulating(target);
        owner->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
    }

protected:
    // The order matters: the base loads the item text, and the constants and script are in place
    // before the player is added. The hero comes last because it is spawned through that player.
    ItemMatch()
        : FenUnitWorld(TestItemsText())
    {
        LoadShippedWorldConst(systems);
        script = new FakeWorldScript;
        world.ReplaceScript(script);
        player = AddPlayer(2, 0);
        GiveHero(world, player);
    }

    static Entity* Item(const char* name)
    {
        // Looks the item up by definition name and returns its proxy, which Give hands to
        // CreateItem.
        EntityDefId id;
        id.SetName(name);
        return IItemDef::ProxyItemOf(id);
    }

    PlayerItems& Items() { return player->IPlayer()->items; }
    Entity* Hero() { return player->IPlayer()->avatar.Hero(); }
    // A new item of the proxy in the player's items, as a grant or a purchase makes it.
    Entity* Give(const char* name, int32_t slotIndex = -2)
    {
        Entity* proxy = Item(name);
        // A slot of -2, the default, asks for a free slot; any other number, -1 included, is
        // passed on unchanged.
        return Items().CreateItem(proxy, slotIndex == -2 ? Items().FindFreeSlot(proxy) : slotIndex, -1.0f);
    }
    void SetGold(float gold)
    {
        PlayerEconomy& economy = player->IPlayer()->economy;
        // Empties the economy first, so the amount is set rather than added: from 120,
        // SetGold(500) leaves 500, not 620.
        economy.RemoveAssets(EconomyReason::DebugCheatIncome, economy.GetAssets());
        economy.AddAssets(EconomyReason::DebugCheatIncome, Assets(gold));
    }
    float Gold() { return player->IPlayer()->economy.GetGold(); }

    // Kept so that tests can reach the script handed to the world.
    FakeWorldScript* script;
    Entity* player;
};

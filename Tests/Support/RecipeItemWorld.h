// The match of FenUnitWorld with recipe test items beside the shipped ones, the shipped world
// constants, a player with a hero and a fake shop whose active player it is, for the shop's recipe
// tree and the views beside it. The recipes:
//   R_Three (300) of R_L1 (100), R_Mid (150) and R_L2 (50); R_Mid of R_L1; R_One (80) of R_L2;
//   R_Base (200) with its upgrade transformation R_Upgraded; R_Fork (10) building into R_ForkA and
//   R_ForkB; R_Half (0.5) and R_Tenth (0.4) without components; R_D0 of R_D1 of R_D2 of R_D3 (four
//   levels); R_Wide of five leaves R_W1 to R_W5; R_Big (fourteen nodes) of R_B1, R_B2, R_B3 (each of
//   R_BL1, R_BL2, R_BL3) and R_BL1; R_Nine building into R_Nine_1 to R_Nine_9 and R_Seven into
//   R_Seven_1 to R_Seven_7, the last of them a consumable.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Support/FakeShopItemViewHost.h"
#include "Support/FenUnitWorld.h"
#include "Support/ItemDefText.h"
#include "Support/ItemMatch.h"
#include "Support/ShippedWorldConst.h"

#include <string>
#include <utility>
#include <vector>

inline std::string RecipeItemsText()
{
    std::vector<ItemDefText> items;
    const auto add = [&items](const char* name, float price, std::vector<std::string> prerequisites,
                              std::vector<std::string> futureItems) -> ItemDefText& {
        ItemDefText& item = items.emplace_back();
        item.name = name;
        item.price = price;
        item.prerequisites = std::move(prerequisites);
        item.futureItems = std::move(futureItems);
        return item;
    };
    add("R_L1", 100.0f, {}, {"R_Mid", "R_Three"});
    add("R_L2", 50.0f, {}, {"R_One", "R_Three"});
    add("R_Mid", 150.0f, {"R_L1"}, {"R_Three"});
    add("R_Three", 300.0f, {"R_L1", "R_Mid", "R_L2"}, {});
    add("R_One", 80.0f, {"R_L2"}, {});
    add("R_Base", 200.0f, {}, {"R_Upgraded"});
    add("R_Upgraded", 0.0f, {"R_Base"}, {}).gainType = "UpgradeTransformation";
    add("R_Fork", 10.0f, {}, {"R_ForkA", "R_ForkB"});
    add("R_ForkA", 10.0f, {"R_Fork"}, {});
    add("R_ForkB", 10.0f, {"R_Fork"}, {});
    add("R_Half", 0.5f, {}, {});
    add("R_Tenth", 0.4f, {}, {});
    add("R_D3", 1.0f, {}, {"R_D2"});
    add("R_D2", 1.0f, {"R_D3"}, {"R_D1"});
    add("R_D1", 1.0f, {"R_D2"}, {"R_D0"});
    add("R_D0", 1.0f, {"R_D1"}, {});
    for (const char* leaf : {"R_W1", "R_W2", "R_W3", "R_W4", "R_W5"})
        add(leaf, 1.0f, {}, {"R_Wide"});
    add("R_Wide", 1.0f, {"R_W1", "R_W2", "R_W3", "R_W4", "R_W5"}, {});
    add("R_BL1", 1.0f, {}, {"R_B1", "R_B2", "R_B3", "R_Big"});
    add("R_BL2", 1.0f, {}, {"R_B1", "R_B2", "R_B3"});
    add("R_BL3", 1.0f, {}, {"R_B1", "R_B2", "R_B3"});
    for (const char* middle : {"R_B1", "R_B2", "R_B3"})
        add(middle, 1.0f, {"R_BL1", "R_BL2", "R_BL3"}, {"R_Big"});
    add("R_Big", 1.0f, {"R_B1", "R_B2", "R_B3", "R_BL1"}, {});
    for (const auto& [base, count] : {std::pair<std::string, int>{"R_Nine", 9}, {"R_Seven", 7}})
    {
        std::vector<std::string> futures;
        for (int i = 1; i <= count; ++i)
            futures.push_back(base + "_" + std::to_string(i));
        add(base.c_str(), 1.0f, {}, futures);
        for (const std::string& future : futures)
            add(future.c_str(), 2.0f, {base}, {});
    }
    items.back().isConsumable = true;
    items.back().isStackable = true;
    return EntityFileText(items);
}

class RecipeItemWorld : public FenUnitWorld
{
protected:
    RecipeItemWorld()
        : FenUnitWorld(RecipeItemsText())
    {
        LoadShippedWorldConst(systems);
        player = AddPlayer(2, 0);
        ItemMatch::GiveHero(world, player);
        shop.activePlayer = player;
    }

    static Entity* Item(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return IItemDef::ProxyItemOf(id);
    }
    static IItemDef& ItemDef(const char* name) { return const_cast<IItemDef&>(*Item(name)->IItem()->Def()); }
    // A new item of the proxy in the player's inventory.
    Entity* Give(const char* name)
    {
        Entity* proxy = Item(name);
        PlayerItems& items = player->IPlayer()->items;
        return items.CreateItem(proxy, items.FindFreeSlot(proxy), -1.0f);
    }
    // The shop's owned list as the shop gives it: the definition proxies of the inventory.
    void Own(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            shop.owned.push_back(Item(name));
    }

    Entity* player = nullptr;
    FakeShopItemViewHost shop;
};

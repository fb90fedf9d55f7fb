// The match of FenUnitWorld with three shop items beside the shipped ones (a sword, a potion whose
// purchase gives five and the upgrade transformation of the sword), the shipped world constants,
// a string table with their names and the shop's cost texts, a recording painter of the brushes
// the shop's item views are given (and the default list style's) and a fake shop, for the tests of the grid and the
// list.
#pragma once

#include "Core/Window/MouseButtonEvent.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/World/WorldConst.h"
#include "Support/FakeShopItemViewHost.h"
#include "Support/FenUnitWorld.h"
#include "Support/ItemDefText.h"
#include "Support/RecordingPainter.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedWorldConst.h"
#include "Support/WholeAreaLayout.h"

#include <string>
#include <vector>

inline std::string ShopViewItemsText()
{
    ItemDefText sword;
    sword.name = "V_Sword";
    sword.price = 100.0f;
    sword.futureItems = {"V_Upgraded"};
    ItemDefText potion;
    potion.name = "V_Potion";
    potion.price = 50.0f;
    potion.isConsumable = true;
    potion.isStackable = true;
    potion.stacksPerPurchase = 5;
    ItemDefText upgraded;
    upgraded.name = "V_Upgraded";
    upgraded.gainType = "UpgradeTransformation";
    upgraded.prerequisites = {"V_Sword"};
    return EntityFileText({sword, potion, upgraded});
}

class ShopItemViewWorld : public FenUnitWorld
{
protected:
    static constexpr const char* kBrushes[] = {"Underlay", "Overlay", "Selected", "Icon",
                                               "Gold",     "Upgrade", "Normal",   "Consumable"};

    ShopItemViewWorld()
        : FenUnitWorld(ShopViewItemsText())
    {
        LoadShippedWorldConst(systems);
        // The user interface's constants are not loaded with a world's: the two the views read.
        UserInterfaceConstData& userInterface = g_worldConst->userInterface;
        userInterface.noCostPriceText.SetId("V_Free");
        CooldownOverlayRenderData& sweep = userInterface.smallAbilityCooldownOverlayRenderData;
        sweep.overlayLayout = WholeAreaLayout();
        sweep.textLayout = WholeAreaLayout();
        sweep.hasText = true;
        strings.LoadTable({{"V_Free", "Free"},
                           {"V_UpgradeText", "Transform"},
                           {"V_Sword_Name", "Sword"},
                           {"V_Potion_Name", "Potion"},
                           {"V_Upgraded_Name", "Great sword"}});
        for (const char* name : {"V_Sword", "V_Potion", "V_Upgraded"})
            const_cast<IItemDef*>(Item(name)->IItem()->Def())->icon.SetName("Icon");
    }

    static Entity* Item(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return IItemDef::ProxyItemOf(id);
    }
    static int32_t DefIndex(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id.Index();
    }
    static MouseButtonEvent Mouse(MouseButton button, const Point& cursor)
    {
        MouseButtonEvent event;
        event.button = button;
        event.cursorX = cursor.x;
        event.cursorY = cursor.y;
        return event;
    }
    void SetState(const char* name, bool canPurchase, float cost, float cooldownFraction = 0.0f)
    {
        ShopItemPurchaseState& state = shop.states[Item(name)];
        state.canPurchase = canPurchase;
        state.cost = cost;
        state.cooldownFraction = cooldownFraction;
    }
    int32_t StateOf(const char* brush) const
    {
        const std::vector<RecordingPainter::DrawnBrush> drawn = recording.BrushesOf(brush);
        return drawn.empty() ? -1 : drawn.front().state;
    }

    RecordingPainter recording{std::vector<std::string>(std::begin(kBrushes), std::end(kBrushes))};
    ScopedStringSystem strings;
    FakeShopItemViewHost shop;
};

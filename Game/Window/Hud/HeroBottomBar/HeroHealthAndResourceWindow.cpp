/*
 * Holds four bars, of which the health bar is always a candidate and the resource bars take turns
 * by the hero's number of resources. The bars call back into this window as they draw: HeroUnit
 * gives them their subject, IsResourceBarVisible decides which resource bars show, and
 * DesiredExpenditure gives the cost to mark. The answers come from the HUD's present client, the
 * cursor and the settings, so the window has no hero to refresh when the client changes.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroHealthAndResourceWindow.h"

#include "Core/Math/Point.h"
#include "Core/Render/Cursor.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/Window/Hud/HeroBottomBar/AbilityButtonLocator.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/WorldClient/WorldClient.h"

namespace
{
// The definition knows the bars by index alone: 0 is health, 1 the single bar, 2 and 3 the double
// pair.
FixedArray<ScreenPanelDef*, HeroHealthAndResourceWindowDef::kBarCount> BarDefs(HeroHealthAndResourceBar& health,
                                                                               HeroHealthAndResourceBar& single,
                                                                               HeroHealthAndResourceBar& double0,
                                                                               HeroHealthAndResourceBar& double1)
{
    FixedArray<ScreenPanelDef*, HeroHealthAndResourceWindowDef::kBarCount> defs;
    defs[0] = &health.GetDef();
    defs[1] = &single.GetDef();
    defs[2] = &double0.GetDef();
    defs[3] = &double1.GetDef();
    return defs;
}
} // namespace

// def is declared after the bars, so they are already built when BarDefs takes the addresses of
// their definitions.
HeroHealthAndResourceWindow::HeroHealthAndResourceWindow(Hud* hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , def(BarDefs(healthBar, singleResourceBar, doubleResourceBar0, doubleResourceBar1))
{
    for (HeroHealthAndResourceBar* bar : {&healthBar, &singleResourceBar, &doubleResourceBar0, &doubleResourceBar1})
    {
        // The health bar gets no callback, since IsResourceBarVisible answers false for it and
        // would hide it.
        if (bar != &healthBar)
            bar->SetVisibleCallback(&isResourceBarVisible);
        AddChild(*bar);
    }
}

HeroHealthAndResourceWindow::~HeroHealthAndResourceWindow()
{
    // The bars are members and are destroyed before the base class, so they must leave its child
    // list here.
    RemoveAllChildren();
    for (HeroHealthAndResourceBar* bar : {&singleResourceBar, &doubleResourceBar0, &doubleResourceBar1})
        bar->SetVisibleCallback(nullptr);
}

void HeroHealthAndResourceWindow::SetAbilityButtonLocators(const AbilityButtonLocator* heroButtons_,
                                                           const AbilityButtonLocator* itemButtons_)
{
    heroButtons = heroButtons_;
    itemButtons = itemButtons_;
}

// The tests run from left to right, so the active player is asked for only once the client has a
// world. Callers rely on a returned hero having its unit part.
Entity* HeroHealthAndResourceWindow::HeroUnit() const
{
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    if (client == nullptr || client->GetWorld() == nullptr || client->GetActivePlayer().GetPlayer() == nullptr)
        return nullptr;
    Entity* hero = client->GetActivePlayer().HeroUnit();
    return hero != nullptr && hero->IUnit() != nullptr ? hero : nullptr;
}

// The count picks the layout before the type is looked at. With two resources, one of them of a
// type without bars, the other keeps its narrow bar and the wide one stays hidden. A count of 0 or
// of 3 shows no resource bar.
bool HeroHealthAndResourceWindow::IsResourceBarVisible(const Window& window) const
{
    const Entity* hero = HeroUnit();
    if (hero == nullptr)
        return false;
    const int32_t count = hero->IUnit()->abilities.Def().resources.Count();
    const HeroHealthAndResourceBar* bar = nullptr;
    if (&window == &singleResourceBar && count == 1)
        bar = &singleResourceBar;
    else if ((&window == &doubleResourceBar0 || &window == &doubleResourceBar1) && count == 2)
        bar = &window == &doubleResourceBar0 ? &doubleResourceBar0 : &doubleResourceBar1;
    if (bar == nullptr)
        return false;
    // A slot of no known type shows nothing, and is not asked about.
    const AbilityResourceType type = bar->ResourceType();
    // The range is tested before ShouldShowBar, which therefore sees only types below the count.
    return type != AbilityResourceType::Invalid && static_cast<int32_t>(type) < kAbilityResourceTypeCount &&
           ShouldShowBar(type);
}

Entity* HeroHealthAndResourceWindow::HoveredAbility() const
{
    if (g_cursor == nullptr)
        return nullptr;
    Point cursor;
    g_cursor->GetPosition(cursor.x, cursor.y);
    Entity* ability = heroButtons != nullptr ? heroButtons->AbilityButtonUnderPoint(cursor) : nullptr;
    // The item buttons are asked only if no hero button was hit.
    if (ability == nullptr && itemButtons != nullptr)
        ability = itemButtons->AbilityButtonUnderPoint(cursor);
    return ability;
}

float HeroHealthAndResourceWindow::DesiredExpenditure(AbilityResourceType resourceType) const
{
    // Without settings the cost is marked, as if the option were on.
    if (g_gameSettings != nullptr && !g_gameSettings->showDesiredAbilityExpenditure.GetValue())
        return 0.0f;
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    // An aimed ability takes precedence: if it costs nothing of this resource the result is 0,
    // even while the mouse is over a button whose ability does.
    Entity* ability = client != nullptr ? client->GetCursorAction().TargetedAbility() : nullptr;
    if (ability == nullptr)
        ability = HoveredAbility();
    if (ability == nullptr || ability->IAbility() == nullptr)
        return 0.0f;
    UseAbilityQuery query;
    ability->IAbility()->CreateUseAbilityQuery(false, query);
    // The first entry of the type is returned and costs are not summed: entries of 50 and 30 for
    // one type would mark 50.
    for (const AbilityResourceCheck& cost : query.resourceChecks)
        if (cost.resourceType == resourceType)
            return cost.required;
    return 0.0f;
}

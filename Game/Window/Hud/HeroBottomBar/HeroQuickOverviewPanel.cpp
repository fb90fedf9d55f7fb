/*
 * Holds the stat panels as children and finds the attack ability whose range is drawn for a cursor
 * position. RenderAttackRangeHint leaves the whole choice to AttackRangeAbilityAt, which looks the
 * hero up through the HUD on each call. The panels have no owner from the constructor;
 * SetupStatPanels gives it to them.
 */
#include "Game/Window/Hud/HeroBottomBar/HeroQuickOverviewPanel.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/HeroStatusWindow/HeroStatusPanelOwner.h"

HeroQuickOverviewPanel::HeroQuickOverviewPanel(const Hud* hud_)
    : ScreenButton(kWindowName, def)
    , hud(hud_)
    , def(StatPanelDefs(statPanels))
{
    for (int32_t i = 0; i < kStatPanelCount; ++i)
        AddChild(statPanels[i]);
}

HeroQuickOverviewPanel::~HeroQuickOverviewPanel()
{
    RemoveAllChildren();
}

// Runs while def is being initialised, which works because statPanels is declared before def. The
// addresses point into the panels themselves, so the array must stay in place as long as def is
// used.
FixedArray<StatPanelDef*, HeroQuickOverviewPanel::kStatPanelCount> HeroQuickOverviewPanel::StatPanelDefs(
    FixedArray<StatPanel, kStatPanelCount>& panels)
{
    FixedArray<StatPanelDef*, kStatPanelCount> defs;
    for (int32_t i = 0; i < kStatPanelCount; ++i)
        defs[i] = &panels[i].GetDef();
    return defs;
}

void HeroQuickOverviewPanel::SetupStatPanels()
{
    for (int32_t i = 0; i < kStatPanelCount; ++i)
        statPanels[i].SetOwner(this);
}

Entity* HeroQuickOverviewPanel::Hero() const
{
    return HeroStatusActiveHero(hud);
}

Entity* HeroQuickOverviewPanel::AttackRangeAbilityAt(const Point& cursor) const
{
    for (int32_t i = 0; i < kStatPanelCount; ++i)
    {
        const StatPanel& panel = statPanels[i];
        if (!panel.Area().Contains(cursor))
            continue;
        const Entity* hero = Hero();
        // The first panel under the cursor decides: if it shows another attribute the answer is
        // null, and no later panel is tried.
        if (hero == nullptr || hero->IUnit() == nullptr || panel.AttributeType() != UnitAttributeType::AttackPower)
            return nullptr;
        const UnitAbilities& abilities = hero->IUnit()->abilities;
        return abilities.AttackAbilityOfSet(abilities.ActiveAbilitySetIndex());
    }
    return nullptr;
}

void HeroQuickOverviewPanel::RenderAttackRangeHint(UserInterfaceAbilityDecals& decals, const Point& cursor) const
{
    const Entity* attack = AttackRangeAbilityAt(cursor);
    if (attack != nullptr && attack->IAbility() != nullptr)
        attack->IAbility()->RenderRangeDecals(decals, false, false, false);
}

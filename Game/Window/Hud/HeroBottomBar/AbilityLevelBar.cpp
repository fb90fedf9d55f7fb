/*
 * Shows an ability's level as a row of pips, one bar per ability. IsLevelShown decides by the
 * ability's level source whether a level is worth showing, and OnRender hands the current and
 * maximum level to PipBar with the look from the world constants. The ability is looked up at each
 * use, not kept here.
 */
#include "Game/Window/Hud/HeroBottomBar/AbilityLevelBar.h"

#include "Core/Utility/Output.h"
#include "Core/Window/WindowRenderContext.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/UserInterface/PipBar.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClient.h"

AbilityLevelBar::AbilityLevelBar(const char* name)
    : Window(name)
{
    SetVisibleCallback(&isLevelShown);
}

AbilityLevelBar::~AbilityLevelBar()
{
    // Window's destructor runs after this class's own members are destroyed, so the callback is
    // withdrawn while it is still valid.
    SetVisibleCallback(nullptr);
}

// Null when the client, the hero or its unit part is missing, so callers must check the result.
Entity* AbilityLevelBar::HeroSpecialAbility() const
{
    Entity* hero = worldClient != nullptr ? worldClient->GetActivePlayer().HeroUnit() : nullptr;
    return hero != nullptr && hero->IUnit() != nullptr ? hero->IUnit()->abilities.SpecialAbility(index) : nullptr;
}

bool AbilityLevelBar::IsLevelShown() const
{
    const Entity* ability = GetAbility();
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    if (part == nullptr || part->Def() == nullptr)
        return false;
    // Only the first two sources show pips. A new source must be sorted into one of the groups, or
    // it asserts and stays hidden.
    switch (part->Def()->levelSource)
    {
    case AbilityLevelSource::Internal:
    case AbilityLevelSource::DefaultAbilitySetAbilityLevel:
        return true;
    case AbilityLevelSource::Invalid:
    case AbilityLevelSource::FixedLevel0:
    case AbilityLevelSource::OwnerExperienceLevel:
    case AbilityLevelSource::OwnerExperienceLevelDiv3:
    case AbilityLevelSource::PrimaryAbilityLevel:
    case AbilityLevelSource::ParentItemLevel:
        return false;
    default:
        ASSERT_AS(false, "false");
        return false;
    }
}

void AbilityLevelBar::OnParentAreaChanged()
{
    ApplyLayout(def.layout);
}

void AbilityLevelBar::OnRender(const WindowRenderContext& context)
{
    // The ability is checked before its levels are asked for below.
    if (context.painter == nullptr || g_worldConst == nullptr || GetAbility() == nullptr)
        return;
    PipBar bar(Area(), g_worldConst->userInterface.abilityLevelPipBarRenderData);
    // Scale and tint come from the window, so the pips follow its size and colour.
    bar.layoutScale = LayoutScale();
    bar.tint = WindowColor();
    PipBar::Render(bar, *context.painter, GetCurrentLevel(), GetMaxLevelCount());
}

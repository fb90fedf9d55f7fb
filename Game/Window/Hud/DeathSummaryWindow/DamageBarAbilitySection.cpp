/*
 * Places and paints one piece of a damage bar, looking up its ability by index through the bar
 * panel and its row whenever it needs the amount. DamageSummaryBarPanel sets startDamage and then
 * calls ApplyLayout; painting uses the area set there.
 */
#include "Game/Window/Hud/DeathSummaryWindow/DamageBarAbilitySection.h"

#include "Game/Window/Hud/DeathSummaryWindow/DamageSummaryBarDef.h"
#include "Game/Window/Hud/DeathSummaryWindow/DamageSummaryBarPanel.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryPaint.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummaryPanel.h"

#include <algorithm>

DamageBarAbilitySection::DamageBarAbilitySection(DamageSummaryBarPanel& owner_, int32_t abilityIndex_,
                                                 int32_t damageType_)
    : Window(kWindowName)
    , owner(owner_)
    , abilityIndex(abilityIndex_)
    , damageType(damageType_)
{
}

DamageBarAbilitySection::~DamageBarAbilitySection() = default;

float DamageBarAbilitySection::Damage() const
{
    const UnitAbilityUsedSummaryPanel* ability = owner.Owner().FindAbility(abilityIndex);
    return ability != nullptr ? ability->DamageOfType(damageType) : 0.0f;
}

void DamageBarAbilitySection::ApplyLayout()
{
    const float total = owner.Owner().TotalDamage();
    const float damage = Damage();
    // Written as negated tests so that a NaN is refused as well as 0.
    if (!(total > 0.0f) || !(damage > 0.0f))
        return;
    const Rect& bar = owner.Bar().Area();
    const float width = static_cast<float>(bar.right - bar.left);
    // Both edges come from the running damage, so neighbours meet without gaps: for a bar from 100
    // to 300, total 400, start 100 and damage 50, x0 = 100 + 50 = 150 and x1 = 100 + 75 = 175,
    // where the next section begins.
    const int32_t x0 = std::max(bar.left, bar.left + static_cast<int32_t>(width * (startDamage / total)));
    const int32_t x1 = std::min(bar.right, bar.left + static_cast<int32_t>(width * ((startDamage + damage) / total)));
    SetArea(Rect(x0, bar.top, std::max(x0, x1), bar.bottom));
}

void DamageBarAbilitySection::OnParentAreaChanged()
{
    ApplyLayout();
}

void DamageBarAbilitySection::OnRender(const WindowRenderContext& context)
{
    const DamageSummaryBarDef* look = owner.Look();
    // damageType indexes barBrushes below, so it must be in range.
    if (look == nullptr || damageType < 0 || damageType >= kDamageTypeCount)
        return;
    PaintDeathSummaryBrush(*this, context, Area(), look->barBrushes[damageType]);
    const UnitAbilityUsedSummaryPanel* ability = owner.Owner().FindAbility(abilityIndex);
    const bool isHighlighted = ability != nullptr && ability->IsHighlighted();
    PaintDeathSummaryBrush(*this, context, Area(), isHighlighted ? look->barHighlightedOverlay : look->barOverlay);
}

void DamageBarAbilitySection::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // The card is given the whole bar's area, not the section's.
    if (const UnitAbilityUsedSummaryPanel* ability = owner.Owner().FindAbility(abilityIndex))
        ability->FillAbilityCard(card, owner.Bar().Area());
}

/*
 * Gathers the damage that came through one ability proxy, split by damage type, and paints it as
 * an icon in a row of the death summary. AddDamage fills the per-type array; DamageOfType,
 * TotalDamage and the card read it back. The row supplies the shared look, this panel's index and
 * the bar sections that belong to it, so placing and highlighting depend on the row having set
 * those. The ability's definition is looked up through AbilityDefOf each time, and each user
 * handles a null result in its own way.
 */
#include "Game/Window/Hud/DeathSummaryWindow/UnitAbilityUsedSummaryPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryPaint.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryRowsOwner.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummaryPanel.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummarySharedDef.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"

namespace
{
const IAbilityDef* AbilityDefOf(const Entity* proxy)
{
    return proxy != nullptr && proxy->IAbility() != nullptr ? proxy->IAbility()->Def() : nullptr;
}
} // namespace

UnitAbilityUsedSummaryPanel::UnitAbilityUsedSummaryPanel(PlayerAttackSummaryPanel& owner_, Entity* proxy)
    : Window(kWindowName)
    , owner(owner_)
    , proxyAbilityUsed(proxy)
{
    // Zeroed here because AddDamage only ever adds to an entry.
    for (int32_t type = 0; type < kDamageTypeCount; ++type)
        damageDealtPerType[type] = 0.0f;
}

UnitAbilityUsedSummaryPanel::~UnitAbilityUsedSummaryPanel() = default;

void UnitAbilityUsedSummaryPanel::AddDamage(float amount, DamageType damageType)
{
    const int32_t type = static_cast<int32_t>(damageType);
    if (!ASSERT_AS(damageDealtPerType.IsIndexValid(type), "damageDealtPerType.IsIndexValid(damageType)"))
        return;
    // The comparison is false for NaN too, so such an amount cannot spoil the running sum.
    if (amount > 0.0f)
        damageDealtPerType[type] += amount;
}

float UnitAbilityUsedSummaryPanel::DamageOfType(int32_t damageType) const
{
    // An index out of range is answered quietly with 0, whereas AddDamage asserts on it.
    return damageDealtPerType.IsIndexValid(damageType) ? damageDealtPerType[damageType] : 0.0f;
}

float UnitAbilityUsedSummaryPanel::TotalDamage() const
{
    float total = 0.0f;
    for (int32_t type = 0; type < kDamageTypeCount; ++type)
        total += damageDealtPerType[type];
    return total;
}

const char* UnitAbilityUsedSummaryPanel::DisplayName() const
{
    const IAbilityDef* def = AbilityDefOf(proxyAbilityUsed);
    return def != nullptr ? def->ui.name.GetText() : "";
}

int32_t UnitAbilityUsedSummaryPanel::DefIndex() const
{
    // Both definitions must exist: the ability's proves there is an ability, but the index
    // returned comes from the proxy entity's definition.
    if (AbilityDefOf(proxyAbilityUsed) == nullptr || proxyAbilityUsed->Def() == nullptr)
        return -1;
    return proxyAbilityUsed->Def()->entityDefId.Index();
}

bool UnitAbilityUsedSummaryPanel::IsHighlighted() const
{
    if (IsCursorInDeathSummaryArea(Area()))
        return true;
    DamageSummaryBarPanel& bar = owner.Bar();
    for (const int32_t section : damageBarSectionIndices)
    {
        // The stored section indices are checked against the bar's current count, so one left from
        // a longer bar is skipped: with 3 sections, index 3 is ignored.
        if (section >= 0 && section < bar.SectionCount() && IsCursorInDeathSummaryArea(bar.Section(section).Area()))
            return true;
    }
    return false;
}

void UnitAbilityUsedSummaryPanel::ApplyLayout()
{
    const PlayerAttackSummarySharedDef* look = owner.Owner().RowsLook();
    if (look == nullptr)
        return;
    // The index is used as it stands, so the row must assign it before asking for a layout.
    SetArea(DeathSummaryStrideArea(*this, owner.Area(), look->abilityUsedTopLeftBegin, look->abilityUsedStride, index,
                                   look->abilityUsedSize));
}

void UnitAbilityUsedSummaryPanel::OnParentAreaChanged()
{
    ApplyLayout();
}

void UnitAbilityUsedSummaryPanel::OnRender(const WindowRenderContext& context)
{
    const PlayerAttackSummarySharedDef* look = owner.Owner().RowsLook();
    if (look == nullptr)
        return;
    // Later brushes cover earlier ones: underlay, icon, overlay, then the highlight on top. A
    // proxy without an ability asserts and loses only its icon.
    PaintDeathSummaryBrush(*this, context, Area(), look->abilityUsedUnderlay);
    const IAbilityDef* def = AbilityDefOf(proxyAbilityUsed);
    if (ASSERT_AS(def != nullptr, "proxyAbilityUsed != NULL && proxyAbilityUsed->IAbility() != NULL"))
        PaintDeathSummaryBrush(*this, context, Area(), def->ui.abilityBarIcon);
    PaintDeathSummaryBrush(*this, context, Area(), look->abilityUsedOverlay);
    if (IsHighlighted())
        PaintDeathSummaryBrush(*this, context, Area(), look->abilityUsedHighlightedOverlay);
}

void UnitAbilityUsedSummaryPanel::FillGameInfoCard(GameInfoCard& card, const Point&)
{
    // Anchored on the row rather than on the icon, so the card keeps its place while the cursor
    // moves between icons of one row.
    FillAbilityCard(card, owner.Area());
}

void UnitAbilityUsedSummaryPanel::FillAbilityCard(GameInfoCard& card, const Rect& anchorArea) const
{
    if (AbilityDefOf(proxyAbilityUsed) == nullptr)
        return;
    GameInfoCardRenderer& renderer = card.GetRenderer();
    renderer.SetAnchor(GameInfoCardAnchorType::TopRight, anchorArea);
    GameInfoCardAbilityRenderer abilityRenderer(renderer);
    abilityRenderer.SetAbility(proxyAbilityUsed);
    for (int32_t type = 0; type < kDamageTypeCount; ++type)
        abilityRenderer.SetDamageDealt(static_cast<DamageType>(type), damageDealtPerType[type]);
    abilityRenderer.Render();
}

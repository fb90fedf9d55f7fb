/*
 * Builds a row's damage bar out of one section for each ability and damage type with damage,
 * sorted so that the heaviest type comes first. Rebuild makes, sorts and places the sections;
 * ApplyLayout only places them again from their stored starts, so changed damage needs a Rebuild.
 * The bar's length shows the row's total against the largest one. The row's abilities hold the
 * positions of their sections in the list, so ClearSections empties both together.
 */
#include "Game/Window/Hud/DeathSummaryWindow/DamageSummaryBarPanel.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Window/Hud/DeathSummaryWindow/DamageSummaryBarDef.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryPaint.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryRowsOwner.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummaryPanel.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummarySharedDef.h"

#include <algorithm>

DamageSummaryBarPanel::DamageSummaryBarPanel(PlayerAttackSummaryPanel& owner_)
    : Window(kWindowName)
    , owner(owner_)
{
    AddChild(bar);
}

DamageSummaryBarPanel::~DamageSummaryBarPanel()
{
    // The row's abilities must still exist here, because their index lists are emptied too.
    ClearSections();
    RemoveChild(bar);
}

const DamageSummaryBarDef* DamageSummaryBarPanel::Look() const
{
    const PlayerAttackSummarySharedDef* look = owner.Owner().RowsLook();
    return look != nullptr ? &look->damageSummaryBar : nullptr;
}

void DamageSummaryBarPanel::ClearSections()
{
    // Taken out of the bar before clear() destroys them, so that the bar keeps no child that is
    // gone.
    for (const std::unique_ptr<DamageBarAbilitySection>& section : sections)
        bar.RemoveChild(*section);
    sections.clear();
    for (int32_t i = 0; i < owner.AbilityCount(); ++i)
        owner.Ability(i).damageBarSectionIndices.Clear();
}

// With 300 magic and 200 physical damage in the row, the magic sections come before the physical
// ones, even one of 10 before one of 150. Types with equal totals mix by the sections' own damage,
// and names settle what is left.
bool DamageSummaryBarPanel::CompareSections(const DamageBarAbilitySection* a, const DamageBarAbilitySection* b)
{
    const PlayerAttackSummaryPanel& row = a->Owner().Owner();
    const float typeTotalA = row.TotalDamageOfType(a->DamageType());
    const float typeTotalB = row.TotalDamageOfType(b->DamageType());
    if (typeTotalA != typeTotalB)
        return typeTotalA > typeTotalB;
    const float damageA = a->Damage();
    const float damageB = b->Damage();
    if (damageA != damageB)
        return damageA > damageB;
    const UnitAbilityUsedSummaryPanel* abilityA = a->Owner().Owner().FindAbility(a->AbilityIndex());
    const UnitAbilityUsedSummaryPanel* abilityB = b->Owner().Owner().FindAbility(b->AbilityIndex());
    if (!ASSERT_AS(abilityA != nullptr && abilityB != nullptr && abilityA->ProxyAbilityUsed() != nullptr &&
                       abilityB->ProxyAbilityUsed() != nullptr,
                   "a->ProxyAbilityUsed() != NULL && b->ProxyAbilityUsed() != NULL"))
        return false;
    return StringCompareNoCase(abilityA->DisplayName(), abilityB->DisplayName()) < 0;
}

void DamageSummaryBarPanel::Rebuild()
{
    ClearSections();
    // The bar needs its area before the sections are measured against it.
    ApplyLayout();
    for (int32_t i = 0; i < owner.AbilityCount(); ++i)
    {
        for (int32_t type = 0; type < kDamageTypeCount; ++type)
        {
            if (!(owner.Ability(i).DamageOfType(type) > 0.0f))
                continue;
            sections.push_back(std::make_unique<DamageBarAbilitySection>(*this, i, type));
            bar.AddChild(*sections.back());
        }
    }
    // Must come before the loop below, which stores positions in this order and adds up the
    // starts.
    std::sort(sections.begin(), sections.end(),
              [](const std::unique_ptr<DamageBarAbilitySection>& a, const std::unique_ptr<DamageBarAbilitySection>& b) {
                  return CompareSections(a.get(), b.get());
              });
    float runningSum = 0.0f;
    for (size_t i = 0; i < sections.size(); ++i)
    {
        DamageBarAbilitySection& section = *sections[i];
        // A full index list takes no more, but the section is still placed.
        if (UnitAbilityUsedSummaryPanel* ability = owner.FindAbility(section.AbilityIndex());
            ability != nullptr && ability->damageBarSectionIndices.CanPushBack())
            ability->damageBarSectionIndices.PushBack(static_cast<int32_t>(i));
        // Sections of 50, 30 and 20 start at 0, 50 and 80; ApplyLayout reads the value, so it is
        // set first.
        section.startDamage = runningSum;
        section.ApplyLayout();
        runningSum += section.Damage();
    }
}

void DamageSummaryBarPanel::ApplyLayout()
{
    const DamageSummaryBarDef* look = Look();
    if (look == nullptr)
        return;
    // The panel comes first because the inner bar is laid out inside its area.
    SetArea(look->panelLayout.CalculateArea(owner.Area(), LayoutScale()));
    const float largest = owner.Owner().LargestTotal();
    if (largest > 0.0f)
    {
        Rect full = look->barLayout.CalculateArea(Area(), LayoutScale());
        // A row of 300 beside a largest total of 600 gets half of the full length.
        const float share = owner.TotalDamage() / largest;
        full.right = full.left + static_cast<int32_t>(static_cast<float>(full.right - full.left) * share);
        bar.SetArea(full);
    }
    for (const std::unique_ptr<DamageBarAbilitySection>& section : sections)
        section->ApplyLayout();
}

void DamageSummaryBarPanel::OnParentAreaChanged()
{
    ApplyLayout();
}

void DamageSummaryBarPanel::OnRender(const WindowRenderContext& context)
{
    const DamageSummaryBarDef* look = Look();
    if (look == nullptr)
        return;
    PaintDeathSummaryBrush(*this, context, Area(), look->panelUnderlay);
    // Laid out afresh at full length, since the bar's own area is cut to the row's share.
    PaintDeathSummaryBrush(*this, context, look->barLayout.CalculateArea(Area(), LayoutScale()), look->barUnderlay);
    ++drawnCount;
}

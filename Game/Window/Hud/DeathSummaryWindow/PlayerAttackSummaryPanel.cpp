/*
 * Collects one attacker's damage by ability and paints the row's portrait and marks. During a
 * build AddAbilityDamage fills the list, SortAbilities orders and numbers it, and the bar then
 * makes its sections from it. Totals are summed from the abilities at each call, so there is no
 * stored sum to keep in step. The look and the world come from the owner at the time of use.
 */
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummaryPanel.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryPaint.h"
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryRowsOwner.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummarySharedDef.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"

#include <algorithm>

PlayerAttackSummaryPanel::PlayerAttackSummaryPanel(const DeathSummaryRowsOwner& owner_)
    : Window(kWindowName)
    , owner(owner_)
{
    AddChild(barPanel);
}

PlayerAttackSummaryPanel::~PlayerAttackSummaryPanel()
{
    // Clear detaches the ability panels before the members are destroyed; the bar is a member too
    // and is detached last.
    Clear();
    RemoveChild(barPanel);
}

UnitAbilityUsedSummaryPanel* PlayerAttackSummaryPanel::FindAbility(int32_t i)
{
    return i >= 0 && i < AbilityCount() ? abilities[static_cast<size_t>(i)].get() : nullptr;
}

void PlayerAttackSummaryPanel::AddAbilityDamage(Entity* proxyAbilityUsed, float amount, DamageType damageType)
{
    for (const std::unique_ptr<UnitAbilityUsedSummaryPanel>& ability : abilities)
    {
        // Proxies are compared by pointer, so repeated records of one ability add up in a single
        // panel.
        if (ability->ProxyAbilityUsed() != proxyAbilityUsed)
            continue;
        const int32_t type = static_cast<int32_t>(damageType);
        // Zero and negative amounts add nothing, so they cannot lower a total.
        if (amount > 0.0f && type >= 0 && type < kDamageTypeCount)
            ability->AddDamage(amount, damageType);
        return;
    }
    abilities.push_back(std::make_unique<UnitAbilityUsedSummaryPanel>(*this, proxyAbilityUsed));
    UnitAbilityUsedSummaryPanel& added = *abilities.back();
    if (amount > 0.0f)
        added.AddDamage(amount, damageType);
    AddChild(added);
}

float PlayerAttackSummaryPanel::TotalDamage() const
{
    float total = 0.0f;
    for (const std::unique_ptr<UnitAbilityUsedSummaryPanel>& ability : abilities)
        total += ability->TotalDamage();
    return total;
}

float PlayerAttackSummaryPanel::TotalDamageOfType(int32_t damageType) const
{
    float total = 0.0f;
    for (const std::unique_ptr<UnitAbilityUsedSummaryPanel>& ability : abilities)
        total += ability->DamageOfType(damageType);
    return total;
}

bool PlayerAttackSummaryPanel::CompareEntries(const UnitAbilityUsedSummaryPanel* a,
                                              const UnitAbilityUsedSummaryPanel* b)
{
    // Totals are compared exactly. A tolerance could make a equal to b and b equal to c but a not
    // equal to c, which std::sort does not allow.
    const float totalA = a->TotalDamage();
    const float totalB = b->TotalDamage();
    if (totalA != totalB)
        return totalA > totalB;
    // With equal totals "arc" comes before "Bolt", since case is ignored; equal names fall through
    // to the definition's index.
    const int nameOrder = StringCompareNoCase(a->DisplayName(), b->DisplayName());
    if (nameOrder != 0)
        return nameOrder < 0;
    const int32_t indexA = a->DefIndex();
    const int32_t indexB = b->DefIndex();
    if (indexA != indexB)
        return indexA < indexB;
    // One panel per proxy: two panels that tie on everything are a fault, not an order.
    ASSERT_AS(a == b, "false");
    return false;
}

void PlayerAttackSummaryPanel::SortAbilities()
{
    // Only the owning pointers move, so the panels keep their addresses and their links as
    // children stay good.
    std::sort(abilities.begin(), abilities.end(),
              [](const std::unique_ptr<UnitAbilityUsedSummaryPanel>& a,
                 const std::unique_ptr<UnitAbilityUsedSummaryPanel>& b) { return CompareEntries(a.get(), b.get()); });
    // The numbers are given after the sort, so index matches the position in the list, starting at
    // 0.
    for (size_t i = 0; i < abilities.size(); ++i)
        abilities[i]->index = static_cast<int32_t>(i);
}

void PlayerAttackSummaryPanel::ApplyRowLayout()
{
    const PlayerAttackSummarySharedDef* look = owner.RowsLook();
    // Without a look or a parent there is nothing to place against, and the row keeps its present
    // area.
    if (look == nullptr || Parent() == nullptr)
        return;
    SetArea(DeathSummaryStrideArea(*this, Parent()->Area(), look->topLeftBegin, look->stride, rowIndex, look->size));
}

void PlayerAttackSummaryPanel::OnParentAreaChanged()
{
    ApplyRowLayout();
}

void PlayerAttackSummaryPanel::Clear()
{
    // Sections are made from the abilities, so they go before the abilities are deleted.
    barPanel.ClearSections();
    // Each panel is unlinked while it still exists; clearing the list then deletes them all.
    for (const std::unique_ptr<UnitAbilityUsedSummaryPanel>& ability : abilities)
        RemoveChild(*ability);
    abilities.clear();
    rowIndex = -1;
    attackerPlayerIndex = -1;
    isKiller = false;
    isStructure = false;
}

void PlayerAttackSummaryPanel::OnRender(const WindowRenderContext& context)
{
    const PlayerAttackSummarySharedDef* look = owner.RowsLook();
    // Without a look nothing is painted and the draw is not counted.
    if (look == nullptr)
        return;
    ++drawnCount;
    // Painting runs from back to front: underlay, portrait, killer mark, overlay. Changing the
    // order would change what covers what.
    const Rect portrait = look->portraitLayout.CalculateArea(Area(), LayoutScale());
    PaintDeathSummaryBrush(*this, context, portrait, look->portraitUnderlay);
    // A player index selects the hero's icon. Otherwise team -1 gives the neutral creep, and any
    // other team gives the structure or the wave minion by the row's flag.
    if (attackerPlayerIndex != -1)
    {
        const World* world = owner.RowsWorld();
        // The index is checked before it reaches GetPlayer. One out of range is reported and the
        // portrait is left out, while the underlay and overlay are still painted.
        if (ASSERT_AS(attackerPlayerIndex >= 0 && attackerPlayerIndex < WorldPlayers::kMaxPlayerCount,
                      "players.IsIndexValid(i)") &&
            world != nullptr)
        {
            const Entity* player = world->Players().GetPlayer(attackerPlayerIndex);
            // Any missing link from player to hero to skin group leaves the icon out. The skin is
            // looked up at each draw, so the portrait shows the hero's current one, not the one
            // worn at the time of death.
            const Entity* hero =
                player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
            const UnitSkinGroupDef* group =
                hero != nullptr && hero->IUnit() != nullptr ? hero->IUnit()->skins.GetCurrentSkinGroupDef() : nullptr;
            if (group != nullptr)
                PaintDeathSummaryBrush(*this, context, portrait, group->ui.selectionIcon);
        }
    }
    else if (attackerTeamIndex == -1)
        PaintDeathSummaryBrush(*this, context, portrait, look->neutralCreepPortrait);
    else
        PaintDeathSummaryBrush(*this, context, portrait,
                               isStructure ? look->structurePortrait : look->waveMinionPortrait);
    if (isKiller)
        PaintDeathSummaryBrush(*this, context, look->killerIconLayout.CalculateArea(Area(), LayoutScale()),
                               look->killerIcon);
    PaintDeathSummaryBrush(*this, context, portrait, look->portraitOverlay);
}

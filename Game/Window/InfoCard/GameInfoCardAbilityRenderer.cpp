/*
 * Writes an ability's part of the info card: damage dealt, cost and cooldown, descriptions, then
 * the sections that gear adds. A Set call first chooses the ability, the level to show, the level
 * to compare it with and whether the owner's values count; rendering only reads that choice. A
 * nextAbilityLevel of -1 means no comparison, and any other value adds a second figure where the
 * two levels differ. Levels count from 0. Each setter writes only the fields it needs and leaves
 * the others as they were.
 */
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"

#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/AbilityResourceCheck.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRenderer.h"
#include "Game/World/Action/WorldActionInfoCardSection.h"

GameInfoCardAbilityRenderer::GameInfoCardAbilityRenderer(GameInfoCardRenderer& renderer_)
    : renderer(renderer_)
{
    // Cleared here because AddDamageDealt sums all the entries, including types for which
    // SetDamageDealt was not called.
    for (int32_t i = 0; i < kDamageTypeCount; ++i)
        damageDealtPerType[i] = 0.0f;
}

bool GameInfoCardAbilityRenderer::IsAbility(const Entity* candidate)
{
    // Setters and RenderBody test this first, which is what lets the code after them use
    // IAbility() and Def() without checks.
    return candidate != nullptr && candidate->IAbility() != nullptr && candidate->IAbility()->Def() != nullptr;
}

int32_t GameInfoCardAbilityRenderer::LastLevel(const Entity& of)
{
    const IAbilityDef* def = of.IAbility() != nullptr ? of.IAbility()->Def() : nullptr;
    // Turns a count into the last index: four levels give 3. No definition or a count of 0 gives
    // 0, so the result is usable as a level.
    return def != nullptr && def->levelCount > 0 ? def->levelCount - 1 : 0;
}

void GameInfoCardAbilityRenderer::Bind(Entity* boundAbility)
{
    // Dereferences the ability untested, so callers check IsAbility before calling.
    ability = boundAbility;
    primaryAbility = boundAbility->IAbility()->PrimaryAbility();
}

void GameInfoCardAbilityRenderer::SetAbilityForAllLevels(Entity* newAbility)
{
    if (!ASSERT_AS(IsAbility(newAbility), "ability != NULL && ability->IAbility() != NULL"))
        return;
    Bind(newAbility);
    level = 0;
    // Compares the first level with the last: 0 and 3 for four levels. With a single level both
    // are 0, so no second cost or cooldown appears.
    nextAbilityLevel = LastLevel(*newAbility);
}

void GameInfoCardAbilityRenderer::SetAbility(Entity* newAbility)
{
    if (!ASSERT_AS(IsAbility(newAbility), "ability != NULL && ability->IAbility() != NULL"))
        return;
    Bind(newAbility);
    // A proxy is shown over its whole level range, and returns before an owner or an item is asked
    // for.
    if (newAbility->IsProxy())
    {
        level = 0;
        nextAbilityLevel = LastLevel(*newAbility);
        return;
    }
    const IAbility& part = *newAbility->IAbility();
    const Entity* item = part.ParentItem();
    // -1 stands for an ability that does not come from an item.
    const int32_t itemLevel = item != nullptr && item->IItem() != nullptr ? item->IItem()->Level() : -1;
    ownerUnit = part.OwnerUnit();
    ownerPlayer = part.OwnerPlayer();
    level = part.CalculateLevel(ownerUnit, itemLevel);
    nextAbilityLevel = -1;
    // Goes with the -1 above: AddCooldown accepts the effective cooldown only when there is no
    // level to compare with.
    shouldUseEffectiveActiveCooldownTime = true;
    useActionParams = true;
    // A negative level means the owner has none yet. The card then previews the whole range, so
    // the effective cooldown has to be switched off again, and a closing note says that the
    // ability has no level.
    if (level < 0)
    {
        level = 0;
        nextAbilityLevel = LastLevel(*newAbility);
        shouldUseEffectiveActiveCooldownTime = false;
        showNoLevelDescription = true;
        useActionParams = false;
    }
}

void GameInfoCardAbilityRenderer::SetAbilityForLevelUp(Entity* newAbility)
{
    // Proxies are refused because the comparison starts from the level the owner has now.
    if (!ASSERT_AS(IsAbility(newAbility) && !newAbility->IsProxy(),
                   "ability != NULL && ability->IAbility() != NULL && !ability->IsProxy()"))
        return;
    Bind(newAbility);
    const IAbility& part = *newAbility->IAbility();
    const Entity* item = part.ParentItem();
    ownerUnit = part.OwnerUnit();
    ownerPlayer = part.OwnerPlayer();
    level = part.CalculateLevel(ownerUnit, item != nullptr && item->IItem() != nullptr ? item->IItem()->Level() : -1);
    shouldUseEffectiveActiveCooldownTime = false;
    useActionParams = false;
    // Before the first level there is nothing to compare, so the card shows what level 0 will
    // give, alone.
    if (level < 0)
    {
        level = 0;
        nextAbilityLevel = -1;
        return;
    }
    // With four levels, an ability at level 2 is compared with 3. At 3 the next would be 4, past
    // the last index, and the comparison is dropped.
    nextAbilityLevel = level + 1;
    // A level past the last has no values to compare with.
    if (!ASSERT_AS(nextAbilityLevel <= LastLevel(*newAbility),
                   "_nextAbilityLevel <= ability->IAbility()->Def()->MaxLevel()"))
        nextAbilityLevel = -1;
}

void GameInfoCardAbilityRenderer::SetItemAbility(Entity* item, int32_t itemLevel, Entity* newOwnerPlayer,
                                                 Entity* newOwnerUnit)
{
    if (!ASSERT_AS(item != nullptr && item->IItem() != nullptr, "item != NULL && item->IItem() != NULL"))
        return;
    const IItem& part = *item->IItem();
    Entity* itemAbility = part.Ability();
    // A proxy item takes the proxy ability named by its definition; if that reference is not
    // valid, the item's own ability stays in use.
    if (item->IsProxy() && part.Def() != nullptr && part.Def()->ability.IsValid())
        itemAbility = part.Def()->ability.GetProxyAbility();
    if (!ASSERT_AS(IsAbility(itemAbility), "item->IItem()->Ability() != NULL"))
        return;
    Bind(itemAbility);
    // Unlike SetAbility, a negative result is kept here, and AddResourceCostAndCooldown then
    // leaves out cost and cooldown.
    level = itemAbility->IAbility()->CalculateLevel(newOwnerUnit, itemLevel);
    nextAbilityLevel = -1;
    ownerUnit = newOwnerUnit;
    ownerPlayer = newOwnerPlayer;
    // A proxy item has no running ability to ask, so its cooldown comes from CooldownAtLevel.
    shouldUseEffectiveActiveCooldownTime = !item->IsProxy();
    // Without a unit the description values are written without action parameters.
    useActionParams = newOwnerUnit != nullptr;
}

void GameInfoCardAbilityRenderer::SetAbilityAtLevel(Entity* newAbility, int32_t atLevel)
{
    if (!ASSERT_AS(IsAbility(newAbility), "ability != NULL && ability->IAbility() != NULL"))
        return;
    Bind(newAbility);
    level = atLevel;
    // The comparison goes to the last level and not to the next: with four levels, an atLevel of 1
    // is set against 3.
    nextAbilityLevel = LastLevel(*newAbility);
}

void GameInfoCardAbilityRenderer::SetDamageDealt(DamageType damageType, float amount)
{
    if (!ASSERT_AS(amount >= 0.0f, "damageAmount >= 0.f"))
        return;
    const int32_t i = static_cast<int32_t>(damageType);
    if (!ASSERT_AS(damageDealtPerType.IsIndexValid(i), "_damageDealtPerType.IsIndexValid(damageType)"))
        return;
    // Replaces the amount for this type, so a second call does not add to the first. An amount of
    // 0 is accepted and simply gets no line.
    damageDealtPerType[i] = amount;
}

void GameInfoCardAbilityRenderer::Render()
{
    // Not null is enough here, because the setters store an ability only after IsAbility has
    // passed.
    if (!ASSERT_AS(ability != nullptr, "_ability != NULL"))
        return;
    const AbilityUiDef& ui = ability->IAbility()->Def()->ui;
    renderer.AddTitle(GameInfoCardTitleType::Standard, ui.infoCardIcon.GetBrush(), ui.name.GetText());
    RenderBody();
}

void GameInfoCardAbilityRenderer::RenderBody()
{
    if (!ASSERT_AS(IsAbility(ability), "_ability != NULL && _ability->IAbility() != NULL"))
        return;
    // The damage is written while the argument is evaluated, so it comes first on the card; the
    // result says whether a divider is needed below it.
    AddResourceCostAndCooldown(AddDamageDealt());
    Entity* detailsAbility = ability;
    // Redirects only the descriptions and gear sections. Cost and cooldown above, and the level
    // used for the descriptions, remain those of the bound ability.
    if (ability->IAbility()->Def()->ui.redirectDescriptionsToPrimaryAbility)
        detailsAbility = primaryAbility;
    if (ASSERT_AS(IsAbility(detailsAbility), "detailsAbility != NULL"))
    {
        for (const WorldActionInfoCardSection& section : detailsAbility->IAbility()->Def()->ui.descriptionSections)
            AddDescriptionSection(*detailsAbility, section);
        AddGearAbilityModifiers(*detailsAbility);
    }
    if (showNoLevelDescription)
    {
        renderer.BeginSection();
        renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Unavailable,
                                  renderer.GetDef().abilityRendererDef.abilityHasNoLevelDescription.GetText());
        renderer.AddSectionGap();
    }
}

bool GameInfoCardAbilityRenderer::AddDamageDealt()
{
    float total = 0.0f;
    for (int32_t i = 0; i < kDamageTypeCount; ++i)
        total += damageDealtPerType[i];
    // Without damage the section is left out altogether, and false keeps the cost from starting
    // with a divider.
    if (total <= 0.0f)
        return false;
    const GameInfoCardAbilityRendererDef& def = renderer.GetDef().abilityRendererDef;
    renderer.BeginSection();
    // Formatted from the exact sum, so it can differ from the rounded lines below: 10.4 and 10.4
    // make 20.8, shown as 21 above two lines of 10.
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.totalDamageDealtLabel.GetText(),
                              Float::ToString(total, FloatFormat::RoundZeroDecimal).GetBuffer());
    renderer.AddSectionGap();
    renderer.BeginSection();
    for (int32_t i = 0; i < kDamageTypeCount; ++i)
    {
        if (damageDealtPerType[i] > 0.0f)
        {
            renderer.AddLabelAndValue(
                def.damageDealtPerTypeDefs[i].color, def.damageDealtPerTypeDefs[i].label.GetText(),
                Float::ToString(damageDealtPerType[i], FloatFormat::RoundZeroDecimal).GetBuffer());
        }
    }
    renderer.AddSectionGap();
    return true;
}

void GameInfoCardAbilityRenderer::AddResourceCostAndCooldown(bool afterDamage)
{
    const IAbility& part = *ability->IAbility();
    // An ability with only a passive action has neither line, and a negative level has no values
    // to look up. Returning before the divider avoids leaving one with nothing under it.
    if (!part.Def()->HasActiveAction() || level < 0)
        return;
    if (afterDamage)
        renderer.AddDivider();
    AbilityResourceChecks costs;
    part.CalculateResourceChecks(ownerPlayer, costs, level);
    const bool hasCost = costs.Count() > 0;
    if (hasCost)
    {
        const GameInfoCardRendererDef& def = renderer.GetDef();
        const int32_t type = static_cast<int32_t>(costs[0].resourceType);
        // A resource type outside the table is reported, but its cost is still written, with an
        // empty label and the Info colour.
        const GameInfoCardLabelColorDef* costDef = def.abilityRendererDef.resourceCostDefs.IsIndexValid(type)
                                                       ? &def.abilityRendererDef.resourceCostDefs[type]
                                                       : nullptr;
        ASSERT_AS(costDef != nullptr, "IsIndexValid(i)");
        const GameInfoCardTextColor color = costDef != nullptr ? costDef->color : GameInfoCardTextColor::Info;
        renderer.BeginSection();
        // This line stays open past the cost so that AddCooldown can continue on it; it is closed
        // at the end of this method.
        renderer.BeginLine(renderer.GetFontId(GameInfoCardTextFont::Label));
        DynamicString& label = renderer.GetValueText();
        def.labelFormat.Format(label, costDef != nullptr ? costDef->label.GetText() : "");
        renderer.RenderText(GameInfoCardTextColor::Label, renderer.GetFont(GameInfoCardTextFont::Label),
                            label.GetBuffer());
        renderer.AddHorizontalGap(def.labelAndValueHorizontalGap);
        Font* valueFont = renderer.GetFont(GameInfoCardTextFont::Value);
        renderer.RenderText(color, valueFont,
                            Float::ToString(costs[0].required, FloatFormat::RoundZeroDecimal).GetBuffer());
        if (nextAbilityLevel != -1)
        {
            AbilityResourceChecks nextCosts;
            part.CalculateResourceChecks(ownerPlayer, nextCosts, nextAbilityLevel);
            // Lists of two lengths cannot be set side by side: no next value then.
            if (nextCosts.Count() == costs.Count() && nextCosts[0].required != costs[0].required)
            {
                // A cost of 50 that becomes 80 reads 50, icon, 80; an unchanged cost is written
                // once. The count test also guards nextCosts[0], as costs is known not to be
                // empty.
                renderer.AddIcon(def.valueRangeSeperatorIconSize, def.valueRangeSeperatorIcon.GetBrush());
                renderer.RenderText(color, valueFont,
                                    Float::ToString(nextCosts[0].required, FloatFormat::RoundZeroDecimal).GetBuffer());
            }
        }
        renderer.AddHorizontalGap(def.abilityRendererDef.resourceCostAndCooldownHorizontalGap);
    }
    AddCooldown(hasCost);
    // Closes only the line and section opened above; without a cost AddCooldown has opened and
    // closed its own line.
    if (hasCost)
    {
        renderer.EndLine();
        renderer.AddSectionGap();
    }
}

float GameInfoCardAbilityRenderer::CooldownAtLevel(int32_t atLevel) const
{
    const IAbility& part = *ability->IAbility();
    // A proxy's base cooldown is worked out with the owning player, while a real ability needs
    // only the level.
    if (ability->IsProxy())
        return part.ProxyBaseActiveCooldownTime(ownerPlayer, atLevel);
    return part.BaseActiveCooldownTimeAtLevel(atLevel);
}

void GameInfoCardAbilityRenderer::AddCooldown(bool onSameLine)
{
    const GameInfoCardRendererDef& def = renderer.GetDef();
    if (!onSameLine)
        renderer.BeginLine(renderer.GetFontId(GameInfoCardTextFont::Label));
    // The effective time is what the ability has now, whereas the other branch gives the base time
    // of the shown level.
    const float cooldown =
        shouldUseEffectiveActiveCooldownTime ? ability->IAbility()->ActiveCooldownTime() : CooldownAtLevel(level);
    DynamicString& label = renderer.GetValueText();
    def.labelFormat.Format(label, def.abilityRendererDef.cooldownLabel.GetText());
    renderer.RenderText(GameInfoCardTextColor::Label, renderer.GetFont(GameInfoCardTextFont::Label), label.GetBuffer());
    renderer.AddHorizontalGap(def.labelAndValueHorizontalGap);
    Font* valueFont = renderer.GetFont(GameInfoCardTextFont::Value);
    renderer.RenderText(GameInfoCardTextColor::Cooldown, valueFont,
                        Float::ToString(cooldown, FloatFormat::RoundOneDecimal).GetBuffer());
    // Both figures must be base times. Setting an effective time beside the next level's base time
    // would show a change that does not come from the level.
    if (nextAbilityLevel != -1 &&
        ASSERT_AS(!shouldUseEffectiveActiveCooldownTime, "!_shouldUseEffectiveActiveCooldownTime"))
    {
        const float next = CooldownAtLevel(nextAbilityLevel);
        // 12 seconds becoming 8 shows both figures; 12 staying 12 shows one.
        if (next != cooldown)
        {
            renderer.AddIcon(def.valueRangeSeperatorIconSize, def.valueRangeSeperatorIcon.GetBrush());
            renderer.RenderText(GameInfoCardTextColor::Cooldown, valueFont,
                                Float::ToString(next, FloatFormat::RoundOneDecimal).GetBuffer());
        }
    }
    // Mirrors the start: with a cost on the line, the caller still has to close it.
    if (!onSameLine)
        renderer.EndLine();
}

void GameInfoCardAbilityRenderer::AddDescriptionSection(Entity& detailsAbility,
                                                        const WorldActionInfoCardSection& section)
{
    // A section with minimum level 2 is hidden at level 1. With showAllSections it is written all
    // the same, in the Disabled colour.
    const bool isAboveLevel = section.sectionVisibleMinimumLevel > level;
    if (isAboveLevel && !showAllSections)
        return;
    renderer.AddDivider();
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description,
                              isAboveLevel ? GameInfoCardTextColor::Disabled : GameInfoCardTextColor::Description,
                              section.description.GetText());
    renderer.AddSectionGap();
    GameInfoCardWorldActionValueRenderer values(renderer);
    if (useActionParams)
    {
        const IAbility& part = *detailsAbility.IAbility();
        // Parameters come from the ability being described but use the bound ability's level,
        // which matters when descriptions are redirected to the primary ability.
        part.CreateActionParams(ownerPlayer, values.params, WorldActionValueType::Invalid, ownerUnit, level);
        values.hasActionParams = true;
        // The second set is built only for a comparison, because -1 is no level to build
        // parameters for.
        if (nextAbilityLevel != -1)
            part.CreateActionParams(ownerPlayer, values.nextLevelParams, WorldActionValueType::Invalid, ownerUnit,
                                    nextAbilityLevel);
    }
    renderer.BeginSection();
    for (const WorldActionInfoCardValue& line : section.infoCardValues)
        values.AddAbilityValueLine(detailsAbility, line, level, nextAbilityLevel, showAllSections);
    renderer.AddSectionGap();
}

void GameInfoCardAbilityRenderer::AddGearAbilityModifiers(Entity& detailsAbility)
{
    // Gear belongs to a player, reached here through the unit's ownership, so a proxy or an
    // ability without an owning unit gets no gear sections.
    if (detailsAbility.IsProxy() || ownerUnit == nullptr || ownerUnit->IUnit() == nullptr)
        return;
    const Entity* player = ownerUnit->IUnit()->ownership.GetPlayer();
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    const EntityList& gear = player->IPlayer()->items.gearItems;
    for (EntityList::ConstIterator i = gear.Begin(); i != gear.End(); ++i)
    {
        const Entity* item = *i;
        if (item == nullptr || item->IItem() == nullptr || item->IItem()->Def() == nullptr)
            continue;
        for (const ItemGearAbilityModifier& modifier : item->IItem()->Def()->gearAbilityModifiers)
        {
            // Matches on the definition of the described ability: after a redirect, modifiers of
            // the primary ability are the ones that apply.
            if (!modifier.ability.IsValid() || modifier.ability.EntityDef() != detailsAbility.Def())
                continue;
            // Goes through the same method as the ability's own sections, so the minimum level and
            // comparison rules hold here too. Two items that modify the same ability each add
            // their sections.
            for (const WorldActionInfoCardSection& section : modifier.commonDescriptionSections)
                AddDescriptionSection(detailsAbility, section);
        }
    }
}

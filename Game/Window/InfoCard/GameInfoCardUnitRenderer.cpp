/*
 * Draws the card from top to bottom straight into the caller's renderer and keeps no state of its
 * own, so the order of calls in Render is the order on the card. Texts and icons come from the
 * unit's definition, its current skin, the card definition and g_worldConst, while bounty and
 * attributes are computed for the unit passed in. A camp spawner's reward is looked up through the
 * proxies of its camp's members, a unit's own reward through its abilities part. Both end in
 * AddBuffReward, which leaves the body to GameInfoCardAbilityRenderer.
 */
#include "Game/Window/InfoCard/GameInfoCardUnitRenderer.h"

#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Death/DeathRewards.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Skin/ISkinDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/InfoCard/GameInfoCardAbilityRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/WorldConst.h"

namespace
{
bool UnitCardHasTrait(const IUnit& unit, UnitTrait trait)
{
    return static_cast<bool>(unit.traits.HasTrait(trait));
}

// The heading of a rewarded buff, the buff's icon and name, and the body of its ability's card.
void AddBuffReward(GameInfoCardRenderer& renderer, const char* heading, Entity& ability, bool useActionParams)
{
    FontId& subTitle = renderer.GetFontId(GameInfoCardTextFont::SubTitle);
    renderer.BeginLine(subTitle);
    renderer.RenderText(GameInfoCardTextColor::SubTitle, subTitle.GetFont(), heading);
    renderer.EndLine();
    // The caller must pass an entity that has an ability part with a definition, since both are
    // dereferenced here without a test.
    const AbilityUiDef& ui = ability.IAbility()->Def()->ui;
    renderer.AddIconAndText(GameInfoCardTextFont::SubTitle, GameInfoCardTextColor::SubTitle, ui.infoCardIcon.GetBrush(),
                            ui.name.GetText());
    GameInfoCardAbilityRenderer body(renderer);
    body.SetAbility(&ability);
    // Passing true does not force the parameters on; it leaves the body renderer's own setting as
    // it is.
    if (!useActionParams)
        body.useActionParams = false;
    body.RenderBody();
}

// Adds one stat line: the number is queried from the unit and capped, while label, number format
// and icon come from the world constants.
void AddAttributeLine(GameInfoCardRenderer& renderer, const IUnit& unit, UnitAttributeType type)
{
    const float value = WorldActionLookups::CappedValue(WorldActionLookups::AttributeQuery(unit, type));
    // The attribute's enum value doubles as the index into unitStatDatas, so the order of that
    // data must follow the enum.
    const int32_t i = static_cast<int32_t>(type);
    // Without world constants the line is dropped silently; an attribute that has no entry is
    // dropped too, but through the assert.
    if (g_worldConst == nullptr ||
        !ASSERT_AS(g_worldConst->userInterface.unitStatDatas.IsIndexValid(i), "IsIndexValid(i)"))
        return;
    const UnitStatData& stat = g_worldConst->userInterface.unitStatDatas[i];
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, stat.labelString.GetText(),
                              Float::ToString(value, stat.valueFloatFormat).GetBuffer(), stat.icon.GetBrush());
}
} // namespace

// Goes from the camp's proxy to its definition, then through the member units in their listed
// order. A null camp, or one without a unit part or definition, gives null.
Entity* GameInfoCardUnitRenderer::FindCampBuffRewardAbility(const Entity* campProxy)
{
    const IUnit* camp = campProxy != nullptr ? campProxy->IUnit() : nullptr;
    if (camp == nullptr || camp->Def() == nullptr)
        return nullptr;
    for (const UnitCreepCampUnitDef& member : camp->Def()->creepCamp.unitDefs)
    {
        const Entity* proxy = member.id.IsValid() ? member.id.GetProxyEntity() : nullptr;
        const IUnitDef* memberDef = proxy != nullptr && proxy->IUnit() != nullptr ? proxy->IUnit()->Def() : nullptr;
        // An index of -1 means that the member rewards no buff, so the search moves on to the next
        // member.
        if (memberDef == nullptr || memberDef->abilities.buffRewardIndex == -1)
            continue;
        const int32_t index = memberDef->abilities.buffRewardIndex;
        // Any other index outside the member's ability list is passed over in the same way: with 4
        // abilities, 4 is skipped and 3 is accepted.
        if (index < 0 || index >= memberDef->abilities.abilities.Count())
            continue;
        const EntityDefId& id = memberDef->abilities.abilities[index];
        // The first member with a usable index settles the result. If its id is invalid the answer
        // is null, and later members are not asked.
        return id.IsValid() ? id.GetProxyAbility() : nullptr;
    }
    return nullptr;
}

GameInfoCardRenderer& GameInfoCardUnitRenderer::Render(GameInfoCardRenderer& renderer, Entity* unit,
                                                       bool showAttributes)
{
    if (!ASSERT_AS(unit != nullptr && unit->IUnit() != nullptr && unit->IUnit()->Def() != nullptr, "_unit != NULL"))
        return renderer;
    const IUnit& part = *unit->IUnit();
    const IUnitDef& def = *part.Def();
    const GameInfoCardUnitRendererDef& cardDef = renderer.GetDef().unitRendererDef;

    // 1. Title, with the skin's icon and its own texts where it has them.
    const char* name = def.ui.name.GetText();
    const char* description = def.ui.shortDescription.GetText();
    // Stays null unless the unit has both a skin group and a skin, in which case the title is
    // added without an icon.
    Brush* icon = nullptr;
    const UnitSkinGroupDef* group = part.skins.GetCurrentSkinGroupDef();
    const ISkinDef* skin = part.skins.GetCurrentSkinDef();
    if (group != nullptr && skin != nullptr)
    {
        icon = group->ui.smallWideIcon.GetBrush();
        const char* skinName = skin->ui.inGameOverrideName.GetText();
        // A skin may leave either text null or empty; the definition's text then stays, and name
        // and description are decided independently of each other.
        if (skinName != nullptr && skinName[0] != '\0')
            name = skinName;
        const char* skinDescription = skin->ui.inGameOverrideDesc.GetText();
        if (skinDescription != nullptr && skinDescription[0] != '\0')
            description = skinDescription;
    }
    renderer.AddTitle(GameInfoCardTitleType::UnitWideIcon, icon, name);

    // 2. Bounty.
    renderer.BeginSection();
    // The reward is computed only for a unit that is in a world. A result of 0 adds no line, but
    // the section and its gap are added either way.
    if (unit->World() != nullptr)
    {
        const float gold = DeathRewards(*unit).KillRewardGold();
        if (gold > 0.0f)
            renderer.AddLabelAndValue(GameInfoCardTextColor::Info, cardDef.bountyLabel.GetText(),
                                      Float::ToString(gold, FloatFormat::RoundZeroDecimal).GetBuffer(), nullptr,
                                      cardDef.goldIcon.GetBrush());
    }
    renderer.AddSectionGap();

    // 3 and 4. A camp spawner's respawn time and the buff its camp, or else a baited camp, rewards.
    const UnitCreepCampSpawnerDef& spawner = def.creepCampSpawner;
    if (spawner.isCreepCampSpawner)
    {
        renderer.BeginSection();
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, cardDef.respawnTimeLabel.GetText(),
                                  Float::ToString(spawner.respawnTime, FloatFormat::RoundZeroDecimal).GetBuffer());
        renderer.AddSectionGap();
        const char* heading = cardDef.buffRewardLabel.GetText();
        Entity* reward =
            FindCampBuffRewardAbility(spawner.creepCampDef.IsValid() ? spawner.creepCampDef.GetProxyEntity() : nullptr);
        // The baited camps are tried in order only while no reward is known. If the spawner's own
        // camp gave one, the first pass breaks before the heading changes; otherwise the heading
        // becomes the bait label together with the first baited lookup.
        for (const EntityDefId& baited : spawner.baitedCreepCampDefs.ids)
        {
            if (reward != nullptr)
                break;
            reward = FindCampBuffRewardAbility(baited.IsValid() ? baited.GetProxyEntity() : nullptr);
            heading = cardDef.baitBuffRewardLabel.GetText();
        }
        if (reward != nullptr)
            AddBuffReward(renderer, heading, *reward, true);
    }

    // 5. Attributes by their conditions.
    if (showAttributes)
    {
        renderer.BeginSection();
        const bool hasAttack = part.abilities.AttackAbility() != nullptr;
        if (hasAttack)
            AddAttributeLine(renderer, part, UnitAttributeType::AttackPower);
        // Special power needs at least one ability and the hero or minion trait, so another unit
        // gets no such line even if it has abilities. It stands between the two attack lines,
        // which is why hasAttack is tested twice.
        if (part.abilities.AbilityCount() > 0 &&
            (UnitCardHasTrait(part, UnitTrait::Hero) || UnitCardHasTrait(part, UnitTrait::Minion)))
            AddAttributeLine(renderer, part, UnitAttributeType::SpecialPower);
        if (hasAttack)
            AddAttributeLine(renderer, part, UnitAttributeType::DerivedAttacksPerSecond);
        if (!UnitCardHasTrait(part, UnitTrait::CanNeverMoveLinear))
            AddAttributeLine(renderer, part, UnitAttributeType::MaxLinearSpeed);
        if (!UnitCardHasTrait(part, UnitTrait::CanNeverBeDamagedOrAttacked))
        {
            AddAttributeLine(renderer, part, UnitAttributeType::PhysicalArmor);
            AddAttributeLine(renderer, part, UnitAttributeType::MagicArmor);
        }
        renderer.AddSectionGap();
    }

    // 6. The buff the unit rewards itself.
    if (def.abilities.buffRewardIndex != -1)
    {
        Entity* own = part.abilities.BuffRewardAbility();
        // AddBuffReward relies on the ability part and its definition, so both are checked before
        // the call.
        if (own != nullptr && own->IAbility() != nullptr && own->IAbility()->Def() != nullptr)
            AddBuffReward(renderer, cardDef.buffRewardLabel.GetText(), *own, false);
    }

    // 7. Tags.
    renderer.BeginSection();
    // The tags are references into the card definition, so no StringId is copied. The order of the
    // entries is the order on the card, and a unit with several of these traits gets a text for
    // each.
    const struct
    {
        UnitTrait trait;
        const StringId& tag;
    } tags[] = {{UnitTrait::LargeMonster, cardDef.largeMonsterTraitTag},
                {UnitTrait::EpicMonster, cardDef.epicMonsterTraitTag},
                {UnitTrait::BeastBuffAltar, cardDef.beastBuffTraitTag},
                {UnitTrait::PlantBuffAltar, cardDef.plantBuffTraitTag}};
    for (const auto& each : tags)
    {
        if (UnitCardHasTrait(part, each.trait))
            renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Info, each.tag.GetText());
    }
    renderer.AddSectionGap();

    // 8. Description.
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description, description);
    renderer.AddSectionGap();
    return renderer;
}

/*
 * Fills three different hero cards: the hero itself, its experience, and the breakdown of one
 * attribute. The caller sets the public members first and then calls the method for the card it
 * wants. Render and RenderExperience need hero, while RenderAttributeBreakdown reads attributeType
 * and attributeQuery and does not touch hero. Render checks the hero once, and its private steps
 * then read through it without testing again. Missing optional data, such as a summary or a
 * most-wins index, drops its section and leaves the rest of the card in place.
 */
#include "Game/Window/InfoCard/GameInfoCardHeroRenderer.h"

#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/World/Const/UnitStatData.h"
#include "Game/World/WorldConst.h"

#include <cmath>
#include <cstdio>

namespace
{
// "%d" of the value in a buffer of the caller's.
struct HeroCardNumber
{
    // The longest value, -2147483648, takes 11 characters and the terminator, so 16 bytes hold any
    // int32_t. As a temporary argument it lives until the call it is passed to has returned.
    explicit HeroCardNumber(int32_t value) { std::snprintf(text, sizeof(text), "%d", value); }
    char text[16];
};

// Truncated toward zero; 0 for what no integer holds (a broken table or a runaway total).
int32_t HeroCardTruncated(float value)
{
    const float truncated = std::trunc(value);
    // The negated form also catches NaN, which fails both comparisons. The upper bound is
    // exclusive because 2147483648.0f is one more than int32_t can hold, and casting it would be
    // undefined. So 149.9 gives 149, -0.5 gives 0 and 3e9 gives 0.
    if (!(truncated >= -2147483648.0f && truncated < 2147483648.0f))
        return 0;
    return static_cast<int32_t>(truncated);
}

bool IsShownHeroCardBonus(float value)
{
    // Keeps out the tiny remainders that float subtraction leaves: 0.00005 is hidden, while 2 and
    // -2 are both shown. NaN is hidden too.
    return value >= 0.0001f || value <= -0.0001f;
}

// The hero's unit and its definition, or null with the report every hero operation makes.
const IUnit* HeroUnitOf(const Entity* hero)
{
    if (!ASSERT_AS(hero != nullptr && hero->IUnit() != nullptr && hero->IUnit()->Def() != nullptr, "_hero != NULL"))
        return nullptr;
    return hero->IUnit();
}

// One attack or strength block: the type's name and icon with one rating icon per point, then
// its quick description.
void AddHeroTypeBlock(GameInfoCardRenderer& renderer, const HeroTypeData& type, int32_t rating)
{
    // Reads g_worldConst without a test, so the caller must have checked it, as
    // AddAttackAndStrengths does.
    renderer.BeginSection();
    renderer.AddLabelAndIcons(type.nameString.GetText(), type.icon.GetBrush(),
                              g_worldConst->hero.traitRatingIcon.GetBrush(), rating);
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              type.quickDescString.GetText());
    renderer.AddSectionGap();
}
} // namespace

GameInfoCardHeroRenderer::GameInfoCardHeroRenderer(GameInfoCardRenderer& renderer_)
    : renderer(renderer_)
{
}

GameInfoCardHeroRenderer& GameInfoCardHeroRenderer::Render()
{
    // This guard covers the private steps below, which read hero, its unit and its definition
    // directly.
    if (HeroUnitOf(hero) == nullptr)
        return *this;
    AddHeroTitle();
    AddShortDescription();
    AddAttackAndStrengths();
    AddGames();
    AddMostWins();
    return *this;
}

GameInfoCardHeroRenderer& GameInfoCardHeroRenderer::AddHeroTitle()
{
    // Tested again because this method can be called without Render. Here a missing hero adds
    // nothing and makes no report.
    if (hero == nullptr || hero->IUnit() == nullptr || hero->IUnit()->Def() == nullptr)
        return *this;
    const IUnitDef& def = *hero->IUnit()->Def();
    const char* text = def.ui.name.GetText();
    Brush* icon = def.ui.heroScreen.pickerIcon.GetBrush();
    // The skin replaces the name and the icon together, so the two never come from different
    // sources. A hero is still required when a skin is set.
    if (skin != nullptr)
    {
        text = skin->ui.name.GetText();
        icon = skin->ui.smallWideIcon.GetBrush();
    }
    renderer.AddTitle(GameInfoCardTitleType::UnitWideIcon, icon, text);
    return *this;
}

void GameInfoCardHeroRenderer::AddShortDescription()
{
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              hero->IUnit()->Def()->ui.shortDescription.GetText());
    renderer.AddSectionGap();
}

void GameInfoCardHeroRenderer::AddAttackAndStrengths()
{
    if (g_worldConst == nullptr)
        return;
    const UnitHeroDef& heroDef = hero->IUnit()->Def()->hero;
    const HeroConstData& constants = g_worldConst->hero;
    // Invalid has its own report before the number is used as an index. A bad attack type leaves
    // out just its block, and the strengths still follow.
    if (ASSERT_AS(heroDef.attackType != HeroAttackType::Invalid, "heroDef._attackType != HeroAttackType::Invalid"))
    {
        const int32_t i = static_cast<int32_t>(heroDef.attackType);
        if (ASSERT_AS(constants.attackTypeDatas.IsIndexValid(i), "IsIndexValid(i)"))
            AddHeroTypeBlock(renderer, constants.attackTypeDatas[i], heroDef.damageRating);
    }
    for (const UnitHeroStrengthDef& strength : heroDef.strengths)
    {
        // A bad entry is skipped alone, so the strengths after it are still shown.
        if (!ASSERT_AS(strength.type != HeroStrengthType::Invalid, "strengthDef._type != HeroStrengthType::Invalid"))
            continue;
        const int32_t i = static_cast<int32_t>(strength.type);
        if (ASSERT_AS(constants.strengthTypeDatas.IsIndexValid(i), "IsIndexValid(i)"))
            AddHeroTypeBlock(renderer, constants.strengthTypeDatas[i], strength.powerRating);
    }
}

void GameInfoCardHeroRenderer::AddGames()
{
    if (heroSummary.heroName.IsEmpty())
        return;
    const GameInfoCardHeroRendererDef& def = renderer.GetDef().heroRendererDef;
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.gamesPlayedLabel.GetText(),
                              HeroCardNumber(heroSummary.gamesPlayed).text);
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.gamesWonLabel.GetText(),
                              HeroCardNumber(heroSummary.gamesWon).text);
    renderer.AddSectionGap();
}

void GameInfoCardHeroRenderer::AddMostWins()
{
    // Only -1 is silent. Another index outside the list is reported below and draws no remark.
    if (mostWinIndex == -1)
        return;
    const GameInfoCardHeroRendererDef& def = renderer.GetDef().heroRendererDef;
    renderer.BeginSection();
    if (ASSERT_AS(def.mostWinHeroText.IsIndexValid(mostWinIndex),
                  "_renderer->GetDef()->_heroRendererDef._mostWinHeroText.IsIndexValid(_mostWinIndex)"))
        renderer.AddText(GameInfoCardTextFont::Value, GameInfoCardTextColor::Positive,
                         def.mostWinHeroText[mostWinIndex].GetText());
    renderer.AddSectionGap();
}

GameInfoCardHeroRenderer& GameInfoCardHeroRenderer::RenderExperience()
{
    const IUnit* unit = HeroUnitOf(hero);
    if (unit == nullptr || g_worldConst == nullptr)
        return *this;
    const GameInfoCardHeroRendererDef& def = renderer.GetDef().heroRendererDef;
    renderer.AddTitle(GameInfoCardTitleType::Standard, def.experienceLevelIcon.GetBrush(),
                      def.experienceLevelTitleText.GetText());
    const auto& table = g_worldConst->experience.experienceLevelTheshold;
    const int32_t level = unit->experience.Level();
    // The table holds running totals: table[level - 1] is where the current level starts and
    // table[level] is where it ends. With thresholds 100 and 250, level 1 and 180 points, the card
    // shows 80 and 150. At level 0 the start is 0, and testing level first keeps index -1 away
    // from the table.
    const int32_t prev = level >= 1 && table.IsIndexValid(level - 1) ? HeroCardTruncated(table[level - 1]) : 0;
    const int32_t next = table.IsIndexValid(level) ? HeroCardTruncated(table[level]) : 0;
    // The totals are truncated before they are subtracted, so 200.2 points over a start of 100.9
    // show as 200 - 100 = 100, not 99.
    const int32_t points = HeroCardTruncated(unit->experience.ExperiencePoints());
    DynamicString& value = renderer.GetValueText();
    // Wrapping differences: the totals come from data, and an overflow must not be undefined.
    def.experienceValueFormat.Format(
        value, HeroCardNumber(static_cast<int32_t>(static_cast<uint32_t>(points) - static_cast<uint32_t>(prev))).text,
        HeroCardNumber(static_cast<int32_t>(static_cast<uint32_t>(next) - static_cast<uint32_t>(prev))).text);
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.experienceKey.GetText(), value.GetBuffer());
    renderer.AddSectionGap();
    return *this;
}

GameInfoCardHeroRenderer& GameInfoCardHeroRenderer::RenderAttributeBreakdown()
{
    // The type is tested first, so an Invalid one is reported even when there are no world
    // constants.
    if (!ASSERT_AS(attributeType != UnitAttributeType::Invalid, "_attributeType != UnitAttributeType::Invalid") ||
        g_worldConst == nullptr)
        return *this;
    const int32_t i = static_cast<int32_t>(attributeType);
    if (!ASSERT_AS(g_worldConst->userInterface.unitStatDatas.IsIndexValid(i), "IsIndexValid(i)"))
        return *this;
    const UnitStatData& stat = g_worldConst->userInterface.unitStatDatas[i];
    const GameInfoCardHeroRendererDef& def = renderer.GetDef().heroRendererDef;
    const PerLevelUnitValueQuery& q = attributeQuery;

    renderer.AddTitle(GameInfoCardTitleType::Standard, stat.icon.GetBrush(), stat.nameString.GetText());
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              stat.descString.GetText());
    renderer.AddSectionGap();

    const float base = q.baseValue;
    // Level counts from 0 here, so level 0 already earns one step: with 2 per level, level 4 gives
    // 5 * 2 = 10.
    const float levelBonus = static_cast<float>(q.level + 1) * q.perLevelValue;
    const float uncapped = q.CalculateUncappedValueWithExtras();
    const float capped = q.ApplyCaps(uncapped);
    // The items' share is what remains of the capped value, so the three parts add up to it apart
    // from rounding. Base 50, level bonus 10, uncapped 100 and capped 80 give 20 for items, with
    // the other 20 shown as loss. Capped at 55 instead, the share is -5 and still gets a line.
    const float itemsBonus = capped - base - levelBonus;

    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.attributeBaseLabel.GetText(), stat.FormatValue(base));
    renderer.AddSectionGap();

    renderer.BeginSection();
    if (IsShownHeroCardBonus(levelBonus))
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.attributeBonusFromLevelLabel.GetText(),
                                  stat.FormatValue(levelBonus));
    if (IsShownHeroCardBonus(itemsBonus))
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.attributeBonusFromItemsAndBuffsLabel.GetText(),
                                  stat.FormatValue(itemsBonus));
    renderer.AddSectionGap();

    // The test covers the whole section, so an attribute with no cap gets no empty one. A cap is
    // listed even while it takes nothing away.
    if (q.hasMaxValueHardCap || q.hasSoftCaps)
    {
        renderer.BeginSection();
        if (q.hasMaxValueHardCap)
            renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.attributeHardCapLabel.GetText(),
                                      stat.FormatValue(q.maxValueHardCap));
        if (q.hasSoftCaps)
            renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.attributeSoftCapLabel.GetText(),
                                      stat.FormatValue(q.maxValueSoftCapLowThreshold));
        const float loss = uncapped - capped;
        // The loss line appears only when the caps lowered the value, as 100 cut to 80 shows 20.
        if (loss > 0.0f)
            renderer.AddLabelAndValue(GameInfoCardTextColor::Negative, def.attributeLossFromCapsLabel.GetText(),
                                      stat.FormatValue(loss));
        renderer.AddSectionGap();
    }
    return *this;
}

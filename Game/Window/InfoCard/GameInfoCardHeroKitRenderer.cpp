/*
 * Turns a hero kit, or one attribute, into card lines by calling the renderer. The whole-kit card
 * and the two points cards add a title and then share AddGearLines and AddAttributeLines, which
 * begin with the total from AddPointTotal and go on with the filled slots. RenderAttribute works
 * from its arguments and not from the stored kit, and draws its numbers with AddComparedLine.
 * Formatted texts pass through the renderer's value text buffer, so a text is used before the next
 * one is formatted. The chaining methods return the object even when they stop early.
 */
#include "Game/Window/InfoCard/GameInfoCardHeroKitRenderer.h"

#include "Core/String/DynamicString.h"
#include "Core/String/IntegerText.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/Window/InfoCard/HeroKitQuickIcon.h"
#include "Game/World/Const/HeroKitsConstData.h"
#include "Game/World/Const/UnitStatData.h"
#include "Game/World/Goods/GoodDef.h"
#include "Game/World/WorldConst.h"

namespace
{
// The user-interface look of an attribute; null, reported, for a type outside the list.
const UnitStatData* StatOf(UnitAttributeType type)
{
    const int32_t index = static_cast<int32_t>(type);
    // Without world constants the first test ends the condition, so null comes back with no
    // report. The report is for an index outside the list.
    if (g_worldConst == nullptr ||
        !ASSERT_AS(g_worldConst->userInterface.unitStatDatas.IsIndexValid(index), "IsIndexValid(i)"))
        return nullptr;
    return &g_worldConst->userInterface.unitStatDatas[index];
}
} // namespace

// The renderer is held by reference and must outlive this object. The kit is copied, so later
// changes to the caller's kit do not reach the card.
GameInfoCardHeroKitRenderer::GameInfoCardHeroKitRenderer(GameInfoCardRenderer& renderer_, const PlayerSlotHeroKit& kit_)
    : renderer(renderer_)
    , kit(kit_)
{
}

GameInfoCardHeroKitRenderer& GameInfoCardHeroKitRenderer::RenderHeroKit(int32_t pageIndex, int32_t maxGearPoints,
                                                                        int32_t maxAttributePoints)
{
    HeroKitQuickIcon icon(kit);
    DynamicString& title = renderer.GetValueText();
    // Page index 0 is shown as 1. The temporary IntegerText lives until the statement ends, so its
    // text can still be read during Format.
    renderer.GetDef().heroKitRendererDef.heroKitTitleWithPageIndexFormat.Format(title, IntegerText(pageIndex + 1).text);
    renderer.AddTitle(icon, title.GetBuffer());
    // The whole kit uses the compact form: no dividers, no descriptions and no hint about raising
    // a maximum.
    AddGearLines(maxGearPoints, false, false);
    return AddAttributeLines(maxAttributePoints, false);
}

GameInfoCardHeroKitRenderer& GameInfoCardHeroKitRenderer::RenderGearPoints(int32_t maxGearPoints)
{
    renderer.AddTitle(GameInfoCardTitleType::Standard, nullptr,
                      renderer.GetDef().heroKitRendererDef.gearPointsTitle.GetText());
    return AddGearLines(maxGearPoints, true, true);
}

GameInfoCardHeroKitRenderer& GameInfoCardHeroKitRenderer::RenderAttributePoints(int32_t maxAttributePoints)
{
    renderer.AddTitle(GameInfoCardTitleType::Standard, nullptr,
                      renderer.GetDef().heroKitRendererDef.attributePointsTitle.GetText());
    return AddAttributeLines(maxAttributePoints, true);
}

void GameInfoCardHeroKitRenderer::AddPointTotal(const StringId& label, const StringId& valueFormat,
                                                const StringId& increaseHint, int32_t used, int32_t maximum,
                                                int32_t gameMaximum, bool showsIncreaseHint)
{
    renderer.BeginSection();
    // Zero counts as a known maximum, so 0 used of 0 is Positive. With a maximum of 15, 12 used is
    // Negative and 15 used is Positive.
    if (maximum >= 0)
    {
        DynamicString& value = renderer.GetValueText();
        valueFormat.Format(value, IntegerText(used).text, IntegerText(maximum).text);
        renderer.AddLabelAndValue(used < maximum ? GameInfoCardTextColor::Negative : GameInfoCardTextColor::Positive,
                                  label.GetText(), value.GetBuffer());
        // The hint needs room below the game's maximum: 15 under a game maximum of 20 shows it, 20
        // under 20 does not. A negative maximum takes the other branch and so has no hint,
        // whatever the caller asked for.
        if (showsIncreaseHint && maximum < gameMaximum)
        {
            renderer.AddSectionGap();
            renderer.BeginSection();
            renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                                      increaseHint.GetText());
        }
    }
    else
    {
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, label.GetText(), IntegerText(used).text);
    }
    // Ends the total, or the hint when there is one, and begins the section for the caller's gear
    // or attribute lines. The caller adds the gap after those lines.
    renderer.AddSectionGap();
    renderer.BeginSection();
}

GameInfoCardHeroKitRenderer& GameInfoCardHeroKitRenderer::AddGearLines(int32_t maxGearPoints, bool isDetailed,
                                                                       bool showsIncreaseHint)
{
    if (g_worldConst == nullptr)
        return *this;
    const GameInfoCardHeroKitRendererDef& def = renderer.GetDef().heroKitRendererDef;
    // The total comes from the kit and not from the loop below, so a gear that the loop skips does
    // not change the number shown.
    AddPointTotal(def.gearPointsLabel, def.gearPointsValueFormat, def.maxGearPointsCanBeIncreasedDesc,
                  kit.GearPointTotal(), maxGearPoints, g_worldConst->heroKits.totalMaxGearPoints, showsIncreaseHint);
    for (int32_t slot = 0; slot < PlayerSlotHeroKit::kGearCount; ++slot)
    {
        const EntityDefId& gear = kit._gearDefIds[slot];
        // An empty or invalid id is passed over without a report, so an unfilled slot simply
        // leaves no line.
        if (gear.IsEmpty() || !gear.IsValid())
            continue;
        // The entity is only tested for null. The name, icon and description come from the item
        // definition, and the cost comes from the good.
        const Entity* gearEntity = IItemDef::ProxyItemOf(gear);
        const IItemDef* gearDef = IItemDef::Of(gear);
        const GoodDef* goodDef = g_worldConst->goods.FindHeroGearOfEntityDef(gear);
        ASSERT_AS(goodDef != nullptr, "goodDef != NULL");
        // This test does the skipping, for a missing good as well, because the result of the
        // assertion above is not used. All three pointers must be set before the lines below read
        // through them.
        if (!ASSERT_AS(gearEntity != nullptr && gearDef != nullptr && goodDef != nullptr,
                       "gearEntity != NULL && gearDef != NULL"))
            continue;
        // In the compact form the gear lines share the section that AddPointTotal began. In the
        // detailed form a gear starts with a divider and a section of its own.
        if (isDetailed)
        {
            renderer.AddDivider();
            renderer.BeginSection();
        }
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, gearDef->name.GetText(),
                                  IntegerText(goodDef->heroGear.pointCost).text, gearDef->icon.GetBrush());
        if (isDetailed)
        {
            renderer.AddSectionGap();
            renderer.BeginSection();
            renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                                      gearDef->description.GetText());
            renderer.AddSectionGap();
        }
    }
    renderer.AddSectionGap();
    return *this;
}

GameInfoCardHeroKitRenderer& GameInfoCardHeroKitRenderer::AddAttributeLines(int32_t maxAttributePoints,
                                                                            bool showsIncreaseHint)
{
    if (g_worldConst == nullptr)
        return *this;
    const GameInfoCardHeroKitRendererDef& def = renderer.GetDef().heroKitRendererDef;
    const HeroKitsConstData& kits = g_worldConst->heroKits;
    AddPointTotal(def.attributePointsLabel, def.attributePointsValueFormat, def.maxAttributePointsCanBeIncreasedDesc,
                  kit.AttributePointTotal(), maxAttributePoints, kits.totalMaxAttributePoints, showsIncreaseHint);
    for (int32_t slot = 0; slot < HeroKitsConstData::kAttributeCount; ++slot)
    {
        // One slot number indexes both the kit's points and the constants' attributes, so the two
        // must keep the same order: the points in slot 2 are shown under the name of
        // kits.attribute[2].type.
        const int32_t points = kit._attributePoints[slot];
        if (points <= 0)
            continue;
        const UnitStatData* stat = StatOf(kits.attribute[slot].type);
        if (stat == nullptr)
            continue;
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, stat->nameString.GetText(), IntegerText(points).text,
                                  stat->icon.GetBrush());
    }
    renderer.AddSectionGap();
    return *this;
}

GameInfoCardHeroKitRenderer& GameInfoCardHeroKitRenderer::AddLowLevelPlayerPoints(int32_t points)
{
    if (points <= 0)
        return *this;
    const GameInfoCardHeroKitRendererDef& def = renderer.GetDef().heroKitRendererDef;
    // Needs neither the kit nor the world constants and adds no title, so it can follow the lines
    // of another card.
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Positive, def.lowLevelPlayerPointsLabel.GetText(),
                              IntegerText(points).text);
    renderer.AddSectionGap();
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              def.lowLevelPlayerPointsDescription.GetText());
    renderer.AddSectionGap();
    return *this;
}

void GameInfoCardHeroKitRenderer::AddComparedLine(const char* label, const char* value, const char* comparedValue)
{
    const GameInfoCardRendererDef& cardDef = renderer.GetDef();
    renderer.BeginLine(renderer.GetFontId(GameInfoCardTextFont::Label));
    // The label is formatted into the renderer's value text buffer, so value and comparedValue
    // must not point into that buffer. RenderAttribute passes texts held in its own locals.
    DynamicString& labelText = renderer.GetValueText();
    cardDef.labelFormat.Format(labelText, label);
    renderer.RenderText(GameInfoCardTextColor::Label, renderer.GetFont(GameInfoCardTextFont::Label),
                        labelText.GetBuffer());
    renderer.AddHorizontalGap(cardDef.labelAndValueHorizontalGap);
    Font* valueFont = renderer.GetFont(GameInfoCardTextFont::Value);
    renderer.RenderText(GameInfoCardTextColor::Info, valueFont, value);
    if (comparedValue != nullptr)
    {
        renderer.AddIcon(cardDef.valueRangeSeperatorIconSize, cardDef.valueRangeSeperatorIcon.GetBrush());
        renderer.RenderText(GameInfoCardTextColor::Info, valueFont, comparedValue);
    }
    renderer.EndLine();
}

GameInfoCardHeroKitRenderer& GameInfoCardHeroKitRenderer::RenderAttribute(UnitAttributeType type, int32_t points,
                                                                          int32_t comparedPoints)
{
    const UnitStatData* stat = StatOf(type);
    // Stopping before the title leaves the card untouched. Past this point g_worldConst is known
    // to be set, because StatOf returns null without it, and the value block below relies on that.
    if (stat == nullptr)
        return *this;
    const GameInfoCardHeroKitRendererDef& def = renderer.GetDef().heroKitRendererDef;
    // Points of 3 against 3 show a single 3; 3 against 5 show 3, the separator icon and 5.
    const bool isCompared = comparedPoints != points;
    renderer.AddTitle(GameInfoCardTitleType::Standard, stat->icon.GetBrush(), stat->nameString.GetText());
    renderer.BeginSection();
    // Named locals keep both texts alive while AddComparedLine draws from the pointers.
    const IntegerText shownPoints(points);
    const IntegerText shownComparedPoints(comparedPoints);
    AddComparedLine(def.attributePointsLabel.GetText(), shownPoints.text,
                    isCompared ? shownComparedPoints.text : nullptr);
    renderer.AddSectionGap();
    // One positive side is enough: 0 against 4 still shows both values, while 0 against 0 leaves
    // the value line out.
    if (points > 0 || comparedPoints > 0)
    {
        const HeroKitsConstData& kits = g_worldConst->heroKits;
        const int32_t slot = kits.FindAttributeIndex(type);
        // A type no slot raises has no value format; nothing reads a slot at -1.
        if (ASSERT_AS(slot >= 0 && slot < HeroKitsConstData::kAttributeCount, "IsIndexValid(i)"))
        {
            // Both values use the slot's format, so they can be compared digit for digit. Whether
            // the second is shown depends on the points, so two values that format to the same
            // text still both appear.
            const FloatFormat format = kits.attribute[slot].infoCardValueFormat;
            const FloatText value = Float::ToString(kits.GetAttributeValue(type, points), format);
            const FloatText comparedValue = Float::ToString(kits.GetAttributeValue(type, comparedPoints), format);
            renderer.BeginSection();
            AddComparedLine(stat->nameString.GetText(), value.GetBuffer(),
                            isCompared ? comparedValue.GetBuffer() : nullptr);
            renderer.AddSectionGap();
        }
    }
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              stat->descString.GetText());
    renderer.AddSectionGap();
    return *this;
}

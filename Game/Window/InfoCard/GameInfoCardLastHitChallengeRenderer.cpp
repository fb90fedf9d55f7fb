/*
 * Draws three cards for the last-hit challenge: the total score, one kind of unit and one kind of
 * bonus. What the player achieved comes in through the arguments, point values and unit names come
 * from the world constants, and labels and bonus names from the card definition. Each method makes
 * its checks before adding the title, so a refused call leaves the card untouched and still
 * returns the renderer for chaining. The methods share no state of their own and can be called in
 * any order.
 */
#include "Game/Window/InfoCard/GameInfoCardLastHitChallengeRenderer.h"

#include "Core/String/DynamicString.h"
#include "Core/String/IntegerText.h"
#include "Core/Utility/Output.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/Window/InfoCard/LastHitChallengeScore.h"
#include "Game/World/Const/LastHitChallengeData.h"
#include "Game/World/WorldConst.h"

namespace
{
// Null when the world constants are not there, which is reported here; callers only have to return
// without drawing.
const LastHitChallengeData* Challenge()
{
    return ASSERT(g_worldConst != nullptr) ? &g_worldConst->challenge.lastHitChallenge : nullptr;
}
} // namespace

GameInfoCardRenderer& GameInfoCardLastHitChallengeRenderer::RenderTotalScore(GameInfoCardRenderer& renderer,
                                                                             const LastHitChallengeScore& score)
{
    const LastHitChallengeData* challenge = Challenge();
    if (challenge == nullptr)
        return renderer;
    const GameInfoCardLastHitChallengeRendererDef& def = renderer.GetDef().lastHitChallengeRendererDef;
    renderer.AddTitle(GameInfoCardTitleType::Standard, nullptr, def.totalScoreTitle.GetText());
    renderer.BeginSection();
    // The IntegerText temporary holds the digits until the end of the statement, so its text
    // pointer is valid during the call. Do not keep that pointer in a variable.
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.totalScoreLabel.GetText(),
                              IntegerText(score.totalScore).text);
    renderer.AddSectionGap();
    renderer.AddDivider();
    // The subtitle is put together by hand from a line and a text. The same font is named twice,
    // by id to open the line and as a font to draw in it; change both together.
    renderer.BeginLine(renderer.GetFontId(GameInfoCardTextFont::SubTitle));
    renderer.RenderText(GameInfoCardTextColor::SubTitle, renderer.GetFont(GameInfoCardTextFont::SubTitle),
                        def.totalScoreGuideSubTitle.GetText());
    renderer.EndLine();
    renderer.BeginSection();
    // A count past the constants' unit kinds has no kind to name it.
    const int32_t unitCount = score.killCounts.Count() < LastHitChallengeData::kUnitCount
                                  ? score.killCounts.Count()
                                  : LastHitChallengeData::kUnitCount;
    // Counts and unit constants are matched by index, so both must list the kinds in the same
    // order. If there were seven counts and four kinds, four lines would be drawn; with two
    // counts, two.
    for (int32_t i = 0; i < unitCount; ++i)
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, challenge->unitLastHitData[i].unitName.GetText(),
                                  IntegerText(score.killCounts[i]).text);
    renderer.AddSectionGap();
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.firstBloodLabel.GetText(),
                              IntegerText(score.firstBloodPoints).text);
    // The kind indexes both the score's points and the definition's names, the same index that
    // RenderBonusPoint takes as bonusType.
    for (int32_t kind = 0; kind < kLastHitChallengeBonusPointTypeCount; ++kind)
        renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.bonusPointSimpleDefs[kind].name.GetText(),
                                  IntegerText(score.bonusPoints[kind]).text);
    renderer.AddSectionGap();
    return renderer;
}

// The killed and spawned numbers are shown as given, without being compared or added up. Only the
// icon, the name and the point value are looked up by unitIndex, which is why that argument alone
// is checked.
GameInfoCardRenderer& GameInfoCardLastHitChallengeRenderer::RenderUnitScore(GameInfoCardRenderer& renderer,
                                                                            int32_t unitIndex, int32_t unitsKilled,
                                                                            int32_t unitsSpawned)
{
    const LastHitChallengeData* challenge = Challenge();
    if (challenge == nullptr ||
        !ASSERT_AS(unitIndex >= 0 && unitIndex < LastHitChallengeData::kUnitCount,
                   "g_worldConst->challenge._lastHitChallenge._unitLastHitDatas.IsIndexValid(unitIndex)"))
        return renderer;
    const GameInfoCardLastHitChallengeRendererDef& def = renderer.GetDef().lastHitChallengeRendererDef;
    const LastHitChallengeUnitData& unit = challenge->unitLastHitData[unitIndex];
    renderer.AddTitle(GameInfoCardTitleType::Standard, unit.statisticIcon.GetBrush(), unit.unitName.GetText());
    renderer.BeginSection();
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.unitsKilledLabel.GetText(),
                              IntegerText(unitsKilled).text);
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.unitsSpawnedLabel.GetText(),
                              IntegerText(unitsSpawned).text);
    renderer.AddSectionGap();
    renderer.BeginSection();
    DynamicString& value = renderer.GetValueText();
    // The format receives the points as text, so a point value of 15 arrives as "15". The result
    // stays in the renderer's value text and is drawn at once, before anything else formats into
    // it.
    def.unitValueFormat.Format(value, IntegerText(unit.pointValue).text);
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.unitValueLabel.GetText(), value.GetBuffer());
    renderer.AddSectionGap();
    return renderer;
}

GameInfoCardRenderer& GameInfoCardLastHitChallengeRenderer::RenderBonusPoint(GameInfoCardRenderer& renderer,
                                                                             int32_t bonusType)
{
    // -1 stands for no bonus and draws nothing, without a report; any other value outside the
    // bonus kinds is reported by the check below.
    if (bonusType == -1)
        return renderer;
    const LastHitChallengeData* challenge = Challenge();
    if (challenge == nullptr ||
        !ASSERT_AS(bonusType >= 0 && bonusType < kLastHitChallengeBonusPointTypeCount, "IsIndexValid(i)"))
        return renderer;
    const GameInfoCardLastHitChallengeRendererDef& def = renderer.GetDef().lastHitChallengeRendererDef;
    const SimpleCardDef& card = def.bonusPointSimpleDefs[bonusType];
    const LastHitChallengeBonusData& bonus = challenge->bonusData[bonusType];
    renderer.AddTitle(GameInfoCardTitleType::Standard, card.icon.GetBrush(), card.name.GetText());
    renderer.BeginSection();
    renderer.AddMultiLineText(GameInfoCardTextFont::Description, GameInfoCardTextColor::Description,
                              card.desc.GetText());
    renderer.AddSectionGap();
    renderer.BeginSection();
    DynamicString& value = renderer.GetValueText();
    // Multi-kills have two numbers to show, the base points and the scalar for size. With 10 and 5
    // the format gets "10" and "5" as separate parameters, not a computed total. Other kinds show
    // their base points as a plain number.
    if (bonusType == static_cast<int32_t>(LastHitChallengeBonusPointType::MultiKills))
        def.killComboValueFormat.Format(value, IntegerText(bonus.basePoints).text,
                                        IntegerText(bonus.pointsSizeScalar).text);
    else
        value.Format("%d", bonus.basePoints);
    renderer.AddLabelAndValue(GameInfoCardTextColor::Info, def.bonusPointValueLabel.GetText(), value.GetBuffer());
    renderer.AddSectionGap();
    return renderer;
}

/*
 * Turns world-action value tables into the number lines of a card. The ability, buff and item
 * modifier entry points each work out a base number and its ratio parts, then pass them to
 * AddValueLine, which does all the drawing. For abilities and buffs, GetValueTable picks the
 * table, ReadTable and RatioStart read it with a level check, and the line's compound operators
 * are applied to the base and to each ratio separately. The caller sets hasActionParams, the two
 * parameter records and valueOverrides before adding lines, because they decide which table is
 * read and whether numbers are computed or raw.
 */
#include "Game/Window/InfoCard/GameInfoCardWorldActionValueRenderer.h"

#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/ItemGearModifierValue.h"
#include "Game/Entity/Item/ItemModifier.h"
#include "Game/Entity/Player/PlayerItemsGearActionValueCache.h"
#include "Game/Window/InfoCard/GameInfoCardRenderer.h"
#include "Game/Window/InfoCard/GameInfoCardRendererDef.h"
#include "Game/World/Action/WorldActionInfoCardMathOperator.h"
#include "Game/World/Action/WorldActionInfoCardSection.h"
#include "Game/World/Action/WorldActionInfoCardValue.h"
#include "Game/World/Action/WorldActionValueRatio.h"
#include "Game/World/Action/WorldActionValueTable.h"

namespace
{
// Gives an empty string for a type without a name, because the result is passed to a %s in the
// reports, where a null pointer is not allowed.
const char* CardValueTypeName(WorldActionValueType valueType)
{
    const char* name = ToString(valueType);
    return name != nullptr ? name : "";
}

// The enum is checked as a number, since it can hold a value outside its named ones: -1 and the
// count itself are both refused.
bool IsCardOperator(WorldActionInfoCardMathOperatorType type)
{
    const int32_t i = static_cast<int32_t>(type);
    return i >= 0 && i < kWorldActionInfoCardMathOperatorTypeCount;
}

// Whether a table's value comes from the parameters rather than from its level alone: a live
// context with a root unit and a transform other than a constant (one that reads a buff needs the
// buff the parameters of an ability card do not hold).
bool CardTableDependsOnParams(const WorldActionValueTable& table, const WorldActionParams& params, bool useParams)
{
    if (!useParams || params.firstSpawner == nullptr || table.transformType == WorldActionValueTransformType::Fixed)
        return false;
    // A transform that reads a buff falls back to the plain per-level number when the parameters
    // carry no buff; the other transforms need no such test.
    return !WorldActionValueTable::RequiresBuff(table.transformType) || params.buff != nullptr;
}
} // namespace

// Only a reference is kept, so the renderer must outlive this object.
GameInfoCardWorldActionValueRenderer::GameInfoCardWorldActionValueRenderer(GameInfoCardRenderer& renderer_)
    : renderer(renderer_)
{
}

void GameInfoCardWorldActionValueRenderer::AddValueLine(const char* label, float value, float nextValue,
                                                        FloatFormat format, const RatioParts& parts, bool enabled)
{
    const GameInfoCardRendererDef& def = renderer.GetDef();
    const GameInfoCardTextColor labelColor = enabled ? GameInfoCardTextColor::Label : GameInfoCardTextColor::Disabled;
    const GameInfoCardTextColor valueColor = enabled ? GameInfoCardTextColor::Info : GameInfoCardTextColor::Disabled;
    Font* valueFont = renderer.GetFont(GameInfoCardTextFont::Value);
    renderer.BeginLine(renderer.GetFontId(GameInfoCardTextFont::Label));
    // The label is formatted into a string that the renderer owns, and is drawn at once, before a
    // later use of that string could overwrite it.
    DynamicString& labelText = renderer.GetValueText();
    def.labelFormat.Format(labelText, label != nullptr ? label : "");
    renderer.RenderText(labelColor, renderer.GetFont(GameInfoCardTextFont::Label), labelText.GetBuffer());
    renderer.AddHorizontalGap(def.labelAndValueHorizontalGap);
    renderer.RenderText(valueColor, valueFont, Float::ToString(value, format).GetBuffer());
    // An exact comparison is enough, because callers without a next level pass the same number
    // twice instead of computing it again.
    if (nextValue != value)
    {
        renderer.AddIcon(def.valueRangeSeperatorIconSize, def.valueRangeSeperatorIcon.GetBrush());
        renderer.RenderText(valueColor, valueFont, Float::ToString(nextValue, format).GetBuffer());
    }
    const GameInfoCardWorldActionValueRendererDef& values = def.worldActionValueRendererDef;
    for (const RatioPart& part : parts)
    {
        renderer.AddHorizontalGap(values.valueAndRatioHorizontalGap);
        const int32_t kind = static_cast<int32_t>(part.ratioType);
        // A ratio type without an entry in ratioDefs, such as one left at Invalid, loses its part
        // while the rest of the line is still drawn.
        if (!ASSERT_AS(values.ratioDefs.IsIndexValid(kind), "IsIndexValid(i)"))
            continue;
        const GameInfoCardRatioDef& ratio = values.ratioDefs[kind];
        renderer.RenderText(ratio.color, valueFont, Float::ToString(part.amount, part.format).GetBuffer());
        if (part.nextAmount != part.amount)
        {
            renderer.AddIcon(def.valueRangeSeperatorIconSize, def.valueRangeSeperatorIcon.GetBrush());
            renderer.RenderText(ratio.color, valueFont, Float::ToString(part.nextAmount, part.format).GetBuffer());
        }
        // A raw coefficient gets a separator text between the number and the ratio's icon; a
        // computed amount is followed by the icon directly.
        if (!part.isCalculated)
            renderer.RenderText(valueColor, valueFont, values.ratioValueIconSeperatorWhenRaw.GetText());
        renderer.AddIcon(def.iconSize, ratio.icon.GetBrush());
        renderer.RenderText(valueColor, valueFont, ratio.name.GetText());
    }
    renderer.EndLine();
}

// The returned table belongs to the override cache or to the ability's data, so it is used while
// the line is built and is not kept.
const WorldActionValueTable* GameInfoCardWorldActionValueRenderer::GetValueTable(const Entity& ability,
                                                                                 WorldActionValueType valueType) const
{
    const IAbility* part = ability.IAbility();
    if (part == nullptr || part->Def() == nullptr)
        return nullptr;
    // An unknown type names no table; the reader of the line reports that once.
    const int32_t i = static_cast<int32_t>(valueType);
    if (i < 0 || i >= kWorldActionValueTypeCount)
        return nullptr;
    // A valid override cache takes over completely: where it has no record, the definition's table
    // is read and not the ability's own, so the gear of a live ability's owner does not mix with
    // the overrides.
    if (valueOverrides != nullptr && valueOverrides->IsCacheValid())
    {
        const ItemGearModifierValue* gear = valueOverrides->GetValue(ability.Def(), valueType);
        if (gear != nullptr)
            return &gear->valueTable;
        return part->Def()->GetValueTable(valueType, nullptr);
    }
    // A proxy has no owner, so this is its definition's table.
    return part->GetValueTable(valueType);
}

bool GameInfoCardWorldActionValueRenderer::ReadTable(const WorldActionValueTable* table, WorldActionValueType valueType,
                                                     int32_t level, const WorldActionParams& levelParams,
                                                     bool useParams, float& value) const
{
    // Set before the first return, so that a caller may go on with 0 after a false result.
    value = 0.0f;
    if (table == nullptr)
        return false;
    if (CardTableDependsOnParams(*table, levelParams, useParams))
    {
        // On this path the level inside the parameters counts and the level argument is ignored,
        // so that is the one checked against the table.
        if (!table->values.values.IsIndexValid(levelParams.level))
            return false;
        // The ratios are shown as parts of their own.
        value = table->GetValue(levelParams, nullptr, nullptr, valueType, false);
        return true;
    }
    if (!table->values.values.IsIndexValid(level))
        return false;
    value = table->values.values[level];
    return true;
}

// The key is the address of the data that failed, so one bad entry is reported once however often
// the card is drawn; a second bad level of the same entry stays silent.
void GameInfoCardWorldActionValueRenderer::ReportLevelOnce(const void* key, const char* what, const char* valueTypeName,
                                                           int32_t level)
{
    if (renderer.GetReportedReads().IsFirstReport(key))
        REPORT_ERROR("Info card: %s %s has no value at level %d; 0 shown", what, valueTypeName, level);
}

// Shares its key, the operation's address, with the operand reports. They do not hide each other,
// because an operation with an unknown operator never gets as far as reading its operand.
void GameInfoCardWorldActionValueRenderer::ReportOperatorOnce(const WorldActionInfoCardMathOperation& operation)
{
    if (renderer.GetReportedReads().IsFirstReport(&operation))
        REPORT_ERROR("Info card: a compound operator of %s is not one of the four; 0 shown",
                     CardValueTypeName(operation.operandValue));
}

float GameInfoCardWorldActionValueRenderer::GetAbilityCompoundValue(const Entity& ability,
                                                                    const WorldActionInfoCardValue& line, int32_t level,
                                                                    const WorldActionParams& levelParams,
                                                                    bool useParams)
{
    float value = 0.0f;
    // The order of the two tests matters: IsFirstReport is asked only after a failed read, so a
    // successful one does not use up the line's single report. After a failure the operators still
    // run, starting from 0.
    if (!ReadTable(GetValueTable(ability, line.valueType), line.valueType, level, levelParams, useParams, value) &&
        renderer.GetReportedReads().IsFirstReport(&line))
    {
        REPORT_ERROR("GetAbilityCompoundValue has invalid level.\n\nAbility: %s\nLevel: %d\nValueType: %s",
                     ability.ToString().GetBuffer(), level, CardValueTypeName(line.valueType));
    }
    // Operators apply strictly from left to right without precedence: a base of 10 with Add 5 and
    // then Multiply 2 gives 15, then 30.
    for (const WorldActionInfoCardMathOperation& operation : line.compoundOperators)
    {
        if (!IsCardOperator(operation.operatorType))
        {
            ReportOperatorOnce(operation);
            value = 0.0f;
            continue;
        }
        float operand = 0.0f;
        // An operand is a plain table value; its own ratios are left out here and enter through
        // GetRatioAmount instead.
        if (!ReadTable(GetValueTable(ability, operation.operandValue), operation.operandValue, level, levelParams,
                       useParams, operand))
            ReportLevelOnce(&operation, "the operand", CardValueTypeName(operation.operandValue), level);
        value = WorldActionInfoCardMathOperator::Evaluate(operation.operatorType, value, operand);
    }
    return value;
}

float GameInfoCardWorldActionValueRenderer::RatioStart(const WorldActionValueRatio& ratio, int32_t level,
                                                       bool useParams, const WorldActionParams& levelParams)
{
    // With parameters, their level is the one read and reported, and the level argument has no
    // effect.
    const int32_t readLevel = useParams ? levelParams.level : level;
    if (!ratio.ratioValues.values.IsIndexValid(readLevel))
    {
        ReportLevelOnce(&ratio, "the ratio", ToString(ratio.ratioType) != nullptr ? ToString(ratio.ratioType) : "",
                        readLevel);
        return 0.0f;
    }
    // The two results differ in kind: a bonus is a finished amount for the unit, a coefficient is
    // only the factor from the table. BuildRatioParts marks the part accordingly.
    if (useParams)
        return ratio.GetBonus(levelParams, nullptr, nullptr);
    return ratio.ratioValues.values[level];
}

float GameInfoCardWorldActionValueRenderer::RatioOperandSum(const WorldActionValueTable* table, int32_t level,
                                                            bool useParams, const WorldActionParams& levelParams)
{
    float sum = 0.0f;
    // Without an operand table the sum is 0, so adding or subtracting it leaves the ratio as it
    // was.
    if (table == nullptr)
        return sum;
    for (const WorldActionValueRatio& each : table->ratios)
        sum += RatioStart(each, level, useParams, levelParams);
    return sum;
}

// Carries a ratio through the same operators as the base, so that both parts of the line stay
// consistent. Take a base of 100 with a ratio of 0.5: Multiply 3 makes them 300 and 1.5. Adding an
// operand with base 20 and a single ratio of 0.2 instead makes them 120 and 0.7.
float GameInfoCardWorldActionValueRenderer::GetRatioAmount(const WorldActionValueRatio& ratio, const Entity& ability,
                                                           int32_t level, const WorldActionInfoCardValue& line,
                                                           bool useParams, const WorldActionParams& levelParams)
{
    float amount = RatioStart(ratio, level, useParams, levelParams);
    for (const WorldActionInfoCardMathOperation& operation : line.compoundOperators)
    {
        const WorldActionValueTable* operandTable = GetValueTable(ability, operation.operandValue);
        float operand = 0.0f;
        switch (operation.operatorType)
        {
        // A sum keeps bases and ratios apart, so the ratio takes up the operand's ratios and not
        // its base value.
        case WorldActionInfoCardMathOperatorType::Add:
        case WorldActionInfoCardMathOperatorType::Subtract:
            operand = RatioOperandSum(operandTable, level, useParams, levelParams);
            break;
        // A factor scales base and ratio alike, so here the operand is the same base value that
        // GetAbilityCompoundValue uses.
        case WorldActionInfoCardMathOperatorType::Multiply:
        case WorldActionInfoCardMathOperatorType::Divide:
            if (!ReadTable(operandTable, operation.operandValue, level, levelParams, useParams, operand))
                ReportLevelOnce(&operation, "the operand", CardValueTypeName(operation.operandValue), level);
            break;
        default:
            ReportOperatorOnce(operation);
            amount = 0.0f;
            continue;
        }
        amount = WorldActionInfoCardMathOperator::Evaluate(operation.operatorType, amount, operand);
    }
    return amount;
}

GameInfoCardWorldActionValueRenderer::RatioParts GameInfoCardWorldActionValueRenderer::BuildRatioParts(
    const Entity& ability, const WorldActionInfoCardValue& line, int32_t level, int32_t nextLevel)
{
    RatioParts parts;
    const WorldActionValueTable* table = GetValueTable(ability, line.valueType);
    if (table == nullptr)
        return parts;
    for (const WorldActionValueRatio& ratio : table->ratios)
    {
        // The vector has a fixed capacity of kMaxRatioPartCount, so a third ratio trips the assert
        // and is left out, while the first two are still shown.
        if (!ASSERT(parts.CanPushBack()))
            break;
        RatioPart& part = parts.PushBack();
        part.ratioType = ratio.ratioType;
        part.amount = GetRatioAmount(ratio, ability, level, line, hasActionParams, params);
        // Without a next level the amount is copied, which makes the comparison in AddValueLine
        // find no difference and draw no range.
        part.nextAmount = nextLevel != -1
                              ? GetRatioAmount(ratio, ability, nextLevel, line, hasActionParams, nextLevelParams)
                              : part.amount;
        // A line carries two ratio formats because a computed amount and a coefficient are numbers
        // of different kinds.
        part.format = hasActionParams ? line.calculatedRatioFormat : line.rawRatioFormat;
        part.isCalculated = hasActionParams;
    }
    return parts;
}

void GameInfoCardWorldActionValueRenderer::AddAbilityValueLine(const Entity& ability,
                                                               const WorldActionInfoCardValue& line, int32_t level,
                                                               int32_t nextLevel, bool showBelowMinimumLevel)
{
    // With a minimum level of 2, an ability at level 1 gets no line, or a disabled one if
    // showBelowMinimumLevel is set.
    if (line.formatVisibleMinimumLevel > level && !showBelowMinimumLevel)
        return;
    // Tables have no entry below 0, so a negative level is raised before any read. This comes
    // after the visibility test, which must still see the original level: with a minimum of 0,
    // level -1 stays hidden unless the caller asks for it.
    if (level < 0 && showBelowMinimumLevel)
        level = 0;
    const float value = GetAbilityCompoundValue(ability, line, level, params, hasActionParams);
    const float nextValue =
        nextLevel != -1 ? GetAbilityCompoundValue(ability, line, nextLevel, nextLevelParams, hasActionParams) : value;
    AddValueLine(line.label.GetText(), value, nextValue, line.valueFormat,
                 BuildRatioParts(ability, line, level, nextLevel), line.formatVisibleMinimumLevel <= level);
}

void GameInfoCardWorldActionValueRenderer::AddBuffValueLine(const Entity& buff, WorldActionValueType valueType)
{
    const IBuff* part = buff.IBuff();
    if (part == nullptr)
        return;
    // The ability that applied the buff is preferred; its proxy stands in when there is none.
    const Entity* source = part->SourceAbility() != nullptr ? part->SourceAbility() : part->ProxySourceAbility();
    if (source == nullptr || source->IAbility() == nullptr || source->IAbility()->Def() == nullptr)
        return;
    const WorldActionInfoCardValue* found = nullptr;
    for (const WorldActionInfoCardSection& section : source->IAbility()->Def()->ui.descriptionSections)
    {
        for (const WorldActionInfoCardValue& line : section.infoCardValues)
        {
            // Both loops run to the end, and the null test is what keeps the first match instead
            // of the last.
            if (found == nullptr && line.valueType == valueType)
                found = &line;
        }
    }
    const int32_t level = part->Level();
    // Unlike an ability line, a buff line below its minimum level is left out altogether, with no
    // disabled form.
    if (found == nullptr || found->formatVisibleMinimumLevel > level)
        return;
    const float value = GetAbilityCompoundValue(*source, *found, level, params, hasActionParams);
    // A buff shows its current level only, so the value is passed twice and -1 stands for the
    // missing next level.
    AddValueLine(found->label.GetText(), value, value, found->valueFormat, BuildRatioParts(*source, *found, level, -1),
                 true);
}

// Reads the modifier's own table directly, without valueOverrides or compound operators. The base
// is the table's number at itemLevel even when parameters are set; they affect only the ratios.
void GameInfoCardWorldActionValueRenderer::AddItemModifierLine(const ItemModifier& modifier, int32_t itemLevel)
{
    const WorldActionValueTable& table = modifier.modifierValue;
    const char* modifierName = ToString(modifier.modifierType) != nullptr ? ToString(modifier.modifierType) : "";
    float value = 0.0f;
    if (table.values.values.IsIndexValid(itemLevel))
        value = table.values.values[itemLevel];
    else
        ReportLevelOnce(&modifier, "the item modifier", modifierName, itemLevel);
    RatioParts parts;
    for (const WorldActionValueRatio& ratio : table.ratios)
    {
        if (!ASSERT(parts.CanPushBack()))
            break;
        RatioPart& part = parts.PushBack();
        part.ratioType = ratio.ratioType;
        // A ratio without this level keeps the part's default amount of 0 and is still drawn, so
        // the line shows which ratio it has.
        if (!ratio.ratioValues.values.IsIndexValid(itemLevel))
            ReportLevelOnce(&ratio, "the item modifier ratio of", modifierName, itemLevel);
        else if (hasActionParams)
            part.amount = ratio.GetBonus(params, nullptr, nullptr);
        else
            part.amount = ratio.ratioValues.values[itemLevel];
        part.nextAmount = part.amount;
        // One format serves both computed and raw amounts here, whereas an ability line has a
        // format for each.
        part.format = modifier.infoCardFormat.ratioFormat;
        part.isCalculated = hasActionParams;
    }
    AddValueLine(modifier.infoCardFormat.label.GetText(), value, value, modifier.infoCardFormat.valueFormat, parts,
                 true);
}

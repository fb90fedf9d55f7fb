/*
 * Turns a combat-log event into a finished chat line without keeping any state. BuildMessage picks
 * the text and line kind from the event's kind and from whether its target is the active hero;
 * SourceName and UiNameOf supply the names, and Line writes them into the definition's format.
 * Buff events go through BuffLine, which can decide that no line is due. That outcome is a default
 * Message, so its Invalid kind tells a caller that there is nothing to show.
 */
#include "Game/Window/Hud/Chat/HudChatCombatLogHelper.h"

#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Window/Hud/Chat/HudChatCombatLogDef.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"

#include <cmath>

namespace
{
const char* DefNameOf(const Entity* entity)
{
    if (entity == nullptr)
        return "null";
    return entity->Def() != nullptr ? entity->Def()->entityDefId.GetName() : "";
}

// Amounts are shown whole, never more than was dealt.
FixedString<64> WholeAmount(float amount)
{
    // The floor comes first because %.0f rounds to nearest: 99.7 would print as 100, but floored
    // it prints as 99.
    return FixedString<64>("%.0f", std::floor(amount));
}

FixedString<64> Points(float points)
{
    // A precision of 0 passed through the asterisk prints no decimals, and unlike WholeAmount this
    // rounds to nearest: 2.7 becomes "3".
    return FixedString<64>("%.*f", 0, points);
}

// The first null parameter ends the list, and anything after it is ignored. An empty string is not
// null, so an empty unit name still fills its place in the format.
HudChatCombatLogHelper::Message Line(HudChatMessageType kind, const StringId& text, const char* param0 = nullptr,
                                     const char* param1 = nullptr, const char* param2 = nullptr)
{
    HudChatCombatLogHelper::Message message;
    message.kind = kind;
    if (param0 == nullptr)
        message.text.Append(text.GetText());
    else if (param1 == nullptr)
        text.Format(message.text, param0);
    else if (param2 == nullptr)
        text.Format(message.text, param0, param1);
    else
        text.Format(message.text, param0, param1, param2);
    return message;
}

HudChatCombatLogHelper::Message BuffLine(const HudChatCombatLogDef& def, const WorldCombatLogEvent& event,
                                         bool isActivePlayer)
{
    HudChatCombatLogHelper::Message none;
    const Entity* buff = event._buff;
    if (!ASSERT_AS(buff != nullptr && buff->IBuff() != nullptr, "logEvent._buff != NULL"))
        return none;
    const IBuffDef& buffDef = buff->IBuff()->Def();
    if (buffDef.ui.buffWindowVisibility == BuffWindowVisibility::Never)
        return none;
    const char* buffName = buffDef.ui.name.GetText();
    // An empty name is reported but does not stop the line, which then carries a blank where the
    // buff's name goes.
    if (IsStringEmpty(buffName))
        OUTPUT_PRINT("Buff has empty name : %s", DefNameOf(buff));
    // Whatever lacks the Negative trait counts as positive, so there is no neutral case.
    const bool isNegative = buffDef.HasBuffTrait(BuffTrait::Negative);
    const char* unitName = HudChatCombatLogHelper::UiNameOf(event._target);
    if (isActivePlayer)
        return isNegative ? Line(HudChatMessageType::CombatLogNegativeBuffAppliedToActivePlayer,
                                 def.negativeBuffAppliedToActivePlayer, buffName)
                          : Line(HudChatMessageType::CombatLogPositiveBuffAppliedToActivePlayer,
                                 def.positiveBuffAppliedToActivePlayer, buffName);
    return isNegative ? Line(HudChatMessageType::CombatLogNegativeBuffAppliedToOtherPlayer,
                             def.negativeBuffAppliedToOtherPlayer, buffName, unitName)
                      : Line(HudChatMessageType::CombatLogPositiveBuffAppliedToOtherPlayer,
                             def.positiveBuffAppliedToOtherPlayer, buffName, unitName);
}
} // namespace

const char* HudChatCombatLogHelper::UiNameOf(const Entity* entity)
{
    if (entity == nullptr)
        return "";
    // A unit or ability without a definition falls through to the next test, but one with a
    // definition ends the search even if its name is empty.
    if (const IUnit* unit = entity->IUnit(); unit != nullptr && unit->Def() != nullptr)
        return unit->Def()->ui.name.GetText();
    if (const IAbility* ability = entity->IAbility(); ability != nullptr && ability->Def() != nullptr)
        return ability->Def()->ui.name.GetText();
    if (const IBuff* buff = entity->IBuff())
        return buff->Def().ui.name.GetText();
    return "";
}

DynamicString HudChatCombatLogHelper::SourceName(const WorldCombatLogEvent& event)
{
    const Entity* rootSource = event._proxyRootTriggerEventAbility;
    const Entity* source = event._proxyAbilityUsed;
    DynamicString name;
    // An unnamed root falls back to the ability used: root "" and source "Fireball" give
    // "Fireball".
    if (rootSource != nullptr && !IsStringEmpty(UiNameOf(rootSource)))
        name.Append(UiNameOf(rootSource));
    else if (source != nullptr)
        name.Append(UiNameOf(source));
    // With neither entity present the name is empty too, but there is nothing to report, so no
    // output is printed.
    if (name.IsEmpty() && (rootSource != nullptr || source != nullptr))
        OUTPUT_PRINT("No ui.name set for either RootSource:%s or Source:%s", DefNameOf(rootSource), DefNameOf(source));
    return name;
}

HudChatCombatLogHelper::Message HudChatCombatLogHelper::BuildMessage(const HudChatCombatLogDef& def,
                                                                     const WorldCombatLogEvent& event,
                                                                     const Entity* activeHero)
{
    // Without the null test, an event with no target would match a missing hero and be worded as
    // the player's own.
    const bool isActivePlayer = activeHero != nullptr && event._target == activeHero;
    const char* unitName = UiNameOf(event._target);
    switch (event._kind)
    {
    case CombatLogEventKind::Damage:
    {
        const DynamicString source = SourceName(event);
        const FixedString<64> amount = WholeAmount(event._damageDealt);
        // The last name differs by case: the player's own line names the attacker, the other names
        // the unit that was hit.
        if (isActivePlayer)
            return Line(HudChatMessageType::CombatLogUnitDamagedActivePlayer, def.unitDamagedActivePlayer, source,
                        amount, UiNameOf(event._source));
        return Line(HudChatMessageType::CombatLogUnitDamagedOtherPlayer, def.unitDamagedOtherPlayer, source, amount,
                    unitName);
    }
    case CombatLogEventKind::Heal:
    {
        const DynamicString source = SourceName(event);
        // A heal whose source has no name is dropped, while damage in the same state still makes a
        // line with an empty source.
        if (source.IsEmpty())
            return Message();
        const FixedString<64> amount = WholeAmount(event._healAmount);
        if (isActivePlayer)
            return Line(HudChatMessageType::CombatLogUnitHealedActivePlayer, def.unitHealedActivePlayer, source,
                        amount);
        return Line(HudChatMessageType::CombatLogUnitHealedOtherPlayer, def.unitHealedOtherPlayer, source, amount,
                    unitName);
    }
    case CombatLogEventKind::Death:
        if (isActivePlayer)
            return Line(HudChatMessageType::CombatLogUnitMadeDeadActivePlayer, def.unitMadeDeadActivePlayer);
        return Line(HudChatMessageType::CombatLogUnitMadeDeadOtherPlayer, def.unitMadeDeadOtherPlayer, unitName);
    // These kinds are expected but make no line; they return here so that they do not run into the
    // assertion at the end.
    case CombatLogEventKind::LevelGained:
    case CombatLogEventKind::ItemPurchased:
        return Message();
    case CombatLogEventKind::BuffActivated:
    case CombatLogEventKind::BuffValuesChanged:
        return BuffLine(def, event, isActivePlayer);
    case CombatLogEventKind::ChallengePointsEarned:
        return Line(HudChatMessageType::CombatLogChallengePointsEarned, def.challengePointsEarned, Points(event._value),
                    unitName);
    case CombatLogEventKind::MultiKillBonusEarned:
        return Line(HudChatMessageType::CombatLogChallengeMultiKillEarned, def.challengeMultiKillEarned,
                    Points(event._value));
    case CombatLogEventKind::AttackChainBonusEarned:
        return Line(HudChatMessageType::CombatLogChallengeAttackChainEarned, def.challengeAttackChainEarned,
                    Points(event._value));
    case CombatLogEventKind::FirstBloodBonusEarned:
        return Line(HudChatMessageType::CombatLogChallengeFirstBloodEarned, def.challengeFirstBloodEarned,
                    Points(event._value));
    case CombatLogEventKind::KillUnderTowerBonusEarned:
        return Line(HudChatMessageType::CombatLogChallengeKillUnderTowerEarned, def.challengeKillUnderTowerEarned,
                    Points(event._value));
    default:
        break;
    }
    // Reached by a kind with no case above, so a new event kind needs one, even if it just returns
    // an empty Message.
    ASSERT(false);
    return Message();
}

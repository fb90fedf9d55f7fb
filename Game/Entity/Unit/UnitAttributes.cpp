/*
 * Works out a unit's attribute values on demand and keeps the modifier sums they draw on.
 * RecalculateModifierState gathers buff modifiers and, for a player's hero, item modifiers into
 * modifierState. GetAttributeQuery combines those sums with definition values, the level, the
 * player's bonuses and dynamic buff totals into a query, which GetAttributeValue reduces to one
 * capped number. Queries are built anew on each call, so a new level shows at once, while
 * modifierState stays as it is until the next recalculation or archive read.
 */
#include "Game/Entity/Unit/UnitAttributes.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/Assets.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAttributeSources.h"
#include "Game/Entity/Unit/UnitAttributesDef.h"
#include "Game/Entity/Unit/UnitModifierAccumulator.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

namespace
{
using Modifier = UnitFloatModifierType;
using Dynamic = UnitDynamicFloatModifierType;

// The modifier given as "none" in a query's additive or scalar column.
constexpr Modifier kNoModifier = Modifier::Invalid;

// An entry that computes from a live actor would make the state depend on when it was rebuilt.
bool ReadsLiveActor(const UnitBuffModifierEntry& entry)
{
    // The range test relies on the enum's order: a per-actor transform added outside the span from
    // PerExperienceLevel to PerSpecialPower would not be recognised here.
    const int32_t transform = static_cast<int32_t>(entry.transformType);
    const bool perActorValue = transform >= static_cast<int32_t>(WorldActionValueTransformType::PerExperienceLevel) &&
                               transform <= static_cast<int32_t>(WorldActionValueTransformType::PerSpecialPower);
    return perActorValue || entry.transformType == WorldActionValueTransformType::IsFacingPreviousSpawner ||
           entry.transformActor == WorldActionActor::FirstSpawnerCachedState || entry.hasRatioOfLiveActor;
}

// Offers each modifier to the accumulator and adds those it does not keep to the new state.
class ModifierGatherer : public UnitModifierVisitor
{
public:
    ModifierGatherer(const Entity& unit, UnitModifierAccumulator& accumulator, UnitModifierState& state)
        : unit(unit)
        , accumulator(accumulator)
        , state(state)
    {
    }

    void OnBuffModifier(const Entity& buff, const UnitBuffModifierEntry& entry, const UnitModifierValue& value) override
    {
        if (ReadsLiveActor(entry))
        {
            // The entry is reported and left out of the sums altogether; the buff's other
            // modifiers still count.
            REPORT_ERROR("**** Warning - RefreshBuffModifierState with actor referencing Modifier: unit=%s , buff=%s , "
                         "modifier=%s , worldActionValueType=%s",
                         unit.ToString().GetBuffer(), buff.ToString().GetBuffer(), NameOf(entry.type),
                         NameOf(entry.transformType));
            return;
        }
        Add(entry.type, value.Evaluate(), true);
    }

    void OnItemModifier(UnitFloatModifierType type, float modifierValue) override { Add(type, modifierValue, false); }

private:
    template <typename E>
    static const char* NameOf(E value)
    {
        // A value without a name gives null, which must not reach a %s of the report.
        const char* name = ToString(value);
        return name != nullptr ? name : "";
    }

    void Add(UnitFloatModifierType type, float modifierValue, bool isFromBuff)
    {
        // A value the accumulator keeps reaches the state later, through Finish; adding it here as
        // well would count it twice. The others simply sum up: 10 and 15 of one type give 25.
        if (!accumulator.Offer(type, modifierValue, isFromBuff))
            state.values[static_cast<int32_t>(type)] += modifierValue;
    }

    // The gatherer holds references only and lives for a single RecalculateModifierState call,
    // whose stack owns the accumulator and the state.
    const Entity& unit;
    UnitModifierAccumulator& accumulator;
    UnitModifierState& state;
};
} // namespace

UnitAttributes::UnitAttributes(IUnit& unit, const UnitAttributesDef& def)
    : unit(unit)
    , def(def)
{
}

Entity* UnitAttributes::AffectingPlayer() const
{
    // Null means either that the definition opts out or that the unit has no player, so callers
    // treat both cases alike.
    return def.isAffectedByPlayerItemsAndAttributes ? unit.ownership.GetPlayer() : nullptr;
}

float UnitAttributes::Dyn(UnitDynamicFloatModifierType type) const
{
    // Dynamic totals are fetched for each query and are not part of modifierState, so a change in
    // them needs no recalculation.
    return GetUnitAttributeSources().DynamicModifierTotal(unit, type);
}

// The common start of a query: base and per-level values at the unit's level, one additive and one
// scalar sum from modifierState, then the player's bonus for the type. Callers add reductions,
// dynamic totals and caps afterwards, on top of the fields filled here.
PerLevelUnitValueQuery UnitAttributes::LevelledQuery(UnitAttributeType type, float base, float perLevel,
                                                     UnitFloatModifierType additive, UnitFloatModifierType scalar) const
{
    PerLevelUnitValueQuery query;
    query.SetFromUnitValues(base, perLevel, unit.experience.Level(), modifierState.values,
                            static_cast<int32_t>(additive), static_cast<int32_t>(scalar));
    const Entity* player = AffectingPlayer();
    query.SetFromPlayerAttribute(player != nullptr ? GetUnitAttributeSources().PlayerAttributes(*player) : nullptr,
                                 type);
    return query;
}

PerLevelUnitValueQuery UnitAttributes::GetAttributeQuery(UnitAttributeType type) const
{
    using A = UnitAttributeType;
    const UnitAttributeSources& sources = GetUnitAttributeSources();
    // Both are dereferenced before the type is looked at, so the unit needs its definition and the
    // world constants must be loaded even for types that use neither.
    const UnitAttackDef& attack = unit.Def()->attack;
    const WorldConst& constants = *g_worldConst;
    switch (type)
    {
    case A::MaxHitPoints:
    {
        const UnitDefenceValues defence = sources.DefenceValues(unit);
        PerLevelUnitValueQuery query = LevelledQuery(type, defence.baseMaxHitPoints, defence.perLevelMaxHitPoints,
                                                     Modifier::MaxHitPointsAdditive, Modifier::MaxHitPointsScalar);
        query.additiveReductionFromUnitAttributes += modifierState[Modifier::MaxHitPointsReductionAdditive];
        query.scalarReductionFromUnitAttributes += modifierState[Modifier::MaxHitPointsReductionScalar];
        query.AddDynamicBuffValue(Dyn(Dynamic::MaxHitPointsAdditive));
        return query;
    }
    case A::HitPointRestoreRate:
    {
        const UnitDefenceValues defence = sources.DefenceValues(unit);
        float base = defence.baseHitPointRestoreRate;
        // The share is taken from the capped maximum, so it grows with whatever raises hit points:
        // a maximum of 1000 and a bonus of 0.01 add 10 to the base. The nested call ends because
        // MaxHitPoints does not ask for the restore rate.
        if (defence.hasPassiveRegeneration)
            base = base + GetAttributeValue(A::MaxHitPoints) * constants.damage.creepPassiveRegenerationBonus;
        PerLevelUnitValueQuery query =
            LevelledQuery(type, base, defence.perLevelHitPointRestoreRate, Modifier::HitPointRestoreRateAdditive,
                          Modifier::HitPointRestoreRateScalar);
        query.AddDynamicBuffValue(Dyn(Dynamic::HitPointRestoreRateAdditive));
        query.additiveValueFromUnitAttributesForUI += modifierState[Modifier::HitPointRestoreRateForUIAdditive];
        query.additiveValueFromUnitAttributesForUI += Dyn(Dynamic::HitPointRestoreRateForUIAdditive);
        query.scalarReductionValueFromUnitAttributesForUI += modifierState[Modifier::HealingReceivedReductionScalar];
        return query;
    }
    case A::PhysicalArmor:
    case A::MagicArmor:
    {
        // Both armors share this path, so a modifier added for one needs its counterpart in the
        // same choice.
        const bool isPhysical = type == A::PhysicalArmor;
        const UnitDefenceValues defence = sources.DefenceValues(unit);
        PerLevelUnitValueQuery query =
            isPhysical ? LevelledQuery(type, defence.basePhysicalArmor, defence.perLevelPhysicalArmor,
                                       Modifier::PhysicalArmorAdditive, Modifier::PhysicalArmorScalar)
                       : LevelledQuery(type, defence.baseMagicArmor, defence.perLevelMagicArmor,
                                       Modifier::MagicArmorAdditive, Modifier::MagicArmorScalar);
        const UnitTrait immunity =
            isPhysical ? UnitTrait::PhysicalArmorReductionImmune : UnitTrait::MagicArmorReductionImmune;
        // Immunity leaves out the two reduction sums only; the dynamic total below is added
        // whatever its sign.
        if (!unit.traits.HasTrait(immunity))
        {
            query.additiveReductionFromUnitAttributes +=
                modifierState[isPhysical ? Modifier::PhysicalArmorReductionAdditive
                                         : Modifier::MagicArmorReductionAdditive];
            query.scalarReductionFromUnitAttributes += modifierState[isPhysical ? Modifier::PhysicalArmorReductionScalar
                                                                                : Modifier::MagicArmorReductionScalar];
        }
        query.AddDynamicBuffValue(Dyn(isPhysical ? Dynamic::PhysicalArmorAdditive : Dynamic::MagicArmorAdditive));
        return query;
    }
    case A::AttackPower:
    {
        PerLevelUnitValueQuery query = LevelledQuery(type, attack.baseAttackPower, attack.perLevelAttackPower,
                                                     Modifier::AttackPowerAdditive, Modifier::AttackPowerScalar);
        query.AddDynamicBuffValue(Dyn(Dynamic::AttackPowerAdditive));
        return query;
    }
    case A::AttackCooldownRate:
    {
        // This is a bonus rate starting from 0; DerivedAttacksPerSecondQuery supplies the 1 it
        // comes on top of. The modifier named Scalar therefore goes into the additive column: as a
        // factor it would leave a base of 0 at 0.
        PerLevelUnitValueQuery query = LevelledQuery(type, 0.0f, attack.perLevelAttackCooldownRateScalar,
                                                     Modifier::AttackCooldownRateScalar, kNoModifier);
        const World* world = unit.ThisEntity()->World();
        if (world != nullptr && world->GetDebugWorldState().alwaysIncreaseAttackCooldown)
            query.additiveFromUnitAttributes += 2.0f;
        query.AddDynamicBuffValue(Dyn(Dynamic::AttackCooldownRateScalar));
        return query;
    }
    case A::AttackAdditiveDamageVamp:
        return LevelledQuery(type, 0.0f, 0.0f, Modifier::AttackAdditiveDamageVampAdditive,
                             Modifier::AttackAdditiveDamageVampScalar);
    case A::AttackScalarDamageVamp:
        return LevelledQuery(type, 0.0f, 0.0f, Modifier::AttackScalarDamageVampAdditive,
                             Modifier::AttackScalarDamageVampScalar);
    case A::PhysicalAdditiveArmorPenetration:
        return LevelledQuery(type, 0.0f, 0.0f, Modifier::PhysicalAdditiveArmorPenetrationAdditive,
                             Modifier::PhysicalAdditiveArmorPenetrationScalar);
    case A::PhysicalScalarArmorPenetration:
    {
        PerLevelUnitValueQuery query = LevelledQuery(type, 0.0f, 0.0f, Modifier::PhysicalScalarArmorPenetrationAdditive,
                                                     Modifier::PhysicalScalarArmorPenetrationScalar);
        // The cap is only stored in the query. CalculateUncappedValue may still give 1.2, which
        // ApplyCaps brings down to 1.
        query.SetMaxValueHardCap(1.0f);
        return query;
    }
    case A::CriticalStrikeChance:
    {
        PerLevelUnitValueQuery query = LevelledQuery(type, attack.baseAttackCriticalChance, 0.0f,
                                                     Modifier::AttackCriticalChanceAdditive, kNoModifier);
        // A chance cannot exceed certainty: a base of 0.2 with 0.9 added makes 1.1 and is capped
        // to 1.
        query.SetMaxValueHardCap(1.0f);
        return query;
    }
    case A::CriticalStrikeDamage:
        return LevelledQuery(type, constants.attack.baseAttackCriticalDamagePercent, 0.0f,
                             Modifier::AttackCriticalDamagePercentAdditive, kNoModifier);
    case A::CriticalDamageBlockedScalar:
        return LevelledQuery(type, 0.0f, 0.0f, Modifier::CriticalDamageBlockedScalar, kNoModifier);
    case A::Tenacity:
    {
        PerLevelUnitValueQuery query = LevelledQuery(type, 0.0f, 0.0f, Modifier::TenacityAdditive, kNoModifier);
        query.SetMaxValueHardCap(constants.buff.maxTenacityHardCap);
        return query;
    }
    case A::MaxManaPoints:
        // The sources build this query and the next one whole; nothing from modifierState is added
        // here.
        return sources.MaxResourcePointsQuery(unit);
    case A::ManaPointRestoreRate:
        return sources.ResourceRestoreRateQuery(unit);
    case A::SpecialPower:
    {
        // Both start at 0 so that a source that writes neither contributes no power.
        float base = 0.0f;
        float perLevel = 0.0f;
        sources.SpecialPowerValues(unit, base, perLevel);
        PerLevelUnitValueQuery query =
            LevelledQuery(type, base, perLevel, Modifier::SpecialPowerAdditive, Modifier::SpecialPowerScalar);
        query.AddDynamicBuffValue(Dyn(Dynamic::SpecialPowerAdditive));
        return query;
    }
    case A::AbilityCooldownRate:
    {
        // Another bonus rate from 0, so its Scalar modifier is additive as well.
        PerLevelUnitValueQuery query =
            LevelledQuery(type, 0.0f, 0.0f, Modifier::AbilityCooldownRateScalar, kNoModifier);
        query.SetMaxValueHardCap(constants.unit.maxAbilityCooldownRate);
        return query;
    }
    case A::MagicDamageVamp:
        return LevelledQuery(type, 0.0f, 0.0f, Modifier::MagicDamageVampAdditive, kNoModifier);
    case A::MagicAdditiveArmorPenetration:
        return LevelledQuery(type, 0.0f, 0.0f, Modifier::MagicAdditiveArmorPenetrationAdditive,
                             Modifier::MagicAdditiveArmorPenetrationScalar);
    case A::MagicScalarArmorPenetration:
        return LevelledQuery(type, 0.0f, 0.0f, Modifier::MagicScalarArmorPenetrationAdditive,
                             Modifier::MagicScalarArmorPenetrationScalar);
    case A::MaxLinearSpeed:
        return MaxLinearSpeedQuery();
    case A::PassiveGoldIncome:
        return PassiveGoldIncomeQuery();
    case A::GoldEarnedFromBountyScalar:
        return LevelledQuery(type, 0.0f, 0.0f, Modifier::GoldEarnedFromBountyScalar, kNoModifier);
    case A::DerivedAttackRange:
        return DerivedAttackRangeQuery();
    case A::DerivedAttacksPerSecond:
        return DerivedAttacksPerSecondQuery();
    default:
        // Should execution continue past the assert, the caller still gets an empty query.
        ASSERT(false);
        return PerLevelUnitValueQuery();
    }
}

PerLevelUnitValueQuery UnitAttributes::MaxLinearSpeedQuery() const
{
    const UnitAttributeSources& sources = GetUnitAttributeSources();
    const UnitMovementValues movement = sources.MovementValues(unit);
    float base = movement.baseMaxSpeedLinear;
    const Entity* player = unit.ownership.GetPlayer();
    if (movement.isPet && player != nullptr)
    {
        // A pet keeps pace with its player's hero.
        const Entity* hero = sources.PlayerHero(*player);
        // The hero's speed is taken uncapped because the pet's own query sets the soft caps below;
        // a capped one would be reduced twice. A missing hero, or one that is no unit, counts as
        // 0. So does the unit itself, which would otherwise query its own speed without end. A
        // hero at 400 with an offset of 50 gives a base of 450.
        const float heroSpeed = hero != nullptr && hero->IUnit() != nullptr && hero != unit.ThisEntity()
                                    ? hero->IUnit()
                                          ->attributes.GetAttributeQuery(UnitAttributeType::MaxLinearSpeed)
                                          .CalculateUncappedValue()
                                    : 0.0f;
        base = heroSpeed + movement.petParentLinearSpeedOffset;
    }
    PerLevelUnitValueQuery query =
        LevelledQuery(UnitAttributeType::MaxLinearSpeed, base, movement.perLevelMaxSpeedLinear,
                      Modifier::MaxMovementSpeedHasteAdditive, Modifier::MaxMovementSpeedHasteScalar);
    query.AddDynamicBuffValue(Dyn(Dynamic::MaxMovementSpeedAdditive));
    query.AddDynamicBuffValue(Dyn(Dynamic::BestMaxMovementSpeedAdditive));
    query.scalarFromDynamicBuffs += Dyn(Dynamic::BestMaxMovementSpeedScalar);
    // The trait leaves out the slow sum alone; the anti-slow scalar is added either way.
    if (!unit.traits.HasTrait(UnitTrait::CannotBeSlowed))
        query.scalarReductionFromUnitAttributes += modifierState[Modifier::MaxMovementSpeedSlowScalar];
    query.antiReductionScalarFromUnitAttributes += modifierState[Modifier::MaxMovementSpeedAntiSlowScalar];
    const UnitConstData& caps = g_worldConst->unit;
    // The speed reached at the high threshold once the low band is scaled, so that the high band
    // can continue from there without a jump. With thresholds of 400 and 500 and a low multiplier
    // of 0.8 it is (500 - 400) * 0.8 + 400 = 480.
    const float highBase = (caps.maxMoveSpeedHighSoftCapThreshold - caps.maxMoveSpeedLowSoftCapThreshold) *
                               caps.maxMoveSpeedLowSoftCapMultiplier +
                           caps.maxMoveSpeedLowSoftCapThreshold;
    query.SetSoftCaps(caps.maxMoveSpeedHighSoftCapThreshold, caps.maxMoveSpeedHighSoftCapMultiplier, highBase,
                      caps.maxMoveSpeedLowSoftCapThreshold, caps.maxMoveSpeedLowSoftCapMultiplier,
                      caps.minMoveSpeedSoftCapThreshold, caps.minMoveSpeedSoftCapMultiplier);
    return query;
}

PerLevelUnitValueQuery UnitAttributes::PassiveGoldIncomeQuery() const
{
    const World* world = unit.ThisEntity()->World();
    // Income hangs on the hero alone, so the player's other units do not repeat it. The rate comes
    // from the world's script, and without one the query stays empty.
    if (!IsPlayerHero(unit) || world == nullptr || world->GetScript() == nullptr)
        return PerLevelUnitValueQuery();
    const float rate = world->GetScript()->GetPassiveIncomeRate(unit.ownership.PlayerIndex()).GetGold();
    return LevelledQuery(UnitAttributeType::PassiveGoldIncome, rate, 0.0f, Modifier::GoldRateAdditive,
                         Modifier::GoldRateScalar);
}

PerLevelUnitValueQuery UnitAttributes::DerivedAttackRangeQuery() const
{
    const UnitAttackAbilityValues attack = GetUnitAttributeSources().AttackAbility(unit);
    if (!attack.exists)
        return PerLevelUnitValueQuery();
    // Neither modifier column is used, so only the player's attribute bonus can move the range
    // away from the ability's own.
    return LevelledQuery(UnitAttributeType::DerivedAttackRange, attack.activeRange, 0.0f, kNoModifier, kNoModifier);
}

PerLevelUnitValueQuery UnitAttributes::DerivedAttacksPerSecondQuery() const
{
    const UnitAttackAbilityValues attack = GetUnitAttributeSources().AttackAbility(unit);
    // A cooldown of no time would give an endless rate.
    if (!attack.exists || !(attack.cooldownTime > 0.0f))
        return PerLevelUnitValueQuery();
    // The cooldown rate becomes attacks per second by dividing each part by the cooldown, with 1
    // as the plain rate. A cooldown of 2 seconds and a bonus of 0.5 give 1 / 2 + 0.5 / 2 = 0.75
    // attacks a second. Base, level part and bonus stay in separate fields so that the result can
    // be taken apart like any other query.
    const PerLevelUnitValueQuery rate = GetAttributeQuery(UnitAttributeType::AttackCooldownRate);
    const float cooldown = attack.cooldownTime;
    PerLevelUnitValueQuery query;
    query.baseValue = 1.0f / cooldown;
    query.perLevelValue = rate.perLevelValue / cooldown;
    query.level = rate.level;
    query.additiveFromUnitAttributes = rate.CalculateBonusValue() / cooldown;
    const float minCooldown = g_worldConst->attack.minAttackCooldownTime;
    // A shortest cooldown of 0.25 seconds caps the rate at 4 attacks a second. Zero or less sets
    // no cap, which also avoids dividing by zero.
    if (minCooldown > 0.0f)
        query.SetMaxValueHardCap(1.0f / minCooldown);
    return query;
}

float UnitAttributes::GetAttributeValue(UnitAttributeType type) const
{
    const PerLevelUnitValueQuery query = GetAttributeQuery(type);
    // Caps apply last, to the finished value, so a bonus beyond the cap still offsets a reduction.
    return query.ApplyCaps(query.CalculateUncappedValue());
}

float UnitAttributes::TenacityDurationScalar() const
{
    const float tenacity = GetAttributeValue(UnitAttributeType::Tenacity);
    // The two tenacities multiply, so the extra one shortens only what the first leaves: 0.3 and
    // 0.2 give 0.7 * 0.8 = 0.56 of the duration. The first is already capped by its query, the
    // extra one is not.
    const float scalar = (1.0f - tenacity) * (1.0f - modifierState[Modifier::ExtraTenacityAdditive]);
    // An extra tenacity above 1 can turn the product negative; the duration then becomes 0.
    return scalar > 0.0f ? scalar : 0.0f;
}

void UnitAttributes::RecalculateModifierState()
{
    const UnitAttributeSources& sources = GetUnitAttributeSources();
    // Sums start from a fresh state, so modifiers of buffs and items that are gone drop out. The
    // current state stays in place while the visits run, and a value that queries this unit
    // meanwhile sees the previous sums, not half-built ones.
    UnitModifierState next;
    UnitModifierAccumulator accumulator;
    ModifierGatherer gatherer(*unit.ThisEntity(), accumulator, next);
    sources.VisitBuffModifiers(unit, gatherer);
    const Entity* player = AffectingPlayer();
    // Items count for the hero only. Other units affected by the player get the attribute bonuses
    // in LevelledQuery but no item modifiers.
    if (player != nullptr && IsPlayerHero(unit))
        sources.VisitItemModifiers(*player, gatherer);
    // Must follow both visits, so that the kept buff and item values are settled together, and
    // precede the copy below, which would otherwise miss them.
    accumulator.Finish(g_worldConst->unit.lesserStackedSlowReductionScalar, next);
    modifierState = next;
    modifierStateSum.MarkChanged();
    // Told only after the new state is in place, since the listeners query attributes again, such
    // as the new maximum that hit points must keep within.
    sources.OnModifierStateChanged(unit);
    unit.effects.OnAttributesChanged();
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAttributes)

template <typename Io>
void UnitAttributes::Visit(Io& io)
{
    io.Object("unitModifierState", modifierState);
    // A read replaces modifierState without passing through RecalculateModifierState, so the
    // change has to be marked here. Writing takes the same path and marks it too.
    modifierStateSum.MarkChanged();
}

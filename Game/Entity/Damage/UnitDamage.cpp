/*
 * Keeps a unit's hit points and its queue of damage and heals, and lands the entries on it. An
 * added entry is copied, given the dealer's modifiers, then queued if its start time is still
 * ahead or landed at once; ProcessPendingDamage lands the queued ones when they fall due. The
 * target's own side, such as armour, blocks and healing received, is worked out only at landing.
 * While an entry is pending, its dealer's unit carries it in dealtPendingDamageCount, so code that
 * lands or drops an entry has to give that count back.
 */
#include "Game/Entity/Damage/UnitDamage.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Damage/DamageFeedback.h"
#include "Game/Entity/Damage/DamagePresentation.h"
#include "Game/Entity/Damage/UnitCombatEvents.h"
#include "Game/Entity/Damage/UnitCombatValues.h"
#include "Game/Entity/Damage/UnitDamageDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/CombatLog/WorldCombatLog.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

namespace
{
constexpr ElementCountOptions kPendingDamageCountOptions{};

// The entry's damage with the dealer's critical, bonus and damage scalars; with the reduction
// when asked.
float ScaledDamage(const PendingDamage& entry, bool withReduction)
{
    // A negative base counts as 0. The bonus joins after the critical factor, so a critical hit
    // does not enlarge it, but the buff scalar does. With base 100, critical 0.5, bonus 20 and
    // buff 0.25 this gives (150 + 20) * 1.25 = 212.5; a reduction of 0.2 then leaves 170.
    const float base = Max(entry.baseDamageDealt, 0.0f);
    float scaled = (base * ScalarFactor(entry.criticalDamageScalar) + entry.postCriticalStrikeBonusDamage) *
                   ScalarFactor(entry.buffDamageScalar);
    if (withReduction)
        scaled *= Max(1.0f - entry.buffDamageReductionScalar, 0.0f);
    return scaled;
}
} // namespace

UnitDamage::UnitDamage(Entity* thisEntity, const UnitDamageDef& def)
    : thisEntity(thisEntity)
    , def(def)
    , pendingDamageList(g_pendingDamageListNodeFactory)
{
}

UnitDamage::~UnitDamage()
{
    // The owner must have emptied the queue first, and the entries this unit dealt to others must
    // have landed, been dropped or lost their dealer. Otherwise a target would still hold an entry
    // that names this unit.
    ASSERT_AS(pendingDamageList.Count() == 0, "pendingDamageList.Count() == 0");
    ASSERT_AS(dealtPendingDamageCount == 0, "dealtPendingDamageCount == 0");
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitDamage)

template <typename Io>
void UnitDamage::Visit(Io& io)
{
    // One visit serves both reading and writing, so a field added here takes part in both.
    io.Float("currentHitPoints", currentHitPoints);
    io.Int("attackTargetEffectCount", attackTargetEffectCount);
    io.LinkedList("pendingDamageCount", "pendingDamage", pendingDamageList, kPendingDamageCountOptions);
    io.Int("dealtPendingDamageCount", dealtPendingDamageCount);
    io.Object("history", lastDamage);
    // A read may just have replaced the history, so its sum has to be marked as changed, as it is
    // after each recorded hit.
    lastDamageSum.MarkChanged();
    io.Bool("useCreepPassiveRegenerationBonus", useCreepPassiveRegenerationBonus);
}

uint32_t UnitDamage::SumLastDamage() const
{
    int32_t lastDamageChecksum = 0;
    lastDamage.GetChecksum(lastDamageChecksum);
    return static_cast<uint32_t>(lastDamageChecksum);
}

bool UnitDamage::HasTrait(UnitTrait trait) const
{
    return UnitHasTrait(thisEntity, trait);
}

void UnitDamage::CountDealt(Entity* dealer)
{
    // Dealers that are null or not units carry no count. UncountDealt skips the same ones, which
    // keeps the two in balance.
    if (dealer != nullptr && dealer->IUnit() != nullptr)
        ++dealer->IUnit()->damage.dealtPendingDamageCount;
}

void UnitDamage::UncountDealt(Entity* dealer)
{
    if (dealer == nullptr || dealer->IUnit() == nullptr)
        return;
    // The count lives on the dealer, not on this unit, so it must be lowered while the entry still
    // names its dealer.
    int32_t& count = dealer->IUnit()->damage.dealtPendingDamageCount;
    --count;
    ASSERT_AS(count >= 0, "dealtPendingDamageCount >= 0");
}

void UnitDamage::ApplyDamageWithDodge(const PendingDamage& pendingDamage)
{
    if (pendingDamage.baseDamageDealt <= 0.0f)
        return;
    if (pendingDamage.damageInfo.canBeDodged)
    {
        // A blinded dealer misses before the roll is made, so such a hit draws nothing from the
        // random stream.
        if (UnitHasTrait(pendingDamage.damageDealer, UnitTrait::Blinded))
        {
            DamageFeedback::ShowText(*thisEntity, MainViewFloatingTextType::Miss, 0.0f);
            return;
        }
        // A base chance of 0.1 with a modifier of 0.15 gives 0.25: a roll of 0.2 dodges and one of
        // 0.3 lands. The clamp keeps modifiers from pushing the chance outside 0 to 1.
        const float chance = Clamp(
            def.baseDodgeChance + UnitModifierTotal(*thisEntity->IUnit(), UnitFloatModifierType::DodgeChanceScalar),
            0.0f, 1.0f);
        // The roll comes from the world's own stream, so adding or moving a draw here shifts the
        // results of later rolls. A dodged hit is never queued or counted for its dealer.
        const float roll = thisEntity->World()->GetRandomStream().FloatInRange(0.0f, 1.0f);
        if (roll <= chance)
        {
            DamageFeedback::ShowText(*thisEntity, MainViewFloatingTextType::Dodge, 0.0f);
            return;
        }
    }
    AddPendingDamage(pendingDamage);
}

void UnitDamage::AddPendingDamage(const PendingDamage& pendingDamage)
{
    ASSERT_AS(pendingDamage.isDamage, "pendingDamage.isDamage");
    ASSERT_AS(pendingDamage.damageInfo.damageType != DamageType::Invalid,
              "pendingDamage.damageInfo.damageType != DamageType::Invalid");
    ProfilerScope scope("AddPendingDamage");
    PendingDamage entry = pendingDamage;
    // Counted before anything else, because an entry that is already due lands inside this call
    // and is uncounted there.
    CountDealt(entry.damageDealer);
    // The dealer's scalars must be on the entry before the events below, which are handed the
    // scaled damage.
    entry.ApplyDealerModifiers();
    if (entry.damageDealer != nullptr)
    {
        UnitCombatEvents& events = GetUnitCombatEvents();
        const float delay = entry.timeOfDamageStart - thisEntity->World()->GetTimeSeconds();
        // The first event may enlarge the hit. Its additions are written to the entry before the
        // second event, which therefore gets a freshly scaled damage that includes them.
        const UnitCombatEvents::AddedDamage added = events.OnPendingDamageByCurrentSpawnerForAddDamage(
            *entry.damageDealer, *thisEntity, entry, ScaledDamage(entry, true), delay);
        entry.baseDamageDealt += added.baseDamage;
        entry.postCriticalStrikeBonusDamage += added.postCriticalStrikeBonusDamage;
        events.OnPendingDamageByCurrentSpawnerForDamageEffects(*entry.damageDealer, *thisEntity, entry,
                                                               ScaledDamage(entry, true), delay);
    }
    AppendOrProcess(entry);
}

void UnitDamage::AddPendingHeal(const PendingDamage& pendingHeal)
{
    ASSERT_AS(!pendingHeal.isDamage, "!pendingHeal.isDamage");
    ProfilerScope scope("AddPendingHeal");
    PendingDamage entry = pendingHeal;
    CountDealt(entry.damageDealer);
    // Heals take the healer's modifiers but raise none of the pending damage events.
    entry.ApplyHealerModifiers();
    AppendOrProcess(entry);
}

void UnitDamage::AppendOrProcess(const PendingDamage& entry)
{
    // Only a start time ahead of now waits in the queue. Anything else lands before this returns,
    // so a caller must expect the unit's hit points to have changed, and the unit perhaps to be
    // dead, when the add call comes back.
    if (entry.timeOfDamageStart > thisEntity->World()->GetTimeSeconds())
    {
        pendingDamageList.PushBack(entry);
        return;
    }
    ASSERT_AS(AttemptProcessPendingDamage(entry), "AttemptProcessPendingDamage(pendingDamage)");
}

void UnitDamage::ApplyHealIfPositive(const PendingDamage& pendingHeal)
{
    // Filters out empty heals before they are counted, logged or shown.
    if (pendingHeal.baseDamageDealt > 0.0f)
        AddPendingHeal(pendingHeal);
}

bool UnitDamage::AttemptProcessPendingDamage(const PendingDamage& entry)
{
    // False means that nothing happened: the entry has not landed and still counts for its dealer.
    if (entry.timeOfDamageStart > thisEntity->World()->GetTimeSeconds())
        return false;
    if (entry.isDamage)
        DealDamage(entry);
    else
        DealHeal(entry);
    // Given back only after landing, so the dealer's count still includes this entry while the
    // events of the hit run. It is given back too when the hit met an immune unit or the heal was
    // refused.
    UncountDealt(entry.damageDealer);
    return true;
}

void UnitDamage::ProcessPendingDamage()
{
    IUnit& unit = *thisEntity->IUnit();
    if (!unit.death.IsDead())
    {
        GetDamagePresentation().RefreshAttackTargetEffect(*thisEntity);
        ProfilerScope scope("ProcessPendingDamage");
        for (PendingDamageList::Iterator i = pendingDamageList.Begin();
             i != pendingDamageList.End() && !unit.death.IsDead();)
        {
            // The entry leaves the queue before it lands: landing may queue further entries.
            const PendingDamage entry = *i;
            // The queue is in order of arrival, not of start time, so an entry that is not due is
            // stepped over rather than ending the scan. With entries due at 5 and 3 and the time
            // at 4, the first waits and the second lands.
            if (entry.timeOfDamageStart > thisEntity->World()->GetTimeSeconds())
            {
                ++i;
                continue;
            }
            i = pendingDamageList.Erase(i);
            AttemptProcessPendingDamage(entry);
            // Landing can add to the queue or clear it, which makes any held position unreliable.
            // The scan therefore starts over after each landing and ends once a full pass finds
            // nothing due or the unit has died.
            i = pendingDamageList.Begin();
        }
    }
    // Checked anew rather than as an else branch, because one of the hits above may have killed
    // the unit. What is left, heals included, is dropped without landing, and the dealers get
    // their counts back.
    if (unit.death.IsDead())
    {
        ProfilerScope scope("IsDead");
        for (PendingDamageList::ConstIterator i = pendingDamageList.Begin(); i != pendingDamageList.End(); ++i)
            UncountDealt(i->damageDealer);
        pendingDamageList.Clear();
    }
}

// Works out the damage after the target's reductions without changing hit points. It serves real
// hits and also the forecast in TotalPendingFinalDamage, so the resolving event is raised for
// entries that have not landed yet.
UnitDamage::FinalDamageQuery UnitDamage::CalculateFinalDamage(const PendingDamage& pendingDamage) const
{
    ASSERT_AS(pendingDamage.isDamage, "pendingDamage.isDamage");
    ASSERT_AS(pendingDamage.baseDamageDealt >= 0.f, "pendingDamage.baseDamageDealt >= 0.f");
    FinalDamageQuery query;
    const float base = Max(pendingDamage.baseDamageDealt, 0.0f);
    if (pendingDamage.damageInfo.damageType == DamageType::SelfInflicted)
    {
        // Self-inflicted damage skips scalars, blocks, armour and trait reductions: a base of 40
        // costs 40.
        query.finalDamage = base;
        return query;
    }
    const IUnit& unit = *thisEntity->IUnit();
    const float damage = ScaledDamage(pendingDamage, false) *
                         ScalarFactor(UnitModifierTotal(unit, UnitFloatModifierType::DamageTakenScalar));
    float criticalBlocked = 0.0f;
    if (pendingDamage.IsCriticalDamage())
    {
        // Blocks a share of only the extra damage that the critical adds. With base 100 and a
        // critical scalar of 1 the extra is 100, so a blocked scalar of 0.3 blocks 30. The cap of
        // 1 keeps the block from eating into the base.
        criticalBlocked = (base * ScalarFactor(pendingDamage.criticalDamageScalar) - base) *
                          Min(UnitAttributeValue(unit, UnitAttributeType::CriticalDamageBlockedScalar), 1.0f);
    }
    const UnitCombatEvents::ResolvedDamage resolved =
        GetUnitCombatEvents().OnCurrentSpawnerFinalDamageResolving(*thisEntity, pendingDamage, damage);
    ASSERT_AS(resolved.damageAbsorbed <= 0.f, "resolvingCallbackResult.damageAbsorbed <= 0.f");
    query.damageBlocked = resolved.damageBlocked + criticalBlocked;
    // Flat blocks come off before the percentages, so the order matters. Damage of 200 with 50
    // blocked is 150; an armour reduction of 0.2 makes it 120 and a buff reduction of 0.25 makes
    // it 90. Taking the block last would leave 70.
    float finalDamage = Max(damage - query.damageBlocked, 0.0f);
    finalDamage *= Max(1.0f - ArmorReduction(pendingDamage), 0.0f);
    finalDamage *= Max(1.0f - pendingDamage.buffDamageReductionScalar, 0.0f);
    const DamageConstData& constants = g_worldConst->damage;
    for (int32_t i = 0; i < pendingDamage.damageInfo.damageTraits.Count(); ++i)
    {
        // The damage trait's number is the index into the table, and a trait beyond the table's
        // end reduces nothing. Reductions multiply, so two of 0.5 leave a quarter of the damage.
        const int32_t trait = static_cast<int32_t>(pendingDamage.damageInfo.damageTraits[i]);
        if (!constants.unitTraitDamageReductionScalars.IsIndexValid(trait))
            continue;
        const UnitTraitDamageReduction& reduction = constants.unitTraitDamageReductionScalars[trait];
        if (HasTrait(reduction.targetTrait))
            finalDamage *= Max(1.0f - reduction.damageReductionScalar, 0.0f);
    }
    if (UnitHasTrait(pendingDamage.damageDealer, UnitTrait::Hero) && !HasTrait(UnitTrait::Structure))
        finalDamage *= thisEntity->World()->GetDebugWorldState().heroDamageScalar;
    query.finalDamage = finalDamage;
    return query;
}

float UnitDamage::ArmorReduction(const PendingDamage& entry) const
{
    const IUnit& unit = *thisEntity->IUnit();
    // The debug switch turns the type to Pure for armour only; the entry keeps its own type for
    // the log and the feedback.
    const DamageType damageType =
        thisEntity->World()->GetDebugWorldState().treatAllDamageAsPure ? DamageType::Pure : entry.damageInfo.damageType;
    float armor = 0.0f;
    UnitTrait immunity = UnitTrait::Invalid;
    switch (damageType)
    {
    case DamageType::Physical:
        armor = UnitAttributeValue(unit, UnitAttributeType::PhysicalArmor);
        immunity = UnitTrait::PhysicalArmorReductionImmune;
        break;
    case DamageType::Magic:
        armor = UnitAttributeValue(unit, UnitAttributeType::MagicArmor);
        immunity = UnitTrait::MagicArmorReductionImmune;
        break;
    case DamageType::Pure:
    case DamageType::SelfInflicted:
        break;
    default:
        ASSERT(false);
        break;
    }
    // Penetration works on positive armour only, so it can bring armour down to 0 but not below,
    // and armour that is already negative passes through unchanged. The immunity trait makes the
    // unit ignore penetration, not damage.
    if (armor > 0.0f && !HasTrait(immunity))
    {
        // The flat part comes off first, then the share. Armour 50 with 10 flat and 0.25 scalar
        // penetration becomes 40 * 0.75 = 30.
        armor = Max(0.0f, armor - QueryValue(entry.additiveArmorPenetration)) *
                (1.0f - Min(1.0f, QueryValue(entry.scalarArmorPenetration)));
    }
    return g_worldConst->GetArmorDamageScalar(armor);
}

// Lands one hit in a fixed order: final damage, shields, hit points, records, reactions and last
// of all death. Keeping death at the end lets the log and the reactions see the hit while the unit
// is not yet marked dead by it.
void UnitDamage::DealDamage(const PendingDamage& entry)
{
    World& world = *thisEntity->World();
    if (!HasTrait(UnitTrait::CanBeDamaged) || world.GetDebugWorldState().ignoreDamage)
    {
        DamageFeedback::ShowText(*thisEntity, MainViewFloatingTextType::Immune, 0.0f);
        // An immune unit shows the text and nothing more: no log entry, no history and no
        // reactions.
        return;
    }
    const FinalDamageQuery query = CalculateFinalDamage(entry);
    ASSERT_AS(query.finalDamage >= 0.f, "finalDamageQuery.finalDamage >= 0.f");
    const bool isSelfInflicted = entry.damageInfo.damageType == DamageType::SelfInflicted;
    UnitCombatEvents& events = GetUnitCombatEvents();
    float taken = query.finalDamage;
    float dealt = query.finalDamage;
    float blocked = query.damageBlocked;
    // Self-inflicted damage passes by the shields here and by vamp, reactions and feedback further
    // down. It still costs hit points, enters the log and the history, and can kill.
    if (!isSelfInflicted)
    {
        const UnitCombatEvents::ResolvedDamage shields =
            events.OnCurrentSpawnerFinalDamageCalculated(*thisEntity, entry, query.finalDamage);
        taken = Max(query.finalDamage - (shields.damageAbsorbed + shields.damageBlocked), 0.0f);
        // Two amounts go on from here: taken is what the hit points lose, while dealt, with only
        // blocks removed, feeds vamp, assists, the log and the history.
        dealt = Max(query.finalDamage - shields.damageBlocked, 0.0f);
        blocked = shields.damageBlocked + query.damageBlocked;
    }
    ASSERT_AS(taken >= 0.f, "finalDamageTaken >= 0.f");
    ASSERT_AS(dealt >= 0.f, "finalDamageDealt >= 0.f");
    // Limited to what the unit has left, so hit points stop at 0. With 30 left and 50 taken, 30
    // are removed, while dealt is not cut down and is reported whole.
    const float hitPointsRemoved = Min(taken, currentHitPoints);
    ASSERT_AS(hitPointsRemoved >= 0.f, "hitPointsRemoved >= 0.f");
    // Death is held back with false, because SetCurrentHitPoints would kill by type alone, without
    // the dealer and ability that MakeDead gets at the end.
    if (hitPointsRemoved > 0.0f)
        SetCurrentHitPoints(currentHitPoints - hitPointsRemoved, false);
    RecordChangeForAssists(entry, PlayerChangeType::Damage, dealt);
    {
        // Sent even when nothing was dealt, and ahead of any death this hit causes, so listeners
        // get the two in that order.
        WorldCombatLogEvent event(CombatLogEventKind::Damage, thisEntity);
        event._source = entry.damageDealer;
        event._sourcePlayer = entry.GetDealerPlayer(world);
        event._damageInfo = &entry.damageInfo;
        event._damageDealt = dealt;
        event._damageBlocked = blocked;
        event._proxyRootTriggerEventAbility = entry.proxyRootTriggerEventAbility;
        event._proxyAbilityUsed = entry.proxyAbilityUsed;
        event._countsForStatistics = entry.registerForStats;
        world.CombatLog().Notify(event);
    }
    const float now = world.GetTimeSeconds();
    lastDamage.Record(*thisEntity, entry.damageDealer, entry.damageDealerOwnership.playerIndex, dealt, now);
    lastDamageSum.MarkChanged();
    // A hero under fire can no longer take its purchases back.
    Entity* owner = thisEntity->IUnit()->ownership.GetPlayer();
    if (owner != nullptr && owner->IPlayer()->avatar.Hero() == thisEntity)
        owner->IPlayer()->shopTransactionHistory.RequestClear();
    if (!isSelfInflicted)
    {
        ApplyDamageVamp(entry, dealt);
        events.OnCurrentSpawnerDamageTaken(*thisEntity, entry, dealt, taken);
        thisEntity->IUnit()->orders.StopCurrentOrderIfStopsOnDamage();
        if (entry.damageDealer != nullptr)
        {
            // Asks whether the dealer has a player now, not whether it had one when the entry was
            // made.
            if (entry.damageDealer->IUnit() != nullptr && entry.damageDealer->IUnit()->ownership.HasPlayer())
                thisEntity->IUnit()->death.RecordLastPlayerOwnedDamager(entry.damageDealer);
            events.OnTargetDamagedByCurrentSpawner(*entry.damageDealer, *thisEntity, entry, dealt, taken);
        }
        events.OnUnitAiHit(*thisEntity, entry.damageDealer, entry.damageDealerOwnership.teamIndex,
                           entry.damageInfo.damageSourceType);
        // The player index is passed on only if the unit has the trait and the entry has a player;
        // -1 tells the quest of the hit without adding anyone.
        const bool addsParticipant =
            HasTrait(UnitTrait::DamageTakenCausesQuestParticipation) && entry.damageDealerOwnership.playerIndex != -1;
        events.OnQuestDamage(entry.damageDealer, *thisEntity,
                             addsParticipant ? entry.damageDealerOwnership.playerIndex : -1);
        if (world.GetScript() != nullptr)
            world.GetScript()->OnUnitDamaged(*thisEntity, entry.damageDealer, dealt, entry.damageInfo,
                                             entry.proxyRootTriggerEventAbility, entry.proxyAbilityUsed);
        DamageFeedback::ShowDamageFeedback(*thisEntity, entry.damageDealer, entry.damageInfo.damageType, dealt,
                                           entry.IsCriticalDamage());
    }
    // Hit points are read again rather than remembered from above, so a heal that lands during the
    // reactions can still avert the death. The debug switches against death work here too, as they
    // have already put the value back to 1.
    if (currentHitPoints <= 0.0f)
    {
        thisEntity->IUnit()->death.MakeDead(DeathType::NoHitPoints, entry.damageDealer,
                                            entry.damageDealerOwnership.playerIndex, entry.damageInfo,
                                            entry.proxyRootTriggerEventAbility, entry.proxyAbilityUsed);
    }
}

void UnitDamage::RecordChangeForAssists(const PendingDamage& entry, PlayerChangeType type, float amount) const
{
    // The change goes into the log of the player who owns the unit that was hit or healed. A unit
    // without a player leaves no record.
    Entity* player = thisEntity->IUnit()->ownership.GetPlayer();
    if (!entry.registerForAssists || player == nullptr)
        return;
    PlayerChangeLogEntry change;
    change.changeType = type;
    change.timeOfChange = thisEntity->World()->GetTimeSeconds();
    change.changeAmount = amount;
    change.damageType = entry.damageInfo.damageType;
    change.proxyAbilityUsed = entry.proxyAbilityUsed;
    change.targetUnitId = thisEntity->GetId();
    const Entity* dealer = entry.damageDealer;
    // A dealer that is still there is described by its present ownership. If it is gone or is not
    // a unit, the ownership stored in the entry stands in, so a hit still credits its player after
    // ClearDealer.
    if (dealer != nullptr && dealer->IUnit() != nullptr)
    {
        change.sourceUnitId = dealer->GetId();
        change.sourcePlayerIndex = dealer->IUnit()->ownership.PlayerIndex();
        // A heal's side is the one it was cast for, which a captured healer may have left.
        change.sourceTeamIndex = type == PlayerChangeType::Heal ? entry.damageDealerOwnership.teamIndex
                                                                : dealer->IUnit()->ownership.TeamIndex();
        change.proxySourceUnit = dealer->Def() != nullptr ? dealer->Def()->proxyEntity : nullptr;
    }
    else if (entry.damageDealerOwnership.playerIndex != -1)
    {
        change.sourcePlayerIndex = entry.damageDealerOwnership.playerIndex;
        change.sourceTeamIndex = entry.damageDealerOwnership.teamIndex;
    }
    else if (type == PlayerChangeType::Heal)
        change.sourceTeamIndex = entry.damageDealerOwnership.teamIndex;
    player->IPlayer()->changeLog.AddEntry(change);
}

void UnitDamage::ApplyDamageVamp(const PendingDamage& entry, float dealt)
{
    ASSERT(entry.isDamage);
    Entity* dealer = entry.damageDealer;
    // The trait belongs to the unit being hit: it decides whether attackers can draw health from
    // it. A dead dealer gets nothing back.
    if (!HasTrait(UnitTrait::CanReturnDamageVamp) || dealer == nullptr || dealer->IUnit() == nullptr ||
        dealer->IUnit()->death.IsDead())
        return;
    const IUnit& dealerUnit = *dealer->IUnit();
    float vamp = 0.0f;
    // The attack part is a fixed amount plus a share of the damage: 5 flat and a scalar of 0.1 on
    // 200 dealt heal 25. A hit that also has an ability level adds that part on top.
    if (entry.damageInfo.triggersAttackDamageVamp)
        vamp += UnitAttributeValue(dealerUnit, UnitAttributeType::AttackAdditiveDamageVamp) +
                UnitAttributeValue(dealerUnit, UnitAttributeType::AttackScalarDamageVamp) * dealt;
    const int32_t level = static_cast<int32_t>(entry.damageInfo.abilityDamageVampLevel);
    // A level outside the table means no ability vamp, and the check also guards the array access
    // below.
    if (level >= 0 && level < kAbilityDamageVampLevelCount)
        vamp += UnitAttributeValue(dealerUnit, UnitAttributeType::MagicDamageVamp) *
                g_worldConst->damage.abilityDamageVampLevels[level] * dealt;
    if (vamp <= 0.0f)
        return;
    PendingDamage heal;
    heal.SetHeal(*thisEntity->World(), vamp, HealContext::DamageVamp, false, true);
    // The dealer is both source and target of this heal. It keeps the hit's stored ownership, so
    // the credit stays with the side that dealt the hit.
    heal.SetDealer(dealer);
    heal.damageDealerOwnership = entry.damageDealerOwnership;
    heal.registerForStats = true;
    heal.showFeedbackText = true;
    dealer->IUnit()->damage.ApplyHealIfPositive(heal);
}

float UnitDamage::CalculateHealAmount(const PendingDamage& entry) const
{
    ASSERT_AS(entry.baseDamageDealt >= 0.f, "pendingDamage.baseDamageDealt >= 0.f");
    const IUnit& unit = *thisEntity->IUnit();
    float scalar = entry.includeHealSourceScalars ? entry.buffDamageScalar : 0.0f;
    float reduction = 1.0f;
    if (entry.includeHealTargetScalars)
    {
        // Source and target scalars are summed before the factor is taken, while the reduction
        // multiplies afterwards. A heal of 100 with 0.2 from the source, 0.3 from the target and a
        // reduction of 0.4 gives 100 * 1.5 * 0.6 = 90. The cap of 1 lets a reduction cancel a heal
        // but not turn it into damage.
        scalar += UnitModifierTotal(unit, UnitFloatModifierType::HealingReceivedScalar);
        reduction = 1.0f - Min(UnitModifierTotal(unit, UnitFloatModifierType::HealingReceivedReductionScalar), 1.0f);
    }
    float amount = Max(entry.baseDamageDealt * ScalarFactor(scalar) * reduction, 0.0f);
    if (UnitHasTrait(entry.damageDealer, UnitTrait::Hero))
        amount *= thisEntity->World()->GetDebugWorldState().heroHealingScalar;
    return amount;
}

void UnitDamage::DealHeal(const PendingDamage& entry)
{
    // A refused heal leaves no event, record, log entry or text.
    if (HasTrait(UnitTrait::CannotGainHealth))
        return;
    const float healingReceived = CalculateHealAmount(entry);
    ASSERT_AS(healingReceived >= 0.f, "healingReceived >= 0.f");
    // At 80 of 100 hit points a heal of 50 adds 20. The event and the text report 50, the assist
    // record 20, and the log both 50 and the 30 of overheal.
    const float hitPointsAdded = Min(healingReceived, MaxHitPoints() - currentHitPoints);
    ASSERT_AS(hitPointsAdded >= 0.f, "hitPointsAdded >= 0.f");
    if (hitPointsAdded > 0.0f)
        SetCurrentHitPoints(currentHitPoints + hitPointsAdded, false);
    if (entry.damageDealer != nullptr)
        GetUnitCombatEvents().OnTargetHealedByCurrentSpawner(*entry.damageDealer, *thisEntity, healingReceived);
    RecordChangeForAssists(entry, PlayerChangeType::Heal, hitPointsAdded);
    World& world = *thisEntity->World();
    WorldCombatLogEvent event(CombatLogEventKind::Heal, thisEntity);
    event._source = entry.damageDealer;
    event._sourcePlayer = entry.GetDealerPlayer(world);
    event._healAmount = healingReceived;
    event._overHealAmount = healingReceived - hitPointsAdded;
    event._healContext = entry.healContext;
    event._proxyRootTriggerEventAbility = entry.proxyRootTriggerEventAbility;
    event._proxyAbilityUsed = entry.proxyAbilityUsed;
    event._countsForStatistics = entry.registerForStats;
    world.CombatLog().Notify(event);
    if (entry.showFeedbackText)
        DamageFeedback::ShowText(*thisEntity, MainViewFloatingTextType::Heal, healingReceived);
}

void UnitDamage::UpdateHitPointRegeneration(float seconds)
{
    ProfilerScope scope("UpdateHitPointRegeneration");
    World& world = *thisEntity->World();
    if (thisEntity->IUnit()->death.IsDead() || world.GetDebugWorldState().ignorePassiveRegeneration)
        return;
    // A unit at full health stops here, so idle units do not send a heal to the combat log on
    // every update.
    if (!(MaxHitPoints() > currentHitPoints))
        return;
    const float amount = UnitAttributeValue(*thisEntity->IUnit(), UnitAttributeType::HitPointRestoreRate) * seconds;
    if (!(amount > 0.0f))
        return;
    PendingDamage heal;
    // The heal gets no dealer, so it is not counted on any unit and raises no healing event.
    heal.SetHeal(world, amount, HealContext::PassiveRegeneration, false, true);
    AddPendingHeal(heal);
}

// Sets the hit points and, if asked, lets the unit die of it. DealDamage and DealHeal pass false,
// the former because it handles death itself.
void UnitDamage::SetCurrentHitPoints(float value, bool makeDead)
{
    // An unchanged value ends here, so setting 0 on a unit that is already at 0 does not start a
    // death.
    if (value == currentHitPoints)
        return;
    currentHitPoints = value;
    if (value <= 0.0f)
    {
        const DebugWorldState& debug = thisEntity->World()->GetDebugWorldState();
        // The debug switches keep the unit at 1 hit point whatever makeDead says, which also
        // covers hits from DealDamage.
        if (debug.ignoreDeath || (HasTrait(UnitTrait::Structure) && debug.ignoreStructureDeath))
            currentHitPoints = 1.0f;
        else if (makeDead)
            thisEntity->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
    }
    ASSERT_AS(GetHitPointFraction() <= 1.f, "HitPointPercentage() <= 1.f");
}

float UnitDamage::MaxHitPoints() const
{
    return UnitAttributeValue(*thisEntity->IUnit(), UnitAttributeType::MaxHitPoints);
}

float UnitDamage::GetHitPointFraction() const
{
    const float maxHitPoints = MaxHitPoints();
    // A maximum of 0 or less gives 0 instead of a division by zero.
    return maxHitPoints > 0.0f ? currentHitPoints / maxHitPoints : 0.0f;
}

float UnitDamage::TotalPendingFinalDamage() const
{
    float total = 0.0f;
    for (PendingDamageList::ConstIterator i = pendingDamageList.Begin(); i != pendingDamageList.End(); ++i)
    {
        // Pending heals are left out. Each hit is worked out against the unit as it is now, so
        // changes that earlier hits would bring about are not foreseen.
        if (i->isDamage)
            total += CalculateFinalDamage(*i).finalDamage;
    }
    return total;
}

float UnitDamage::GetEffectiveHitPoints() const
{
    // With 100 hit points and hits of 30 and 90 pending the result is 0, not -20: the unit is
    // already as good as dead to whoever asks.
    return Max(currentHitPoints - TotalPendingFinalDamage(), 0.0f);
}

void UnitDamage::DecrementAttackTargetEffectCount()
{
    if (attackTargetEffectCount > 0)
    {
        --attackTargetEffectCount;
        return;
    }
    ASSERT_AS(attackTargetEffectCount > 0, "attackTargetEffectCount > 0");
    // Reached only when there was nothing to take off. The count is set back to 0, so it cannot
    // stay negative.
    attackTargetEffectCount = 0;
}

void UnitDamage::ClearReferencesTo(const Entity* entity)
{
    // Covers the ability references only. A dealer has to go through ClearDealer, since its count
    // must be given back as well.
    for (PendingDamageList::Iterator i = pendingDamageList.Begin(); i != pendingDamageList.End(); ++i)
    {
        if (i->rootTriggerEventAbility == entity)
            i->rootTriggerEventAbility = nullptr;
        if (i->abilityUsed == entity)
            i->abilityUsed = nullptr;
    }
}

void UnitDamage::ClearDealer(Entity* unit)
{
    for (PendingDamageList::Iterator i = pendingDamageList.Begin(); i != pendingDamageList.End(); ++i)
    {
        if (i->damageDealer != unit)
            continue;
        // Must come before the pointer is cleared, as the count is found through the dealer. The
        // entry itself stays queued and still lands, with its stored ownership but without dealer
        // events or vamp.
        UncountDealt(unit);
        i->damageDealer = nullptr;
    }
}

void UnitDamage::ForgetRefusedDamage()
{
    // Unlike ClearPendingDamage, this does not touch the dealers' counts. It zeroes this unit's
    // own count as well, so both checks in the destructor hold afterwards.
    pendingDamageList.Clear();
    dealtPendingDamageCount = 0;
}

void UnitDamage::ClearPendingDamage()
{
    // Drops the queue without landing it. The counts go back first, because the dealers are known
    // only through the entries.
    for (PendingDamageList::ConstIterator i = pendingDamageList.Begin(); i != pendingDamageList.End(); ++i)
        UncountDealt(i->damageDealer);
    pendingDamageList.Clear();
}

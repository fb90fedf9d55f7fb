/*
 * Fills, reads, writes, links and checks the data record of an ability. The constructor sets up
 * the preset value tables, vectors and standard target filters; Visit then walks the fields in
 * archive order, one path for both reading and writing. Values visited early steer what follows:
 * levelCount sizes the per-level tables, and flags and targeting types decide which fields the
 * data holds. Typed items go into slots numbered by their type, while separate lists remember
 * which types came from data, since writing goes by those lists. ResolveReferences and Validate
 * work on a filled record and follow the other records it names.
 */
#include "Game/Entity/Ability/IAbilityDef.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"
#include "Game/Entity/Ability/AbilityEntityDef.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/DefinitionLimits.h"
#include "Game/Entity/DefinitionTableScope.h"
#include "Game/Entity/Entity.h"
#include "Game/World/WorldConst.h"

IAbilityDef* g_abilityDefBeingRead = nullptr;

namespace
{
bool IsCustomTargetFilter(TargetFilterType type)
{
    // A range test, so the custom filter types must stay consecutive in the enumeration.
    return type >= TargetFilterType::CustomTargetFilter0 && type <= TargetFilterType::CustomTargetFilter3;
}

bool IsPresetVector3(WorldActionVector3ValueType type)
{
    // The presets take the numbers from 0 up to the count, the same slots the constructor fills
    // with InitPreset; a negative type is not a preset.
    return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) < IAbilityDef::kPresetVector3Count;
}

// The count of a list of typed items through the counted-list guard: a negative count, or one
// beyond the data left, is refused with the file and line instead of reading as an empty list.
int32_t ReadItemCount(Archive& archive, const char* label)
{
    int32_t count = 0;
    archive.ReadElementCount(label, count, ElementCountOptions{});
    return count;
}

// A list of typed items: each names a slot by its type and holds the slot's record one indent
// deeper. accepts reports and refuses a type that may not come from data; a repeated type is logged
// and the first item stays. A refused or repeated item is still read through, so that the items
// after it line up.
template <typename Type, typename Record, int SlotCount, int N, typename Accepts>
void VisitTypedItems(FieldReader& io, const char* countLabel, const char* typeLabel, const char* itemsName,
                     FixedArray<Record, SlotCount>& slots, FixedVector<Type, N>& readTypes, Accepts accepts)
{
    Archive& archive = io.archive;
    // Cleared so that reading into a record a second time does not take the types of the first
    // read for repeats.
    readTypes.Clear();
    const int32_t count = ReadItemCount(archive, countLabel);
    // A failed archive ends the loop at once, so a large count does not keep producing items from
    // data that can no longer be read.
    for (int32_t i = 0; i < count && !archive.HasFailed(); ++i)
    {
        // Starts as Invalid so that a type the read does not set is turned away by accepts instead
        // of naming slot 0.
        Type type = Type::Invalid;
        ReadEnum(archive, typeLabel, type);
        bool keep = accepts(type);
        // With two items of the same type, the first fills the slot and the second gives the
        // warning and is read into discarded.
        if (keep && readTypes.Contains(type))
        {
            char location[kArchiveLocationCapacity];
            OUTPUT_PRINT("Warning: multiple %s for %s found in %s", itemsName, ToString(type),
                         archive.GetLocation(location));
            keep = false;
        }
        Record discarded;
        // The record is chosen before reading, so the same Read call consumes the item's data
        // whether it is kept or thrown away.
        Record& record = keep ? slots[static_cast<int32_t>(type)] : discarded;
        // The slot may still hold what the constructor or an earlier read put there. Resetting it
        // gives fields the item leaves out their defaults instead of old values.
        if (keep)
            record = Record();
        archive.IncreaseIndent();
        record.Read(archive);
        archive.DecreaseIndent();
        // readTypes has a fixed capacity. The type is added after its record is read, and being in
        // this list is what makes the writer write the slot.
        if (keep && ASSERT(readTypes.CanPushBack()))
            readTypes.PushBack(type);
    }
}

// The items the read kept, in the order it kept them.
template <typename Type, typename Record, int SlotCount, int N, typename Accepts>
void VisitTypedItems(FieldWriter& io, const char* countLabel, const char* typeLabel, const char*,
                     FixedArray<Record, SlotCount>& slots, FixedVector<Type, N>& readTypes, Accepts)
{
    Archive& archive = io.archive;
    // The count comes from readTypes and not from the slots, so presets set up by the constructor
    // stay out of the data unless an item named them.
    archive.WriteInt(countLabel, readTypes.Count());
    for (Type type : readTypes)
    {
        WriteEnum(archive, typeLabel, type);
        archive.IncreaseIndent();
        // The index needs no test: a type reaches readTypes only after accepts has let it through
        // and its slot has been filled.
        slots[static_cast<int32_t>(type)].Write(archive);
        archive.DecreaseIndent();
    }
}

// Chooses the factor that Visit stores in debugTimeScalar; 1 leaves times unchanged.
float HeroDebugTimeScalar(AbilityDebugTimeScalar scalar)
{
    if (scalar == AbilityDebugTimeScalar::None || scalar == AbilityDebugTimeScalar::Invalid)
        return 1.0f;
    // Without the world constants there is no factor to read, so the missing constants are
    // reported and times stay unscaled.
    if (!ASSERT(g_worldConst != NULL))
        return 1.0f;
    if (scalar == AbilityDebugTimeScalar::HeroAbility)
        return g_worldConst->hero.debugSpecialAbilityDebugTimeScalar;
    // Whatever is neither None, Invalid nor HeroAbility ends here, so a new kind of scalar would
    // silently use the attack factor until it gets its own test.
    return g_worldConst->hero.debugAttackAbilityDebugTimeScalar;
}
} // namespace

// Runs before any data is read, so the presets are in place when items from data replace or add to
// them. A new preset type needs its slot filled here, since data is not expected to supply it.
IAbilityDef::IAbilityDef()
{
    // Visit passes this record to io.Inline without a label, so the label has to be set on the
    // record itself beforehand.
    minExperienceLevelRequired.label = "minExperienceLevelRequired";
    using V = WorldActionValueType;
    using T = WorldActionValueTransformType;
    const auto table = [this](V type) -> WorldActionValueTable& { return valueTables[static_cast<int32_t>(type)]; };
    table(V::FixedNegativeOne).InitFixed(-1.0f);
    table(V::FixedZero).InitFixed(0.0f);
    table(V::FixedOne).InitFixed(1.0f);
    table(V::FixedTwo).InitFixed(2.0f);
    // WorldTime and the five presets after it are the transforms 1 to 6 in the same order.
    for (int32_t i = 0; i < 6; ++i)
        valueTables[static_cast<int32_t>(V::WorldTime) + i].InitTransform(static_cast<T>(1 + i));
    // The argument is the index of the buff value, which matches the digit in each type's name.
    table(V::PresetBuffFloatValue0).InitBuffFloatValue(0);
    table(V::PresetBuffFloatValue1).InitBuffFloatValue(1);
    table(V::PresetBuffFloatValue2).InitBuffFloatValue(2);
    table(V::PresetExplicitTriggerEventValue).InitTransform(T::ExplicitTriggerEventValue);
    table(V::PresetPerPointOfDamageDealt).InitTransform(T::PerPointOfDamageDealt);
    for (int32_t i = 0; i < kPresetVector3Count; ++i)
        vectors[i].InitPreset(static_cast<WorldActionVector3ValueType>(i));
    for (int32_t i = 0; i < kTargetFilterTypeCount; ++i)
    {
        const TargetFilterType type = static_cast<TargetFilterType>(i);
        // Custom filters have no standard meaning; their slots are left for VisitTargetFilters to
        // fill from data.
        if (!IsCustomTargetFilter(type))
            targetFilters[i].SetUpStandard(type);
    }
}

// Reading and writing both go through Visit, so a field added there is handled in both directions
// at the same place in the order.
DEFINE_DEFINITION_READ_WRITE_THROUGH_VISIT(IAbilityDef, g_abilityDefBeingRead)

template <typename Io>
void IAbilityDef::Visit(Io& io, DefinitionTableScope& scope)
{
    // The order of the calls from here on is the order of the fields in the data; moving one
    // changes the format for reading and writing alike.
    io.Enum("context", context);
    io.Int("levelCount", levelCount);
    // Checked on reading alone, where the count comes from outside. 0 passes here and is reported
    // later by Validate.
    if (io.IsReading() && (levelCount > MaxActionLevelCount || levelCount < 0))
    {
        io.archive.ReportErrorFormat("%s %d is outside the 0 to %d levels an ability can have.", "levelCount",
                                     levelCount, MaxActionLevelCount);
        // The per-level tables that follow hold more values than any table keeps.
        io.archive.MarkFailed();
        // Even after the failure the count is brought into range, -2 becoming 0 and anything too
        // large the maximum, so that BeginTable and later code do not work with an impossible
        // count.
        levelCount = levelCount < 0 ? 0 : MaxActionLevelCount;
    }
    // Must follow levelCount and come before the first per-level table, which depends on the count
    // given here.
    scope.BeginTable(levelCount);
    // This factor is derived and has no field in the data. Resetting it keeps a value from an
    // earlier read from surviving in an ability that has no active action.
    if (io.IsReading())
        debugTimeScalar = 1.0f;
    io.Enum("levelSource", levelSource);
    // The experience levels are in the data only when the ability keeps its own level, so
    // levelSource has to be visited first.
    if (levelSource == AbilityLevelSource::Internal)
        io.Inline(minExperienceLevelRequired);
    io.Int("minDisablingEventPhysicsLevel", minDisablingEventPhysicsLevel);
    io.Bool("canBeDisabledByTraits", canBeDisabledByTraits);
    io.Enum("customDisablingTrait", customDisablingTrait);
    io.Bool("ignoreSilencedIfActionHasExecuted", ignoreSilencedIfActionHasExecuted);
    VisitValueTables(io);
    if (io.IsReading())
    {
        // Rebuilt from the tables the data supplied, which is why it comes after VisitValueTables;
        // the list is emptied first so that a second read does not add to the first.
        neededCachedQuantities.Clear();
        for (WorldActionValueType type : readValueTypes)
            WorldActionCachedEntityState::CollectNeededQuantities(neededCachedQuantities,
                                                                  valueTables[static_cast<int32_t>(type)]);
    }
    VisitVector3s(io);
    VisitTargetFilters(io);

    io.Object("passiveAction", passiveAction);
    // Asks about the action visited just above: an ability without a passive action has none of
    // these fields in its data, and reading them anyway would put all later fields out of step.
    if (HasPassiveAction())
    {
        io.Object("passiveActionUiDecal", passiveActionUiDecal);
        io.Enum("passiveCooldownRateScalarType", passiveCooldownRateScalarType);
        io.Enum("passiveCooldownTimeValue", passiveCooldownTimeValue);
    }
    io.Object("activeAction", activeAction);
    if (HasActiveAction())
    {
        VisitActiveActionFields(io);
        // Needs debugActiveCooldownTimeScalar, which VisitActiveActionFields has just read, so it
        // cannot move above that call.
        if (io.IsReading())
            debugTimeScalar = HeroDebugTimeScalar(debugActiveCooldownTimeScalar);
    }
    io.Object("ui", ui);
}

template <typename Io>
void IAbilityDef::VisitValueTables(Io& io)
{
    VisitTypedItems(
        io, "actionValueCount", "actionValueType", "actionValueTables", valueTables, readValueTypes,
        [](WorldActionValueType type) {
            // These three checks report and do not refuse: an item that names one of them still
            // replaces the preset from the constructor.
            ASSERT_AS(type != WorldActionValueType::FixedZero, "actionValueType != WorldActionValueType::FixedZero");
            ASSERT_AS(type != WorldActionValueType::FixedOne, "actionValueType != WorldActionValueType::FixedOne");
            ASSERT_AS(type != WorldActionValueType::WorldTime, "actionValueType != WorldActionValueType::WorldTime");
            // The one type that is refused, because it has no slot to be stored in. The result of
            // the assertion is the answer to the caller.
            return ASSERT_AS(type != WorldActionValueType::Invalid, "actionValueType != WorldActionValueType::Invalid");
        });
}

template <typename Io>
void IAbilityDef::VisitVector3s(Io& io)
{
    VisitTypedItems(io, "actionVector3Count", "actionVector3Type", "actionVector3s", vectors, readVector3Types,
                    [](WorldActionVector3ValueType type) {
                        // Invalid is refused without a report, a preset with one. Unlike a preset
                        // value table, a preset vector therefore keeps what the constructor gave
                        // it.
                        return type != WorldActionVector3ValueType::Invalid &&
                               ASSERT_AS(!IsPresetVector3(type),
                                         "!WorldActionVector3ValueType::IsPreset(actionVector3Type)");
                    });
}

template <typename Io>
void IAbilityDef::VisitTargetFilters(Io& io)
{
    // A standard type from data is reported and still replaces the standard filter, as the data
    // asks.
    VisitTypedItems(
        io, "targetFilterCount", "targetFilterType", "targetFilters", targetFilters, readTargetFilterTypes,
        [](TargetFilterType type) {
            // Refused because Invalid names no slot, and the caller uses the type as an index.
            if (!ASSERT_AS(type != TargetFilterType::Invalid, "targetFilterType != TargetFilterType::Invalid"))
                return false;
            // The result is ignored on purpose here: the check reports a standard type, and the
            // return below accepts it.
            ASSERT_AS(IsCustomTargetFilter(type), "targetFilterType == TargetFilterType::CustomTargetFilter0 || "
                                                  "targetFilterType == TargetFilterType::CustomTargetFilter1 || "
                                                  "targetFilterType == TargetFilterType::CustomTargetFilter2 || "
                                                  "targetFilterType == TargetFilterType::CustomTargetFilter3");
            return true;
        });
}

template <typename Io>
void IAbilityDef::VisitActiveActionFields(Io& io)
{
    // Runs only for an ability with an active action. Each condition below tests a value visited
    // earlier, so a writer takes the same branches as the reader that will load its output.
    io.Object("activeActionUiDecal", activeActionUiDecal);
    // Taken from activeAction, which Visit has handled before this call; it decides which of the
    // targeting fields the data contains.
    const WorldActionTargetingType targeting = activeAction.TargetingType();
    if (targeting == WorldActionTargetingType::EntityTarget)
        io.List("activeActionTargetFilterCount", "targetFilter", activeActionTargetFilters, false);
    if (targeting == WorldActionTargetingType::PointTarget)
    {
        io.Enum("pointTargetValidity", pointTargetValidity);
        // The radius belongs to this one kind of validity and is absent from the data for the
        // others.
        if (pointTargetValidity == AbilityPointTargetValidity::PointAndRadiusOnNavMesh)
            io.Enum("navMeshValidRadiusValue", navMeshValidRadiusValue);
        io.Bool("pointTargetRequiresDetection", pointTargetRequiresDetection);
        io.Bool("pointTargetRequiresValidNearbyUnit", pointTargetRequiresValidNearbyUnit);
        // The range and its filters exist in the data only with the flag. The decals draw this
        // range as a circle around each unit of the owner's team.
        if (pointTargetRequiresValidNearbyUnit)
        {
            io.Float("validNearbyUnitRange", validNearbyUnitRange, -DefinitionLimits::kMaxDistance,
                     DefinitionLimits::kMaxDistance);
            io.List("validNearbyUnitTargetFilterCount", "targetFilter", validNearbyUnitTargetFilters, false);
        }
    }
    io.List("resourceCostCount", "resourceCost", resourceCosts, true);
    io.Bool("requiresChargeToUse", requiresChargeToUse);
    // Visited only for abilities that use charges, so the flag before it must already be known.
    if (requiresChargeToUse)
        io.Bool("shouldRenderPassiveCooldownAsChargesCooldown", shouldRenderPassiveCooldownAsChargesCooldown);
    io.Bool("hasUseConstraint", hasUseConstraint);
    if (hasUseConstraint)
    {
        io.Object("useConstraint", useConstraint);
        io.Enum("failedUseConstraintFeedbackId", failedUseConstraintFeedbackId);
    }
    io.Bool("overrideIsAmplifiedAbilityUseBasedOnTarget", overrideIsAmplifiedAbilityUseBasedOnTarget);
    if (overrideIsAmplifiedAbilityUseBasedOnTarget)
    {
        // Limited to the valid positions of the amplified use states, 0 to kCount - 1, since the
        // value serves as an index.
        io.Int("overrideIsAmplifiedAbilityUseIndex", overrideIsAmplifiedAbilityUseIndex, 0,
               AbilityAmplifiedUseStates::kCount - 1);
        io.Enum("overrideIsAmplifiedAbilityUseTargetFilter", overrideIsAmplifiedAbilityUseTargetFilter);
    }
    io.Enum("activeCooldownRateScalarType", activeCooldownRateScalarType);
    io.Enum("debugActiveCooldownTimeScalar", debugActiveCooldownTimeScalar);
    // As in the data both ways: a scaled time written back would be scaled again by the next read.
    io.Float("executeTime", executeTime, -DefinitionLimits::kMaxSeconds, DefinitionLimits::kMaxSeconds);
    io.Float("commitTime", commitTime, -DefinitionLimits::kMaxSeconds, DefinitionLimits::kMaxSeconds);
    io.Float("stopTime", stopTime, -DefinitionLimits::kMaxSeconds, DefinitionLimits::kMaxSeconds);
    io.Enum("activeCooldownResetType", activeCooldownResetType);
    io.Enum("activeCooldownTimeValue", activeCooldownTimeValue);
    io.Float("activeCooldownTimeMaxVariance", activeCooldownTimeMaxVariance, 0.0f, 1.0f);
    io.Bool("isAffectedByGlobalActiveCooldown", isAffectedByGlobalActiveCooldown);
    io.Bool("inheritAbilitySetCooldown", inheritAbilitySetCooldown);
    io.Float("globalActiveCooldownTime", globalActiveCooldownTime, -DefinitionLimits::kMaxSeconds,
             DefinitionLimits::kMaxSeconds);
    io.Bool("clearCursorActionOnAbilitySetChange", clearCursorActionOnAbilitySetChange);
    // In degrees; Validate asks for at least 360 when the ability may be cast on the move.
    io.Float("firingArcAngle", firingArcAngle, 0.0f, DefinitionLimits::kMaxArcDegrees);
    // Without the flag no secondary ability is in the data, so other code must test
    // hasSecondaryAction before it trusts secondaryAbility, as ResolveReferences and Validate do.
    io.Bool("hasSecondaryAction", hasSecondaryAction);
    if (hasSecondaryAction)
        io.Field("secondaryAbility", secondaryAbility);
    io.Enum("stopUseType", stopUseType);
    io.Enum("canUseWhileMoving", canUseWhileMoving);
    io.Enum("canAnimateWhileMoving", canAnimateWhileMoving);
    io.Enum("actionWhileAttacking", actionWhileAttacking);
    io.Enum("smartCastTarget", smartCastTarget);
    io.Bool("isQuickCastByDefault", isQuickCastByDefault);
    io.Bool("shouldMoveToWithinRangeByDefault", shouldMoveToWithinRangeByDefault);
    io.Bool("shouldKeepInFrontIfBeingUsed", shouldKeepInFrontIfBeingUsed);
    io.Enum("useAbilityOrdersBehaviorType", useAbilityOrdersBehaviorType);
    io.Bool("isUltimate", isUltimate);
    io.Object("autoCastConditions", autoCastConditions);
    io.Bool("shouldUpdateRestoreSpeed", shouldUpdateRestoreSpeed);
    io.Object("effectsDef", effectsDef);
}

IAbilityDef* IAbilityDef::FromDef(EntityDef* def)
{
    // The static_cast below checks nothing at run time, so the entity type has to be tested first.
    // Null and definitions of other kinds both give null.
    if (def == nullptr || def->entityType != EntityType::Ability)
        return nullptr;
    return &static_cast<AbilityEntityDef*>(def)->iAbilityDef;
}

const IAbilityDef* IAbilityDef::FromDef(const EntityDef* def)
{
    // Constness is cast away to share the lookup above, which does not modify the definition, and
    // the result is const again.
    return FromDef(const_cast<EntityDef*>(def));
}

// Tells whether the ability may be used in the requested context and reports a mismatch with both
// contexts; what to do about false is left to the caller.
bool IAbilityDef::ValidateContext(AbilityContext requested, const EntityDef& askingDef, int32_t askingIndex,
                                  const char* abilityName) const
{
    if (context == requested)
        return true;
    FixedString<kEntityDefTextCapacity> source;
    // An index of -1 means the asking definition has no list position to name. With index 2 the
    // source reads as the name followed by ":2".
    if (askingIndex != -1)
        source.Format("%s:%d", askingDef.entityDefId.GetName(), askingIndex);
    else
        source = askingDef.entityDefId.GetName();
    REPORT_ERROR("Invalid ability context.\n\nAbilitySource:%s\nAbility:%s\nRequested:%s\nActual:%s",
                 source.GetBuffer(), abilityName, ToString(requested), ToString(context));
    return false;
}

void IAbilityDef::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    // Iterative, and ended at a record already resolved: data may name a cycle of secondary
    // abilities.
    DynamicVector<const IAbilityDef*> visited;
    IAbilityDef* record = this;
    // If A names B and B names A, both are resolved once and the loop ends on meeting A again.
    // Without the test of visited it would not end.
    while (record != nullptr && !visited.Contains(record))
    {
        // Entered before its references are resolved, so an ability that names itself is handled
        // once as well.
        visited.PushBack(record);
        record->passiveAction.ResolveReferences(resolvedBuffDefs);
        record->activeAction.ResolveReferences(resolvedBuffDefs);
        // The effect alias ids resolve against the skins when the game view plays them.
        const EntityDefId& next = record->secondaryAbility;
        // The flag and the id are tested before the definition is looked up. An id that leads to
        // something other than an ability gives null from FromDef, which ends the chain too.
        record = record->hasSecondaryAction && !next.IsEmpty() && next.IsValid() ? FromDef(next.EntityDef()) : nullptr;
    }
}

// Looks at the kind of each cost and not at its amount, so a mana cost of 0 also counts.
bool IAbilityDef::HasManaCost() const
{
    for (const AbilityResourceCost& cost : resourceCosts)
    {
        if (cost.resourceType == AbilityResourceType::Mana)
            return true;
    }
    return false;
}

// For callers that expect the slot to exist: a bad type is reported, and a table is returned even
// if it was not filled. GetValueTable is the quiet variant that also checks isValid.
const WorldActionValueTable* IAbilityDef::ValueTable(WorldActionValueType valueType) const
{
    const int32_t i = static_cast<int32_t>(valueType);
    if (!ASSERT_AS(valueTables.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return &valueTables[i];
}

const TargetFilter* IAbilityDef::GetTargetFilter(TargetFilterType filterType) const
{
    const int32_t i = static_cast<int32_t>(filterType);
    // An index outside the filters is reported and gives null. isValid is not looked at, so the
    // caller may get a filter that has not been set up.
    if (!ASSERT_AS(targetFilters.IsIndexValid(i), "IsIndexValid(i)"))
        return nullptr;
    return &targetFilters[i];
}

// A type without a slot and a table that is not valid are ordinary answers here and give null
// without a report. The entity has no influence on the result.
const WorldActionValueTable* IAbilityDef::GetValueTable(WorldActionValueType valueType, const Entity*) const
{
    const int32_t i = static_cast<int32_t>(valueType);
    if (!valueTables.IsIndexValid(i) || !valueTables[i].isValid)
        return nullptr;
    return &valueTables[i];
}

const WorldActionVector3* IAbilityDef::GetVector3(WorldActionVector3ValueType valueType) const
{
    const int32_t i = static_cast<int32_t>(valueType);
    // A slot with no source type has not been filled and is treated like a missing one.
    if (!vectors.IsIndexValid(i) || vectors[i].sourceType == WorldActionVector3SourceType::Invalid)
        return nullptr;
    return &vectors[i];
}

// Two records are equal when their written data is the same. Derived members such as
// debugTimeScalar do not take part, nor do fields that Visit skips because their flag is off.
bool IAbilityDef::operator==(const IAbilityDef& rhs) const
{
    // Writing only reads the records.
    return HaveSameArchivedForm(const_cast<IAbilityDef&>(*this), const_cast<IAbilityDef&>(rhs));
}

// Reports contradictions and changes nothing, so several problems can show up in one run. It looks
// into secondaryAbility's definition and the applied buffs, so those must be loaded by then.
void IAbilityDef::Validate(const EntityDef& owningDef) const
{
    const char* name = owningDef.entityDefId.GetName();
    for (int32_t i = 0; i < kWorldActionVector3ValueTypeCount; ++i)
        vectors[i].Validate(owningDef);
    for (int32_t i = 0; i < kTargetFilterTypeCount; ++i)
    {
        // Custom filters that no data filled are not valid and are passed over. The vectors above
        // are checked without such a test.
        if (targetFilters[i].isValid)
            targetFilters[i].Validate(owningDef);
    }
    for (const WorldAction* action : {&passiveAction, &activeAction})
    {
        // An action may have no atomic; its constraint is a plain member and is checked in either
        // case.
        if (action->atomic != nullptr)
            action->atomic->Validate(owningDef);
        action->constraint.Validate(owningDef);
    }

    if (hasSecondaryAction && secondaryAbility.IsValid())
    {
        const IAbilityDef* secondary = FromDef(secondaryAbility.EntityDef());
        // FromDef gives null if the id leads to something that is not an ability, and then there
        // are no levels to compare.
        if (secondary != nullptr)
        {
            // A secondary ability takes its level from the primary, so its tables must have as
            // many levels: a primary with 4 needs a secondary with 4, or some level would have no
            // matching values.
            ASSERT_AS(secondary->levelSource == AbilityLevelSource::PrimaryAbilityLevel,
                      "secondaryAbility->IAbility()->Def()->levelSource == AbilityLevelSource::PrimaryAbilityLevel");
            ASSERT_AS(secondary->levelCount == levelCount,
                      "secondaryAbility->IAbility()->Def()->levelCount == levelCount");
        }
    }

    // Visit lets 0 through when reading; a finished ability needs at least one level.
    ASSERT_AS(levelCount > 0 && levelCount <= MaxActionLevelCount,
              "levelCount > 0 && levelCount <= MaxActionLevelCount");
    // No allowed count equals -1, so a source without a case also fails the comparison after the
    // switch.
    int32_t levelCountFromSource = -1;
    switch (levelSource)
    {
    // A fixed level 0 uses one level, so a record with a levelCount of 3 is reported below.
    case AbilityLevelSource::FixedLevel0:
        levelCountFromSource = 1;
        break;
    // This source must fill the whole range of levels, so the record needs the maximum count.
    case AbilityLevelSource::OwnerExperienceLevelDiv3:
        levelCountFromSource = MaxActionLevelCount;
        break;
    // These sources demand no particular count, so the record's own is used and the comparison
    // below holds by itself.
    case AbilityLevelSource::Internal:
    case AbilityLevelSource::OwnerExperienceLevel:
    case AbilityLevelSource::PrimaryAbilityLevel:
    case AbilityLevelSource::DefaultAbilitySetAbilityLevel:
    case AbilityLevelSource::ParentItemLevel:
        levelCountFromSource = levelCount;
        break;
    default:
        ASSERT(false);
        break;
    }
    ASSERT(levelCountFromSource == levelCount);
    // Both actions are checked, since either may apply a buff whose level count has to go with
    // this ability's.
    for (const WorldAction* action : {&passiveAction, &activeAction})
        ValidateAppliedBuffLevels(*action);

    if (HasActiveAction())
        ValidateActiveTargeting(name);
    // The assertion is part of the condition, so an ability without an active action gives this
    // one report and not a second one about its targeting.
    if (isQuickCastByDefault && ASSERT_AS(HasActiveAction(), "activeAction.ActionType() != WorldActionType::Invalid"))
    {
        const WorldActionTargetingType targeting = activeAction.TargetingType();
        // Quick cast acts on what is under the cursor, so the action has to be aimed at an entity,
        // a point or a direction.
        ASSERT_AS(targeting == WorldActionTargetingType::EntityTarget ||
                      targeting == WorldActionTargetingType::PointTarget ||
                      targeting == WorldActionTargetingType::DirectionTarget,
                  "WorldActionTargetingType::IsCursorTargeted(activeAction.TargetingType())");
    }
    if (shouldMoveToWithinRangeByDefault &&
        ASSERT_AS(HasActiveAction(), "activeAction.ActionType() != WorldActionType::Invalid"))
        ASSERT(activeAction.TargetingType() == WorldActionTargetingType::PointTarget);
    if (actionWhileAttacking == AbilityActionWhileAttacking::UseDuringAttack)
        ValidateUseDuringAttack(name);
    // The use-ability state machine reads the arc in degrees: a unit that may cast while it moves
    // must be able to fire all around.
    if (canUseWhileMoving == AbilityCanUseWhileMoving::IfTargetIsInCastingRange)
        ASSERT(firingArcAngle >= 360.f);

    if (HasActiveAction())
    {
        // An active action must name an orders behaviour, and only then is it looked up. The other
        // branch asks for the opposite: without an active action none may be set.
        if (ASSERT(useAbilityOrdersBehaviorType != UseAbilityOrdersBehaviorType::Invalid))
            ValidateOrdersBehavior(name);
    }
    else
        ASSERT(useAbilityOrdersBehaviorType == UseAbilityOrdersBehaviorType::Invalid);

    // In these two contexts the level has to come from the owner's experience; any other source is
    // reported.
    if ((context == AbilityContext::Quest || context == AbilityContext::WorldScript) &&
        levelSource != AbilityLevelSource::OwnerExperienceLevel)
        REPORT_ERROR("%s has a AbilityContext %s with unsupported levelSource %s", name, ToString(context),
                     ToString(levelSource));
    // The overlay shows a passive cooldown, so it needs a value that gives the cooldown's time.
    if (ui.shouldRenderPassiveCooldownOverlay && passiveCooldownTimeValue == WorldActionValueType::Invalid)
        REPORT_ERROR("%s has shouldRenderPassiveCooldownOverlay but no passiveCooldownTime is defined", name);
}

void IAbilityDef::ValidateActiveTargeting(const char* name) const
{
    const WorldActionTargetingType targeting = activeAction.TargetingType();
    // Cleared by the cases that share the general message after the switch. Untargeted and
    // SpawnPoint report with their own text and leave it true, so that no mismatch is reported
    // twice.
    bool isSupported = true;
    switch (smartCastTarget)
    {
    case AbilitySmartCastTarget::AttackTarget:
    case AbilitySmartCastTarget::AttackTargetNotStructure:
    case AbilitySmartCastTarget::Self:
        // A kind whose targeting its atomic decides counts as targeted without one.
        isSupported = targeting != WorldActionTargetingType::Untargeted;
        break;
    case AbilitySmartCastTarget::NearbyFriendlyHero:
    case AbilitySmartCastTarget::NearbyValidTarget:
        // A nearby hero or target is an entity, so an action aimed at a point or a direction
        // cannot take it.
        isSupported = targeting == WorldActionTargetingType::EntityTarget;
        break;
    case AbilitySmartCastTarget::Untargeted:
        if (targeting != WorldActionTargetingType::Untargeted)
            REPORT_ERROR(
                "%s has AbilitySmartCastTarget::Untargeted but its activeAction targetingType is not Untargeted", name);
        break;
    case AbilitySmartCastTarget::SpawnPoint:
        if (targeting != WorldActionTargetingType::PointTarget)
            REPORT_ERROR("%s has AbilitySmartCastTarget::SpawnPoint but its activeAction targetingType is not "
                         "PointTarget",
                         name);
        break;
    // The remaining kinds of smart cast make no demand on the targeting type.
    default:
        break;
    }
    if (!isSupported)
        REPORT_ERROR("%s has smartCastTarget of %s which is not supported with by the active action's targetingType "
                     "of %s",
                     name, ToString(smartCastTarget), ToString(targeting));
    if (hasUseConstraint)
    {
        // Checked only with the flag set, as the constraint and its feedback id are in the data
        // only then. The id must be valid so that a failed use has a message to show.
        ASSERT(useConstraint.IsValidForAbilityConstraint());
        ASSERT(failedUseConstraintFeedbackId != InputFeedbackId::Invalid);
    }
}

void IAbilityDef::ValidateAppliedBuffLevels(const WorldAction& action) const
{
    Entity* buff = action.AppliedBuff();
    // An action that applies no buff is fine and ends quietly, while an applied entity without a
    // buff part is reported.
    if (buff == nullptr || !ASSERT_AS(buff->IBuff() != NULL, "buff->IBuff() != NULL"))
        return;
    const IBuffDef* buffDef = IBuffDef::FromDef(buff->Def());
    if (buffDef == nullptr)
        return;
    // Starts empty on each call, so nothing noted while checking the passive action affects the
    // check of the active one.
    DynamicVector<const IBuffDef*> visited;
    buffDef->ValidateLevelCount(*buff->Def(), levelCount, visited);
}

void IAbilityDef::ValidateOrdersBehavior(const char* name) const
{
    const int32_t index = static_cast<int32_t>(useAbilityOrdersBehaviorType);
    // The index is tested first, so a type out of range is reported even when the constants are
    // not loaded. Missing constants end the check quietly, since the behaviours are kept there.
    if (!ASSERT(index >= 0 && index < kUseAbilityOrdersBehaviorTypeCount) || g_worldConst == nullptr)
        return;
    const UseAbilityOrdersBehavior* behavior =
        g_worldConst->useAbilityOrdersBehavior.FindBehavior(useAbilityOrdersBehaviorType);
    if (behavior == nullptr)
        return;
    behavior->Validate();
    const WorldActionTargetingType targeting = activeAction.TargetingType();
    // The two mismatches are joined by else, so a behaviour with both kinds of conditions gives at
    // most one report. Point conditions accept a direction target as well as a point.
    if (behavior->hasEntityTargetConditions && targeting != WorldActionTargetingType::EntityTarget)
        REPORT_ERROR("%s has a UseAbilityOrdersBehavior with hasEntityTargetConditions but the activeAction is not "
                     "entity targeted.",
                     name);
    else if (behavior->hasPointTargetConditions && targeting != WorldActionTargetingType::PointTarget &&
             targeting != WorldActionTargetingType::DirectionTarget)
        REPORT_ERROR("%s has a UseAbilityOrdersBehavior with hasPointTargetConditions but the activeAction is not "
                     "point or direction targeted.",
                     name);
}

// Called for abilities used in the middle of an attack, which must fit in without interrupting it.
// The checks are independent, so one record can give several reports.
void IAbilityDef::ValidateUseDuringAttack(const char* name) const
{
    if (ExecuteTime() > 0.0f)
        REPORT_ERROR("%s: actionWhileAttacking can be used during an attack but it doesn't have a zero executeTime.",
                     name);
    if (effectsDef.hasAnimations)
        REPORT_ERROR("%s has actionWhileAttacking can be used during an attack but it also has animations.", name);
    // The use has to end by its stop time; any other way of stopping is reported.
    if (stopUseType != AbilityStopUseType::OnStopTimeElapsed)
        REPORT_ERROR("%s: actionWhileAttacking can be used during an attack but it doesn't have a stopUseType of "
                     "OnStopTimeElapsed.",
                     name);
    if (canUseWhileMoving == AbilityCanUseWhileMoving::Invalid)
        REPORT_ERROR("%s: actionWhileAttacking can be used during an attack but canUseWhileMoving isn't set to "
                     "something valid.",
                     name);
}

/*
 * Reads, writes, checks and links the definition part of a buff kind. One Visit serves both
 * reading and writing, so the two keep the same key order and conditions; only the event groups
 * have separate code for each direction. The reader fills eventActionGroups by event index and
 * records the accepted events in eventTypes, which later drives the writer. Validate and
 * ValidateLevelCount only report what they find and change nothing in the definition, while
 * ResolveReferences loads the override texture and links the actions' groups after reading.
 */
#include "Game/Entity/Buff/IBuffDef.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/BuffEntityDef.h"
#include "Game/Entity/Buff/BuffTextureSource.h"
#include "Game/Entity/DefinitionTableScope.h"
#include "Game/Entity/Entity.h"

IBuffDef* g_buffDefBeingRead = nullptr;

namespace
{
// The one list of modifiers that count as slows. ValidateModifierTraits uses it both ways: a type
// missing here would need no slow traits, and a buff with slow traits and only that modifier would
// be reported as having no slow.
bool IsSlowingModifier(UnitFloatModifierType type)
{
    return type == UnitFloatModifierType::MaxMovementSpeedSlowScalar ||
           type == UnitFloatModifierType::MaxMovementSpeedItemPassiveSlowScalar ||
           type == UnitFloatModifierType::MaxMovementSpeedNeutralMonsterBuffSlowScalar;
}

// Used one way only: a buff that has IsBeingRevealed needs one of these modifiers, but a buff with
// such a modifier needs no particular trait.
bool IsDetectionModifier(UnitFloatModifierType type)
{
    return type == UnitFloatModifierType::DetectionRangeWithLOS ||
           type == UnitFloatModifierType::DetectionRangeWithoutLOS ||
           type == UnitFloatModifierType::DetectionRangeWithoutLOSOrGrass;
}

// Each action's atomic and its constraint's atomic check their own data, and, for an event group
// (eventIndex not -1), whether the action may run for that event.
void ValidateActions(const WorldActionGroup& group, const EntityDef& def, int32_t eventIndex)
{
    group.Validate(def);
    for (const std::unique_ptr<WorldAction>& action : group.actions)
    {
        // An action may come without an atomic; its constraint is checked all the same. The
        // entries of actions themselves are dereferenced unchecked, so none may be null.
        if (action->atomic != nullptr)
            action->atomic->Validate(def);
        action->constraint.Validate(def);
        // Groups of time actions arrive with -1, as no trigger event runs them, and skip this
        // check.
        if (action->atomic != nullptr && eventIndex != -1)
            action->atomic->ValidateForTriggerEvent(eventIndex, def);
    }
}
} // namespace

// Supplies Read and Write, both of which run Visit, with a FieldReader or a FieldWriter.
DEFINE_DEFINITION_READ_WRITE_THROUGH_VISIT(IBuffDef, g_buffDefBeingRead)

template <typename Io>
void IBuffDef::Visit(Io& io, DefinitionTableScope& scope)
{
    // Keys that a condition leaves out keep their defaults, not what an earlier read left; a loaded
    // texture stays with its record.
    if (io.IsReading())
        *this = IBuffDef();
    io.Int("levelCount", levelCount);
    // Checked only when reading. A count of -3 ends as 0 and one above the maximum ends as the
    // maximum, so the table size set below is in range even after the failure is marked.
    if (io.IsReading() && (levelCount > MaxActionLevelCount || levelCount < 0))
    {
        io.archive.ReportErrorFormat("%s %d is outside the 0 to %d levels a buff can have.", "levelCount", levelCount,
                                     MaxActionLevelCount);
        // The per-level tables of the actions that follow would hold more values than any table keeps.
        io.archive.MarkFailed();
        levelCount = levelCount < 0 ? 0 : MaxActionLevelCount;
    }
    // Has to come after levelCount is read and clamped and before the nested objects, whose
    // per-level tables take their size from it.
    scope.BeginTable(levelCount);
    io.Object("ui", ui);
    io.Object("overrideShader", overrideShader);
    VisitStackingFields(io);
    VisitEventGroups(io);
    VisitLists(io);
}

template <typename Io>
void IBuffDef::VisitStackingFields(Io& io)
{
    // Read before the condition below, which tests the value just read. With a limit of 0 or less
    // the keys inside are neither read nor written, so a file that holds them without a positive
    // limit does not fit this order.
    io.Int("stackingLimit", stackingLimit);
    if (HasStackingRules())
    {
        io.Enum("buffStackingOwnershipType", buffStackingOwnershipType);
        io.List("buffStackingFilterCount", "buffStackingFilter", buffStackingFilters, false);
        // Depends on the filters listed just above, so the filter list must stay ahead of this
        // key.
        if (HasStackingFilter(BuffStackingFilterType::SameFilterTrait))
            io.Enum("buffStackingFilterTrait", buffStackingFilterTrait);
        io.Enum("buffStackingOverLimitKeepType", buffStackingOverLimitKeepType);
        io.Bool("triggerFailedStartCallback", triggerFailedStartCallback);
    }
    // From here on the keys do not depend on stacking rules and are present for every buff.
    io.Bool("makeDeadOnOwnerMadeDead", makeDeadOnOwnerMadeDead);
    io.Bool("makeDeadOnSourceAbilityDetached", makeDeadOnSourceAbilityDetached);
    io.Int("onOwnerDeathWhenCannotDiePriority", onOwnerDeathWhenCannotDiePriority);
    io.Bool("alwaysExecuteOnOwnerDeathWhenCannotDie", alwaysExecuteOnOwnerDeathWhenCannotDie);
    io.List("buffTraitCount", "buffTrait", buffTraits, false);
    io.Enum("registerForAssistActor", registerForAssistActor);
    io.Bool("childrenCauseVisibility", childrenCauseVisibility);
}

template <typename Io>
void IBuffDef::VisitLists(Io& io)
{
    io.List("timeActionCount", "timeAction", timeActions, true);
    io.List("floatModifierCount", "floatModifier", floatModifiers, true);
    io.List("dynamicFloatModifierCount", "dynamicFloatModifier", dynamicFloatModifiers, true);
    io.List("unitTraitCount", "unitTrait", unitTraits, false);
}

void IBuffDef::VisitEventGroups(FieldReader& io)
{
    // Groups are stored by event, not by place in the file, so every slot is emptied first; events
    // the file does not name then have no actions.
    for (int32_t i = 0; i < eventActionGroups.Count(); ++i)
        eventActionGroups[i] = WorldActionGroup();
    eventTypes.Clear();
    // Through the counted-list guard: a negative count is refused, not read as no groups.
    int32_t count = 0;
    io.archive.ReadElementCount("eventActionGroupCount", count, ElementCountOptions{});
    // Stops at the first archive failure, so a damaged file does not keep producing entries up to
    // its stated count.
    for (int32_t i = 0; i < count && !io.archive.HasFailed(); ++i)
    {
        BuffActionTriggerEvent eventType = BuffActionTriggerEvent::Invalid;
        ReadEnum(io.archive, "eventType", eventType);
        bool keep =
            ASSERT_AS(eventType != BuffActionTriggerEvent::Invalid, "eventType != BuffActionTriggerEvent::Invalid");
        // The first group of an event wins. For entries A, B, A the third is logged and read into
        // the discarded group, leaving the first A as it was and eventTypes as A, B. As no event
        // enters twice, eventTypes cannot outgrow its capacity of one place per event.
        if (keep && eventTypes.Contains(eventType))
        {
            char location[kArchiveLocationCapacity];
            REPORT_ERROR("Warning: multiple action groups for %s found in %s", ToString(eventType),
                         io.archive.GetLocation(location));
            keep = false;
        }
        // A refused entry's group is still read through, so that the entries after it line up.
        WorldActionGroup discarded;
        io.archive.IncreaseIndent();
        io.archive.ReadObject("actionGroup", keep ? eventActionGroups[static_cast<int32_t>(eventType)] : discarded);
        io.archive.DecreaseIndent();
        if (keep)
            eventTypes.PushBack(eventType);
    }
}

void IBuffDef::VisitEventGroups(FieldWriter& io)
{
    io.archive.WriteInt("eventActionGroupCount", eventTypes.Count());
    // Goes by eventTypes, not by the slots: a group put into eventActionGroups without its event
    // being added to eventTypes would not be written. Refused entries are not in the list either,
    // so they disappear when a definition is read and written back.
    for (BuffActionTriggerEvent eventType : eventTypes)
    {
        WriteEnum(io.archive, "eventType", eventType);
        io.archive.IncreaseIndent();
        io.archive.WriteObject("actionGroup", eventActionGroups[static_cast<int32_t>(eventType)]);
        io.archive.DecreaseIndent();
    }
}

IBuffDef* IBuffDef::FromDef(EntityDef* def)
{
    // The entity type decides whether the cast below is valid, so it must be tested first. The
    // result points into def itself and lives no longer than def does.
    if (def == nullptr || def->entityType != EntityType::Buff)
        return nullptr;
    return &static_cast<BuffEntityDef*>(def)->iBuffDef;
}

const IBuffDef* IBuffDef::FromDef(const EntityDef* def)
{
    // Casting const away is harmless here, as the other overload only tests the type and takes an
    // address, and the result is const again.
    return FromDef(const_cast<EntityDef*>(def));
}

const WorldActionGroup& IBuffDef::EventGroup(BuffActionTriggerEvent event) const
{
    // Static because the function returns a reference, which must stay valid after the call for an
    // event outside the array, such as Invalid.
    static const WorldActionGroup kNoGroup;
    const int32_t i = static_cast<int32_t>(event);
    if (!ASSERT_AS(eventActionGroups.IsIndexValid(i), "IsIndexValid(i)"))
        return kNoGroup;
    return eventActionGroups[i];
}

bool IBuffDef::HasActionOfType(WorldActionType actionType) const
{
    // Goes through every slot rather than eventTypes; slots without a group have no actions and
    // cannot match.
    for (int32_t i = 0; i < eventActionGroups.Count(); ++i)
    {
        if (eventActionGroups[i].HasActionOfType(actionType))
            return true;
    }
    for (const BuffTimeAction& timeAction : timeActions)
    {
        if (timeAction.actionGroup.HasActionOfType(actionType))
            return true;
    }
    return false;
}

// No check stops the ones after it, so one pass reports all the problems of a definition.
void IBuffDef::Validate(const EntityDef& def) const
{
    const char* name = def.entityDefId.GetName();
    ui.Validate(def);
    // Comparing the two flags catches both mismatches. A buff without stacking rules never reads
    // the callback flag, which stays false, so OnFailedStartSamePendingBuff actions on such a buff
    // are reported here.
    if (triggerFailedStartCallback != HasEventActions(BuffActionTriggerEvent::OnFailedStartSamePendingBuff))
        REPORT_ERROR("%s has triggerFailedStartCallback == true but no actions for OnFailedStartSamePendingBuff or "
                     "vice versa",
                     name);
    ValidateStacking(name);
    ValidateGroups(def);
    ValidateDeathWhenCannotDie(name);
    ValidateDamageEventActions(name);
    for (const BuffTimeAction& timeAction : timeActions)
        ValidateActions(timeAction.actionGroup, def, -1);
    ValidateModifierTraits(name);
    if (registerForAssistActor != WorldActionActor::Invalid && !HasBuffTrait(BuffTrait::Positive) &&
        !HasBuffTrait(BuffTrait::Negative))
        REPORT_ERROR("%s has registerForAssist but neither Positive or Negative buff traits.", name);
}

void IBuffDef::ValidateStacking(const char* name) const
{
    // Without stacking rules the stacking fields were not read and hold their defaults, which
    // would fail the checks below for no reason.
    if (!HasStackingRules())
        return;
    if (buffStackingFilters.Count() == 0)
        REPORT_ERROR("%s has no buffStackingFilters", name);
    const bool hasFilterTrait = buffStackingFilterTrait != BuffStackingFilterTrait::Invalid;
    // The trait and the filter that uses it must be both present or both absent.
    if (hasFilterTrait != HasStackingFilter(BuffStackingFilterType::SameFilterTrait))
        REPORT_ERROR("%s has BuffStackingFilterType::SameFilterTrait but no valid buffStackingFilterTrait or vice "
                     "versa",
                     name);
    if (triggerFailedStartCallback && stackingLimit != 1)
        REPORT_ERROR("%s has triggerFailedStartCallback == true but has stackingLimit > 1 (only one stacked buffs "
                     "will get the callback)",
                     name);
}

void IBuffDef::ValidateGroups(const EntityDef& def) const
{
    // The slot index is the event's value, which lets each atomic check whether it may run for
    // that event.
    for (int32_t i = 0; i < eventActionGroups.Count(); ++i)
        ValidateActions(eventActionGroups[i], def, i);
}

void IBuffDef::ValidateDeathWhenCannotDie(const char* name) const
{
    const bool hasActions = HasEventActions(BuffActionTriggerEvent::OnCurrentSpawnerDeathWhenCannotDie);
    const int32_t priority = onOwnerDeathWhenCannotDiePriority;
    // Priority -1, the default, means no actions for this event. With actions, 0 and above pass,
    // but alwaysExecuteOnOwnerDeathWhenCannotDie allows only 0: priority 2 with that flag gives
    // one report, and priority -1 with it gives two.
    if (hasActions && priority < 0)
        REPORT_ERROR("%s has OnCurrentSpawnerDeathWhenCannotDie actions but has invalid priority %d", name, priority);
    if (hasActions && alwaysExecuteOnOwnerDeathWhenCannotDie && priority != 0)
        REPORT_ERROR("%s is alwaysExecuteOnOwnerDeathWhenCannotDie but has invalid priority %d (it must be 0)", name,
                     priority);
    if (!hasActions && priority >= 0)
        REPORT_ERROR("%s has no OnCurrentSpawnerDeathWhenCannotDie actions but has a non-negative priority %d", name,
                     priority);
}

void IBuffDef::ValidateDamageEventActions(const char* name) const
{
    // These two damage events accept only a short list of action types. An event without a group
    // has an empty one, so its loop does nothing.
    for (const std::unique_ptr<WorldAction>& action :
         EventGroup(BuffActionTriggerEvent::OnPendingDamageByCurrentSpawnerForAddDamage).actions)
    {
        const WorldActionType type = action->type;
        if (type != WorldActionType::AddBonusDamage && type != WorldActionType::ChangeBuffCompareUnit &&
            type != WorldActionType::ChangeBuffFloatValue)
            REPORT_ERROR("%s has Invalid actionType %s for OnPendingDamageByCurrentSpawnerForAddDamage", name,
                         ToString(type));
    }
    for (const std::unique_ptr<WorldAction>& action :
         EventGroup(BuffActionTriggerEvent::OnCurrentSpawnerFinalDamageResolving).actions)
    {
        if (action->type != WorldActionType::PreventDamage)
            REPORT_ERROR("%s has Invalid actionType %s for OnCurrentSpawnerFinalDamageResolving", name,
                         ToString(action->type));
    }
}

void IBuffDef::ValidateModifierTraits(const char* name) const
{
    bool hasSlowingModifier = false;
    bool hasDetectionModifier = false;
    bool hasHealingReductionModifier = false;
    // Collected over all modifiers first, because the checks from trait to modifier need to know
    // that no modifier at all fits. Only floatModifiers are looked at; dynamic ones do not satisfy
    // a trait here.
    for (const BuffFloatModifier& modifier : floatModifiers)
    {
        hasSlowingModifier = hasSlowingModifier || IsSlowingModifier(modifier.modifierType);
        hasDetectionModifier = hasDetectionModifier || IsDetectionModifier(modifier.modifierType);
        hasHealingReductionModifier = hasHealingReductionModifier ||
                                      modifier.modifierType == UnitFloatModifierType::HealingReceivedReductionScalar;
    }
    const bool hasSlowTrait = HasBuffTrait(BuffTrait::UnitBasedSlow) || HasBuffTrait(BuffTrait::AreaBasedSlow);
    // Reported per modifier: two slowing modifiers without a slow trait give two reports, whereas
    // the reverse check below gives one.
    for (const BuffFloatModifier& modifier : floatModifiers)
    {
        if (IsSlowingModifier(modifier.modifierType) && !hasSlowTrait)
            REPORT_ERROR("%s has a slowing FloatModifier but does not have a Slow BuffTrait", name);
    }
    if (hasSlowTrait && !hasSlowingModifier)
        REPORT_ERROR("%s has Slow BuffTraits but no slowing FloatModifiers", name);
    if (HasUnitTrait(UnitTrait::IsBeingRevealed) && !hasDetectionModifier)
        REPORT_ERROR("%s has IsBeingRevealed UnitTrait but no detection FloatModifiers", name);
    // AreaBasedSlow does not count here, though it does as a slow trait above. A buff with only
    // AreaBasedSlow and DurationReducedByTenacity is therefore reported.
    const bool hasCrowdControl = HasBuffTrait(BuffTrait::UnitBasedSlow) || HasBuffTrait(BuffTrait::Snare) ||
                                 HasUnitTrait(UnitTrait::Silenced) || HasUnitTrait(UnitTrait::Stunned) ||
                                 HasUnitTrait(UnitTrait::Rooted) || HasUnitTrait(UnitTrait::Blinded);
    if (HasBuffTrait(BuffTrait::DurationReducedByTenacity) && !hasCrowdControl)
        REPORT_ERROR("%s has BuffTrait::DurationReducedByTenacity but does not have any crowd control traits", name);
    for (const BuffFloatModifier& modifier : floatModifiers)
    {
        // A slow needs a unit trait as well as a buff trait: a slowing modifier with UnitBasedSlow
        // but without Slowed passes the earlier check and fails this one.
        if (IsSlowingModifier(modifier.modifierType) && !HasUnitTrait(UnitTrait::Slowed))
            REPORT_ERROR("%s has a slowing FloatModifier but does not have the Slowed UnitTrait", name);
    }
    if (HasUnitTrait(UnitTrait::Slowed) && !hasSlowingModifier)
        REPORT_ERROR("%s has Slowed UnitTrait but no slowing FloatModifiers", name);
    for (const BuffFloatModifier& modifier : floatModifiers)
    {
        if (modifier.modifierType == UnitFloatModifierType::HealingReceivedReductionScalar &&
            !HasUnitTrait(UnitTrait::Wounded))
            REPORT_ERROR("%s has a HealingReceivedReduction FloatModifier but does not have the Wounded UnitTrait",
                         name);
    }
    if (HasUnitTrait(UnitTrait::Wounded) && !hasHealingReductionModifier)
        REPORT_ERROR("%s has Wounded UnitTrait but no HealingReceivedReduction FloatModifiers", name);
}

void IBuffDef::ValidateLevelCount(const EntityDef& def, int32_t requiredLevelCount,
                                  DynamicVector<const IBuffDef*>& visited) const
{
    // Buffs can apply each other in a circle, so a definition is entered in visited before its
    // actions are followed. One met again is not compared with a new count, so a list shared
    // between calls with different counts keeps only the first comparison.
    if (visited.Contains(this))
        return;
    visited.PushBack(this);
    if (levelCount < requiredLevelCount)
        REPORT_ERROR("%s has too low a levelCount for its parent ability/buff.", def.entityDefId.GetName());
    // Passes on the count required of the first buff, not this buff's own. With 5 required, a buff
    // of 3 levels is reported, and the buffs it applies are still held to 5.
    const auto checkGroup = [&](const WorldActionGroup& group) {
        for (const std::unique_ptr<WorldAction>& action : group.actions)
        {
            Entity* buff = action->AppliedBuff();
            // A null buff only means that the action applies none; an entity that is not a buff is
            // asserted and skipped.
            if (buff == nullptr || !ASSERT_AS(buff->IBuff() != nullptr, "buff->IBuff() != NULL"))
                continue;
            const IBuffDef* applied = FromDef(buff->Def());
            if (applied != nullptr)
                applied->ValidateLevelCount(*buff->Def(), requiredLevelCount, visited);
        }
    };
    for (int32_t i = 0; i < eventActionGroups.Count(); ++i)
        checkGroup(eventActionGroups[i]);
    for (const BuffTimeAction& timeAction : timeActions)
        checkGroup(timeAction.actionGroup);
}

void IBuffDef::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    // The window icon's brush textures load with the brush system of a process that draws.
    overrideShader.ReleaseTexture();
    // The texture held from an earlier call is released above first, so that calling this again
    // does not keep two. Loading may leave no texture, hence the test before it is finished.
    overrideShader.LoadTexture();
    if (overrideShader.Texture0() != nullptr)
        GetBuffTextureSource()->FinishLoading(overrideShader.Texture0());
    for (int32_t i = 0; i < eventActionGroups.Count(); ++i)
        eventActionGroups[i].ResolveReferences(resolvedBuffDefs);
    for (BuffTimeAction& timeAction : timeActions)
        timeAction.actionGroup.ResolveReferences(resolvedBuffDefs);
}

bool IBuffDef::operator==(const IBuffDef& rhs) const
{
    // Compares archived forms, so values under a condition that does not hold, such as a filter
    // trait without stacking rules, make no difference. The casts are needed because Write is not
    // const.
    return HaveSameArchivedForm(const_cast<IBuffDef&>(*this), const_cast<IBuffDef&>(rhs));
}

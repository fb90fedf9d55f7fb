// The definition part of a buff kind, read under "iBuffDef": what the buff does when it starts,
// ends and meets each of the trigger events (an action group per event), what it does on a timer,
// which unit values and traits it changes while active, how it classifies, how several buffs of
// the kind stack on one unit and how it shows. Nothing changes it after loading; the value presets
// it names are looked up in the tables of the ability that applies the buff.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/BuffDynamicFloatModifier.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/Entity/Buff/BuffFloatModifier.h"
#include "Game/Entity/Buff/BuffOverrideShaderDef.h"
#include "Game/Entity/Buff/BuffTimeAction.h"
#include "Game/Entity/Buff/BuffUiDef.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionGroup.h"
#include "Game/World/Action/WorldActionValueRatio.h"

#include <cstdint>

class DefinitionTableScope;
class EntityDef;
struct FieldReader;
struct FieldWriter;

class IBuffDef : public Archivable
{
public:
    static constexpr int32_t kMaxStackingFilterCount = 4;
    static constexpr int32_t kMaxBuffTraitCount = kBuffTraitCount;
    static constexpr int32_t kMaxTimeActionCount = 3;
    static constexpr int32_t kMaxFloatModifierCount = 5;
    static constexpr int32_t kMaxDynamicFloatModifierCount = 4;
    static constexpr int32_t kMaxUnitTraitCount = 12;

    // The keys in their order under their conditions (see the fields). Sets g_buffDefBeingRead
    // and the archive's table size (to levelCount) for the read and gives both back on every way
    // out. An event entry of no event is reported and skipped; a second entry of one event is
    // logged and not read.
    void Read(Archive& archive) override;
    // The same keys under the same conditions, the event entries in the order they were read.
    void Write(Archive& archive) override;

    // The definition part of a buff kind's definition; null for a definition of another kind.
    static IBuffDef* FromDef(EntityDef* def);
    static const IBuffDef* FromDef(const EntityDef* def);

    // Every check in its order; each failure is reported through ReportError with def's name.
    void Validate(const EntityDef& def) const;
    // Reports a level count below requiredLevelCount and holds every buff kind that this one
    // applies to the same count; a definition in visited is not checked again.
    void ValidateLevelCount(const EntityDef& def, int32_t requiredLevelCount,
                            DynamicVector<const IBuffDef*>& visited) const;
    // The override texture is loaded again; the event groups, then the time actions' groups,
    // resolve their references, buff kinds met on the way once each through resolvedBuffDefs.
    void ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs);
    // Every given buff trait is among the definition's buff traits and every given unit trait among
    // its unit traits; empty lists match.
    template <int B, int U>
    bool HasAllTraits(const FixedVector<BuffTrait, B>& requiredBuffTraits,
                      const FixedVector<UnitTrait, U>& requiredUnitTraits) const
    {
        for (BuffTrait trait : requiredBuffTraits)
        {
            if (!buffTraits.Contains(trait))
                return false;
        }
        for (UnitTrait trait : requiredUnitTraits)
        {
            if (!unitTraits.Contains(trait))
                return false;
        }
        return true;
    }

    bool HasBuffTrait(BuffTrait trait) const { return buffTraits.Contains(trait); }
    bool HasUnitTrait(UnitTrait trait) const { return unitTraits.Contains(trait); }
    // The group of the event (0 to 38, asserted; an empty group outside).
    const WorldActionGroup& EventGroup(BuffActionTriggerEvent event) const;
    bool HasEventActions(BuffActionTriggerEvent event) const { return EventGroup(event).actions.Count() > 0; }
    // Some event group or time-action group has an action of the type.
    bool HasActionOfType(WorldActionType actionType) const;
    bool HasFloatModifiers() const { return floatModifiers.Count() > 0 || dynamicFloatModifiers.Count() > 0; }
    bool HasStackingRules() const { return stackingLimit > 0; }

    // Every archived field.
    bool operator==(const IBuffDef& rhs) const;

    // Per-level tables inside the definition hold this many values.
    int32_t levelCount = 0;
    BuffUiDef ui;
    BuffOverrideShaderDef overrideShader;
    // At most this many matching active buffs; 0 or less: no stacking rules. The stacking keys
    // below are archived only with stacking rules.
    int32_t stackingLimit = -1;
    BuffStackingOwnershipType buffStackingOwnershipType = BuffStackingOwnershipType::Invalid;
    FixedVector<BuffStackingFilterType, kMaxStackingFilterCount> buffStackingFilters;
    // Only when the filters hold SameFilterTrait.
    BuffStackingFilterTrait buffStackingFilterTrait = BuffStackingFilterTrait::Invalid;
    BuffStackingOverLimitKeepType buffStackingOverLimitKeepType = BuffStackingOverLimitKeepType::Invalid;
    bool triggerFailedStartCallback = false;
    bool makeDeadOnOwnerMadeDead = false;
    bool makeDeadOnSourceAbilityDetached = false;
    int32_t onOwnerDeathWhenCannotDiePriority = -1;
    bool alwaysExecuteOnOwnerDeathWhenCannotDie = false;
    FixedVector<BuffTrait, kMaxBuffTraitCount> buffTraits;
    WorldActionActor registerForAssistActor = WorldActionActor::Invalid;
    bool childrenCauseVisibility = false;
    // One group per event, indexed by the event; a group that was not read has no constraint type
    // and no actions.
    FixedArray<WorldActionGroup, kBuffActionTriggerEventCount> eventActionGroups;
    // The events that have a group, in the order of the file.
    FixedVector<BuffActionTriggerEvent, kBuffActionTriggerEventCount> eventTypes;
    FixedVector<BuffTimeAction, kMaxTimeActionCount> timeActions;
    FixedVector<BuffFloatModifier, kMaxFloatModifierCount> floatModifiers;
    FixedVector<BuffDynamicFloatModifier, kMaxDynamicFloatModifierCount> dynamicFloatModifiers;
    FixedVector<UnitTrait, kMaxUnitTraitCount> unitTraits;

private:
    // Every key after the scope is made; the level count sets its table size.
    template <typename Io>
    void Visit(Io& io, DefinitionTableScope& scope);
    void VisitEventGroups(FieldReader& io);
    void VisitEventGroups(FieldWriter& io);
    template <typename Io>
    void VisitStackingFields(Io& io);
    template <typename Io>
    void VisitLists(Io& io);
    bool HasStackingFilter(BuffStackingFilterType type) const { return buffStackingFilters.Contains(type); }

    // Validation steps.
    void ValidateStacking(const char* name) const;
    void ValidateGroups(const EntityDef& def) const;
    void ValidateDeathWhenCannotDie(const char* name) const;
    void ValidateDamageEventActions(const char* name) const;
    void ValidateModifierTraits(const char* name) const;
};

// The definition being read, for the readers inside it that need to know the buff they belong to;
// null between reads.
extern IBuffDef* g_buffDefBeingRead;

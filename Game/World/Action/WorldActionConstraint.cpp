#include "Game/World/Action/WorldActionConstraint.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/Constraint/AbilityComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityHasContextConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityIsBeingUsedConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityIsPrimaryAbilityConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityLevelComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorHasOrderConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorHasPetsThatPassTargetFilterConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorIsInSecondActorLaneConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorPassesTargetConstraintConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorPassesTargetFilterConstraintAtomic.h"
#include "Game/World/Action/Constraint/AllFiniteTimeActionsDoneConstraintAtomic.h"
#include "Game/World/Action/Constraint/AndConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageHasDamageTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageHasSourceTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageInfoHasPropertyConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageTriggersOnHitEffectsConstraintAtomic.h"
#include "Game/World/Action/Constraint/DeathTypeComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/DistanceBetweenActorsComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/EventPhysicsHasEventTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/EventPhysicsHasStopTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/ExplicitTriggerEventLabelComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/FirstSpawnerTeamIndexComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/HasValidTargetsInRadiusConstraintAtomic.h"
#include "Game/World/Action/Constraint/InDayStateConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsQuestActiveConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsSourceAmplifiedAbilityUseConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsSourceCriticalAttackConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsTriggerEventAmplifiedAbilityUseConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsTriggerEventCriticalAttackConstraintAtomic.h"
#include "Game/World/Action/Constraint/NoneConstraintAtomic.h"
#include "Game/World/Action/Constraint/NotConstraintAtomic.h"
#include "Game/World/Action/Constraint/OrConstraintAtomic.h"
#include "Game/World/Action/Constraint/RandomChanceConstraintAtomic.h"
#include "Game/World/Action/Constraint/TimeElapsedConstraintAtomic.h"
#include "Game/World/Action/Constraint/WorldActionValueComparisonConstraintAtomic.h"

WorldActionConstraint::WorldActionConstraint(const WorldActionConstraint& source)
{
    *this = source;
}

WorldActionConstraint& WorldActionConstraint::operator=(const WorldActionConstraint& source)
{
    if (this == &source)
        return *this;
    constraintType = source.constraintType;
    atomic.reset();
    if (source.atomic != nullptr)
    {
        atomic = CreateAtomic(constraintType);
        if (atomic != nullptr)
            CopyArchivable(*atomic, *source.atomic);
    }
    return *this;
}

void WorldActionConstraint::Read(Archive& archive)
{
    ReadEnum(archive, "constraintType", constraintType);
    atomic.reset();
    atomic = CreateAtomic(constraintType);
    if (!ASSERT(atomic != NULL))
        return;
    archive.IncreaseIndent();
    atomic->Read(archive);
    archive.DecreaseIndent();
}

void WorldActionConstraint::Write(Archive& archive)
{
    WriteEnum(archive, "constraintType", constraintType);
    if (!ASSERT(atomic != NULL))
        return;
    archive.IncreaseIndent();
    atomic->Write(archive);
    archive.DecreaseIndent();
}

std::unique_ptr<WorldActionConstraintAtomic> WorldActionConstraint::CreateAtomic(WorldActionConstraintType type)
{
    switch (type)
    {
    case WorldActionConstraintType::Invalid:
        return nullptr;
    case WorldActionConstraintType::None:
        return std::make_unique<NoneConstraintAtomic>();
    case WorldActionConstraintType::AbilityHasContext:
        return std::make_unique<AbilityHasContextConstraintAtomic>();
    case WorldActionConstraintType::AbilityIsBeingUsed:
        return std::make_unique<AbilityIsBeingUsedConstraintAtomic>();
    case WorldActionConstraintType::AbilityIsPrimaryAbility:
        return std::make_unique<AbilityIsPrimaryAbilityConstraintAtomic>();
    case WorldActionConstraintType::AbilityComparison:
        return std::make_unique<AbilityComparisonConstraintAtomic>();
    case WorldActionConstraintType::AbilityLevelComparison:
        return std::make_unique<AbilityLevelComparisonConstraintAtomic>();
    case WorldActionConstraintType::ActorComparison:
        return std::make_unique<ActorComparisonConstraintAtomic>();
    case WorldActionConstraintType::ActorHasOrder:
        return std::make_unique<ActorHasOrderConstraintAtomic>();
    case WorldActionConstraintType::ActorIsInSecondActorLane:
        return std::make_unique<ActorIsInSecondActorLaneConstraintAtomic>();
    case WorldActionConstraintType::ActorHasPetsThatPassTargetFilter:
        return std::make_unique<ActorHasPetsThatPassTargetFilterConstraintAtomic>();
    case WorldActionConstraintType::ActorPassesTargetConstraint:
        return std::make_unique<ActorPassesTargetConstraintConstraintAtomic>();
    case WorldActionConstraintType::ActorPassesTargetFilter:
        return std::make_unique<ActorPassesTargetFilterConstraintAtomic>();
    case WorldActionConstraintType::AllFiniteTimeActionsDone:
        return std::make_unique<AllFiniteTimeActionsDoneConstraintAtomic>();
    case WorldActionConstraintType::DamageHasDamageType:
        return std::make_unique<DamageHasDamageTypeConstraintAtomic>();
    case WorldActionConstraintType::DamageHasSourceType:
        return std::make_unique<DamageHasSourceTypeConstraintAtomic>();
    case WorldActionConstraintType::DamageTriggersOnHitEffects:
        return std::make_unique<DamageTriggersOnHitEffectsConstraintAtomic>();
    case WorldActionConstraintType::DamageInfoHasProperty:
        return std::make_unique<DamageInfoHasPropertyConstraintAtomic>();
    case WorldActionConstraintType::DeathTypeComparison:
        return std::make_unique<DeathTypeComparisonConstraintAtomic>();
    case WorldActionConstraintType::DistanceBetweenActorsComparison:
        return std::make_unique<DistanceBetweenActorsComparisonConstraintAtomic>();
    case WorldActionConstraintType::EventPhysicsHasEventType:
        return std::make_unique<EventPhysicsHasEventTypeConstraintAtomic>();
    case WorldActionConstraintType::EventPhysicsHasStopType:
        return std::make_unique<EventPhysicsHasStopTypeConstraintAtomic>();
    case WorldActionConstraintType::ExplicitTriggerEventLabelComparison:
        return std::make_unique<ExplicitTriggerEventLabelComparisonConstraintAtomic>();
    case WorldActionConstraintType::FirstSpawnerTeamIndexComparison:
        return std::make_unique<FirstSpawnerTeamIndexComparisonConstraintAtomic>();
    case WorldActionConstraintType::HasValidTargetsInRadius:
        return std::make_unique<HasValidTargetsInRadiusConstraintAtomic>();
    case WorldActionConstraintType::InDayState:
        return std::make_unique<InDayStateConstraintAtomic>();
    case WorldActionConstraintType::IsQuestActive:
        return std::make_unique<IsQuestActiveConstraintAtomic>();
    case WorldActionConstraintType::IsSourceAmplifiedAbilityUse:
        return std::make_unique<IsSourceAmplifiedAbilityUseConstraintAtomic>();
    case WorldActionConstraintType::IsSourceCriticalAttack:
        return std::make_unique<IsSourceCriticalAttackConstraintAtomic>();
    case WorldActionConstraintType::IsTriggerEventAmplifiedAbilityUse:
        return std::make_unique<IsTriggerEventAmplifiedAbilityUseConstraintAtomic>();
    case WorldActionConstraintType::IsTriggerEventCriticalAttack:
        return std::make_unique<IsTriggerEventCriticalAttackConstraintAtomic>();
    case WorldActionConstraintType::RandomChance:
        return std::make_unique<RandomChanceConstraintAtomic>();
    case WorldActionConstraintType::TimeElapsed:
        return std::make_unique<TimeElapsedConstraintAtomic>();
    case WorldActionConstraintType::WorldActionValueComparison:
        return std::make_unique<WorldActionValueComparisonConstraintAtomic>();
    case WorldActionConstraintType::Not:
        return std::make_unique<NotConstraintAtomic>();
    case WorldActionConstraintType::And:
        return std::make_unique<AndConstraintAtomic>();
    case WorldActionConstraintType::Or:
        return std::make_unique<OrConstraintAtomic>();
    default:
        // Outside the enumeration, or a kind whose test reads parts of buffs, lanes or quests that
        // the program does not hold yet: treated alike.
        ASSERT(false);
        return nullptr;
    }
}

void WorldActionConstraint::SetType(WorldActionConstraintType newType)
{
    constraintType = newType;
    atomic.reset();
    atomic = CreateAtomic(newType);
}

bool WorldActionConstraint::Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const
{
    return atomic != nullptr && atomic->Evaluate(params, primary, secondary);
}

bool WorldActionConstraint::IsValidForAbilityConstraint() const
{
    return atomic != nullptr && atomic->IsValidForAbilityConstraint();
}

void WorldActionConstraint::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    if (atomic != nullptr)
        atomic->QueryProperty(query, property);
}

bool WorldActionConstraint::DependsOnChildBuffCount(const WorldActionParams& params) const
{
    return atomic != nullptr && atomic->DependsOnChildBuffCount(params);
}

void WorldActionConstraint::Validate(const EntityDef& def) const
{
    if (!ASSERT(atomic != NULL))
        return;
    atomic->Validate(def);
}

bool WorldActionConstraint::operator==(const WorldActionConstraint& rhs) const
{
    if (constraintType != rhs.constraintType || (atomic == nullptr) != (rhs.atomic == nullptr))
        return false;
    return atomic == nullptr || HaveSameArchivedForm(*atomic, *rhs.atomic);
}

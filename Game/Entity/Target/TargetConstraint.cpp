#include "Game/Entity/Target/TargetConstraint.h"

#include "Core/Utility/Output.h"

void TargetConstraint::Read(Archive& archive)
{
    ReadEnum(archive, "constraintType", constraintType);
    TargetConstraintAtomic* atomic = GetAtomic();
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Read(archive);
    archive.DecreaseIndent();
}

void TargetConstraint::Write(Archive& archive)
{
    WriteEnum(archive, "constraintType", constraintType);
    TargetConstraintAtomic* atomic = const_cast<TargetConstraintAtomic*>(FindAtomic());
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Write(archive);
    archive.DecreaseIndent();
}

TargetConstraintAtomic* TargetConstraint::GetAtomic()
{
    return const_cast<TargetConstraintAtomic*>(static_cast<const TargetConstraint*>(this)->GetAtomic());
}

const TargetConstraintAtomic* TargetConstraint::GetAtomic() const
{
    const TargetConstraintAtomic* atomic = FindAtomic();
    if (atomic == nullptr)
        ASSERT(false);
    return atomic;
}

TargetConstraintResult TargetConstraint::IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                                     Entity* targetter) const
{
    const TargetConstraintAtomic* atomic = GetAtomic();
    if (atomic == nullptr)
        return TargetConstraintResult();
    return atomic->IsSatisfied(params, primaryEntity, targetter);
}

void TargetConstraint::Validate(const EntityDef& def) const
{
    const TargetConstraintAtomic* atomic = GetAtomic();
    if (atomic != nullptr)
        atomic->Validate(def);
}

bool TargetConstraint::IsDynamic(TargetConstraintType type)
{
    switch (type)
    {
    case TargetConstraintType::HasUnitAbilityWithContext:
    case TargetConstraintType::NotSelf:
    case TargetConstraintType::IsPlayerOwned:
    case TargetConstraintType::NotPlayerOwned:
    case TargetConstraintType::IsWaveUnit:
    case TargetConstraintType::PlayerOwnerAvatarIsHero:
    case TargetConstraintType::HasEntityDefId:
        return false;
    default:
        ASSERT(type >= TargetConstraintType::HasUnitAbilityWithContext && type <= TargetConstraintType::HasEntityDefId);
        return true;
    }
}

const TargetConstraintAtomic* TargetConstraint::FindAtomic() const
{
    switch (constraintType)
    {
    case TargetConstraintType::HasUnitAbilityWithContext:
        return &hasUnitAbilityWithContext;
    case TargetConstraintType::HasTraits:
        return &hasTraits;
    case TargetConstraintType::HasAtLeastOneTrait:
        return &hasAtLeastOneTrait;
    case TargetConstraintType::DoesNotHaveTraits:
        return &doesNotHaveTraits;
    case TargetConstraintType::HitPointsComparison:
        return &hitPointsComparison;
    case TargetConstraintType::AbilityResourcePointsComparison:
        return &abilityResourcePointsComparison;
    case TargetConstraintType::IsDead:
        return &isDead;
    case TargetConstraintType::NotDead:
        return &notDead;
    case TargetConstraintType::NotSelf:
        return &notSelf;
    case TargetConstraintType::HasBuff:
        return &hasBuff;
    case TargetConstraintType::DoesNotHaveBuff:
        return &doesNotHaveBuff;
    case TargetConstraintType::HasBuffWithTraits:
        return &hasBuffWithTraits;
    case TargetConstraintType::HasEventPhysics:
        return &hasEventPhysics;
    case TargetConstraintType::HasNoCreepCamp:
        return &hasNoCreepCamp;
    case TargetConstraintType::HasEverSpawnedCreepCamp:
        return &hasEverSpawnedCreepCamp;
    case TargetConstraintType::HasNoOrders:
        return &hasNoOrders;
    case TargetConstraintType::HasNoTeam:
        return &hasNoTeam;
    case TargetConstraintType::IsUsingAbilitySetWithIndex:
        return &isUsingAbilitySetWithIndex;
    case TargetConstraintType::HasSkinWithGroupName:
        return &hasSkinWithGroupName;
    case TargetConstraintType::HasSkinWithIndex:
        return &hasSkinWithIndex;
    case TargetConstraintType::IsDetected:
        return &isDetected;
    case TargetConstraintType::IsNotDetected:
        return &isNotDetected;
    case TargetConstraintType::IsInGrass:
        return &isInGrass;
    case TargetConstraintType::IsPet:
        return &isPet;
    case TargetConstraintType::IsPlayerOwned:
        return &isPlayerOwned;
    case TargetConstraintType::NotPlayerOwned:
        return &notPlayerOwned;
    case TargetConstraintType::IsWaveUnit:
        return &isWaveUnit;
    case TargetConstraintType::IsValidCaptureTarget:
        return &isValidCaptureTarget;
    case TargetConstraintType::PlayerOwnerAvatarIsHero:
        return &playerOwnerAvatarIsHero;
    case TargetConstraintType::TargeterIsFacingUnit:
        return &targeterIsFacingUnit;
    case TargetConstraintType::HasEntityDefId:
        return &hasEntityDefId;
    default:
        return nullptr;
    }
}

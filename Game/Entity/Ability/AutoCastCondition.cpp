#include "Game/Entity/Ability/AutoCastCondition.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Utility/Output.h"

namespace
{
std::unique_ptr<AutoCastCondition> CopyOf(const std::unique_ptr<AutoCastCondition>& source)
{
    return source != nullptr ? std::make_unique<AutoCastCondition>(*source) : nullptr;
}

bool AreEqual(const std::unique_ptr<AutoCastCondition>& lhs, const std::unique_ptr<AutoCastCondition>& rhs)
{
    if (lhs == nullptr || rhs == nullptr)
        return lhs == rhs;
    return *lhs == *rhs;
}
} // namespace

AutoCastCondition::AutoCastCondition(const AutoCastCondition& source)
{
    *this = source;
}

AutoCastCondition& AutoCastCondition::operator=(const AutoCastCondition& source)
{
    if (this == &source)
        return *this;
    conditionType = source.conditionType;
    targetConstraint = source.targetConstraint;
    worldActionConstraint = source.worldActionConstraint;
    targetFilter = source.targetFilter;
    hitPointPercent = source.hitPointPercent;
    conditionA = CopyOf(source.conditionA);
    conditionB = CopyOf(source.conditionB);
    return *this;
}

void AutoCastCondition::ReadInner(Archive& archive, const char* label, std::unique_ptr<AutoCastCondition>& inner)
{
    if (inner == nullptr)
        inner = std::make_unique<AutoCastCondition>();
    archive.ReadObject(label, *inner);
}

void AutoCastCondition::WriteInner(Archive& archive, const char* label, std::unique_ptr<AutoCastCondition>& inner)
{
    if (inner == nullptr)
        inner = std::make_unique<AutoCastCondition>();
    archive.WriteObject(label, *inner);
}

void AutoCastCondition::Read(Archive& archive)
{
    ReadEnum(archive, "conditionType", conditionType);
    switch (conditionType)
    {
    case AutoCastConditionType::SatisfiesTargetConstraint:
        archive.ReadObject("targetConstraint", targetConstraint);
        break;
    case AutoCastConditionType::SatisfiesWorldActionConstraint:
        archive.ReadObject("worldActionConstraint", worldActionConstraint);
        break;
    case AutoCastConditionType::SatisfiesTargetFilter:
        ReadEnum(archive, "targetFilter", targetFilter);
        break;
    case AutoCastConditionType::HasHitPointsLessThanPercent:
        archive.ReadFloat("hitPointPercent", hitPointPercent);
        break;
    case AutoCastConditionType::Not:
        ReadInner(archive, "condition", conditionA);
        break;
    case AutoCastConditionType::And:
    case AutoCastConditionType::Or:
        ReadInner(archive, "conditionA", conditionA);
        ReadInner(archive, "conditionB", conditionB);
        break;
    default:
        break;
    }
}

void AutoCastCondition::Write(Archive& archive)
{
    WriteEnum(archive, "conditionType", conditionType);
    switch (conditionType)
    {
    case AutoCastConditionType::SatisfiesTargetConstraint:
        archive.WriteObject("targetConstraint", targetConstraint);
        break;
    case AutoCastConditionType::SatisfiesWorldActionConstraint:
        archive.WriteObject("worldActionConstraint", worldActionConstraint);
        break;
    case AutoCastConditionType::SatisfiesTargetFilter:
        WriteEnum(archive, "targetFilter", targetFilter);
        break;
    case AutoCastConditionType::HasHitPointsLessThanPercent:
        archive.WriteFloat("hitPointPercent", hitPointPercent);
        break;
    case AutoCastConditionType::Not:
        WriteInner(archive, "condition", conditionA);
        break;
    case AutoCastConditionType::And:
    case AutoCastConditionType::Or:
        WriteInner(archive, "conditionA", conditionA);
        WriteInner(archive, "conditionB", conditionB);
        break;
    default:
        break;
    }
}

void AutoCastCondition::Validate(const EntityDef& def) const
{
    switch (conditionType)
    {
    case AutoCastConditionType::SatisfiesTargetConstraint:
        targetConstraint.Validate(def);
        break;
    case AutoCastConditionType::SatisfiesWorldActionConstraint:
        worldActionConstraint.Validate(def);
        break;
    case AutoCastConditionType::Not:
        if (conditionA != nullptr)
            conditionA->Validate(def);
        break;
    case AutoCastConditionType::And:
    case AutoCastConditionType::Or:
        if (conditionA != nullptr)
            conditionA->Validate(def);
        if (conditionB != nullptr)
            conditionB->Validate(def);
        break;
    default:
        break;
    }
}

bool AutoCastCondition::operator==(const AutoCastCondition& rhs) const
{
    if (conditionType != rhs.conditionType)
        return false;
    switch (conditionType)
    {
    case AutoCastConditionType::SatisfiesTargetConstraint:
        // Writing only reads the records.
        return HaveSameArchivedForm(const_cast<TargetConstraint&>(targetConstraint),
                                    const_cast<TargetConstraint&>(rhs.targetConstraint));
    case AutoCastConditionType::SatisfiesWorldActionConstraint:
        return worldActionConstraint == rhs.worldActionConstraint;
    case AutoCastConditionType::SatisfiesTargetFilter:
        return targetFilter == rhs.targetFilter;
    case AutoCastConditionType::HasHitPointsLessThanPercent:
        return hitPointPercent == rhs.hitPointPercent;
    case AutoCastConditionType::Not:
        return AreEqual(conditionA, rhs.conditionA);
    case AutoCastConditionType::And:
    case AutoCastConditionType::Or:
        return AreEqual(conditionA, rhs.conditionA) && AreEqual(conditionB, rhs.conditionB);
    default:
        return true;
    }
}

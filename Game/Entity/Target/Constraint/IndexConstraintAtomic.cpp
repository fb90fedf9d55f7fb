#include "Game/Entity/Target/Constraint/IndexConstraintAtomic.h"

#include "Game/Entity/Unit/IUnit.h"

void IndexConstraintAtomic::Read(Archive& archive)
{
    archive.ReadInt(label, index);
}

void IndexConstraintAtomic::Write(Archive& archive)
{
    archive.WriteInt(label, index);
}

TargetConstraintResult IndexConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                          Entity*) const
{
    if (kind != TargetConstraintType::IsUsingAbilitySetWithIndex)
        return UnitPartMissing(primaryEntity, InputFeedbackId::Invalid);
    const IUnit* unit = TargetUnit(primaryEntity);
    return Answer(unit != nullptr && unit->abilities.ActiveAbilitySetIndex() == index, InputFeedbackId::Invalid);
}

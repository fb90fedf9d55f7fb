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
    const IUnit* unit = TargetUnit(primaryEntity);
    if (unit == nullptr)
        return Answer(false, InputFeedbackId::Invalid);
    const int32_t current = kind == TargetConstraintType::IsUsingAbilitySetWithIndex
                                ? unit->abilities.ActiveAbilitySetIndex()
                                : unit->skins.SkinIndex();
    return Answer(current == index, InputFeedbackId::Invalid);
}

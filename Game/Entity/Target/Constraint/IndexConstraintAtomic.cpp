#include "Game/Entity/Target/Constraint/IndexConstraintAtomic.h"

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
    return UnitPartMissing(primaryEntity, InputFeedbackId::Invalid);
}

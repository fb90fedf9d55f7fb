#include "Game/Entity/Target/Constraint/SkinGroupNameConstraintAtomic.h"

void SkinGroupNameConstraintAtomic::Read(Archive& archive)
{
    archive.ReadString("skinGroupName", skinGroupName.GetBuffer(), skinGroupName.Capacity());
}

void SkinGroupNameConstraintAtomic::Write(Archive& archive)
{
    archive.WriteString("skinGroupName", skinGroupName.GetBuffer(), skinGroupName.Capacity());
}

TargetConstraintResult SkinGroupNameConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                  Entity*) const
{
    return UnitPartMissing(primaryEntity, InputFeedbackId::Invalid);
}

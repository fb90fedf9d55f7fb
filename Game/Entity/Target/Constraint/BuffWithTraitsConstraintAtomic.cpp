#include "Game/Entity/Target/Constraint/BuffWithTraitsConstraintAtomic.h"

void BuffWithTraitsConstraintAtomic::Read(Archive& archive)
{
    ReadFixedVector(archive, "buffTraitCount", "buffTrait", buffTraits);
    ReadFixedVector(archive, "unitTraitCount", "unitTrait", unitTraits);
}

void BuffWithTraitsConstraintAtomic::Write(Archive& archive)
{
    WriteFixedVector(archive, "buffTraitCount", "buffTrait", buffTraits);
    WriteFixedVector(archive, "unitTraitCount", "unitTrait", unitTraits);
}

TargetConstraintResult BuffWithTraitsConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                   Entity*) const
{
    return UnitPartMissing(primaryEntity, InputFeedbackId::TargetConstraintFailedHasBuffWithTraits);
}

#include "Game/Entity/Target/Constraint/BuffConstraintAtomic.h"

void BuffConstraintAtomic::Read(Archive& archive)
{
    buff.Read("buff", archive);
    archive.ReadBool("includePendingBuffs", includePendingBuffs);
}

void BuffConstraintAtomic::Write(Archive& archive)
{
    buff.Write("buff", archive);
    archive.WriteBool("includePendingBuffs", includePendingBuffs);
}

TargetConstraintResult BuffConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity, Entity*) const
{
    const InputFeedbackId feedback = requiresBuff ? InputFeedbackId::TargetConstraintFailedHasBuffs
                                                  : InputFeedbackId::TargetConstraintFailedDoesNotHaveBuffs;
    return UnitPartMissing(primaryEntity, feedback);
}

void BuffConstraintAtomic::Validate(const EntityDef& def) const
{
    buff.ResolveOrFailForDef(&def);
}

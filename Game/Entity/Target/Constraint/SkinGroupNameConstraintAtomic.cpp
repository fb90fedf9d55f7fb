/*
 * Compares the name of the candidate's current skin group with the configured one and answers
 * without a feedback id, whether it matches or not.
 */
#include "Game/Entity/Target/Constraint/SkinGroupNameConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringLib.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SkinGroupNameConstraintAtomic)

template <typename Io>
void SkinGroupNameConstraintAtomic::Visit(Io& io)
{
    io.String("skinGroupName", skinGroupName.GetBuffer(), skinGroupName.Capacity());
}

TargetConstraintResult SkinGroupNameConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity,
                                                                  Entity*) const
{
    const IUnit* unit = TargetUnit(primaryEntity);
    // A candidate that is no unit and a unit without a current group both end as a null group,
    // which the next statement tests before it reads the name.
    const UnitSkinGroupDef* group = unit != nullptr ? unit->skins.GetCurrentSkinGroupDef() : nullptr;
    return Answer(group != nullptr && AreStringsEqual(group->groupName.GetBuffer(), skinGroupName.GetBuffer()),
                  InputFeedbackId::Invalid);
}

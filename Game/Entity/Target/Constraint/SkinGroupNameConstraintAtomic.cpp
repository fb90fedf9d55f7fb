#include "Game/Entity/Target/Constraint/SkinGroupNameConstraintAtomic.h"

#include "Core/String/StringLib.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"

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
    const IUnit* unit = TargetUnit(primaryEntity);
    const UnitSkinGroupDef* group = unit != nullptr ? unit->skins.GetCurrentSkinGroupDef() : nullptr;
    return Answer(group != nullptr && AreStringsEqual(group->groupName.GetBuffer(), skinGroupName.GetBuffer()),
                  InputFeedbackId::Invalid);
}

#include "Game/World/Action/ChangeBuffFloatValuesOfChildBuffsAtomic.h"

#include "Game/World/Action/SelectChildBuffs.h"
#include "Game/World/Action/WorldActionParams.h"

void ChangeBuffFloatValuesOfChildBuffsAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "childBuffType", childBuffType);
    change.Read(archive);
}

void ChangeBuffFloatValuesOfChildBuffsAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "childBuffType", childBuffType);
    change.Write(archive);
}

WorldActionResult ChangeBuffFloatValuesOfChildBuffsAtomic::Execute(const WorldActionParams& params)
{
    const EntityList children = SelectChildBuffs(params, childBuffType);
    for (EntityList::ConstIterator i = children.Begin(); i != children.End(); ++i)
        change.Apply(params, *i, nullptr, nullptr);
    return WorldActionResult();
}

#include "Game/World/Action/MakeChildBuffDeadAtomic.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/SelectChildBuffs.h"
#include "Game/World/Action/WorldActionParams.h"

void MakeChildBuffDeadAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "childBuffType", childBuffType);
}

void MakeChildBuffDeadAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "childBuffType", childBuffType);
}

WorldActionResult MakeChildBuffDeadAtomic::Execute(const WorldActionParams& params)
{
    const EntityList children = SelectChildBuffs(params, childBuffType);
    for (EntityList::ConstIterator i = children.Begin(); i != children.End(); ++i)
        (*i)->IBuff()->MakeDead(false);
    return WorldActionResult();
}

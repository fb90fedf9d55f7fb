/*
 * Selects children of the running buff by childBuffType and kills each through its own MakeDead,
 * leaving the running buff itself alone.
 */
#include "Game/World/Action/MakeChildBuffDeadAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/SelectChildBuffs.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MakeChildBuffDeadAtomic)

template <typename Io>
void MakeChildBuffDeadAtomic::Visit(Io& io)
{
    io.Enum("childBuffType", childBuffType);
}

WorldActionResult MakeChildBuffDeadAtomic::Execute(const WorldActionParams& params)
{
    // The selection is made once, before the first death, so children added by a death are not
    // killed too.
    const EntityList children = SelectChildBuffs(params, childBuffType);
    for (EntityList::ConstIterator i = children.Begin(); i != children.End(); ++i)
        (*i)->IBuff()->MakeDead(false);
    return WorldActionResult();
}

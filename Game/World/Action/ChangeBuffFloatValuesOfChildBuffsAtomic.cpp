/*
 * Applies one float-value change to each child buff that childBuffType selects, and returns a
 * default result whatever the selection held.
 */
#include "Game/World/Action/ChangeBuffFloatValuesOfChildBuffsAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/World/Action/SelectChildBuffs.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeBuffFloatValuesOfChildBuffsAtomic)

template <typename Io>
void ChangeBuffFloatValuesOfChildBuffsAtomic::Visit(Io& io)
{
    io.Enum("childBuffType", childBuffType);
    io.Inline(change);
}

WorldActionResult ChangeBuffFloatValuesOfChildBuffsAtomic::Execute(const WorldActionParams& params)
{
    // The selection is taken in full before the first change is applied; an empty one makes the
    // action do nothing.
    const EntityList children = SelectChildBuffs(params, childBuffType);
    for (EntityList::ConstIterator i = children.Begin(); i != children.End(); ++i)
        change.Apply(params, *i, nullptr, nullptr);
    return WorldActionResult();
}

/*
 * Archives and compares an operator entry by handing the work to its two parts: the constraint is
 * visited first, and equality needs both parts equal.
 */
#include "Game/World/Action/WorldActionConstrainedEntityOperator.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionConstrainedEntityOperator)

template <typename Io>
void WorldActionConstrainedEntityOperator::Visit(Io& io)
{
    io.Inline(constraint);
    io.Inline(entityOperator);
}

bool WorldActionConstrainedEntityOperator::operator==(const WorldActionConstrainedEntityOperator& rhs) const
{
    return constraint == rhs.constraint && entityOperator == rhs.entityOperator;
}

#include "Game/World/Action/WorldActionConstrainedEntityOperator.h"

void WorldActionConstrainedEntityOperator::Read(Archive& archive)
{
    constraint.Read(archive);
    entityOperator.Read(archive);
}

void WorldActionConstrainedEntityOperator::Write(Archive& archive)
{
    constraint.Write(archive);
    entityOperator.Write(archive);
}

bool WorldActionConstrainedEntityOperator::operator==(const WorldActionConstrainedEntityOperator& rhs) const
{
    return constraint == rhs.constraint && entityOperator == rhs.entityOperator;
}

/*
 * One Visit serves both reading and writing, so the dependent label and the two prerequisite lists
 * pass in the same order both ways.
 */
#include "Game/World/Script/UnitImmunityDependency.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitImmunityDependency)

template <typename Io>
void UnitImmunityDependency::Visit(Io& io)
{
    io.String("dependentUnitLabel", dependentUnitLabel.GetBuffer(), kLabelCapacity);
    io.List("allDeadPrerequisiteUnitLabelCount", "unitLabel", allDeadPrerequisiteUnitLabels);
    io.List("anyDeadPrerequisiteUnitLabelCount", "unitLabel", anyDeadPrerequisiteUnitLabels);
}

#include "Game/World/Script/UnitImmunityDependency.h"

#include "Core/Type/ArchiveElement.h"

void UnitImmunityDependency::Read(Archive& archive)
{
    archive.ReadString("dependentUnitLabel", dependentUnitLabel.GetBuffer(), kLabelCapacity);
    ReadFixedVector(archive, "allDeadPrerequisiteUnitLabelCount", "unitLabel", allDeadPrerequisiteUnitLabels);
    ReadFixedVector(archive, "anyDeadPrerequisiteUnitLabelCount", "unitLabel", anyDeadPrerequisiteUnitLabels);
}

void UnitImmunityDependency::Write(Archive& archive)
{
    archive.WriteString("dependentUnitLabel", dependentUnitLabel.GetBuffer(), kLabelCapacity);
    WriteFixedVector(archive, "allDeadPrerequisiteUnitLabelCount", "unitLabel", allDeadPrerequisiteUnitLabels);
    WriteFixedVector(archive, "anyDeadPrerequisiteUnitLabelCount", "unitLabel", anyDeadPrerequisiteUnitLabels);
}

#include "Game/World/Script/UnitImmunityDependenciesDef.h"

#include "Core/String/FixedString.h"
#include "Core/Type/ArchiveElement.h"

namespace
{
using CountLabel = FixedString<64>;

CountLabel TeamCountLabel(int32_t teamIndex)
{
    CountLabel label;
    label.Format("team%dImmunityDependencyCount", teamIndex);
    return label;
}
}

void UnitImmunityDependenciesDef::Read(Archive& archive)
{
    for (int32_t team = 0; team < kTeamCount; ++team)
        ReadFixedVector(archive, TeamCountLabel(team), "immunityDependency", teams[team]);
}

void UnitImmunityDependenciesDef::Write(Archive& archive)
{
    for (int32_t team = 0; team < kTeamCount; ++team)
        WriteFixedVector(archive, TeamCountLabel(team), "immunityDependency", teams[team]);
}

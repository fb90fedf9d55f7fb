/*
 * Passes both teams' dependency lists through one Visit, so reading and writing share keys and
 * order.
 */
#include "Game/World/Script/UnitImmunityDependenciesDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"
#include "Core/Type/ArchiveElement.h"

namespace
{
using CountLabel = FixedString<64>;

CountLabel TeamCountLabel(int32_t teamIndex)
{
    // For team 1 this gives "team1ImmunityDependencyCount", 28 characters, well within the 64.
    CountLabel label;
    label.Format("team%dImmunityDependencyCount", teamIndex);
    return label;
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(UnitImmunityDependenciesDef)

template <typename Io>
void UnitImmunityDependenciesDef::Visit(Io& io)
{
    for (int32_t team = 0; team < kTeamCount; ++team)
        io.List(TeamCountLabel(team), "immunityDependency", teams[team]);
}

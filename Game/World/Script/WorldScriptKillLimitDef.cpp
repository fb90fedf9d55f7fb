/*
 * Reads and writes one kill limit definition through a single Visit, so both directions share one
 * key order. The filter type is handled ahead of the branch that depends on it, and only the
 * chosen filter's keys take part.
 */
#include "Game/World/Script/WorldScriptKillLimitDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WorldScriptKillLimitDef)

template <typename Io>
void WorldScriptKillLimitDef::Visit(Io& io)
{
    io.Field("icon", icon);
    io.Field("infoCardTitle", infoCardTitle);
    io.Field("infoCardDescription", infoCardDescription);
    io.Bool("infoCardDescriptionIncludesThreshold", infoCardDescriptionIncludesThreshold);
    io.Enum("killFilterType", killFilterType);
    // On a read, the Enum call above has just filled the type; Invalid takes neither set of keys.
    if (killFilterType == WorldScriptKillLimitFilterType::ScriptLabel)
    {
        io.String("filterScriptLabel", filterScriptLabel.GetBuffer(), kLabelCapacity);
        io.Float("warningHitPointPercentThreshold", warningHitPointPercentThreshold);
    }
    else if (killFilterType == WorldScriptKillLimitFilterType::UnitTraits)
    {
        io.Enum("filterUnitTrait", filterUnitTrait);
        io.Int("killThreshold", killThreshold);
        io.Int("warningKillCountThreshold", warningKillCountThreshold);
    }
    io.Enum("gameOverType", gameOverType);
    io.Enum("scoreWindowRenderType", scoreWindowRenderType);
    io.Object("warningAlertDef", warningAlertDef);
}

/*
 * Reads and writes the window's keys through one visit, which keeps the same order in both
 * directions.
 */
#include "Game/Window/Hud/TeamStatusWindow/TeamStatusWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/TeamStatusWindow/TeamScoreLabelDef.h"

TeamStatusWindowDef::TeamStatusWindowDef(TeamScoreLabelDef& teamScoreLabel_)
    : teamScoreLabel(teamScoreLabel_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(TeamStatusWindowDef)

template <typename Io>
void TeamStatusWindowDef::Visit(Io& io)
{
    io.Object("layout", layout);
    io.Object("decorationLayout", decorationLayout);
    io.Field("decorationIcon", decorationIcon);
    // The flag must be right before the visit; without it the key is passed over silently.
    if (hasTeamScoreLabel)
        io.Object("teamScoreLabel", teamScoreLabel);
}

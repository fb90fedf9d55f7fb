/*
 * Binds each quest card text and icon to its archive key. Reading and writing share the single
 * Visit template through the macro on the last line, so a member added to the definition needs one
 * line here to be both loaded and saved.
 */
#include "Game/Window/InfoCard/GameInfoCardQuestRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardQuestRendererDef::Visit(Io& io)
{
    io.Field("summaryTitle", summaryTitle);
    io.Field("timelineIcon", timelineIcon);
    io.Field("timelineTitle", timelineTitle);
    io.Field("perTeamValueFormat", perTeamValueFormat);
    io.Field("rewardsIcon", rewardsIcon);
    io.Field("rewardsTitle", rewardsTitle);
    io.Field("goldIcon", goldIcon);
    io.Field("questExpiredText", questExpiredText);
    io.Field("winningTeamFormat", winningTeamFormat);
    io.Field("timeLimitText", timeLimitText);
    io.Field("optionalInstructionHeaderText", optionalInstructionHeaderText);
    io.Field("timeRemainingInQuestText", timeRemainingInQuestText);
    io.Field("timeUntilQuestText", timeUntilQuestText);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardQuestRendererDef)

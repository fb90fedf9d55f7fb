/*
 * Binds each last-hit card text to its archive key. One Visit template carries both directions:
 * the Read and Write defined by the macro on the last line go through it, so a key named here
 * cannot differ between loading and saving.
 */
#include "Game/Window/InfoCard/GameInfoCardLastHitChallengeRendererDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void GameInfoCardLastHitChallengeRendererDef::Visit(Io& io)
{
    io.Field("totalScoreTitle", totalScoreTitle);
    io.Field("totalScoreLabel", totalScoreLabel);
    io.Field("totalScoreGuideSubTitle", totalScoreGuideSubTitle);
    io.Field("firstBloodLabel", firstBloodLabel);
    io.Field("unitsKilledLabel", unitsKilledLabel);
    io.Field("unitsSpawnedLabel", unitsSpawnedLabel);
    io.Field("unitValueLabel", unitValueLabel);
    io.Field("unitValueFormat", unitValueFormat);
    io.Object("bonusPointSimpleDefs", bonusPointSimpleDefs);
    io.Field("bonusPointValueLabel", bonusPointValueLabel);
    io.Field("killComboValueFormat", killComboValueFormat);
}

DEFINE_READ_WRITE_THROUGH_VISIT(GameInfoCardLastHitChallengeRendererDef)

#include "Game/Qor/RestResponses/GetPlayerLastHitChallengeHeroGameReportResponse.h"

void GetPlayerLastHitChallengeHeroGameReportResponse::Finish()
{
    RaiseSignal(QorSignalType::LastHitChallengeHeroGameReportReceived);
}

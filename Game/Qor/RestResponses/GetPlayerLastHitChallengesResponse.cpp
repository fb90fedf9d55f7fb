#include "Game/Qor/RestResponses/GetPlayerLastHitChallengesResponse.h"

void GetPlayerLastHitChallengesResponse::Finish()
{
    RaiseSignal(QorSignalType::LastHitChallengesReceived);
}

#include "Game/Qor/RestResponses/GetPlayerHeroKitsResponse.h"

void GetPlayerHeroKitsResponse::Finish()
{
    RaiseSignal(QorSignalType::PlayerHeroKitsReceived);
}

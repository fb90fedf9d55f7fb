#include "Game/Qor/RestResponses/GetPlayerGameSummariesResponse.h"

void GetPlayerGameSummariesResponse::Finish()
{
    RaiseSignal(QorSignalType::PlayerGameSummariesReceived);
}

#include "Game/Qor/RestResponses/GetHighestRatedGamesResponse.h"

void GetHighestRatedGamesResponse::Finish()
{
    RaiseSignal(QorSignalType::HighestRatedGamesReceived);
}

#include "Game/Qor/RestResponses/GetPlayerTransactionsResponse.h"

void GetPlayerTransactionsResponse::Finish()
{
    RaiseSignal(QorSignalType::PlayerTransactionsReceived);
}

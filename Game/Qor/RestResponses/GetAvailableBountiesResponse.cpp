#include "Game/Qor/RestResponses/GetAvailableBountiesResponse.h"

void GetAvailableBountiesResponse::Finish()
{
    RaiseSignal(QorSignalType::AvailableBountiesReceived);
}

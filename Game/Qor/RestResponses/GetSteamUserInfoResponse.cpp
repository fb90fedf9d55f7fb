#include "Game/Qor/RestResponses/GetSteamUserInfoResponse.h"

void GetSteamUserInfoResponse::Finish()
{
    RaiseSignal(QorSignalType::SteamUserInfoReceived);
}

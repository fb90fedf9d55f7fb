#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"

void GetTwitchUserResponse::Finish()
{
    RaiseSignal(QorSignalType::TwitchUserReceived);
}

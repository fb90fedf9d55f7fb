#include "Game/Qor/RestResponses/GetTwitchChattersResponse.h"

void GetTwitchChattersResponse::Finish()
{
    RaiseSignal(QorSignalType::ChannelChattersReceived);
}

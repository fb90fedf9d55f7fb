#include "Game/Qor/RestResponses/GetChannelListResponse.h"

void GetChannelListResponse::Finish()
{
    RaiseSignal(QorSignalType::ChannelListReceived);
}

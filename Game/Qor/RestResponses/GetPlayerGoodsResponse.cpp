#include "Game/Qor/RestResponses/GetPlayerGoodsResponse.h"

void GetPlayerGoodsResponse::Finish()
{
    RaiseSignal(QorSignalType::PlayerGoodsReceived);
}

#include "Game/Qor/RestResponses/GetPlayerGoodAssetIdResponse.h"

void GetPlayerGoodAssetIdResponse::Finish()
{
    RaiseSignal(QorSignalType::GoodAssetIdReceived);
}

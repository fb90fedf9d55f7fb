#include "Game/Qor/RestResponses/GetStoreGoodsResponse.h"

void GetStoreGoodsResponse::Finish()
{
    RaiseSignal(QorSignalType::StoreGoodsReceived);
}

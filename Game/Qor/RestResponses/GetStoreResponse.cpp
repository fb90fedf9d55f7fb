#include "Game/Qor/RestResponses/GetStoreResponse.h"

void GetStoreResponse::Finish()
{
    RaiseSignal(QorSignalType::StoreReceived);
}

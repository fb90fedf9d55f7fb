// The REST response of the store's features, "store.json" on the content store.
// Its completion raises StoreReceived with the response.
#pragma once

#include "Game/Qor/QorRestResponse.h"

class GetStoreResponse : public QorRestResponse
{
public:
    void Finish() override;
};

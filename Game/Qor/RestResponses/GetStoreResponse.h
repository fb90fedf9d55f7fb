// The REST response of the store's features, "store.json" on the content store: only the visible
// ones are kept, in body order. Its completion raises StoreReceived with the response.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorStoreFeature.h"

#include <cstdint>

class GetStoreResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;
    void Finish() override;

    int32_t GetBannerCount() const;
    // The index-th kept feature of the type, counting from 0, or null.
    const QorStoreFeature* GetFeature(QorStoreFeatureType type, int32_t index) const;

    DynamicVector<QorStoreFeature> _features;
};

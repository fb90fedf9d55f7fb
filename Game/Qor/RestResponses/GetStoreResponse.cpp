/*
 * Filters the store body down to its visible features and answers questions about them by type.
 * Both lookups scan the list afresh, so they follow whatever the latest body held.
 */
#include "Game/Qor/RestResponses/GetStoreResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetStoreResponse::OnReceived()
{
    _features.Clear();
}

void GetStoreResponse::ParseJson(const rapidjson::Value& root)
{
    QorRestJsonObject(root).GetVisibleObjectArray("Features", &_features);
}

void GetStoreResponse::Finish()
{
    RaiseSignal(QorSignalType::StoreReceived);
}

int32_t GetStoreResponse::GetBannerCount() const
{
    int32_t count = 0;
    for (const QorStoreFeature& feature : _features)
    {
        if (feature.type == QorStoreFeatureType::Banner)
            ++count;
    }
    return count;
}

// For kept types Banner, other, Banner, index 1 of Banner gives the third element. The pointer
// leads into _features and ends with its next change.
const QorStoreFeature* GetStoreResponse::GetFeature(QorStoreFeatureType type, int32_t index) const
{
    int32_t found = 0;
    for (const QorStoreFeature& feature : _features)
    {
        if (feature.type != type)
            continue;
        if (found == index)
            return &feature;
        ++found;
    }
    return nullptr;
}

/*
 * Holds the store's goods and finds one by name.
 */
#include "Game/Qor/RestResponses/GetStoreGoodsResponse.h"

#include "Core/String/StringLib.h"
#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetStoreGoodsResponse::OnReceived()
{
    _storeGoods.Clear();
}

void GetStoreGoodsResponse::ParseJson(const rapidjson::Value& root)
{
    // The body is itself an array, with no member around it, so the elements are walked here.
    if (!ASSERT_AS(root.IsArray(), "doc.IsArray()"))
        return;
    for (const rapidjson::Value& element : root.GetArray())
    {
        // A new good for each element keeps values from carrying over.
        QorStoreGood good;
        good.ReadJson(QorRestJsonObject(element));
        _storeGoods.PushBack(good);
    }
}

void GetStoreGoodsResponse::Finish()
{
    RaiseSignal(QorSignalType::StoreGoodsReceived);
}

// The result points into _storeGoods, so it must not be used after OnReceived clears the list.
const QorStoreGood* GetStoreGoodsResponse::FindGood(const char* goodName) const
{
    for (const QorStoreGood& good : _storeGoods)
    {
        if (StringCompare(good.goodName, goodName != nullptr ? goodName : "") == 0)
            return &good;
    }
    return nullptr;
}

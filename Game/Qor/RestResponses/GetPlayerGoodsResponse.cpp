/*
 * Holds an account's goods, checking the shape of the body before reading it.
 */
#include "Game/Qor/RestResponses/GetPlayerGoodsResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetPlayerGoodsResponse::OnReceived()
{
    _accountId = 0;
    _goods.Clear();
}

void GetPlayerGoodsResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    // IsObject is tested first because HasMember needs an object. A missing AccountId leaves the 0
    // from OnReceived, and the goods are still read.
    if (ASSERT_AS(root.IsObject() && root.HasMember("AccountId"), "doc.HasMember(\"AccountId\")"))
        _accountId = json.GetInt64("AccountId");
    if (!ASSERT_AS(root.IsObject() && root.HasMember("Goods"), "doc.HasMember(\"Goods\")"))
        return;
    if (!ASSERT_AS(json.GetMember("Goods").IsArray(), "docGoods.IsArray()"))
        return;
    json.GetObjectArray("Goods", &_goods);
}

void GetPlayerGoodsResponse::Finish()
{
    RaiseSignal(QorSignalType::PlayerGoodsReceived);
}

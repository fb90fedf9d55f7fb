/*
 * Holds the asset id of one good of one account and signals on completion.
 */
#include "Game/Qor/RestResponses/GetPlayerGoodAssetIdResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetPlayerGoodAssetIdResponse::OnReceived()
{
    _accountId = 0;
    // ParseJson only appends the name, so without this the new name would follow the old one.
    _goodName.Clear();
    _assetId = 0;
}

void GetPlayerGoodAssetIdResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _accountId = json.GetInt64("AccountId");
    _goodName.Append(json.GetString("GoodName"));
    _assetId = json.GetInt64("AssetId");
}

void GetPlayerGoodAssetIdResponse::Finish()
{
    RaiseSignal(QorSignalType::GoodAssetIdReceived);
}

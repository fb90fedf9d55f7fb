/*
 * Holds one account's kits for one hero, checking each member of the body before reading it.
 */
#include "Game/Qor/RestResponses/GetPlayerHeroKitsResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetPlayerHeroKitsResponse::OnReceived()
{
    _accountId = 0;
    _heroName.Clear();
    _heroKits.Clear();
}

void GetPlayerHeroKitsResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    // A missing account id or hero name does not end the parse: each is checked by itself and the
    // kits are still read.
    if (ASSERT_AS(root.IsObject() && root.HasMember("AccountId"), "doc.HasMember(\"AccountId\")"))
        _accountId = json.GetInt64("AccountId");
    if (ASSERT_AS(root.IsObject() && root.HasMember("HeroName"), "doc.HasMember(\"HeroName\")"))
        _heroName.Append(json.GetString("HeroName"));
    // From here a failed check returns early, but the id and name already read are kept.
    if (!ASSERT_AS(root.IsObject() && root.HasMember("HeroKits"), "doc.HasMember(\"HeroKits\")"))
        return;
    if (!ASSERT_AS(json.GetMember("HeroKits").IsArray(), "docHeroKits.IsArray()"))
        return;
    json.GetObjectArray("HeroKits", &_heroKits);
}

void GetPlayerHeroKitsResponse::Finish()
{
    RaiseSignal(QorSignalType::PlayerHeroKitsReceived);
}

/*
 * Guards, sends and remembers the ratings given to streamers, in a map keyed by account id.
 * RateTwitchStream checks the request with GetCanRateTwitchStream, sends it and fills the entry;
 * the response handler later looks that entry up for the user name. LoadFile and Parse rebuild the
 * map from JSON text, and ToJson and SaveFile write it back with the same keys, so the two sides
 * must change together. A notification that someone rated this account only raises a signal and
 * leaves the map alone.
 */
#include "Game/Qor/Resources/QorTwitchStreamRater.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Core/String/Utf.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/RateTwitchStreamRequest.h"
#include "Game/Qor/Generated/RateTwitchStreamResponse.h"
#include "Game/Qor/Generated/TwitchStreamRatedNotify.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorRestClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamCloudText.h"

#include <charconv>
#include <cinttypes>

namespace
{
// PRId64 gives the right format for int64_t on each platform; 32 characters are enough for the
// longest value, which takes 20 with its sign.
FixedString<32> AccountIdText(int64_t accountId)
{
    return FixedString<32>("%" PRId64, accountId);
}
}

QorTwitchStreamRater::QorTwitchStreamRater(QorClient& owner)
    : client(owner)
{
}

// The first reason that holds wins: the local account with warning level 2 gets HasWarningLevel,
// not IsSelf.
QorCanRateTwitchStreamResult QorTwitchStreamRater::GetCanRateTwitchStream(int64_t accountId, int32_t warningLevel) const
{
    if (accountId == 0)
        return QorCanRateTwitchStreamResult::NoAccountFound;
    if (warningLevel > 0)
        return QorCanRateTwitchStreamResult::HasWarningLevel;
    // The Steam id is unsigned, hence the cast; without Steam this check is skipped.
    if (g_steam != nullptr && static_cast<uint64_t>(accountId) == g_steam->GetUserId())
        return QorCanRateTwitchStreamResult::IsSelf;
    const auto info = _accountInfos.find(accountId);
    // Presence in the map is not enough: a request that could not be sent leaves an entry with
    // hasBeenRated false, and that streamer can still be rated.
    if (info != _accountInfos.end() && info->second.hasBeenRated)
        return QorCanRateTwitchStreamResult::AlreadyRated;
    return QorCanRateTwitchStreamResult::CanRate;
}

void QorTwitchStreamRater::RateTwitchStream(const char* twitchUserName, int64_t accountId, int32_t warningLevel)
{
    const char* userName = twitchUserName != nullptr ? twitchUserName : "";
    OUTPUT_PRINT("RateTwitchStream { accountId:%s , twitchUserName:%s }", AccountIdText(accountId).GetBuffer(),
                 userName);
    if (!ASSERT_AS(GetCanRateTwitchStream(accountId, warningLevel) == QorCanRateTwitchStreamResult::CanRate,
                   "CanRateTwitchStream(accountId, warningLevel) == QorCanRateTwitchStreamResult::CanRate"))
        return;
    // Creates the entry if there is none. The reference stays valid, since std::map does not move
    // its elements.
    StreamerInfo& info = _accountInfos[accountId];
    // The service finds the streamer by his account; the name is kept only here, for the
    // refetch of his user record once the rating is accepted.
    Qor::RateTwitchStreamRequest request;
    request.streamerAccountId = accountId;
    if (!client.SendRequest(request))
        return;
    // Set only after the send succeeded, so that a refused request can be tried again.
    info.hasBeenRated = true;
    Utf::CopyWholeCharacters(info.twitchUserName.GetBuffer(), kUserNameCapacity, userName);
    isChanged = true;
}

void QorTwitchStreamRater::OnRateTwitchStreamResponse(const Qor::RateTwitchStreamResponse& response)
{
    OUTPUT_PRINT("Qor => RateTwitchStreamResponse { streamerAccountId:%s , statusCode:%s }",
                 AccountIdText(response.streamerAccountId).GetBuffer(), NameOrEmpty(response.statusCode));
    // Another status changes nothing here: the streamer stays rated.
    if (response.statusCode != Qor::StatusCode::Ok)
        return;
    const auto info = _accountInfos.find(response.streamerAccountId);
    if (!ASSERT_AS(info != _accountInfos.end(), "iter != _accountInfos.End()"))
        return;
    if (g_qorRestClient != nullptr)
        g_qorRestClient->GetTwitchUser(info->second.twitchUserName,
                                       {QorRestFetchType::LookupOnly, QorRestRefreshType::Refetch});
}

void QorTwitchStreamRater::OnTwitchStreamRatedNotify(const Qor::TwitchStreamRatedNotify& notify)
{
    OUTPUT_PRINT("Qor => TwitchStreamRatedNotify { raterAccountId:%s , raterPlayerName:%s }",
                 AccountIdText(notify.raterAccountId).GetBuffer(), notify.raterPlayerName.GetBuffer());
    QorSignal signal(QorSignalType::TwitchStreamRated);
    signal.accountId = notify.raterAccountId;
    Utf::CopyWholeCharacters(signal.name.GetBuffer(), signal.name.Capacity(), notify.raterPlayerName);
    QorClient::Raise(signal);
}

void QorTwitchStreamRater::LoadFile()
{
    _accountInfos.clear();
    DynamicString text;
    ReadSteamCloudText(kFileName, kMaxFileBytes, text);
    // An empty text is no JSON document and is not handed to the parser; the map then stays empty.
    if (!text.IsEmpty())
        Parse(text);
}

void QorTwitchStreamRater::SaveFile()
{
    WriteSteamCloudText(kFileName, ToJson());
}

void QorTwitchStreamRater::Parse(const char* text)
{
    // Parse can be called without LoadFile, so it empties the map itself.
    _accountInfos.clear();
    RapidJsonStringParser parser("QorTwitchStreamRater");
    RapidJsonParsedValue root = parser.Parse(text);
    RapidJsonParsedValue array(parser);
    parser.GetArray(root, "accounts", array);
    for (rapidjson::Value& element : array.value.GetArray())
    {
        if (!element.IsObject())
        {
            RapidJsonHelper::LogError(parser.Context(), "array element is not an Object");
            continue;
        }
        RapidJsonParsedValue entry(parser);
        // RapidJSON assignment moves the value and leaves element null, so the members are read
        // through entry from here on.
        entry.value = element;
        const int64_t accountId = parser.GetInt64(entry, "accountId");
        // The first entry of an account wins; a later one is dropped before it can overwrite the
        // flag or the name.
        if (!ASSERT_AS(_accountInfos.count(accountId) == 0, "!_accountInfos.HasKey(accountId)"))
            continue;
        StreamerInfo& info = _accountInfos[accountId];
        info.hasBeenRated = parser.GetBool(entry, "hasBeenRated");
        Utf::CopyWholeCharacters(info.twitchUserName.GetBuffer(), kUserNameCapacity,
                                 parser.GetString(entry, "twitchUserName"));
    }
}

DynamicString QorTwitchStreamRater::ToJson() const
{
    RapidJsonStringBuilder builder;
    rapidjson::Value array(rapidjson::kArrayType);
    for (const auto& [accountId, info] : _accountInfos)
    {
        rapidjson::Value entry(rapidjson::kObjectType);
        RapidJsonHelper::AddString(entry, builder.GetAllocator(), "accountId", AccountIdText(accountId));
        entry.AddMember("hasBeenRated", info.hasBeenRated, builder.GetAllocator());
        RapidJsonHelper::AddString(entry, builder.GetAllocator(), "twitchUserName", info.twitchUserName);
        // PushBack moves entry into the array and leaves it null, which is why each turn builds a
        // new one.
        array.PushBack(entry, builder.GetAllocator());
    }
    builder.AddValue("accounts", array);
    builder.Finalize();
    DynamicString text;
    text.Append(builder.GetString());
    return text;
}

/*
 * Holds the ids of rated games in a set, which decides whether another rating may be sent.
 * RateGame checks the set, sends the request and inserts the id at once, without waiting for the
 * answer. The cloud file stores the same set as a JSON array of integers.
 */
#include "Game/Qor/Resources/QorGameRater.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringBuilder.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Core/String/FixedString.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/RateGameRequest.h"
#include "Game/Qor/Generated/RateGameResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Steam/SteamCloudText.h"

#include <cinttypes>

QorGameRater::QorGameRater(QorClient& owner)
    : client(owner)
{
}

QorCanRateGameResult QorGameRater::GetCanRateGame(int64_t gameId) const
{
    if (gameId == 0)
        return QorCanRateGameResult::InvalidGameId;
    if (ratedGameIds.count(gameId) != 0)
        return QorCanRateGameResult::AlreadyRated;
    return QorCanRateGameResult::CanRate;
}

void QorGameRater::RateGame(int64_t gameId)
{
    // Because the id is inserted at sending, a second call for the same game is refused here even
    // while the first answer is still to come.
    if (!ASSERT_AS(GetCanRateGame(gameId) == QorCanRateGameResult::CanRate,
                   "CanRateGame(gameId) == QorCanRateGameResult::CanRate"))
        return;
    Qor::RateGameRequest request;
    request.gameId = gameId;
    // A request that could not be sent leaves the set and isChanged untouched, so the game can
    // still be rated later.
    if (!client.SendRequest(request))
        return;
    ratedGameIds.insert(gameId);
    isChanged = true;
}

void QorGameRater::OnRateGameResponse(const Qor::RateGameResponse& response)
{
    // The longest int64 takes 20 characters with its sign, which fits the 32 of the buffer. The
    // temporary lives until the print call ends.
    OUTPUT_PRINT("Qor => RateGameResponse { gameId:%s , statusCode:%s }",
                 FixedString<32>("%" PRId64, response.gameId).GetBuffer(), NameOrEmpty(response.statusCode));
}

void QorGameRater::LoadFile()
{
    // Needed for an empty text, which skips Parse and its own clearing.
    ratedGameIds.clear();
    DynamicString text;
    ReadSteamCloudText(kFileName, kMaxFileBytes, text);
    if (!text.IsEmpty())
        Parse(text);
}

void QorGameRater::SaveFile()
{
    WriteSteamCloudText(kFileName, ToJson());
}

void QorGameRater::Parse(const char* text)
{
    ratedGameIds.clear();
    RapidJsonStringParser parser("QorGameRater");
    RapidJsonParsedValue root = parser.Parse(text);
    RapidJsonParsedValue array(parser);
    parser.GetArray(root, "ratedGameIds", array);
    for (const rapidjson::Value& element : array.value.GetArray())
    {
        int64_t gameId = 0;
        if (element.IsInt64())
            gameId = element.GetInt64();
        else
            RapidJsonHelper::LogError(parser.Context(), "array element is not an int64");
        ratedGameIds.insert(gameId);
    }
}

DynamicString QorGameRater::ToJson() const
{
    RapidJsonStringBuilder builder;
    rapidjson::Value array(rapidjson::kArrayType);
    // The set iterates in ascending order, so games rated as 30 and then 7 are written as 7, 30.
    for (const int64_t gameId : ratedGameIds)
        array.PushBack(rapidjson::Value(gameId), builder.GetAllocator());
    builder.AddValue("ratedGameIds", array);
    builder.Finalize();
    DynamicString text;
    text.Append(builder.GetString());
    return text;
}

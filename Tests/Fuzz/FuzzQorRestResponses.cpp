/*
 * Picks one response type by the first input byte, gives it the rest as the body of a successful
 * HTTP answer, and takes it through OnReceived, Parse and Finish. ReadAccessors then goes over
 * what was stored, and does so again after a second OnReceived with no parse behind it.
 * MakeResponse and ReadAccessors share one numbering of the types: the casts are static, so a
 * number that meant different types in the two would be undefined behaviour, not a reported
 * failure.
 */
#include "Fuzz/FuzzQorRestResponses.h"

#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Game/Qor/RestResponses/GetAvailableBountiesResponse.h"
#include "Game/Qor/RestResponses/GetBlogResponse.h"
#include "Game/Qor/RestResponses/GetChannelListResponse.h"
#include "Game/Qor/RestResponses/GetGameReportResponse.h"
#include "Game/Qor/RestResponses/GetGlobalStatisticsResponse.h"
#include "Game/Qor/RestResponses/GetHighestRatedGamesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerGameSummariesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerGoodAssetIdResponse.h"
#include "Game/Qor/RestResponses/GetPlayerGoodsResponse.h"
#include "Game/Qor/RestResponses/GetPlayerHeroKitsResponse.h"
#include "Game/Qor/RestResponses/GetPlayerHeroSummaryResponse.h"
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengeHeroGameReportResponse.h"
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerSummaryResponse.h"
#include "Game/Qor/RestResponses/GetPlayerTransactionsResponse.h"
#include "Game/Qor/RestResponses/GetServerStatusResponse.h"
#include "Game/Qor/RestResponses/GetSteamUserInfoResponse.h"
#include "Game/Qor/RestResponses/GetStoreGoodsResponse.h"
#include "Game/Qor/RestResponses/GetStoreResponse.h"
#include "Game/Qor/RestResponses/GetTextureResponse.h"
#include "Game/Qor/RestResponses/GetTwitchChattersResponse.h"
#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"

#include <memory>

namespace
{
// What every list holds is looked at whole: a count that outgrew its storage would show here.
template <typename T>
void TouchAll(const DynamicVector<T>& list)
{
    // The loop below relies on the count, so its range is checked before the walk.
    FUZZ_CHECK(list.Count() >= 0 && list.Count() <= list.MaxCount());
    for (const T& each : list)
        (void)&each;
}

void TouchTexts(const DynamicVector<DynamicString>& texts)
{
    // The list's count is checked here before any text in it is read.
    TouchAll(texts);
    for (const DynamicString& text : texts)
        FUZZ_CHECK(text.Length() >= 0);
}

void ReadGameSummaries(const DynamicVector<QorGameSummary>& games)
{
    for (const QorGameSummary& game : games)
    {
        // The lookup is run for whatever type the summary ended up with; there is no expected name
        // to compare.
        NameOrEmpty(game.gameType);
        TouchAll(game.attributePoints);
        TouchTexts(game.gearNames);
        TouchTexts(game.itemNames);
        TouchTexts(game.glyphNames);
    }
}

// Runs on a response parsed from arbitrary bytes and again on one that was only received, so each
// check must hold for full, partial and empty contents. For that reason the checks compare a
// response with itself or with a fixed rule, never with the body.
void ReadAccessors(QorRestResponse& response, int kind)
{
    switch (kind)
    {
    case 0:
    {
        QorPlayerSummary& summary = static_cast<GetPlayerSummaryResponse&>(response)._playerSummary;
        summary.GetExperienceProgress();
        ReadGameSummaries(summary.recentGames);
        // The heroes are only looked up by name here: no definitions are loaded.
        FUZZ_CHECK(summary.GetMostWinHeroDefIds().Count() == summary.mostWinHeroes.Count());
        break;
    }
    case 1:
        static_cast<GetPlayerHeroSummaryResponse&>(response)._heroSummary.heroName.Length();
        break;
    case 2:
        ReadGameSummaries(static_cast<GetPlayerGameSummariesResponse&>(response)._gameSummaries);
        break;
    case 3:
        // Invalid is the one type excused from having a name. For any other value NameOrEmpty must
        // give at least one character, so a number without a name fails here.
        for (const QorPlayerGood& good : static_cast<GetPlayerGoodsResponse&>(response)._goods)
            FUZZ_CHECK(good.goodType == Qor::GoodType::Invalid || NameOrEmpty(good.goodType)[0] != '\0');
        break;
    case 4:
        static_cast<GetPlayerGoodAssetIdResponse&>(response)._goodName.Length();
        break;
    case 5:
        for (const QorRestHeroKit& kit : static_cast<GetPlayerHeroKitsResponse&>(response)._heroKits)
        {
            // The conversion may neither drop nor add entries: a kit with three item guides must
            // give a record with three.
            const Qor::HeroKit record = kit.ToHeroKit();
            FUZZ_CHECK(record.itemGuides.Count() == kit.itemGuides.Count());
            FUZZ_CHECK(record.attributePoints.Count() == kit.attributePoints.Count());
        }
        break;
    case 6:
        static_cast<GetSteamUserInfoResponse&>(response)._country.Length();
        break;
    case 7:
        for (const QorTransaction& transaction : static_cast<GetPlayerTransactionsResponse&>(response)._transactions)
        {
            // The same rule as for goods: a transaction's type is Invalid or has a name that is
            // not empty.
            FUZZ_CHECK(transaction.type == QorTransactionType::Invalid || NameOrEmpty(transaction.type)[0] != '\0');
            TouchAll(transaction.assets);
        }
        break;
    case 8:
    {
        const GetStoreGoodsResponse& goods = static_cast<GetStoreGoodsResponse&>(response);
        // Each good must be found by its own name. Only null fails, not a different entry, because
        // a body may list one name twice.
        for (const QorStoreGood& good : goods._storeGoods)
            FUZZ_CHECK(goods.FindGood(good.goodName) != nullptr);
        // Whether an empty name is found depends on the body, so the answer is not checked.
        goods.FindGood("");
        break;
    }
    case 9:
    {
        const GetStoreResponse& store = static_cast<GetStoreResponse&>(response);
        // Counts banners by asking for index 0, 1, 2 and so on until null comes back. With two
        // banners, index 2 ends the loop and the count of 2 must equal GetBannerCount. The loop
        // has no other bound, so GetFeature must give null past the last banner.
        int32_t banners = 0;
        while (store.GetFeature(QorStoreFeatureType::Banner, banners) != nullptr)
            ++banners;
        FUZZ_CHECK(banners == store.GetBannerCount());
        // A feature that is not visible must not be in the list at all, so users of the list need
        // no test of their own.
        for (const QorStoreFeature& feature : store._features)
            FUZZ_CHECK(feature.isVisible);
        break;
    }
    case 10:
    {
        const GetBlogResponse& blog = static_cast<GetBlogResponse&>(response);
        // Headers and posts are held to the rule of the store's features: only visible ones may be
        // kept.
        for (const QorBlogHeader& header : blog._blogHeaders)
            FUZZ_CHECK(header.isVisible);
        for (const QorBlogPost& post : blog._blogPosts)
            FUZZ_CHECK(post.isVisible);
        break;
    }
    case 11:
    {
        const GetChannelListResponse& channels = static_cast<GetChannelListResponse&>(response);
        for (const QorChatChannelInfo& channel : channels._channels)
            channels.GetMemberCount(channel.channelName);
        break;
    }
    case 12:
        // No texture may exist here whatever the body held, both after the parse and after the
        // second receipt.
        FUZZ_CHECK(static_cast<GetTextureResponse&>(response)._texture == nullptr);
        break;
    case 13:
    {
        const QorRestGameReport& report = static_cast<GetGameReportResponse&>(response)._gameReport;
        for (const QorRestGameReportPlayer& player : report.players)
        {
            TouchAll(player.attributePoints);
            TouchTexts(player.gearNames);
            TouchTexts(player.itemNames);
            TouchTexts(player.glyphNames);
        }
        for (const QorRestGameStatistic& statistic : report.statistics)
            TouchAll(statistic.playerValues);
        break;
    }
    case 14:
    {
        const GetGlobalStatisticsResponse& statistics = static_cast<GetGlobalStatisticsResponse&>(response);
        // The four fields together are the search key, and every entry must be found by its own.
        // Entries with equal keys pass as well, since any match will do.
        for (const QorMatchSearchInfo& info : statistics._matchSearchInfos)
            FUZZ_CHECK(statistics.FindMatchSearchInfo(info.queueType, info.matchType, info.lobbyMode, info.region) !=
                       nullptr);
        break;
    }
    case 15:
        for (const QorRatedGame& game : static_cast<GetHighestRatedGamesResponse&>(response)._games)
        {
            for (const QorRatedGamePlayerInfo& info : game.playerInfos)
            {
                // The name must be readable even when the body gave none, and its cached index
                // must still be -1: no step before this may have set it.
                FUZZ_CHECK(info.heroName.GetName() != nullptr);
                FUZZ_CHECK(info.heroName.CachedIndex() == -1);
            }
        }
        break;
    case 16:
    {
        const GetPlayerLastHitChallengesResponse& challenges =
            static_cast<GetPlayerLastHitChallengesResponse&>(response);
        challenges.GetTotalPoints();
        for (const QorLastHitChallengeHeroInfo& info : challenges._heroInfos)
            challenges.GetHeroPoints(info.heroName);
        break;
    }
    case 17:
    {
        const QorRestLastHitChallengeReport& report =
            static_cast<GetPlayerLastHitChallengeHeroGameReportResponse&>(response)._report;
        TouchTexts(report.glyphNames);
        TouchAll(report.unitInfos);
        TouchAll(report.itemInfos);
        break;
    }
    case 18:
        TouchAll(static_cast<GetAvailableBountiesResponse&>(response)._bounties);
        break;
    case 19:
    {
        const GetServerStatusResponse& status = static_cast<GetServerStatusResponse&>(response);
        // The getter must agree with the stored status, also once that has been reset.
        FUZZ_CHECK(status.GetMinGameIdOfGameVersion() == status._serverStatus.minGameIdOfGameVersion);
        break;
    }
    case 20:
        static_cast<GetTwitchUserResponse&>(response)._twitchUserName.Length();
        break;
    // Stands for kind 21 alone, as the caller keeps the number below kResponseKindCount. It must
    // stay the type that MakeResponse returns from its own default.
    default:
    {
        const GetTwitchChattersResponse& chatters = static_cast<GetTwitchChattersResponse&>(response);
        TouchTexts(chatters._moderators);
        TouchTexts(chatters._staff);
        TouchTexts(chatters._admins);
        TouchTexts(chatters._globalMods);
        TouchTexts(chatters._viewers);
        break;
    }
    }
}

// A new type needs a case here, the same number in ReadAccessors and a higher kResponseKindCount.
// Without its own case it would fall to the default and be made as a GetTwitchChattersResponse.
std::unique_ptr<QorRestResponse> MakeResponse(int kind)
{
    switch (kind)
    {
    case 0:
        return std::make_unique<GetPlayerSummaryResponse>();
    case 1:
        return std::make_unique<GetPlayerHeroSummaryResponse>();
    case 2:
        return std::make_unique<GetPlayerGameSummariesResponse>();
    case 3:
        return std::make_unique<GetPlayerGoodsResponse>();
    case 4:
        return std::make_unique<GetPlayerGoodAssetIdResponse>();
    case 5:
        return std::make_unique<GetPlayerHeroKitsResponse>();
    case 6:
        return std::make_unique<GetSteamUserInfoResponse>();
    case 7:
        return std::make_unique<GetPlayerTransactionsResponse>();
    case 8:
        return std::make_unique<GetStoreGoodsResponse>();
    case 9:
        return std::make_unique<GetStoreResponse>();
    case 10:
        return std::make_unique<GetBlogResponse>();
    case 11:
        return std::make_unique<GetChannelListResponse>();
    case 12:
        return std::make_unique<GetTextureResponse>();
    case 13:
        return std::make_unique<GetGameReportResponse>();
    case 14:
        return std::make_unique<GetGlobalStatisticsResponse>();
    case 15:
        return std::make_unique<GetHighestRatedGamesResponse>();
    case 16:
        return std::make_unique<GetPlayerLastHitChallengesResponse>();
    case 17:
        return std::make_unique<GetPlayerLastHitChallengeHeroGameReportResponse>();
    case 18:
        return std::make_unique<GetAvailableBountiesResponse>();
    case 19:
        return std::make_unique<GetServerStatusResponse>();
    case 20:
        return std::make_unique<GetTwitchUserResponse>();
    default:
        return std::make_unique<GetTwitchChattersResponse>();
    }
}

// Cases 0 to 20 and the default make 22. A smaller count would leave the last types unpicked, and
// a larger one would only pick the default more often.
constexpr int kResponseKindCount = 22;
} // namespace

void FuzzQorRestResponses(const uint8_t* data, size_t size)
{
    // The shapes the readers assert on bad bodies, and the experience of a level the service got
    // wrong.
    FuzzOutputScope output({"_jsonValue.IsObject()", "doc.IsObject()", "doc.IsArray()", "doc.HasMember(\"AccountId\")",
                            "doc.HasMember(\"Goods\")", "docGoods.IsArray()", "doc.HasMember(\"HeroName\")",
                            "doc.HasMember(\"HeroKits\")", "docHeroKits.IsArray()",
                            "nextLevelExperience >= currentExperience"});
    FuzzInput input(data, size);
    // A first byte of 45 gives 45 % 22 = 1, a GetPlayerHeroSummaryResponse.
    const int kind = input.TakeByte() % kResponseKindCount;
    size_t bodySize = 0;
    const uint8_t* body = input.TakeBytes(input.Remaining(), bodySize);

    std::unique_ptr<QorRestResponse> response = MakeResponse(kind);
    // No request is sent, so the address, status and code of a finished transfer are filled in by
    // hand before the response is handled.
    response->_url.Append("http://127.0.0.1/fuzz");
    response->_status = QorRestResponseStatus::Finished;
    response->_httpCode = QorRestResponse::kHttpOk;
    if (bodySize > 0)
        response->_body.AppendCount(reinterpret_cast<const char*>(body), static_cast<int32_t>(bodySize));
    // OnReceived has to come before Parse, because it empties the fields that Parse fills; the
    // other way round the checks would see only an empty response.
    response->OnReceived();
    response->Parse();
    response->Finish();
    ReadAccessors(*response, kind);
    // A second receipt empties what the first read.
    response->OnReceived();
    // Loops over emptied lists do nothing now, but direct comparisons still count: the store, for
    // one, must give no banner at index 0 and a banner count of 0.
    ReadAccessors(*response, kind);
}

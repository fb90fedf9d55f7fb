// The program's client of the online service's REST interface, of its content store and of the
// streaming service's chat status. It keeps exactly one response object per address until it is
// reset, decides from each request's policy whether that address is fetched again, hands the
// transfers to its worker thread and completes finished transfers on the main thread, where the
// response parses its body and raises its signal. Callers never wait: they get the response at
// once and read it at any later time until the next reset. Before Setup (no service configured,
// as in every offline run) nothing is queued: each address says so once and stays marked.
// Values that go into a path are percent-encoded; an address that does not fit is refused, never
// cut. Logs show addresses with their secrets masked. Main thread only.
#pragma once

#include "Core/Network/RestTransfer.h"
#include "Game/Qor/QorRestClientPlayerCaching.h"
#include "Game/Qor/QorRestClientWorker.h"
#include "Game/Qor/QorRestRequestPolicy.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/QorRestUrlText.h"
#include "Game/Qor/QorRestWorkerListener.h"
#include "Game/Qor/RestResponses/GetTextureResponse.h"
#include "Game/ServiceRecords/SteamEnums.h"

#include <cstdarg>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

class GetGlobalStatisticsResponse;
class GetHighestRatedGamesResponse;
class GetPlayerGoodAssetIdResponse;
class GetPlayerGoodsResponse;
class GetPlayerHeroKitsResponse;
class GetPlayerHeroSummaryResponse;
class GetPlayerLastHitChallengeHeroGameReportResponse;
class GetPlayerLastHitChallengesResponse;
class GetPlayerSummaryResponse;
class GetPlayerTransactionsResponse;
class GetStoreGoodsResponse;
class GetTwitchChattersResponse;
class GetTwitchUserResponse;

class QorRestClient : public QorRestWorkerListener
{
public:
    static constexpr const char* kDownloadsFolderName = "Downloads";
    // GetGlobalStatistics fetches again once more than this many seconds have passed.
    static constexpr float kGlobalStatisticsRefreshSeconds = 60.0f;

    // transfer performs the worker's exchanges.
    explicit QorRestClient(std::unique_ptr<RestTransfer> transfer);
    // The worker must have been stopped.
    ~QorRestClient() override;
    QorRestClient(const QorRestClient&) = delete;
    QorRestClient& operator=(const QorRestClient&) = delete;

    // Once: the two base addresses (each given a closing "/" when longer than one character),
    // then the worker starts.
    void Setup(const char* webApiBaseUrl, const char* cdnBaseUrl);
    bool IsSetup() const { return isSetup; }
    const char* GetWebApiBaseUrl() const { return webApiBaseUrl; }
    const char* GetCdnBaseUrl() const { return cdnBaseUrl; }

    // The base address followed by the formatted path, valid until the next call of either;
    // null, reported, when the address would not fit.
    const char* ApiUrl(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const char* CdnUrl(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The one response of the address, made when needed, with its transfer queued when the
    // policy and its mark say so; never null. A null or overlong address answers a response of
    // the class that is never fetched. The address is copied.
    template <typename T>
    T* Request(const QorRestRequestPolicy& policy, const char* url)
    {
        return static_cast<T*>(Find(policy, url, QorRestContentType::Json, "", false, KindOf<T>(), &Make<T>));
    }
    // The same for a response whose body is written to fileName; checkSize keeps a local file of
    // the server's size without downloading it again.
    template <typename T>
    T* Download(const QorRestRequestPolicy& policy, const char* url, const char* fileName, bool checkSize)
    {
        return static_cast<T*>(Find(policy, url, QorRestContentType::File, fileName, checkSize, KindOf<T>(), &Make<T>));
    }

    // Once a frame, after the online-service client: completes the finished transfers.
    void Update();
    void OnWorkerResponse(QorRestWorkerResponse& workerResponse) override;
    // Destroys every response; transfers already queued or running still complete, and are
    // then dropped with a warning.
    void Reset();
    // At teardown, before the client is destroyed.
    void StopWorker() { worker.Stop(); }

    QorRestClientWorker& GetWorker() { return worker; }
    QorRestClientPlayerCaching& GetPlayerCaching() { return playerCaching; }
    int32_t ResponseCount() const { return static_cast<int32_t>(responses.size()); }

    // Each of these four with the player-caching policy, or with the given one (the marks of a
    // response that must be fetched again on its next use are {LookupOnly, Refetch}).
    GetPlayerSummaryResponse* GetPlayerPartialSummary(int64_t accountId);
    GetPlayerSummaryResponse* GetPlayerPartialSummary(int64_t accountId, const QorRestRequestPolicy& policy);
    GetPlayerSummaryResponse* GetPlayerSummary(int64_t accountId);
    GetPlayerSummaryResponse* GetPlayerSummary(int64_t accountId, const QorRestRequestPolicy& policy);
    GetPlayerGoodsResponse* GetPlayerGoods(int64_t accountId);
    GetPlayerHeroKitsResponse* GetPlayerHeroKits(int64_t accountId, const char* heroName);
    GetPlayerHeroKitsResponse* GetPlayerHeroKits(int64_t accountId, const char* heroName,
                                                 const QorRestRequestPolicy& policy);
    GetPlayerHeroSummaryResponse* GetPlayerHeroSummary(int64_t accountId, const char* heroName);
    GetPlayerHeroSummaryResponse* GetPlayerHeroSummary(int64_t accountId, const char* heroName,
                                                       const QorRestRequestPolicy& policy);
    GetPlayerGoodAssetIdResponse* GetPlayerGoodAssetId(int64_t accountId, const char* goodName,
                                                       const QorRestRequestPolicy& policy);
    // ticket: the encrypted application ticket as text, a secret that no log shows.
    GetPlayerTransactionsResponse* GetPlayerTransactions(int64_t accountId, const char* ticket, const char* filter,
                                                         int32_t page, int32_t pageSize,
                                                         const QorRestRequestPolicy& policy);
    GetPlayerLastHitChallengesResponse* GetPlayerLastHitChallenges(int64_t accountId,
                                                                   const QorRestRequestPolicy& policy);
    GetPlayerLastHitChallengeHeroGameReportResponse* GetPlayerLastHitChallengeHeroGameReport(
        int64_t accountId, const char* heroName, const QorRestRequestPolicy& policy = QorRestRequestPolicy());
    // Refetched when more than kGlobalStatisticsRefreshSeconds of the program clock passed since
    // the last refetch.
    GetGlobalStatisticsResponse* GetGlobalStatistics();
    // Of the game version the server status names (0 until a status was read).
    GetHighestRatedGamesResponse* GetHighestRatedGames(const QorRestRequestPolicy& policy);
    GetStoreGoodsResponse* GetStoreGoods(SteamCurrency currency);
    // "<name>.tga" of the content store into the user folder's downloads. An empty name, or one
    // that would leave the folder ("/", "\\", ".."; reported), answers the empty texture response.
    GetTextureResponse* GetTexture(const char* imageName, const QorRestRequestPolicy& policy);
    // The chatters of the channel (its name lower-cased) on the chat-status address of the
    // "StreamingService" settings; with none set nothing is queued, which is logged once.
    GetTwitchChattersResponse* GetTwitchChatters(const char* channelName, const QorRestRequestPolicy& policy);
    // The service's record of a streaming-service user ("twitchusers/%s"): the linked account and
    // the stream rating.
    GetTwitchUserResponse* GetTwitchUser(const char* twitchUserName, const QorRestRequestPolicy& policy);
    GetTextureResponse* GetEmptyTextureResponse() { return &emptyTextureResponse; }

private:
    using Factory = std::unique_ptr<QorRestResponse> (*)();
    template <typename T>
    static std::unique_ptr<QorRestResponse> Make()
    {
        return std::make_unique<T>();
    }
    // One distinct address per response class.
    template <typename T>
    static const void* KindOf()
    {
        static const char kind = 0;
        return &kind;
    }

    struct Entry
    {
        const void* kind = nullptr;
        std::unique_ptr<QorRestResponse> response;
    };

    QorRestResponse* Find(const QorRestRequestPolicy& policy, const char* url, QorRestContentType contentType,
                          const char* fileName, bool checkSize, const void* kind, Factory make);
    // The class's response of refused addresses, never fetched.
    QorRestResponse* Refused(const void* kind, Factory make);
    const char* FormatUrl(const char* base, const char* format, va_list args) __attribute__((format(printf, 3, 0)));
    // text percent-encoded into out; one that does not fit is reported and refuses the next address.
    const char* PathValue(const char* text, QorRestUrlText::Url& out);
    const char* UrlOn(const char* base, const char* format, ...) __attribute__((format(printf, 3, 4)));
    static void SetBaseUrl(QorRestUrlText::Url& out, const char* url);

    std::unique_ptr<RestTransfer> transfer;
    QorRestClientWorker worker;
    bool isSetup = false;
    QorRestUrlText::Url webApiBaseUrl;
    QorRestUrlText::Url cdnBaseUrl;
    QorRestUrlText::Url urlBuffer;
    std::map<std::string, Entry> responses;
    std::map<const void*, std::unique_ptr<QorRestResponse>> refusedResponses;
    // Addresses already warned of as asked before Setup; kept over resets.
    std::set<std::string> notSetupWarnings;
    bool hasWarnedOfNoChatStatusUrl = false;
    bool isNextUrlRefused = false;
    GetTextureResponse emptyTextureResponse;
    QorRestClientPlayerCaching playerCaching;
    float lastGlobalStatisticsSeconds = 0.0f;
};

// Created by the game layer at start-up after the online-service client; null before and after.
extern QorRestClient* g_qorRestClient;

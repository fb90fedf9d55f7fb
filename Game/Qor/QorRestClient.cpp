/*
 * Answers the game's web requests from a map of response objects keyed by full address. A typed
 * getter builds its address and passes it to Find, which returns the response at once and queues a
 * request to the worker if one is due. Update later collects finished answers, and
 * OnWorkerResponse fills and parses the same object, so callers watch the response instead of
 * waiting. The address buffer and the refusal flag are shared by the getters, so each address must
 * be built and used before the next, on the main thread.
 */
#include "Game/Qor/QorRestClient.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/ThreadSystem.h"
#include "Game/Core/GameSettings.h"
#include "Game/Qor/RestResponses/GetGlobalStatisticsResponse.h"
#include "Game/Qor/RestResponses/GetHighestRatedGamesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerGoodAssetIdResponse.h"
#include "Game/Qor/RestResponses/GetPlayerGoodsResponse.h"
#include "Game/Qor/RestResponses/GetPlayerHeroKitsResponse.h"
#include "Game/Qor/RestResponses/GetPlayerHeroSummaryResponse.h"
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengeHeroGameReportResponse.h"
#include "Game/Qor/RestResponses/GetPlayerLastHitChallengesResponse.h"
#include "Game/Qor/RestResponses/GetPlayerSummaryResponse.h"
#include "Game/Qor/RestResponses/GetPlayerTransactionsResponse.h"
#include "Game/Qor/RestResponses/GetServerStatusResponse.h"
#include "Game/Qor/RestResponses/GetStoreGoodsResponse.h"
#include "Game/Qor/RestResponses/GetTwitchChattersResponse.h"
#include "Game/Qor/RestResponses/GetTwitchUserResponse.h"

#include <cctype>
#include <cstdio>
#include <cstring>

QorRestClient* g_qorRestClient = nullptr;

// The worker gets its pointer from the member because restTransfer is empty after the move.
// Members are initialised in the order of their declaration, so transfer has to be declared before
// worker.
QorRestClient::QorRestClient(std::unique_ptr<RestTransfer> restTransfer)
    : transfer(std::move(restTransfer))
    , worker(transfer.get())
{
}

QorRestClient::~QorRestClient()
{
    Reset();
}

// Adds the closing "/" that the path formats count on: "players/%lld/summary" is put straight
// after the base. Null counts as empty, and a text of no or one character is left without a slash.
void QorRestClient::SetBaseUrl(QorRestUrlText::Url& out, const char* url)
{
    out = url != nullptr ? url : "";
    if (out.Length() > 1 && out.GetBuffer()[out.Length() - 1] != '/')
        StringAppend(out.GetBuffer(), QorRestUrlText::kUrlCapacity, "/");
}

// The bases are part of the addresses that key the responses, so they are set before anything can
// be sent. Until isSetup is true, Find creates entries but queues nothing to the worker.
void QorRestClient::Setup(const char* webApiBase, const char* cdnBase)
{
    SetBaseUrl(webApiBaseUrl, webApiBase);
    SetBaseUrl(cdnBaseUrl, cdnBase);
    worker.Start();
    ASSERT_AS(!isSetup, "!_isSetup");
    isSetup = true;
    OUTPUT_PRINT("QorRestClient Setup { WebApiBaseUrl:%s , CdnBaseUrl:%s }", webApiBaseUrl.GetBuffer(),
                 cdnBaseUrl.GetBuffer());
}

// Puts the encoded text in out for use in an address. A value that does not fit sets
// isNextUrlRefused, so getters need not check the result: the next FormatUrl call answers null,
// and Find turns that into a refused response. Each call must therefore be followed by building
// the address the value belongs to, or an unrelated one would be refused.
const char* QorRestClient::PathValue(const char* text, QorRestUrlText::Url& out)
{
    if (!QorRestUrlText::Encode(text, out))
    {
        REPORT_ERROR("REST request refused: a value of its path is longer than %d characters encoded",
                     QorRestUrlText::kUrlCapacity - 1);
        isNextUrlRefused = true;
    }
    return out;
}

// Joins base and formatted path in urlBuffer, or answers null when the address is refused. The
// result is good only until the next address is built, which overwrites the same buffer.
const char* QorRestClient::FormatUrl(const char* base, const char* format, va_list args)
{
    ASSERT_AS(format != urlBuffer.GetBuffer(), "format != buffer");
    if (isNextUrlRefused)
    {
        // The refusal covers one address; clearing it here lets the next getter start afresh, even
        // after two values of the same address were refused.
        isNextUrlRefused = false;
        return nullptr;
    }
    QorRestUrlText::Url path;
    const int pathLength = std::vsnprintf(path.GetBuffer(), QorRestUrlText::kUrlCapacity, format, args);
    const int32_t baseLength = GetStringLength(base);
    // vsnprintf returns the length the whole path would have had even when it cut it, so an
    // overlong path is refused here and not requested in part. The comparison leaves room for the
    // terminator: if the capacity were 100, a base of 30 would fit a path of 69 but not one of 70.
    if (pathLength < 0 || baseLength + pathLength >= QorRestUrlText::kUrlCapacity)
    {
        REPORT_ERROR("REST request refused: its address would be longer than %d characters { Base:%s }",
                     QorRestUrlText::kUrlCapacity - 1, base);
        return nullptr;
    }
    std::snprintf(urlBuffer.GetBuffer(), QorRestUrlText::kUrlCapacity, "%s%s", base, path.GetBuffer());
    return urlBuffer;
}

// For an address on neither of the two configured bases, such as the chat-status endpoint. The
// base is joined as given, so the caller takes care of the slash between base and path.
const char* QorRestClient::UrlOn(const char* base, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const char* url = FormatUrl(base, format, args);
    va_end(args);
    return url;
}

const char* QorRestClient::ApiUrl(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const char* url = FormatUrl(webApiBaseUrl, format, args);
    va_end(args);
    return url;
}

const char* QorRestClient::CdnUrl(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const char* url = FormatUrl(cdnBaseUrl, format, args);
    va_end(args);
    return url;
}

// Keeps one response per kind for refused requests, made on first use and shared by later refusals
// of that kind. It is not in the responses map, so no answer reaches it and Reset leaves it alone.
// With _needsFetch off it does not ask to be fetched.
QorRestResponse* QorRestClient::Refused(const void* kind, Factory make)
{
    std::unique_ptr<QorRestResponse>& refused = refusedResponses[kind];
    if (refused == nullptr)
    {
        refused = make();
        refused->_needsFetch = false;
    }
    return refused.get();
}

// Finds or creates the response of an address, then applies the policy's refresh part before its
// fetch part. The order matters: a Refetch marks the entry first, so a Fetch in the same call
// already queues it, while LookupOnly leaves the mark for a later call. LookupOnly on a new
// address still creates an entry. Refusals give a response too, so getters can use the result
// without a null check.
QorRestResponse* QorRestClient::Find(const QorRestRequestPolicy& policy, const char* url,
                                     QorRestContentType contentType, const char* fileName, bool checkSize,
                                     const void* kind, Factory make)
{
    if (g_threadSystem != nullptr)
        ASSERT_AS(g_threadSystem->IsInMainThread(), "IsInMainThread()");
    if (contentType == QorRestContentType::File)
        ASSERT_AS(fileName != nullptr && fileName[0] != '\0', "!IsStringEmpty(fileName)");
    // Whoever refused the address has said why.
    if (url == nullptr || url[0] == '\0')
        return Refused(kind, make);
    if (GetStringLength(url) >= QorRestUrlText::kUrlCapacity)
    {
        REPORT_ERROR("REST request refused: its address is longer than %d characters",
                     QorRestUrlText::kUrlCapacity - 1);
        return Refused(kind, make);
    }

    QorRestResponse* response = nullptr;
    auto found = responses.find(url);
    if (found == responses.end())
    {
        Entry entry;
        entry.kind = kind;
        entry.response = make();
        // Taken before the entry moves into the map; the move hands over ownership and leaves the
        // response object at the same place in memory.
        response = entry.response.get();
        response->_contentType = contentType;
        response->_url.Append(url);
        response->_status = QorRestResponseStatus::Requested;
        response->_fileName.Append(fileName != nullptr ? fileName : "");
        response->_needsFetch = true;
        responses.emplace(url, std::move(entry));
    }
    else
    {
        // An address belongs to the kind that first asked for it. The getters hand the result out
        // as their own response type, so an entry of another kind must not be returned to them.
        if (found->second.kind != kind)
        {
            REPORT_ERROR("REST request refused: its address is kept for a response of another kind");
            return Refused(kind, make);
        }
        response = found->second.response.get();
        switch (policy.refresh)
        {
        case QorRestRefreshType::None:
            break;
        // Refetch only marks the entry: its old content stays readable until OnWorkerResponse
        // overwrites it. Reset below empties the response at once as well.
        case QorRestRefreshType::Refetch:
            response->_needsFetch = true;
            break;
        case QorRestRefreshType::Reset:
            response->_needsFetch = true;
            response->Reset();
            // The file to write to is the request's, not part of what a reset empties.
            response->_fileName.Append(fileName != nullptr ? fileName : "");
            response->Finish();
            break;
        default:
            ASSERT_AS(false, "false");
            break;
        }
    }

    switch (policy.fetch)
    {
    case QorRestFetchType::LookupOnly:
        break;
    case QorRestFetchType::Fetch:
        if (!response->_needsFetch)
            break;
        if (!isSetup)
        {
            // _needsFetch stays true on this path, so the same call sends the request once Setup
            // has run. The insert succeeds only the first time, which limits the warning to one
            // per address however often the getter is called.
            if (notSetupWarnings.insert(url).second)
            {
                QorRestUrlText::Url masked;
                QorRestUrlText::Mask(url, masked);
                OUTPUT_PRINT("WARNING : Ignoring REST request as no longer setup : %s", masked.GetBuffer());
            }
            break;
        }
        {
            // Cleared when the request is queued, not when it is answered. Further calls without a
            // refresh while the request is under way thus get the same response and queue nothing
            // more.
            response->_needsFetch = false;
            QorRestRequest request;
            request._contentType = contentType;
            request._url.Append(url);
            request._fileName.Append(fileName != nullptr ? fileName : "");
            request._checkSize = checkSize;
            worker.QueueRequest(request);
        }
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
    return response;
}

// Has to be called regularly: answers the worker has finished reach their responses only through
// this call, on the thread that makes it.
void QorRestClient::Update()
{
    ProfilerScope scope("QorRestClient");
    worker.DeliverFinished(*this);
}

// Fills the entry whose key is the full address of the answer. The log gets the masked text
// instead, since an address can carry values such as the ticket of GetPlayerTransactions.
void QorRestClient::OnWorkerResponse(QorRestWorkerResponse& workerResponse)
{
    ASSERT_AS(workerResponse._status == QorRestResponseStatus::Finished,
              "workerResponse._status == QorRestResponseStatus::Finished");
    QorRestUrlText::Url masked;
    QorRestUrlText::Mask(workerResponse._url, masked);
    auto found = responses.find(workerResponse._url.GetBuffer());
    if (found == responses.end())
    {
        OUTPUT_PRINT("*** WARNING *** QorRest request not found to process response. Was QorRestClient reset? Url=%s",
                     masked.GetBuffer());
        return;
    }
    QorRestResponse& response = *found->second.response;
    ASSERT_AS(workerResponse._contentType == response._contentType,
              "workerResponse._contentType == response->_contentType");
    // Everything is copied before OnReceived and Parse run, so both see the new answer. A failed
    // request skips Parse but still reaches Finish, so a response is finished whether its request
    // worked or not.
    response._status = workerResponse._status;
    response._curlCode = workerResponse._curlCode;
    response._httpCode = workerResponse._httpCode;
    response._body = workerResponse._body;
    response._fileName = workerResponse._fileName;
    response.OnReceived();
    if (response.IsFinishedAndOk())
        response.Parse();
    else
        OUTPUT_PRINT("*** WARNING *** QorRest request did not complete successfully. Url=%s , CurlCode=%s , "
                     "HttpResponseCode=%d",
                     masked.GetBuffer(), transfer != nullptr ? transfer->ResultText(response._curlCode) : "",
                     response._httpCode);
    response.Finish();
}

// Drops every keyed response, so pointers handed out by earlier getters must not be used
// afterwards. Requests the worker still holds are not cancelled here; their answers find no entry
// in OnWorkerResponse and are ignored with a warning.
void QorRestClient::Reset()
{
    responses.clear();
}

// Takes the policy for this account from playerCaching. A caller that wants to decide about
// refreshing itself uses the overload with a policy, which leaves playerCaching out.
GetPlayerSummaryResponse* QorRestClient::GetPlayerPartialSummary(int64_t accountId)
{
    return GetPlayerPartialSummary(accountId,
                                   playerCaching.GetPolicy(QorRestClientPlayerCaching::kPartialSummary, accountId));
}

GetPlayerSummaryResponse* QorRestClient::GetPlayerPartialSummary(int64_t accountId, const QorRestRequestPolicy& policy)
{
    // The cast makes the argument match %lld on platforms where int64_t is long; variadic
    // arguments are not converted to what the format expects.
    return Request<GetPlayerSummaryResponse>(policy,
                                             ApiUrl("players/%lld/partialsummary", static_cast<long long>(accountId)));
}

GetPlayerSummaryResponse* QorRestClient::GetPlayerSummary(int64_t accountId)
{
    return GetPlayerSummary(accountId, playerCaching.GetPolicy(QorRestClientPlayerCaching::kSummary, accountId));
}

GetPlayerSummaryResponse* QorRestClient::GetPlayerSummary(int64_t accountId, const QorRestRequestPolicy& policy)
{
    // The response type is the same as for the partial summary but the address differs, so the two
    // are separate entries and fetching one does not fill the other.
    return Request<GetPlayerSummaryResponse>(policy, ApiUrl("players/%lld/summary", static_cast<long long>(accountId)));
}

GetPlayerGoodsResponse* QorRestClient::GetPlayerGoods(int64_t accountId)
{
    const QorRestRequestPolicy policy = playerCaching.GetPolicy(QorRestClientPlayerCaching::kGoods, accountId);
    return Request<GetPlayerGoodsResponse>(policy, ApiUrl("players/%lld/goods", static_cast<long long>(accountId)));
}

GetPlayerHeroKitsResponse* QorRestClient::GetPlayerHeroKits(int64_t accountId, const char* heroName)
{
    return GetPlayerHeroKits(accountId, heroName,
                             playerCaching.GetPolicy(QorRestClientPlayerCaching::kHeroKits, accountId));
}

GetPlayerHeroKitsResponse* QorRestClient::GetPlayerHeroKits(int64_t accountId, const char* heroName,
                                                            const QorRestRequestPolicy& policy)
{
    QorRestUrlText::Url hero;
    PathValue(heroName, hero);
    // GetBuffer is needed because ApiUrl is variadic: a string object passed there would not turn
    // into the pointer that %s reads.
    return Request<GetPlayerHeroKitsResponse>(
        policy, ApiUrl("players/%lld/herokits/%s", static_cast<long long>(accountId), hero.GetBuffer()));
}

GetPlayerHeroSummaryResponse* QorRestClient::GetPlayerHeroSummary(int64_t accountId, const char* heroName)
{
    return GetPlayerHeroSummary(accountId, heroName,
                                playerCaching.GetPolicy(QorRestClientPlayerCaching::kHeroSummary, accountId));
}

GetPlayerHeroSummaryResponse* QorRestClient::GetPlayerHeroSummary(int64_t accountId, const char* heroName,
                                                                  const QorRestRequestPolicy& policy)
{
    QorRestUrlText::Url hero;
    PathValue(heroName, hero);
    return Request<GetPlayerHeroSummaryResponse>(
        policy, ApiUrl("players/%lld/herosummaries/%s", static_cast<long long>(accountId), hero.GetBuffer()));
}

GetPlayerGoodAssetIdResponse* QorRestClient::GetPlayerGoodAssetId(int64_t accountId, const char* goodName,
                                                                  const QorRestRequestPolicy& policy)
{
    QorRestUrlText::Url good;
    PathValue(goodName, good);
    return Request<GetPlayerGoodAssetIdResponse>(
        policy, ApiUrl("players/%lld/goods/%s/assetid", static_cast<long long>(accountId), good.GetBuffer()));
}

// The ticket, filter, page and page size are all part of the address and so of the key: pages 1
// and 2 are two entries, and a new ticket starts another. If either text is too long when encoded,
// the whole request is refused.
GetPlayerTransactionsResponse* QorRestClient::GetPlayerTransactions(int64_t accountId, const char* ticket,
                                                                    const char* filter, int32_t page, int32_t pageSize,
                                                                    const QorRestRequestPolicy& policy)
{
    QorRestUrlText::Url encodedTicket;
    PathValue(ticket, encodedTicket);
    QorRestUrlText::Url encodedFilter;
    PathValue(filter, encodedFilter);
    return Request<GetPlayerTransactionsResponse>(
        policy,
        ApiUrl("players/%lld/transactions?ticket=%s&filter=%s&page=%d&pagesize=%d", static_cast<long long>(accountId),
               encodedTicket.GetBuffer(), encodedFilter.GetBuffer(), page, pageSize));
}

GetPlayerLastHitChallengesResponse* QorRestClient::GetPlayerLastHitChallenges(int64_t accountId,
                                                                              const QorRestRequestPolicy& policy)
{
    return Request<GetPlayerLastHitChallengesResponse>(
        policy, ApiUrl("players/%lld/lasthitchallenges", static_cast<long long>(accountId)));
}

GetPlayerLastHitChallengeHeroGameReportResponse* QorRestClient::GetPlayerLastHitChallengeHeroGameReport(
    int64_t accountId, const char* heroName, const QorRestRequestPolicy& policy)
{
    QorRestUrlText::Url hero;
    PathValue(heroName, hero);
    return Request<GetPlayerLastHitChallengeHeroGameReportResponse>(
        policy,
        ApiUrl("players/%lld/lasthitchallengeherogamereport/%s", static_cast<long long>(accountId), hero.GetBuffer()));
}

GetGlobalStatisticsResponse* QorRestClient::GetGlobalStatistics()
{
    QorRestRequestPolicy policy;
    const float now = RealTime::GetSeconds();
    // The time is stored when the refetch is asked for, not when its answer arrives. Calls within
    // the interval therefore pass the default policy, even while the answer is still on its way.
    if (now - lastGlobalStatisticsSeconds > kGlobalStatisticsRefreshSeconds)
    {
        policy.refresh = QorRestRefreshType::Refetch;
        lastGlobalStatisticsSeconds = now;
    }
    return Request<GetGlobalStatisticsResponse>(policy, ApiUrl("GlobalStatistics"));
}

GetHighestRatedGamesResponse* QorRestClient::GetHighestRatedGames(const QorRestRequestPolicy& policy)
{
    // This request must be complete before ApiUrl runs below, as both addresses use urlBuffer. The
    // game id is whatever the status response holds at this moment; when a status answer changes
    // it, the next call builds another address and gets another entry.
    const GetServerStatusResponse* status =
        Request<GetServerStatusResponse>(QorRestRequestPolicy(), CdnUrl("ServerStatus.json"));
    return Request<GetHighestRatedGamesResponse>(
        policy, ApiUrl("HighestRatedGames/%lld", static_cast<long long>(status->GetMinGameIdOfGameVersion())));
}

GetStoreGoodsResponse* QorRestClient::GetStoreGoods(SteamCurrency currency)
{
    // The null address makes Find answer with the refused response, so an invalid currency still
    // gives the caller an object to read.
    if (!ASSERT_AS(currency != SteamCurrency::Invalid, "currency != SteamCurrency::Invalid"))
        return Request<GetStoreGoodsResponse>(QorRestRequestPolicy(), nullptr);
    return Request<GetStoreGoodsResponse>(QorRestRequestPolicy(), CdnUrl("StoreGoods-%s.json", ToIsoCode(currency)));
}

// Downloads an image into the user's downloads folder. A name that is empty or refused gets the
// shared emptyTextureResponse, and no request is made for it.
GetTextureResponse* QorRestClient::GetTexture(const char* imageName, const QorRestRequestPolicy& policy)
{
    if (IsStringEmpty(imageName))
        return &emptyTextureResponse;
    // The name comes from the service's bodies: it may name a file of this folder only.
    if (std::strchr(imageName, '/') != nullptr || std::strchr(imageName, '\\') != nullptr ||
        std::strstr(imageName, "..") != nullptr)
    {
        // Two dots in a row refuse the name wherever they stand, so "a..b" is refused like "../a".
        REPORT_ERROR("Texture name refused: it would leave the downloads folder { Name:%s }", imageName);
        return &emptyTextureResponse;
    }
    // The 4 is the length of ".tga", and >= leaves room for the terminator: the longest name that
    // passes has Capacity() - 5 characters.
    if (GetStringLength(imageName) + 4 >= FilePath::Capacity())
    {
        REPORT_ERROR("Texture name refused: it is longer than a file name may be { Length:%d }",
                     GetStringLength(imageName));
        return &emptyTextureResponse;
    }
    if (g_fileSystem == nullptr)
        return &emptyTextureResponse;
    FilePath fileName;
    fileName.Format("%s.tga", imageName);
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, kDownloadsFolderName);
    FilePath localPath;
    g_fileSystem->CombinePath(localPath, folder, fileName);
    // Only the address uses the encoded name; the local file keeps the name as given.
    QorRestUrlText::Url name;
    PathValue(imageName, name);
    return Download<GetTextureResponse>(policy, CdnUrl("%s.tga", name.GetBuffer()), localPath, true);
}

GetTwitchChattersResponse* QorRestClient::GetTwitchChatters(const char* channelName, const QorRestRequestPolicy& policy)
{
    const char* chatStatusUrl = g_gameSettings != nullptr ? g_gameSettings->ChatStatusUrl.GetValue().GetBuffer() : "";
    if (IsStringEmpty(chatStatusUrl))
    {
        // Printed once per client, as this getter may be called again and again while the setting
        // stays empty. The null address then gives the refused response.
        if (!hasWarnedOfNoChatStatusUrl)
            OUTPUT_PRINT(
                "Streaming chatters not requested: no chat-status address is set (StreamingService.ChatStatusUrl)");
        hasWarnedOfNoChatStatusUrl = true;
        return Request<GetTwitchChattersResponse>(policy, nullptr);
    }
    // The lower-case copy makes "Name" and "name" share one address and so one entry. tolower is
    // undefined for negative values other than EOF, hence the cast to unsigned char.
    FixedString<256> channel(channelName != nullptr ? channelName : "");
    for (char* at = channel.GetBuffer(); *at != '\0'; ++at)
        *at = static_cast<char>(std::tolower(static_cast<unsigned char>(*at)));
    QorRestUrlText::Url name;
    PathValue(channel, name);
    // The address is the endpoint's own, with or without its closing "/".
    QorRestUrlText::Url base(chatStatusUrl);
    // The format below starts with "/", so a closing slash is cut from the copy to avoid a double
    // one; the setting itself is not changed.
    if (base.Length() > 0 && base.GetBuffer()[base.Length() - 1] == '/')
        base.GetBuffer()[base.Length() - 1] = '\0';
    return Request<GetTwitchChattersResponse>(policy, UrlOn(base, "/group/user/%s/chatters", name.GetBuffer()));
}

// Goes through the web API base, unlike GetTwitchChatters, so it does not depend on the
// chat-status setting. A null name is treated as an empty one.
GetTwitchUserResponse* QorRestClient::GetTwitchUser(const char* twitchUserName, const QorRestRequestPolicy& policy)
{
    QorRestUrlText::Url name;
    PathValue(twitchUserName != nullptr ? twitchUserName : "", name);
    return Request<GetTwitchUserResponse>(policy, ApiUrl("twitchusers/%s", name.GetBuffer()));
}

/*
 * Keeps the service's session and game counts and its match search entries, which can be looked up
 * by four keys. OnReceived resets them and ParseJson fills them from the body.
 */
#include "Game/Qor/RestResponses/GetGlobalStatisticsResponse.h"

#include "Game/Qor/QorRestJsonObject.h"

#include <rapidjson/document.h>

void GetGlobalStatisticsResponse::OnReceived()
{
    _activeSessionCount = 0;
    _activeGameCount = 0;
    _matchSearchInfos.Clear();
}

void GetGlobalStatisticsResponse::ParseJson(const rapidjson::Value& root)
{
    const QorRestJsonObject json(root);
    _activeSessionCount = json.GetInt("ActiveSessionCount");
    _activeGameCount = json.GetInt("ActiveGameCount");
    // Emptied again here, so a parse does not rely on OnReceived for the list.
    _matchSearchInfos.Clear();
    json.GetObjectArray("MatchSearchInfos", &_matchSearchInfos);
}

// The result points into _matchSearchInfos, so do not keep it past the next OnReceived or
// ParseJson, which clear the list.
const QorMatchSearchInfo* GetGlobalStatisticsResponse::FindMatchSearchInfo(Qor::MatchSearchQueueType queueType,
                                                                           Qor::MatchType matchType,
                                                                           Qor::LobbyMode lobbyMode,
                                                                           Qor::Region region) const
{
    for (const QorMatchSearchInfo& info : _matchSearchInfos)
    {
        if (info.queueType == queueType && info.matchType == matchType && info.lobbyMode == lobbyMode &&
            info.region == region)
            return &info;
    }
    return nullptr;
}

// The REST response of the service's global statistics, "GlobalStatistics".
// Its readers poll it: its completion raises no signal.
#pragma once

#include "Core/Type/DynamicVector.h"
#include "Game/Qor/QorRestResponse.h"
#include "Game/Qor/RestModels/QorMatchSearchInfo.h"

#include <cstdint>

class GetGlobalStatisticsResponse : public QorRestResponse
{
public:
    void OnReceived() override;
    void ParseJson(const rapidjson::Value& root) override;

    // The first entry with all four values, or null.
    const QorMatchSearchInfo* FindMatchSearchInfo(Qor::MatchSearchQueueType queueType, Qor::MatchType matchType,
                                                  Qor::LobbyMode lobbyMode, Qor::Region region) const;

    int32_t _activeSessionCount = 0;
    int32_t _activeGameCount = 0;
    DynamicVector<QorMatchSearchInfo> _matchSearchInfos;
};

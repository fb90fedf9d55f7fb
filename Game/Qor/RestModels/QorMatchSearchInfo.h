// How many players search for a match in one queue, match type, lobby mode and region.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

class QorRestJsonObject;

class QorMatchSearchInfo
{
public:
    // The four kinds by their value names, an unknown one silently Invalid.
    void ReadJson(const QorRestJsonObject& json);

    Qor::MatchSearchQueueType queueType = Qor::MatchSearchQueueType::Invalid;
    Qor::MatchType matchType = Qor::MatchType::Invalid;
    Qor::LobbyMode lobbyMode = Qor::LobbyMode::Invalid;
    Qor::Region region = Qor::Region::Invalid;
    int32_t searchingPlayerCount = 0;
};

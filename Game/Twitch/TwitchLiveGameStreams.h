// The channels streaming this game right now, asked of the streaming service and kept as a copy
// the watch pages read; each answer is announced with game signal 76. The game update refreshes
// the list at most every kRefreshSeconds outside a match; the stream browser can ask at once. The
// service's list is held until the next request or the shutdown. Main thread only.
#pragma once

#include "Core/Network/StreamingService.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Twitch/TwitchLiveGameStreamInfo.h"

class TwitchLiveGameStreams : public StreamingLiveStreamsListener
{
public:
    static constexpr float kRefreshSeconds = 180.0f;
    // The game's name as the streaming service lists it.
    static constexpr const char* kGameName = "Quellmarch";

    // The service asked; null before the wrapper is set up.
    void SetService(StreamingService* value) { service = value; }
    // Set when the service started, cleared at its shutdown.
    void SetEnabled(bool value) { isEnabled = value; }
    bool IsEnabled() const { return isEnabled; }
    bool IsRequestPending() const { return isRequestPending; }

    // Releases the list held, then asks for a new one.
    void RequestLiveStreams();
    // The game update's rule, outside a match: enabled, nothing pending, and never asked or
    // more than kRefreshSeconds of real time since the last time.
    void UpdateRefresh(float nowSeconds);
    // Releases the list held (at shutdown).
    void ReleaseList();
    void OnLiveStreamsDone(int32_t error) override;

    const DynamicVector<TwitchLiveGameStreamInfo>& GetInfos() const { return infos; }

private:
    StreamingService* service = nullptr;
    bool isEnabled = false;
    bool isRequestPending = false;
    bool hasRequested = false;
    bool isListHeld = false;
    float lastRequestTime = 0.0f;
    DynamicVector<TwitchLiveGameStreamInfo> infos;
};

/*
 * Asks the streaming service for the channels playing the game and copies its answer into infos. A
 * request first releases the list held from the previous answer, then leaves isRequestPending set
 * until OnLiveStreamsDone clears it, copies the rows and sends the signal. UpdateRefresh is the
 * timed way into the same request.
 */
#include "Game/Twitch/TwitchLiveGameStreams.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"

void TwitchLiveGameStreams::RequestLiveStreams()
{
    if (service == nullptr)
        return;
    ReleaseList();
    const int32_t error = service->RequestLiveStreams(kGameName, *this);
    if (error > StreamingService::kOk)
    {
        REPORT_ERROR("TTV_GetGameLiveStreams Failed: %s", service->ErrorText(error));
        return;
    }
    isRequestPending = true;
}

void TwitchLiveGameStreams::UpdateRefresh(float nowSeconds)
{
    if (!isEnabled || isRequestPending)
        return;
    if (hasRequested && nowSeconds - lastRequestTime <= kRefreshSeconds)
        return;
    RequestLiveStreams();
    // Noted whether or not the request was accepted, so a refused one is tried again by this rule
    // only after kRefreshSeconds.
    hasRequested = true;
    lastRequestTime = nowSeconds;
}

void TwitchLiveGameStreams::ReleaseList()
{
    if (!isListHeld || service == nullptr)
        return;
    // Cleared before the call, so a failed release is reported once and not repeated.
    isListHeld = false;
    const int32_t error = service->FreeLiveStreams();
    if (error > StreamingService::kOk)
        REPORT_ERROR("TTV_FreeGameLiveStreamList Failed: %s", service->ErrorText(error));
}

void TwitchLiveGameStreams::OnLiveStreamsDone(int32_t error)
{
    OUTPUT_PRINT("Twitch::GetGameLiveStreamsCompleted : %s", service->ErrorText(error));
    isRequestPending = false;
    isListHeld = true;
    infos.Clear();
    for (const StreamingLiveStream& stream : service->LiveStreams())
    {
        TwitchLiveGameStreamInfo& info = infos.PushBack();
        info.channelName = stream.channelName;
        info.streamTitle = stream.streamTitle;
        info.channelUrl = stream.channelUrl;
        info.viewerCount = stream.viewerCount;
    }
    // Sent last, so a listener that reads GetInfos finds the new rows.
    SendGameSignal(GameSignal(GameSignalType::TwitchLiveStreamsUpdated));
}

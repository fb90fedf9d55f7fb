// The streamers whose live streams the local account has rated: each streamer once. A streamer
// counts as rated from the moment the RateTwitchStreamRequest was sent; an Ok answer marks his
// user record with the service ("twitchusers/%s") for a fetch at its next display, so that the
// new rating shows. Someone rating the local player's own stream is announced with
// TwitchStreamRated. Kept across runs in the user's cloud as "qor_twitch_stream_rater.json", ids
// as quoted decimal text so that 64-bit values survive JSON, read once at start-up and written
// whole at shutdown when changed. The file is outside input: one above kMaxFileBytes is reported
// and read as empty, a repeated account id is reported and skipped, and a name is cut at its
// bound between two characters. Main thread only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Game/ServiceRecords/QorResourceEnums.h"

#include <cstdint>
#include <map>

class QorClient;

namespace Qor
{
class RateTwitchStreamResponse;
class TwitchStreamRatedNotify;
} // namespace Qor

class QorTwitchStreamRater
{
public:
    static constexpr const char* kFileName = "qor_twitch_stream_rater.json";
    static constexpr int32_t kMaxFileBytes = 1024 * 1024;
    // The streaming-service user name's buffer, its terminator included.
    static constexpr int32_t kUserNameCapacity = 256;

    struct StreamerInfo
    {
        bool hasBeenRated = false;
        FixedString<kUserNameCapacity> twitchUserName;
    };

    explicit QorTwitchStreamRater(QorClient& client);

    // In this order: NoAccountFound for account id 0, HasWarningLevel for a local warning level
    // above 0, IsSelf for the local account, AlreadyRated, else CanRate.
    QorCanRateTwitchStreamResult GetCanRateTwitchStream(int64_t accountId, int32_t warningLevel) const;
    // Refused with the assertion unless the stream can be rated; recorded when the request was sent.
    void RateTwitchStream(const char* twitchUserName, int64_t accountId, int32_t warningLevel);
    void OnRateTwitchStreamResponse(const Qor::RateTwitchStreamResponse& response);
    void OnTwitchStreamRatedNotify(const Qor::TwitchStreamRatedNotify& notify);

    // Empties the record, then reads the cloud file.
    void LoadFile();
    // Writes the record whole to the cloud file; the caller clears isChanged.
    void SaveFile();
    // The file's text into the record (emptied first), its faults logged.
    void Parse(const char* text);
    DynamicString ToJson() const;

    const std::map<int64_t, StreamerInfo>& AccountInfos() const { return _accountInfos; }

    bool isChanged = false;

private:
    QorClient& client;
    // Ordered, so that the saved file does not depend on addresses.
    std::map<int64_t, StreamerInfo> _accountInfos;
};

// Told of the online platform's events: its callbacks and the answers of its calls. Every
// operation does nothing unless overridden, so a listener takes only what it wants. Events are
// delivered only inside OnlinePlatform::RunCallbacks, on the main thread. A listener added to a
// platform stays until it is removed, or until it or the platform goes.
#pragma once

#include <cstdint>

class OnlinePlatform;

class OnlinePlatformListener
{
public:
    OnlinePlatformListener() = default;
    // Leaves the platform it listens to.
    virtual ~OnlinePlatformListener();
    OnlinePlatformListener(const OnlinePlatformListener&) = delete;
    OnlinePlatformListener& operator=(const OnlinePlatformListener&) = delete;

    // Joins the platform's listeners, leaving any other first; null only leaves.
    void Listen(OnlinePlatform* platform);
    void StopListening() { Listen(nullptr); }
    OnlinePlatform* ListenedPlatform() const { return listenedPlatform; }

    // The user decided on a purchase of this program.
    virtual void OnMicroTxnAuthorizationResponse(uint32_t /*appId*/, uint64_t /*orderId*/, bool /*isAuthorized*/) {}
    // A user's large picture finished loading.
    virtual void OnAvatarImageLoaded(uint64_t /*userId*/, int32_t /*imageIndex*/, int32_t /*width*/, int32_t /*height*/)
    {
    }
    // Something of a user changed; changeFlags holds the platform's change bits.
    virtual void OnPersonaStateChange(uint64_t /*userId*/, int32_t /*changeFlags*/) {}
    // A friend sent a chat entry, read with OnlinePlatformFriends::GetFriendMessage.
    virtual void OnFriendChatMessage(uint64_t /*senderId*/, int32_t /*messageId*/) {}
    // The answer of the ticket request whose handle is callHandle; result 1 is success.
    virtual void OnEncryptedAppTicketResponse(uint64_t /*callHandle*/, int32_t /*result*/) {}
    // A peer-to-peer session with the user could not be made; error is the platform's code.
    virtual void OnP2PSessionConnectFail(uint64_t /*userId*/, int32_t /*error*/) {}
    // The user's statistics arrived (result 1 is success).
    virtual void OnUserStatsReceived(int32_t /*result*/, uint64_t /*userId*/) {}
    // The statistics sent by StoreStats were stored (result 1 is success).
    virtual void OnUserStatsStored(int32_t /*result*/, uint64_t /*gameId*/) {}
    // An achievement of the user was stored.
    virtual void OnUserAchievementStored(const char* /*achievementName*/) {}
    // The answer of the leaderboard look-up whose handle is callHandle: the leaderboard's handle
    // when isFound; isIoFailure when the platform could not answer at all.
    virtual void OnLeaderboardFound(uint64_t /*callHandle*/, uint64_t /*leaderboard*/, bool /*isFound*/,
                                    bool /*isIoFailure*/)
    {
    }
    // The answer of the entries download whose handle is callHandle: entryCount entries read from
    // the entries handle with OnlinePlatformUserStats::GetDownloadedLeaderboardEntry.
    virtual void OnLeaderboardEntriesDownloaded(uint64_t /*callHandle*/, uint64_t /*leaderboard*/, uint64_t /*entries*/,
                                                int32_t /*entryCount*/, bool /*isIoFailure*/)
    {
    }

private:
    friend class OnlinePlatform;

    OnlinePlatform* listenedPlatform = nullptr;
};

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

private:
    friend class OnlinePlatform;

    OnlinePlatform* listenedPlatform = nullptr;
};

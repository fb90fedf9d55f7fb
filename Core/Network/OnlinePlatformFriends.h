// The online platform's social side: the user's own persona name and rich presence, other users'
// names, states, games and pictures, the friend list, one-to-one chat and the platform's overlay
// pages. User ids are the platform's 64-bit ids. Main thread only.
#pragma once

#include <cstdint>

class OnlinePlatformFriends
{
public:
    // The platform's persona states.
    static constexpr int32_t kPersonaStateOffline = 0;
    static constexpr int32_t kPersonaStateOnline = 1;
    static constexpr int32_t kPersonaStateBusy = 2;
    static constexpr int32_t kPersonaStateAway = 3;
    static constexpr int32_t kPersonaStateSnooze = 4;
    static constexpr int32_t kPersonaStateLookingToTrade = 5;
    static constexpr int32_t kPersonaStateLookingToPlay = 6;
    // The friend-list flag of immediate friends.
    static constexpr int32_t kFriendFlagImmediate = 4;
    // The persona change bit of a new picture.
    static constexpr int32_t kPersonaChangeAvatar = 0x40;
    // Chat entry types.
    static constexpr int32_t kChatEntryMessage = 1;
    static constexpr int32_t kChatEntryTyping = 2;

    virtual const char* GetPersonaName() = 0;
    // Friends' chat entries arrive as OnFriendChatMessage while listening.
    virtual void SetListenForFriendsMessages(bool isListening) = 0;
    // Asks for the user's name and pictures (and not only the name); true when they must still come.
    virtual bool RequestUserInformation(uint64_t userId, bool isNameOnly) = 0;
    virtual void RequestFriendRichPresence(uint64_t userId) = 0;
    // Empty for a user the platform does not know.
    virtual const char* GetFriendPersonaName(uint64_t userId) = 0;
    virtual int32_t GetFriendPersonaState(uint64_t userId) = 0;
    // True, with the game's application id, when the user is playing a game.
    virtual bool GetFriendGamePlayed(uint64_t userId, uint32_t& appId) = 0;
    // Empty when the user has not set the key.
    virtual const char* GetFriendRichPresence(uint64_t userId, const char* key) = 0;
    // Publishes one key of the signed-in user's rich presence; false when refused.
    virtual bool SetRichPresence(const char* key, const char* value) = 0;
    virtual int32_t GetFriendCount(int32_t friendFlags) = 0;
    virtual uint64_t GetFriendByIndex(int32_t index, int32_t friendFlags) = 0;
    // Copies the chat entry into buffer (capacity bytes, terminated) and gives its type; the
    // number of bytes of the text.
    virtual int32_t GetFriendMessage(uint64_t userId, int32_t messageId, char* buffer, int32_t capacity,
                                     int32_t& entryType) = 0;
    virtual bool ReplyToFriendMessage(uint64_t userId, const char* text) = 0;
    // Image handles of the three pictures: 0 for none, -1 while still loading.
    virtual int32_t GetSmallFriendAvatar(uint64_t userId) = 0;
    virtual int32_t GetMediumFriendAvatar(uint64_t userId) = 0;
    virtual int32_t GetLargeFriendAvatar(uint64_t userId) = 0;
    virtual void ActivateGameOverlayToWebPage(const char* address) = 0;
    // dialog: "friendadd", "friendremove" or "steamid".
    virtual void ActivateGameOverlayToUser(const char* dialog, uint64_t userId) = 0;
    // Shows the user as speaking in game; a platform without voice ignores it.
    virtual void SetInGameVoiceSpeaking(uint64_t /*userId*/, bool /*isSpeaking*/) {}

protected:
    ~OnlinePlatformFriends() = default;
};

// An online platform whose every service a test scripts: the user and the ticket answer, friends
// with their names, states, games, rich presence and pictures, chat entries, the overlay, the
// language, the platform's warnings, the user's statistics, the leaderboards' look-ups and
// downloads, the microphone and peer-to-peer packets (networking only when the test turns it on).
// Cloud files live in memory as in MemoryOnlinePlatform.
// Events wait until RunCallbacks, as the platform's own callbacks do; the test queues them with
// the Queue operations. What the program sent (rich presence, chat replies, overlay pages) is
// recorded in order. A service the test turns off answers null.
#pragma once

#include "Core/Network/OnlinePlatformApps.h"
#include "Core/Network/OnlinePlatformFriends.h"
#include "Core/Network/OnlinePlatformListener.h"
#include "Core/Network/OnlinePlatformNetworking.h"
#include "Core/Network/OnlinePlatformUser.h"
#include "Core/Network/OnlinePlatformUserStats.h"
#include "Core/Network/OnlinePlatformUtils.h"
#include "Support/MemoryOnlinePlatform.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Plays the user, friends, utilities, apps, statistics and networking services in one object: each
// service getter returns this same object or null, so the services share the public fields that a
// test fills in and reads back. A call from the program is answered at once from those fields,
// while a request that completes later is only recorded, counted or given a handle. The test
// completes such a request through the matching Queue operation, passing the same handle where
// there is one, and the listeners hear of it at the next RunCallbacks. Chat entries and
// leaderboard rows are stored when their event is queued, so a listener can read them back while
// it is being notified.
class FakeOnlinePlatform : public MemoryOnlinePlatform,
                           public OnlinePlatformUser,
                           public OnlinePlatformFriends,
                           public OnlinePlatformUtils,
                           public OnlinePlatformApps,
                           public OnlinePlatformUserStats,
                           public OnlinePlatformNetworking
{
public:
    // A user left at these defaults answers the name, state, game, rich presence and picture
    // getters exactly as an unknown id does, so a test sees a difference only after it fills
    // something in.
    struct FakeFriend
    {
        std::string personaName;
        int32_t personaState = kPersonaStateOffline;
        bool isPlaying = false;
        // Reported by GetFriendGamePlayed even while isPlaying is false; only the return value
        // tells whether a game is being played.
        uint32_t appId = 0;
        std::map<std::string, std::string> richPresence;
        // Image handles of the small, medium and large pictures.
        int32_t avatars[3] = {0, 0, 0};
    };
    // GetImageSize answers from width and height, GetImageRGBA from the size of rgba alone. A test
    // that fills one in without AddImage has to keep them in step: 2 x 3 pixels need 24 bytes.
    struct FakeImage
    {
        uint32_t width = 0;
        uint32_t height = 0;
        // R, G, B, A.
        std::vector<uint8_t> rgba;
    };
    // An entry's position in chatEntries is its message id.
    struct ChatEntry
    {
        std::string text;
        int32_t entryType = kChatEntryMessage;
    };
    // callHandle is the value FindLeaderboard returned, which a test hands to
    // QueueLeaderboardFound to answer this very call.
    struct LeaderboardFindCall
    {
        uint64_t callHandle = 0;
        std::string name;
    };
    // The request and range are kept as asked and are not applied to the rows; the test chooses
    // which rows the answer holds.
    struct LeaderboardDownloadCall
    {
        uint64_t callHandle = 0;
        uint64_t leaderboard = 0;
        LeaderboardRequest request = LeaderboardRequest::Global;
        int32_t rangeStart = 0;
        int32_t rangeEnd = 0;
    };

    void RunCallbacks() override
    {
        ++runCallbacksCount;
        std::vector<std::function<void(OnlinePlatformListener&)>> events;
        // Swapping empties the queue before anything is delivered, so a listener may queue more
        // events while it is notified. Those wait for the next RunCallbacks; pushed into the
        // vector being walked, they could invalidate the loop's iterators.
        events.swap(queuedEvents);
        for (auto& event : events)
            Notify(event);
    }
    // The hook is only stored. A test raises a warning by calling warningHook itself.
    void SetWarningMessageHook(WarningHook hook) override { warningHook = hook; }

    // The flag is read at each call, so a test can turn a service off midway. A pointer the
    // program took earlier still points to this object and goes on answering.
    OnlinePlatformUser* User() override { return hasUser ? this : nullptr; }
    OnlinePlatformFriends* Friends() override { return hasFriends ? this : nullptr; }
    OnlinePlatformUtils* Utils() override { return hasUtils ? this : nullptr; }
    OnlinePlatformApps* Apps() override { return hasApps ? this : nullptr; }
    OnlinePlatformUserStats* UserStats() override { return hasUserStats ? this : nullptr; }
    OnlinePlatformNetworking* Networking() override { return hasNetworking ? this : nullptr; }

    // Events for the next RunCallbacks.
    void QueueTicketAnswer(uint64_t handle, int32_t result)
    {
        // Only the answer is announced. The ticket itself comes from hasTicket and ticket, which a
        // test sets before RunCallbacks if the listener is to read it.
        queuedEvents.push_back([handle, result](OnlinePlatformListener& listener) {
            listener.OnEncryptedAppTicketResponse(handle, result);
        });
    }
    void QueueChatMessage(uint64_t senderId, const std::string& text, int32_t entryType)
    {
        // Taken before the push, so the id is the index the new entry gets: the first message is
        // 0, the second 1. The listener receives only this id and fetches the text through
        // GetFriendMessage.
        const int32_t messageId = static_cast<int32_t>(chatEntries.size());
        chatEntries.push_back({text, entryType});
        queuedEvents.push_back([senderId, messageId](OnlinePlatformListener& listener) {
            listener.OnFriendChatMessage(senderId, messageId);
        });
    }
    void QueuePersonaStateChange(uint64_t userId, int32_t changeFlags)
    {
        // The user's entry in users is not changed here; a test updates it separately, before the
        // listeners run and ask for the new state.
        queuedEvents.push_back([userId, changeFlags](OnlinePlatformListener& listener) {
            listener.OnPersonaStateChange(userId, changeFlags);
        });
    }
    void QueueAvatarImageLoaded(uint64_t userId, int32_t imageIndex)
    {
        // The last two arguments are fixed at 0; the size of the picture comes from GetImageSize.
        queuedEvents.push_back([userId, imageIndex](OnlinePlatformListener& listener) {
            listener.OnAvatarImageLoaded(userId, imageIndex, 0, 0);
        });
    }
    void QueueUserStatsReceived(int32_t result, uint64_t id)
    {
        // The result is announced as given and userStats stays as it is, so a failure can be
        // reported while GetStat still finds values.
        queuedEvents.push_back(
            [result, id](OnlinePlatformListener& listener) { listener.OnUserStatsReceived(result, id); });
    }
    void QueueUserStatsStored(int32_t result, uint64_t gameId)
    {
        queuedEvents.push_back(
            [result, gameId](OnlinePlatformListener& listener) { listener.OnUserStatsStored(result, gameId); });
    }
    void QueueUserAchievementStored(const std::string& name)
    {
        // The lambda holds its own copy of the name, which keeps the pointer from c_str valid
        // during the call. A listener that needs the name afterwards has to copy it.
        queuedEvents.push_back(
            [name](OnlinePlatformListener& listener) { listener.OnUserAchievementStored(name.c_str()); });
    }
    void QueueLeaderboardFound(uint64_t callHandle, uint64_t leaderboard, bool isFound, bool isIoFailure = false)
    {
        // isFound and isIoFailure are passed on independently, so a test can send any combination
        // of the two.
        queuedEvents.push_back([=](OnlinePlatformListener& listener) {
            listener.OnLeaderboardFound(callHandle, leaderboard, isFound, isIoFailure);
        });
    }
    // The rows are held under a new entries handle, readable once the answer is delivered;
    // entryCount -1 announces as many entries as there are rows.
    void QueueLeaderboardEntriesDownloaded(uint64_t callHandle, uint64_t leaderboard,
                                           const std::vector<LeaderboardEntry>& rows, bool isIoFailure = false,
                                           int32_t entryCount = -1)
    {
        // Handles start at 1 and each answer gets a new one, so rows of earlier downloads stay
        // readable beside later ones.
        const uint64_t entries = ++lastEntriesHandle;
        downloadedEntries[entries] = rows;
        // The announced count may differ from the rows held. With 2 rows and entryCount 5 the
        // listener is told 5, and GetDownloadedLeaderboardEntry returns false for indexes 2 to 4.
        // An entryCount of 0 announces none even if rows are given.
        const int32_t count = entryCount >= 0 ? entryCount : static_cast<int32_t>(rows.size());
        queuedEvents.push_back([=](OnlinePlatformListener& listener) {
            listener.OnLeaderboardEntriesDownloaded(callHandle, leaderboard, entries, count, isIoFailure);
        });
    }
    void QueueP2PSessionConnectFail(uint64_t id, int32_t error)
    {
        // Packets already in incoming stay readable, and later sends are still accepted as
        // refusedSendIndex says.
        queuedEvents.push_back(
            [id, error](OnlinePlatformListener& listener) { listener.OnP2PSessionConnectFail(id, error); });
    }
    void QueueMicroTxnAuthorization(uint32_t appId, uint64_t orderId, bool isAuthorized)
    {
        queuedEvents.push_back([appId, orderId, isAuthorized](OnlinePlatformListener& listener) {
            listener.OnMicroTxnAuthorizationResponse(appId, orderId, isAuthorized);
        });
    }

    // The user
    uint64_t GetUserId() override { return userId; }
    uint64_t RequestEncryptedAppTicket() override
    {
        // The handle recorded is the one returned, counting from 1. No answer follows until the
        // test passes it to QueueTicketAnswer.
        requestedTicketHandles.push_back(++lastTicketHandle);
        return lastTicketHandle;
    }
    bool GetEncryptedAppTicket(uint8_t* buffer, int32_t capacity, int32_t& length) override
    {
        length = 0;
        // A missing ticket and a buffer that is too small give the same answer, false with length
        // 0. A ticket of exactly the capacity fits: 100 bytes go into 100 but not into 99.
        if (!hasTicket || static_cast<int32_t>(ticket.size()) > capacity)
            return false;
        std::memcpy(buffer, ticket.data(), ticket.size());
        length = static_cast<int32_t>(ticket.size());
        return true;
    }

    // The microphone: the compressed voice ready is handed out whole by one GetVoice.
    void StartVoiceRecording() override { recordingCalls.push_back(true); }
    void StopVoiceRecording() override { recordingCalls.push_back(false); }
    int32_t GetAvailableVoice(uint32_t& compressedBytes) override
    {
        compressedBytes = static_cast<uint32_t>(compressedVoice.size());
        return compressedVoice.empty() ? kVoiceResultNoData : kVoiceResultOk;
    }
    int32_t GetVoice(uint8_t* buffer, uint32_t capacity, uint32_t& written) override
    {
        written = 0;
        // A set failure comes before the voice is touched, so the voice stays ready for a later
        // call. GetAvailableVoice does not look at getVoiceResult and can report data that
        // GetVoice then refuses to give.
        if (getVoiceResult != kVoiceResultOk)
            return getVoiceResult;
        // Nothing is consumed and written stays 0, so the caller can try again with a larger
        // buffer.
        if (compressedVoice.size() > capacity)
            return kVoiceResultBufferTooSmall;
        std::memcpy(buffer, compressedVoice.data(), compressedVoice.size());
        written = static_cast<uint32_t>(compressedVoice.size());
        // Without this a caller that reads until there is no more data would get the same voice
        // again and again.
        compressedVoice.clear();
        return kVoiceResultOk;
    }
    // Gives decompressedVoice for any input, or decompressResult when that is set.
    int32_t DecompressVoice(const uint8_t*, uint32_t, uint8_t* buffer, uint32_t capacity, uint32_t& written,
                            uint32_t sampleRate) override
    {
        // Recorded before any failure, so a retry shows up as a second entry with its own
        // capacity.
        decompressCapacities.push_back(capacity);
        decompressSampleRate = sampleRate;
        written = 0;
        if (decompressResult != kVoiceResultOk)
            return decompressResult;
        if (decompressedVoice.size() > capacity)
        {
            // Here written carries the size needed, not a size copied: 3000 bytes against a
            // capacity of 1024 give written 3000 and an untouched buffer.
            written = static_cast<uint32_t>(decompressedVoice.size());
            return kVoiceResultBufferTooSmall;
        }
        std::memcpy(buffer, decompressedVoice.data(), decompressedVoice.size());
        written = static_cast<uint32_t>(decompressedVoice.size());
        return kVoiceResultOk;
    }

    // Networking: packets sent are recorded, packets in incoming wait to be read.
    bool SendP2PPacket(uint64_t id, const uint8_t* data, uint32_t size, int32_t sendType, int32_t channel) override
    {
        // The bytes are copied, so the caller may reuse its buffer once the call returns.
        sentPackets.push_back({id, std::vector<uint8_t>(data, data + size), sendType, channel});
        // The packet is already recorded, so its index is the size less one, and a refused packet
        // stays in sentPackets too. With refusedSendIndex 2 the third send returns false and the
        // fourth true again; -1 matches no send, as the size is at least 1 here.
        return refusedSendIndex != static_cast<int32_t>(sentPackets.size()) - 1;
    }
    bool IsP2PPacketAvailable(uint32_t& size, int32_t channel) override
    {
        // The channel is recorded but does not select packets: incoming is one queue for all
        // channels.
        packetChannels.push_back(channel);
        size = incoming.empty() ? 0 : static_cast<uint32_t>(incoming.front().second.size());
        return !incoming.empty();
    }
    bool ReadP2PPacket(uint8_t* buffer, uint32_t capacity, uint32_t& size, uint64_t& senderId, int32_t) override
    {
        size = 0;
        // With nothing waiting, senderId is left as the caller had it and no capacity is recorded.
        if (incoming.empty())
            return false;
        const std::vector<uint8_t>& packet = incoming.front().second;
        // A packet longer than the buffer is cut: of 1500 bytes read into 1200, the last 300 are
        // lost when the packet is popped.
        size = std::min(capacity, static_cast<uint32_t>(packet.size()));
        std::memcpy(buffer, packet.data(), size);
        senderId = incoming.front().first;
        readCapacities.push_back(capacity);
        // Has to come last, since packet refers to the front element and the sender is read from
        // it as well.
        incoming.pop_front();
        return true;
    }
    void SetInGameVoiceSpeaking(uint64_t id, bool isSpeaking) override { speakingFlags.emplace_back(id, isSpeaking); }

    // Friends
    const char* GetPersonaName() override { return personaName.c_str(); }
    void SetListenForFriendsMessages(bool isListening) override { isListeningForFriendsMessages = isListening; }
    bool RequestUserInformation(uint64_t id, bool) override
    {
        // The answer is false for every id. A test that wants to follow up with news of the user
        // calls QueuePersonaStateChange.
        userInformationRequests.push_back(id);
        return false;
    }
    // Only noted: GetFriendRichPresence reads the user's values whether or not they were
    // requested.
    void RequestFriendRichPresence(uint64_t id) override { richPresenceRequests.push_back(id); }
    const char* GetFriendPersonaName(uint64_t id) override
    {
        const FakeFriend* known = Find(id);
        // The pointer leads into the stored name, so it holds until a test changes that name or
        // removes the user.
        return known != nullptr ? known->personaName.c_str() : "";
    }
    int32_t GetFriendPersonaState(uint64_t id) override
    {
        const FakeFriend* known = Find(id);
        return known != nullptr ? known->personaState : kPersonaStateOffline;
    }
    bool GetFriendGamePlayed(uint64_t id, uint32_t& appId) override
    {
        const FakeFriend* known = Find(id);
        appId = known != nullptr ? known->appId : 0;
        return known != nullptr && known->isPlaying;
    }
    const char* GetFriendRichPresence(uint64_t id, const char* key) override
    {
        const FakeFriend* known = Find(id);
        // An unknown user and a missing key both give an empty string, not null.
        if (known == nullptr)
            return "";
        const auto value = known->richPresence.find(key);
        return value != known->richPresence.end() ? value->second.c_str() : "";
    }
    bool SetRichPresence(const char* key, const char* value) override
    {
        // Recorded even when canSetRichPresence makes the call answer false.
        setRichPresence.emplace_back(key, value);
        return canSetRichPresence;
    }
    int32_t GetFriendCount(int32_t flags) override
    {
        // The flags are recorded but do not filter; the count covers the whole friendIds list.
        friendCountFlags.push_back(flags);
        return static_cast<int32_t>(friendIds.size());
    }
    uint64_t GetFriendByIndex(int32_t index, int32_t) override
    {
        return index >= 0 && index < static_cast<int32_t>(friendIds.size()) ? friendIds[static_cast<size_t>(index)] : 0;
    }
    int32_t GetFriendMessage(uint64_t, int32_t messageId, char* buffer, int32_t capacity, int32_t& entryType) override
    {
        // An id that no queued message was given, a negative one included, makes at() throw
        // std::out_of_range.
        const ChatEntry& entry = chatEntries.at(static_cast<size_t>(messageId));
        // One byte is kept for the terminator, and the rest of a long text is dropped: "hello"
        // with a capacity of 4 becomes "hel" and the call returns 3.
        const size_t count = std::min(entry.text.size(), static_cast<size_t>(capacity - 1));
        std::memcpy(buffer, entry.text.data(), count);
        buffer[count] = '\0';
        entryType = entry.entryType;
        return static_cast<int32_t>(count);
    }
    bool ReplyToFriendMessage(uint64_t id, const char* text) override
    {
        replies.emplace_back(id, text);
        return true;
    }
    int32_t GetSmallFriendAvatar(uint64_t id) override { return Avatar(id, 0); }
    int32_t GetMediumFriendAvatar(uint64_t id) override { return Avatar(id, 1); }
    int32_t GetLargeFriendAvatar(uint64_t id) override { return Avatar(id, 2); }
    void ActivateGameOverlayToWebPage(const char* address) override { overlayPages.emplace_back(address); }
    void ActivateGameOverlayToUser(const char* dialog, uint64_t id) override
    {
        overlayUserDialogs.emplace_back(dialog, id);
    }

    // Utilities
    bool GetImageSize(int32_t imageIndex, uint32_t& width, uint32_t& height) override
    {
        const auto image = images.find(imageIndex);
        width = image != images.end() ? image->second.width : 0;
        height = image != images.end() ? image->second.height : 0;
        return image != images.end();
    }
    bool GetImageRGBA(int32_t imageIndex, uint8_t* buffer, int32_t capacity) override
    {
        const auto image = images.find(imageIndex);
        if (image == images.end() || static_cast<int32_t>(image->second.rgba.size()) > capacity)
            return false;
        std::memcpy(buffer, image->second.rgba.data(), image->second.rgba.size());
        // Counts successful copies only, so a test can tell whether a picture was read again.
        ++imageReadCount;
        return true;
    }
    bool IsOverlayEnabled() override { return isOverlayEnabled; }

    const char* GetCurrentGameLanguage() override { return gameLanguage.c_str(); }
    bool RequestCurrentStats() override
    {
        // The values in userStats can be read without this call; its answer comes only from
        // QueueUserStatsReceived.
        ++statsRequestCount;
        return true;
    }
    bool GetStat(const char* name, int32_t& value) override
    {
        const auto stat = userStats.find(name);
        // A missing statistic and one that is 0 both give the value 0; only the return value tells
        // them apart.
        value = stat != userStats.end() ? stat->second : 0;
        return stat != userStats.end();
    }
    bool SetStat(const char* name, int32_t value) override
    {
        const auto stat = userStats.find(name);
        if (stat == userStats.end() || !canSetStats)
            return false;
        stat->second = value;
        return true;
    }
    bool StoreStats() override
    {
        // SetStat has already changed the values, so storing is just counted. The platform's
        // answer comes from QueueUserStatsStored.
        ++storeStatsCount;
        return true;
    }
    uint64_t FindLeaderboard(const char* name) override
    {
        // A call refused here is neither recorded nor uses up a handle.
        if (!canCallLeaderboards)
            return 0;
        // Look-ups and downloads draw on the same counter, so a handle names one call across both
        // lists: a look-up may get 1 and the download after it 2.
        findCalls.push_back({++lastStatsCallHandle, name});
        return lastStatsCallHandle;
    }
    uint64_t DownloadLeaderboardEntries(uint64_t leaderboard, LeaderboardRequest request, int32_t rangeStart,
                                        int32_t rangeEnd) override
    {
        if (!canCallLeaderboards)
            return 0;
        downloadCalls.push_back({++lastStatsCallHandle, leaderboard, request, rangeStart, rangeEnd});
        return lastStatsCallHandle;
    }
    bool GetDownloadedLeaderboardEntry(uint64_t entries, int32_t index, LeaderboardEntry& entry) override
    {
        const auto download = downloadedEntries.find(entries);
        // An unknown entries handle and an index outside the rows are both refused, with entry
        // left unchanged.
        if (download == downloadedEntries.end() || index < 0 || index >= static_cast<int32_t>(download->second.size()))
            return false;
        entry = download->second[static_cast<size_t>(index)];
        return true;
    }

    // Adds a friend of the user's list (and the platform's users) in list order.
    FakeFriend& AddFriend(uint64_t id)
    {
        // Adding the same id twice lists it twice, while both entries share one record in users.
        // The returned reference stays valid as more friends are added, since a std::map does not
        // move its elements.
        friendIds.push_back(id);
        return users[id];
    }
    // A picture of width x height whose every pixel has the bytes r, g, b, a.
    void AddImage(int32_t imageIndex, uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
    {
        // An index already in use has its picture replaced; the clear below keeps the old bytes
        // from staying in front of the new ones.
        FakeImage& image = images[imageIndex];
        image.width = width;
        image.height = height;
        image.rgba.clear();
        for (uint32_t i = 0; i < width * height; ++i)
            image.rgba.insert(image.rgba.end(), {r, g, b, a});
    }

    bool hasUser = true;
    bool hasFriends = true;
    bool hasUtils = true;
    bool hasApps = true;
    bool hasUserStats = true;
    // Off unlike the others, so Networking answers null until a test sets this.
    bool hasNetworking = false;

    struct SentPacket
    {
        uint64_t id = 0;
        std::vector<uint8_t> bytes;
        int32_t sendType = 0;
        int32_t channel = 0;
    };
    // True for a start and false for a stop, in one list so that their order can be checked.
    std::vector<bool> recordingCalls;
    std::vector<std::pair<uint64_t, bool>> speakingFlags;
    std::vector<uint8_t> compressedVoice;
    int32_t getVoiceResult = kVoiceResultOk;
    std::vector<uint8_t> decompressedVoice;
    int32_t decompressResult = kVoiceResultOk;
    std::vector<uint32_t> decompressCapacities;
    uint32_t decompressSampleRate = 0;
    std::vector<SentPacket> sentPackets;
    // The index of the one send that is refused; -1 for none.
    int32_t refusedSendIndex = -1;
    // Sender id and bytes. Packets are read from the front, so a test adds them at the back in the
    // order they should arrive.
    std::deque<std::pair<uint64_t, std::vector<uint8_t>>> incoming;
    std::vector<int32_t> packetChannels;
    std::vector<uint32_t> readCapacities;

    uint64_t userId = 0;
    std::string personaName;
    std::string gameLanguage;
    // Kept apart from ticket, so a test can withhold a ticket whose bytes are already filled in.
    bool hasTicket = false;
    std::vector<uint8_t> ticket;
    uint64_t lastTicketHandle = 0;
    std::vector<uint64_t> requestedTicketHandles;

    // Everyone the platform knows. An id placed here without AddFriend answers the name and state
    // getters but is not in the friend list.
    std::map<uint64_t, FakeFriend> users;
    std::vector<uint64_t> friendIds;
    std::vector<int32_t> friendCountFlags;
    // Keyed by the handles that a user's avatars hold; the two are filled in separately, so a
    // handle can stand without its picture.
    std::map<int32_t, FakeImage> images;
    int32_t imageReadCount = 0;
    std::vector<ChatEntry> chatEntries;
    bool canSetRichPresence = true;
    bool isOverlayEnabled = true;
    bool isListeningForFriendsMessages = false;

    std::vector<uint64_t> userInformationRequests;
    std::vector<uint64_t> richPresenceRequests;
    std::vector<std::pair<std::string, std::string>> setRichPresence;
    std::vector<std::pair<uint64_t, std::string>> replies;
    std::vector<std::string> overlayPages;
    std::vector<std::pair<std::string, uint64_t>> overlayUserDialogs;
    int32_t statsRequestCount = 0;
    // The user's statistics by name; SetStat changes only those present, and none while
    // canSetStats is false.
    std::map<std::string, int32_t> userStats;
    bool canSetStats = true;
    int32_t storeStatsCount = 0;
    // False makes every leaderboard call fail to start (call handle 0).
    bool canCallLeaderboards = true;
    std::vector<LeaderboardFindCall> findCalls;
    std::vector<LeaderboardDownloadCall> downloadCalls;
    uint64_t lastStatsCallHandle = 0;
    int32_t runCallbacksCount = 0;
    WarningHook warningHook = nullptr;

private:
    // Looks in users and not in friendIds, and does not insert an entry for an unknown id as
    // operator[] would.
    const FakeFriend* Find(uint64_t id) const
    {
        const auto known = users.find(id);
        return known != users.end() ? &known->second : nullptr;
    }
    // The index follows the order of avatars: 0 small, 1 medium, 2 large. An unknown user gives 0,
    // the same as a user without a picture.
    int32_t Avatar(uint64_t id, int32_t which)
    {
        const FakeFriend* known = Find(id);
        return known != nullptr ? known->avatars[which] : 0;
    }

    std::vector<std::function<void(OnlinePlatformListener&)>> queuedEvents;
    // Rows stay here as long as the object does, so an entries handle can be read repeatedly and
    // long after its answer.
    std::map<uint64_t, std::vector<LeaderboardEntry>> downloadedEntries;
    uint64_t lastEntriesHandle = 0;
};

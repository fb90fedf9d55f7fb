// The online platform of a machine without the Steam client (stands in for Steamworks): it always
// starts, and the user's cloud files are plain files in the user folder's "Cloud" folder under the
// names the game gives. The user is who the settings group "LocalSteam" names (the system's user
// by default), the log-in ticket the one configured there; a ticket request is answered at the
// next RunCallbacks. There is no network service behind it: no friends, no overlay, no
// statistics, no voice and no purchases, each said once in the log when first asked for. The
// user's own rich presence is kept in memory. Names come from callers that may pass text of outside origin, so only a
// plain file name is taken. A write goes to a file beside the target and is renamed over it only
// once complete, so a crash or a full disk leaves the old file whole.
#pragma once

#include "Core/Network/OnlinePlatform.h"
#include "Core/Network/OnlinePlatformApps.h"
#include "Core/Network/OnlinePlatformFriends.h"
#include "Core/Network/OnlinePlatformRemoteStorage.h"
#include "Core/Network/OnlinePlatformUser.h"
#include "Core/Network/OnlinePlatformUtils.h"
#include "CorePlatform/Posix/LocalOnlinePlatformSettings.h"

#include <map>
#include <string>
#include <vector>

class LocalOnlinePlatform : public OnlinePlatform,
                            public OnlinePlatformUser,
                            public OnlinePlatformFriends,
                            public OnlinePlatformUtils,
                            public OnlinePlatformApps,
                            public OnlinePlatformRemoteStorage
{
public:
    static constexpr const char* kCloudFolderName = "Cloud";
    // What the local folder claims as the cloud's size: the platform has no quota of its own.
    static constexpr uint64_t kQuotaBytes = 100u * 1024u * 1024u;

    bool Start() override;
    void Shutdown() override;
    // Answers the ticket requests made since the last call.
    void RunCallbacks() override;
    // The group "LocalSteam".
    void RegisterSettings() override { settings.RegisterSettings(); }
    void UnregisterSettings() override { settings.UnregisterSettings(); }

    OnlinePlatformUser* User() override { return this; }
    OnlinePlatformFriends* Friends() override { return this; }
    OnlinePlatformUtils* Utils() override { return this; }
    OnlinePlatformApps* Apps() override { return this; }
    OnlinePlatformRemoteStorage* RemoteStorage() override { return this; }
    OnlinePlatformUserStats* UserStats() override;
    OnlinePlatformNetworking* Networking() override;

    // The user
    uint64_t GetUserId() override;
    uint64_t RequestEncryptedAppTicket() override;
    bool GetEncryptedAppTicket(uint8_t* buffer, int32_t capacity, int32_t& length) override;

    // The name of a user who chose none ("PersonaName" empty or only blanks).
    static constexpr const char* kDefaultPersonaName = "Player";

    // The user's own name and rich presence; everything about others answers "nobody".
    const char* GetPersonaName() override;
    void SetListenForFriendsMessages(bool) override {}
    bool RequestUserInformation(uint64_t userId, bool isNameOnly) override;
    void RequestFriendRichPresence(uint64_t userId) override;
    const char* GetFriendPersonaName(uint64_t userId) override;
    int32_t GetFriendPersonaState(uint64_t userId) override;
    bool GetFriendGamePlayed(uint64_t userId, uint32_t& appId) override;
    const char* GetFriendRichPresence(uint64_t userId, const char* key) override;
    bool SetRichPresence(const char* key, const char* value) override;
    int32_t GetFriendCount(int32_t friendFlags) override;
    uint64_t GetFriendByIndex(int32_t index, int32_t friendFlags) override;
    int32_t GetFriendMessage(uint64_t userId, int32_t messageId, char* buffer, int32_t capacity,
                             int32_t& entryType) override;
    bool ReplyToFriendMessage(uint64_t userId, const char* text) override;
    int32_t GetSmallFriendAvatar(uint64_t userId) override;
    int32_t GetMediumFriendAvatar(uint64_t userId) override;
    int32_t GetLargeFriendAvatar(uint64_t userId) override;
    void ActivateGameOverlayToWebPage(const char* address) override;
    void ActivateGameOverlayToUser(const char* dialog, uint64_t userId) override;

    // No pictures, no overlay.
    bool GetImageSize(int32_t imageIndex, uint32_t& width, uint32_t& height) override;
    bool GetImageRGBA(int32_t imageIndex, uint8_t* buffer, int32_t capacity) override;
    bool IsOverlayEnabled() override;

    const char* GetCurrentGameLanguage() override;

    LocalOnlinePlatformSettings& GetSettings() { return settings; }
    // The user's rich presence as set; empty for a key never set.
    std::string GetOwnRichPresence(const char* key) const;
    bool GetCloudQuota(uint64_t& totalBytes, uint64_t& availableBytes) override;
    bool CloudFileExists(const char* name) override;
    int32_t GetCloudFileSize(const char* name) override;
    int32_t ReadCloudFile(const char* name, void* buffer, int32_t size) override;
    bool WriteCloudFile(const char* name, const void* data, int32_t size) override;

    // Not empty and without "/", "\" or "..": a name that cannot leave the cloud folder.
    static bool IsSafeName(const char* name);

protected:
    // The last step of a write: the complete file beside the target takes the target's place.
    virtual bool MoveIntoPlace(const std::string& asidePath, const std::string& path);

private:
    // Logs "<service> not available (local stand-in)" the first time only.
    void SayNotAvailable(bool& isSaid, const char* service);
    void SayFriendsNotAvailable() { SayNotAvailable(isFriendsSaid, "Friends"); }

    // The full path of a safe name in the cloud folder; empty, after a report, for any other name.
    std::string PathOf(const char* name);
    // -1 for a missing file.
    int64_t FileSizeOf(const char* name);

    LocalOnlinePlatformSettings settings;
    std::map<std::string, std::string> ownRichPresence;
    FixedString<256> personaName;
    uint64_t lastTicketHandle = 0;
    std::vector<uint64_t> unansweredTicketHandles;
    bool hasTicket = false;
    bool isFriendsSaid = false;
    bool isOverlaySaid = false;
    bool isPurchasesSaid = false;
    bool isStatsSaid = false;
    bool isVoiceSaid = false;
};

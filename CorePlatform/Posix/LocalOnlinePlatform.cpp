#include "CorePlatform/Posix/LocalOnlinePlatform.h"

#include "Core/File/FileStream.h"
#include "Core/File/FileSystem.h"
#include "Core/Network/OnlinePlatformListener.h"
#include "Core/Utility/Output.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool LocalOnlinePlatform::Start()
{
    if (g_fileSystem == nullptr)
        return false;
    FilePath folder;
    if (g_fileSystem->GetUserFilePath(folder, kCloudFolderName)[0] == '\0')
        return false;
    OUTPUT_PRINT("Steam : local stand-in (no Steam client, no network service), cloud folder %s", folder.GetBuffer());
    return true;
}

void LocalOnlinePlatform::RunCallbacks()
{
    // Requests made by a listener while the answers go out wait for the next call.
    std::vector<uint64_t> handles;
    handles.swap(unansweredTicketHandles);
    for (const uint64_t handle : handles)
    {
        uint8_t bytes[LocalOnlinePlatformSettings::kMaxTicketBytes];
        int32_t length = 0;
        const LocalTicketTextResult result = settings.ReadTicket(bytes, sizeof(bytes), length);
        hasTicket = result == LocalTicketTextResult::Ok;
        if (!hasTicket)
        {
            // Only why, never the text: the ticket is a secret.
            OUTPUT_PRINT("Steam : encrypted app ticket request failed (local stand-in) : %s",
                         result == LocalTicketTextResult::NoneConfigured
                             ? "no ticket configured in LocalSteam.EncryptedAppTicket"
                         : result == LocalTicketTextResult::NotHexadecimal
                             ? "LocalSteam.EncryptedAppTicket is not hexadecimal"
                             : "LocalSteam.EncryptedAppTicket is too long");
        }
        const int32_t answer = hasTicket ? kTicketResultOk : kTicketResultFail;
        Notify([handle, answer](OnlinePlatformListener& listener) {
            listener.OnEncryptedAppTicketResponse(handle, answer);
        });
    }
}

void LocalOnlinePlatform::SayNotAvailable(bool& isSaid, const char* service)
{
    if (isSaid)
        return;
    isSaid = true;
    OUTPUT_PRINT("Steam : %s not available (local stand-in)", service);
}

OnlinePlatformUserStats* LocalOnlinePlatform::UserStats()
{
    SayNotAvailable(isStatsSaid, "Statistics and leaderboards");
    return nullptr;
}

OnlinePlatformNetworking* LocalOnlinePlatform::Networking()
{
    SayNotAvailable(isVoiceSaid, "Voice and peer-to-peer");
    return nullptr;
}

uint64_t LocalOnlinePlatform::GetUserId()
{
    return settings.ReadUserId();
}

uint64_t LocalOnlinePlatform::RequestEncryptedAppTicket()
{
    unansweredTicketHandles.push_back(++lastTicketHandle);
    return lastTicketHandle;
}

bool LocalOnlinePlatform::GetEncryptedAppTicket(uint8_t* buffer, int32_t capacity, int32_t& length)
{
    length = 0;
    return hasTicket && settings.ReadTicket(buffer, capacity, length) == LocalTicketTextResult::Ok;
}

const char* LocalOnlinePlatform::GetPersonaName()
{
    // The name goes to every peer of a match and into its recordings: it is only ever the one the
    // player chose. Without one (nothing but blanks counts as none) every player gets the same
    // neutral name, never anything the system knows of the user.
    const char* chosen = settings.personaName.GetValue();
    bool isBlank = true;
    for (const char* c = chosen; *c != '\0' && isBlank; ++c)
        isBlank = std::isspace(static_cast<unsigned char>(*c)) != 0;
    personaName = isBlank ? kDefaultPersonaName : chosen;
    return personaName;
}

bool LocalOnlinePlatform::RequestUserInformation(uint64_t, bool)
{
    SayFriendsNotAvailable();
    return false;
}

void LocalOnlinePlatform::RequestFriendRichPresence(uint64_t)
{
    SayFriendsNotAvailable();
}

const char* LocalOnlinePlatform::GetFriendPersonaName(uint64_t)
{
    SayFriendsNotAvailable();
    return "";
}

int32_t LocalOnlinePlatform::GetFriendPersonaState(uint64_t)
{
    SayFriendsNotAvailable();
    return kPersonaStateOffline;
}

bool LocalOnlinePlatform::GetFriendGamePlayed(uint64_t, uint32_t& appId)
{
    SayFriendsNotAvailable();
    appId = 0;
    return false;
}

const char* LocalOnlinePlatform::GetFriendRichPresence(uint64_t, const char*)
{
    SayFriendsNotAvailable();
    return "";
}

bool LocalOnlinePlatform::SetRichPresence(const char* key, const char* value)
{
    if (key == nullptr || value == nullptr)
        return false;
    ownRichPresence[key] = value;
    return true;
}

std::string LocalOnlinePlatform::GetOwnRichPresence(const char* key) const
{
    const auto entry = ownRichPresence.find(key);
    return entry != ownRichPresence.end() ? entry->second : std::string();
}

int32_t LocalOnlinePlatform::GetFriendCount(int32_t)
{
    SayFriendsNotAvailable();
    return 0;
}

uint64_t LocalOnlinePlatform::GetFriendByIndex(int32_t, int32_t)
{
    SayFriendsNotAvailable();
    return 0;
}

int32_t LocalOnlinePlatform::GetFriendMessage(uint64_t, int32_t, char* buffer, int32_t capacity, int32_t& entryType)
{
    SayFriendsNotAvailable();
    if (buffer != nullptr && capacity > 0)
        buffer[0] = '\0';
    entryType = 0;
    return 0;
}

bool LocalOnlinePlatform::ReplyToFriendMessage(uint64_t, const char*)
{
    SayFriendsNotAvailable();
    return false;
}

int32_t LocalOnlinePlatform::GetSmallFriendAvatar(uint64_t)
{
    SayFriendsNotAvailable();
    return 0;
}

int32_t LocalOnlinePlatform::GetMediumFriendAvatar(uint64_t)
{
    SayFriendsNotAvailable();
    return 0;
}

int32_t LocalOnlinePlatform::GetLargeFriendAvatar(uint64_t)
{
    SayFriendsNotAvailable();
    return 0;
}

void LocalOnlinePlatform::ActivateGameOverlayToWebPage(const char*)
{
    SayNotAvailable(isOverlaySaid, "Overlay");
}

void LocalOnlinePlatform::ActivateGameOverlayToUser(const char*, uint64_t)
{
    SayNotAvailable(isOverlaySaid, "Overlay");
}

bool LocalOnlinePlatform::GetImageSize(int32_t, uint32_t& width, uint32_t& height)
{
    width = 0;
    height = 0;
    return false;
}

bool LocalOnlinePlatform::GetImageRGBA(int32_t, uint8_t*, int32_t)
{
    return false;
}

bool LocalOnlinePlatform::IsOverlayEnabled()
{
    SayNotAvailable(isOverlaySaid, "Overlay");
    // A purchase asks for the overlay first: without it nothing is ever authorised.
    SayNotAvailable(isPurchasesSaid, "Purchases");
    return false;
}

const char* LocalOnlinePlatform::GetCurrentGameLanguage()
{
    return settings.gameLanguage.GetValue();
}

void LocalOnlinePlatform::Shutdown()
{
    // Every write is complete when it returns: nothing is left to hand over.
}

bool LocalOnlinePlatform::GetCloudQuota(uint64_t& totalBytes, uint64_t& availableBytes)
{
    totalBytes = kQuotaBytes;
    availableBytes = kQuotaBytes;
    return true;
}

bool LocalOnlinePlatform::IsSafeName(const char* name)
{
    return name != nullptr && name[0] != '\0' && std::strchr(name, '/') == nullptr &&
           std::strchr(name, '\\') == nullptr && std::strstr(name, "..") == nullptr;
}

std::string LocalOnlinePlatform::PathOf(const char* name)
{
    if (!IsSafeName(name))
    {
        REPORT_ERROR("Refused cloud file name : '%s'", name != nullptr ? name : "");
        return std::string();
    }
    if (!ASSERT(g_fileSystem != NULL))
        return std::string();
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, kCloudFolderName);
    if (folder[0] == '\0')
        return std::string();
    FilePath path;
    return g_fileSystem->BuildFullFileName(path, folder, name, nullptr);
}

int64_t LocalOnlinePlatform::FileSizeOf(const char* name)
{
    const std::string path = PathOf(name);
    struct stat status = {};
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return status.st_size;
}

bool LocalOnlinePlatform::CloudFileExists(const char* name)
{
    return FileSizeOf(name) >= 0;
}

int32_t LocalOnlinePlatform::GetCloudFileSize(const char* name)
{
    const int64_t size = FileSizeOf(name);
    if (size > static_cast<int64_t>(FileStream::kMaxReadFileSize))
    {
        REPORT_ERROR("Cloud file is too large to read : %s (%lld bytes, at most %u)", name,
                     static_cast<long long>(size), FileStream::kMaxReadFileSize);
        return 0;
    }
    return size > 0 ? static_cast<int32_t>(size) : 0;
}

int32_t LocalOnlinePlatform::ReadCloudFile(const char* name, void* buffer, int32_t size)
{
    if (buffer == nullptr || size <= 0 || GetCloudFileSize(name) <= 0)
        return 0;
    const std::string path = PathOf(name);
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    int32_t total = 0;
    while (total < size)
    {
        const ssize_t count = read(file, static_cast<uint8_t*>(buffer) + total, static_cast<size_t>(size - total));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        total += static_cast<int32_t>(count);
    }
    close(file);
    return total;
}

bool LocalOnlinePlatform::WriteCloudFile(const char* name, const void* data, int32_t size)
{
    const std::string path = PathOf(name);
    if (path.empty() || size < 0 || (data == nullptr && size > 0))
        return false;
    // A file the platform could not read back is not stored at all.
    if (static_cast<uint32_t>(size) > FileStream::kMaxReadFileSize)
    {
        REPORT_ERROR("Cloud file is too large to store : %s (%d bytes, at most %u)", name, size,
                     FileStream::kMaxReadFileSize);
        return false;
    }
    // A leading dot keeps the unfinished file out of a listing of the folder.
    const std::size_t slash = path.rfind('/');
    const std::string asidePath = path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".partial";
    const int file = open(asidePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
    {
        OUTPUT_PRINT("Failed to create cloud file %s : %s", asidePath.c_str(), std::strerror(errno));
        return false;
    }
    int32_t total = 0;
    while (total < size)
    {
        const ssize_t count = write(file, static_cast<const uint8_t*>(data) + total, static_cast<size_t>(size - total));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        total += static_cast<int32_t>(count);
    }
    // The bytes reach the disk before the name points at them.
    const bool isWritten = total == size && fsync(file) == 0;
    const bool isClosed = close(file) == 0;
    if (!isWritten || !isClosed || !MoveIntoPlace(asidePath, path))
    {
        OUTPUT_PRINT("Failed to write cloud file %s", path.c_str());
        unlink(asidePath.c_str());
        return false;
    }
    return true;
}

bool LocalOnlinePlatform::MoveIntoPlace(const std::string& asidePath, const std::string& path)
{
    return std::rename(asidePath.c_str(), path.c_str()) == 0;
}

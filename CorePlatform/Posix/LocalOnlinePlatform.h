// The online platform of a machine without the Steam client (stands in for Steamworks): it always
// starts, and the user's cloud files are plain files in the user folder's "Cloud" folder under the
// names the game gives. Names come from callers that may pass text of outside origin, so only a
// plain file name is taken. A write goes to a file beside the target and is renamed over it only
// once complete, so a crash or a full disk leaves the old file whole.
#pragma once

#include "Core/Network/OnlinePlatform.h"

#include <string>

class LocalOnlinePlatform : public OnlinePlatform
{
public:
    static constexpr const char* kCloudFolderName = "Cloud";
    // What the local folder claims as the cloud's size: the platform has no quota of its own.
    static constexpr uint64_t kQuotaBytes = 100u * 1024u * 1024u;

    bool Start() override;
    void Shutdown() override;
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
    // The full path of a safe name in the cloud folder; empty, after a report, for any other name.
    std::string PathOf(const char* name);
    // -1 for a missing file.
    int64_t FileSizeOf(const char* name);
};

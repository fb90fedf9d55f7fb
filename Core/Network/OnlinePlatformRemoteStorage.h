// The online platform's cloud: the user's files, each read and written whole. The platform
// decides where the files really live. Main thread only.
#pragma once

#include <cstdint>

class OnlinePlatformRemoteStorage
{
public:
    // Bytes the user's cloud may hold in all and still has free; false when there is no cloud.
    virtual bool GetCloudQuota(uint64_t& totalBytes, uint64_t& availableBytes) = 0;
    // Names are plain file names of the cloud (no folder); a name the platform refuses is reported
    // and answers as a missing file.
    virtual bool CloudFileExists(const char* name) = 0;
    // 0 for a missing file, and for one too large to be read.
    virtual int32_t GetCloudFileSize(const char* name) = 0;
    // Reads the whole file into buffer (size bytes); the number of bytes read, which is below size
    // when the file is shorter or unreadable.
    virtual int32_t ReadCloudFile(const char* name, void* buffer, int32_t size) = 0;
    // Replaces the whole file with the bytes; false, with the old file kept as it was, when they
    // could not all be stored.
    virtual bool WriteCloudFile(const char* name, const void* data, int32_t size) = 0;

protected:
    ~OnlinePlatformRemoteStorage() = default;
};

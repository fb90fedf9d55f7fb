// An online platform whose cloud files live in memory, for tests and fuzz targets that exercise
// the readers of cloud files rather than the disk. It counts its writes, and a test may make it
// refuse to start or to write.
#pragma once

#include "Core/Network/OnlinePlatform.h"
#include "Core/Network/OnlinePlatformRemoteStorage.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

class MemoryOnlinePlatform : public OnlinePlatform, public OnlinePlatformRemoteStorage
{
public:
    bool Start() override { return canStart; }
    OnlinePlatformRemoteStorage* RemoteStorage() override { return this; }
    void Shutdown() override { ++shutdownCount; }
    bool GetCloudQuota(uint64_t& totalBytes, uint64_t& availableBytes) override
    {
        totalBytes = 1000;
        availableBytes = 600;
        return true;
    }
    bool CloudFileExists(const char* name) override { return files.count(name) != 0; }
    int32_t GetCloudFileSize(const char* name) override
    {
        const auto file = files.find(name);
        return file != files.end() ? static_cast<int32_t>(file->second.size()) : 0;
    }
    int32_t ReadCloudFile(const char* name, void* buffer, int32_t size) override
    {
        const auto file = files.find(name);
        if (file == files.end())
            return 0;
        const int32_t count = std::min(size - shortReadBytes, static_cast<int32_t>(file->second.size()));
        std::memcpy(buffer, file->second.data(), static_cast<size_t>(std::max(count, 0)));
        return count;
    }
    bool WriteCloudFile(const char* name, const void* data, int32_t size) override
    {
        ++writeCount;
        if (!canWrite)
            return false;
        files[name] = std::string(static_cast<const char*>(data), static_cast<size_t>(size));
        return true;
    }

    std::map<std::string, std::string> files;
    bool canStart = true;
    bool canWrite = true;
    // Bytes a read leaves out, as a cloud whose file changed between the size and the read.
    int32_t shortReadBytes = 0;
    int32_t writeCount = 0;
    int32_t shutdownCount = 0;
};

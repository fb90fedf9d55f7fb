/*
 * Opens streams over cloud files, keeps each open one in _openStreams and destroys it when it is
 * closed. Opening is refused until Setup has managed to read the cloud quota. The text helpers run
 * a complete open, transfer and close, so they leave no stream behind.
 */
#include "Game/Steam/SteamRemoteStorageManager.h"

#include "Core/Network/OnlinePlatformRemoteStorage.h"
#include "Core/String/DynamicString.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/SteamInterfaces.h"
#include "Game/Steam/SteamRemoteStorageFileStream.h"

#include <cstdint>

SteamRemoteStorageManager::~SteamRemoteStorageManager()
{
    for (SteamRemoteStorageFileStream* stream : _openStreams)
    {
        // The stream's destructor requires its read buffer to be freed first. Nothing is saved
        // here, so bytes still waiting in a write stream are dropped.
        stream->FreeReadBuffer();
        delete stream;
    }
}

void SteamRemoteStorageManager::Setup()
{
    uint64_t totalBytes = 0;
    uint64_t availableBytes = 0;
    OnlinePlatformRemoteStorage* storage = SteamRemoteStorage();
    if (storage == nullptr || !storage->GetCloudQuota(totalBytes, availableBytes))
        return;
    // The quota is logged as Steam reports it, in 32-bit counts.
    OUTPUT_PRINT("SteamRemoteStorage Quota : { TotalBytes:%d , AvailableBytes:%d }", static_cast<int32_t>(totalBytes),
                 static_cast<int32_t>(availableBytes));
    // Reached only once the quota was read; a first Setup that returns early leaves both open
    // methods refusing.
    isSetup = true;
}

void SteamRemoteStorageManager::Teardown()
{
    isSetup = false;
    ASSERT(_openStreams.IsEmpty());
}

SteamRemoteStorageFileStream* SteamRemoteStorageManager::OpenFileToRead(const char* name)
{
    if (!isSetup)
    {
        OUTPUT_PRINT("WARNING : Not opening SteamRemoteStorage file as not setup : %s", name);
        return nullptr;
    }
    auto* stream = new SteamRemoteStorageFileStream();
    if (!stream->OpenToRead(name))
    {
        // A failed open holds no read buffer, so the stream can be deleted directly; it has not
        // entered _openStreams yet.
        delete stream;
        return nullptr;
    }
    _openStreams.PushBack(stream);
    return stream;
}

SteamRemoteStorageFileStream* SteamRemoteStorageManager::OpenFileToWrite(const char* name)
{
    if (!isSetup)
        return nullptr;
    auto* stream = new SteamRemoteStorageFileStream();
    stream->OpenToWrite(name);
    _openStreams.PushBack(stream);
    return stream;
}

void SteamRemoteStorageManager::CloseFile(SteamRemoteStorageFileStream* stream)
{
    if (stream == nullptr)
        return;
    // A stream this manager does not hold (one closed before) is not freed a second time.
    if (!ASSERT_AS(_openStreams.TryRemove(stream), "_openStreams.Contains(stream)"))
        return;
    // A write stream has no read buffer and a read stream has nothing written, so running both
    // steps serves either kind without asking which it is.
    stream->FreeReadBuffer();
    stream->SaveToRemoteStorage();
    delete stream;
}

void SteamRemoteStorageManager::ReadTextFile(const char* name, DynamicString& out)
{
    out.Clear();
    SteamRemoteStorageFileStream* stream = OpenFileToRead(name);
    if (stream == nullptr)
        return;
    // The bytes must be taken before CloseFile, which frees the buffer they lie in.
    out.AssignCount(reinterpret_cast<const char*>(stream->GetReadBuffer()),
                    static_cast<int32_t>(stream->GetReadBufferSize()));
    CloseFile(stream);
}

void SteamRemoteStorageManager::WriteTextFile(const char* name, const char* text, int32_t length)
{
    SteamRemoteStorageFileStream* stream = OpenFileToWrite(name);
    if (stream == nullptr)
        return;
    // With a length of 0 or less nothing is written, so CloseFile saves nothing and an existing
    // cloud file keeps its content.
    if (length > 0)
        stream->Write(text, static_cast<uint32_t>(length));
    CloseFile(stream);
}

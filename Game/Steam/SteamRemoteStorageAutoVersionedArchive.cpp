/*
 * Opens cloud files as text archives and closes them again. The cloud manager supplies the stream,
 * the archive works through it, and Close takes both apart. OpenToWrite puts the version line
 * first and OpenToRead consumes it, so the caller's own fields start right after it in both
 * directions.
 */
#include "Game/Steam/SteamRemoteStorageAutoVersionedArchive.h"

#include "Core/Archive/ArchiveFormat.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/Network/OnlinePlatformRemoteStorage.h"
#include "Core/Utility/Output.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamInterfaces.h"
#include "Game/Steam/SteamRemoteStorageFileStream.h"
#include "Game/Steam/SteamRemoteStorageManager.h"

#include <cstring>

namespace
{
SteamRemoteStorageManager* CloudManager()
{
    if (!ASSERT(g_steam != NULL))
        return nullptr;
    return &g_steam->GetRemoteStorageManager();
}
}

bool SteamRemoteStorageAutoVersionedArchive::Exists(const char* name)
{
    OnlinePlatformRemoteStorage* storage = SteamRemoteStorage();
    return storage != nullptr && storage->CloudFileExists(name);
}

Archive* SteamRemoteStorageAutoVersionedArchive::OpenToRead(const char* name, bool floatBits, int32_t)
{
    SteamRemoteStorageManager* manager = CloudManager();
    SteamRemoteStorageFileStream* stream = manager != nullptr ? manager->OpenFileToRead(name) : nullptr;
    if (stream == nullptr)
        return nullptr;
    auto* archive = new TextStreamArchive(stream, floatBits);
    // The text archive reads a missing field as 0, which could pass for a version: a file that does
    // not begin with its version line is of version -1.
    static constexpr char kVersionLabel[] = "versionNumber ";
    // Room for the label's 14 characters without the terminator, so the bytes are compared with
    // memcmp and not as text.
    char start[sizeof(kVersionLabel) - 1];
    int32_t version = -1;
    // Peek leaves the position at the start, so ReadInt still finds the whole line: a file
    // beginning "versionNumber 7" gives 7. When Peek fails, start holds nothing usable and the
    // comparison is skipped.
    if (stream->Peek(start, sizeof(start)) && std::memcmp(start, kVersionLabel, sizeof(start)) == 0)
        archive->ReadInt("versionNumber", version);
    archive->SetVersionNumber(version);
    return archive;
}

Archive* SteamRemoteStorageAutoVersionedArchive::OpenToWrite(const char* name, bool floatBits, int32_t version,
                                                             int32_t reserved)
{
    const auto format = static_cast<ArchiveFormat>(reserved);
    ASSERT(format == ArchiveFormat::Text);
    SteamRemoteStorageManager* manager = CloudManager();
    SteamRemoteStorageFileStream* stream = manager != nullptr ? manager->OpenFileToWrite(name) : nullptr;
    if (stream == nullptr)
        return nullptr;
    auto* archive = new TextStreamArchive(stream, floatBits);
    // Written before the caller gets the archive, because OpenToRead accepts the version only at
    // the very start of the file.
    archive->WriteInt("versionNumber", version);
    archive->SetVersionNumber(version);
    return archive;
}

void SteamRemoteStorageAutoVersionedArchive::Close(Archive* archive)
{
    if (archive == nullptr)
        return;
    // The casts are unchecked: the archive must come from OpenToRead or OpenToWrite of this class.
    auto* streamArchive = static_cast<TextStreamArchive*>(archive);
    // Fetched before the delete, since the archive is the only way to the stream here. The stream
    // is closed last, so it outlives the archive that refers to it.
    auto* stream = static_cast<SteamRemoteStorageFileStream*>(streamArchive->GetStream());
    delete streamArchive;
    if (SteamRemoteStorageManager* manager = CloudManager())
        manager->CloseFile(stream);
}

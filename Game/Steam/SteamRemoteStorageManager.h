// Opens and closes the user's cloud files (one member of Steam). Every owner of a cloud file opens
// it, takes or gives its bytes and closes it within one operation, so no stream lives across
// frames; the manager owns each stream from its opening to its closing. Main thread only.
//
// To load: OpenFileToRead, copy GetReadBufferSize bytes from GetReadBuffer, CloseFile at once; no
// stream means no file. To save: build the whole text, OpenFileToWrite, one Write, CloseFile,
// which replaces the cloud file whole.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

class DynamicString;
class SteamRemoteStorageFileStream;

class SteamRemoteStorageManager
{
public:
    SteamRemoteStorageManager() = default;
    // Streams still open here (a teardown that tripped its assertion) are freed, not written.
    virtual ~SteamRemoteStorageManager();
    SteamRemoteStorageManager(const SteamRemoteStorageManager&) = delete;
    SteamRemoteStorageManager& operator=(const SteamRemoteStorageManager&) = delete;

    // When the platform has a cloud: logs its quota and lets files open.
    void Setup();
    // No file opens from here on; every stream must be closed by now.
    void Teardown();
    bool IsSetup() const { return isSetup; }

    // A stream holding the whole file, or null (logged) when not set up or there is no such file.
    SteamRemoteStorageFileStream* OpenFileToRead(const char* name);
    // A stream that collects the bytes for the file; null, silently, when not set up.
    SteamRemoteStorageFileStream* OpenFileToWrite(const char* name);
    // Writes out what a write stream collected and destroys the stream; null is ignored.
    void CloseFile(SteamRemoteStorageFileStream* stream);

    // The two usages above for a whole text file. out is empty when there is no file.
    void ReadTextFile(const char* name, DynamicString& out);
    void WriteTextFile(const char* name, const char* text, int32_t length);

    int32_t OpenStreamCount() const { return _openStreams.Count(); }

private:
    bool isSetup = false;
    DynamicVector<SteamRemoteStorageFileStream*> _openStreams;
};

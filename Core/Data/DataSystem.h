// The single access point to the game data files. It turns a data item's
// directory, base name and candidate extensions into an address under its
// data root, opens the read stream, recognises the file header, opens the
// matching text or binary archive, checks the version, closes archives and
// streams, keeps load statistics and records files found to be corrupt. Names
// that come from data or from a peer never reach outside the data root.
// Main thread only: all reads share one file stream and one stream buffer, so
// one data file is open for reading at a time.
#pragma once

#include "Core/Archive/ArchiveFormat.h"
#include "Core/Data/DataAddress.h"
#include "Core/File/FileStream.h"
#include "Core/File/StreamBuffer.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class Archive;
class ExeVersion;
class Package;
class Stream;
struct FileInfo;

// Told of every stream the data system closes, with how long it was open.
class DataSystemCloseStreamCallback
{
public:
    virtual void OnStreamClosed(const char* streamName, uint32_t openMilliseconds) = 0;

protected:
    ~DataSystemCloseStreamCallback() = default;
};

class DataSystem
{
public:
    static constexpr uint32_t kStreamBufferSize = 0x600000;
    // Corrupt files after this many are listed but not logged.
    static constexpr int32_t kLoggedCorruptFileLimit = 10;

    // streamBufferSize: the shared buffer of the streams read; a larger stream takes a
    // buffer of its own.
    explicit DataSystem(uint32_t streamBufferSize = kStreamBufferSize);
    ~DataSystem();
    DataSystem(const DataSystem&) = delete;
    DataSystem& operator=(const DataSystem&) = delete;

    void SetupFileSystem(const char* rootPath);
    void SetupPackages(const ExeVersion& version);
    void TeardownProvider();
    DataProvider GetActiveProvider() const { return activeProvider; }
    const char* GetRootPath() const { return rootPath; }

    // The first of directory/baseName + each extension that exists, in the order given; an empty
    // extension takes baseName unchanged. A missing file is reported with referencedFrom (may be null)
    // when reportIfMissing is set, and the address is invalid.
    DataAddress GetAddress(const char* directory, const char* const* extensions, int32_t extensionCount,
                           const char* baseName, const char* referencedFrom, bool reportIfMissing);
    DataAddress GetAddress(const char* directory, const char* extension, const char* baseName,
                           const char* referencedFrom, bool reportIfMissing);

    // The data system's own read stream on the file (closed by CloseArchive or CloseStream), or null when
    // the file does not open or another file is open for reading. streamBuffer null means the shared one.
    Stream* OpenStreamToReadInternal(const DataAddress& address, StreamBuffer* streamBuffer = nullptr);
    // The data system's read and write file streams on a path of the caller's; null when it does not open.
    Stream* OpenFileStreamToRead(const char* path, StreamBuffer* streamBuffer = nullptr);
    Stream* OpenFileStreamToWrite(const char* path);

    // Reads the header and "versionNumber" and gives the archive of the file's form, or null (and the
    // stream closed) when the header names none. A version other than expectedVersion (unless -1) is
    // only logged; the caller may ask the archive for it. The archive belongs to the caller until it
    // hands it to CloseArchive.
    Archive* OpenArchiveToRead(Stream* stream, bool floatBits, int32_t expectedVersion, bool verifyFloatingPoint);
    // Writes the header of the form and "versionNumber"; the archive is closed with CloseArchive.
    Archive* OpenArchiveToWrite(Stream* stream, ArchiveFormat format, bool floatBits, int32_t version);
    // Reports what the reader left unread (unless the archive already stopped at a fault), verifies
    // the floating-point mode after a read, closes the stream and destroys the archive.
    void CloseArchive(Archive* archive);
    void CloseArchive(Archive* archive, bool finishRead, bool verifyFloatingPoint);
    // CloseArchive of a game data file the program plays on (definitions, constants, a world
    // package's items): one whose read refused data is counted damaged and reported as a corrupt file,
    // so that no match starts on what it left behind.
    void CloseDefinitionArchive(Archive* archive);
    void CloseStream(Stream* stream);

    bool GetFileInfo(FileInfo& out, const DataAddress& address);

    void ReportCorruptDataFile(const char* error, const char* path);
    // Logs and deletes the list of corrupt files left by an earlier run; false when there is none.
    bool ReportFoundCorruptDataFiles();

    void SetCloseStreamCallback(DataSystemCloseStreamCallback* callback);
    void RemoveCloseStreamCallback(DataSystemCloseStreamCallback* callback);
    void SetLogMissingFiles(bool isLogging) { logMissingFiles = isLogging; }
    int32_t GetCorruptFileCount() const { return corruptFileCount; }
    // Game data files whose reads refused data (CloseDefinitionArchive), and the first of them.
    int32_t GetDamagedDefinitionFileCount() const { return damagedDefinitionFileCount; }
    const char* GetFirstDamagedDefinitionFile() const { return firstDamagedDefinitionFile; }
    // The files behind the record were replaced (a data folder emptied and written anew): the next
    // definitions read are judged on their own.
    void ForgetDamagedDefinitionFiles()
    {
        damagedDefinitionFileCount = 0;
        firstDamagedDefinitionFile.Clear();
    }
    int32_t GetTotalOpenMilliseconds() const { return totalOpenMilliseconds; }
    int32_t GetClosedArchiveCount() const { return closedArchiveCount; }
    StreamBuffer& GetStreamBuffer() { return streamBuffer; }

private:
    DataAddress GetFileSystemAddress(const char* directory, const char* const* extensions, int32_t extensionCount,
                                     const char* baseName, const char* referencedFrom, bool reportIfMissing);
    DataAddress GetPackagesAddress(const char* directory, const char* const* extensions, int32_t extensionCount,
                                   const char* baseName, const char* referencedFrom, bool reportIfMissing);
    void ReportNameOutsideFolder(const char* name, const char* referencedFrom);
    void ReportMissingFile(const char* directoryPath, const char* const* extensions, int32_t extensionCount,
                           const char* baseName, const char* referencedFrom);
    // -1 when the next bytes name no form.
    ArchiveFormat ReadArchiveFormat(Stream& stream);
    void TeardownPackages();

    int32_t totalOpenMilliseconds = 0;
    int32_t closedArchiveCount = 0;
    DataSystemCloseStreamCallback* closeStreamCallback = nullptr;
    DataProvider activeProvider = DataProvider::Invalid;
    bool logMissingFiles = false;
    int32_t corruptFileCount = 0;
    int32_t damagedDefinitionFileCount = 0;
    FixedString<kStreamNameCapacity> firstDamagedDefinitionFile;
    StreamBuffer streamBuffer;
    FixedString<261> rootPath;
    FileStream readStream;
    FileStream writeStream;
    DynamicVector<Package*> packages;
};

extern DataSystem* g_dataSystem;

// Whether a name from data (a folder or a file name, '/' or '\' separated) stays inside the folder it
// is taken from: not absolute, no drive, no ".." part and no wildcard.
bool IsDataNameInsideFolder(const char* name);

/*
 * Finds data files by name, opens them as versioned archives and keeps account of damaged ones. A
 * set-up call selects one provider, and GetAddress then searches either the data folder or the
 * version packages in order. An address leads to the single shared read stream, whose header
 * selects a text or binary archive. CloseArchive finishes the archive, releases the stream and
 * deletes the archive object, so a successful open must be paired with a close before the next
 * one. Corrupt files are also appended to a list on disk, which a later call prints and removes.
 */
#include "Core/Data/DataSystem.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/Archive/TextStreamArchive.h"
#include "Core/Core/DeterminilisticFloatingPointControl.h"
#include "Core/Data/Package.h"
#include "Core/File/FileSystem.h"
#include "Core/File/UserFilePathInfo.h"
#include "Core/String/StringLib.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Utility/ExeVersion.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

DataSystem* g_dataSystem = nullptr;

namespace
{
constexpr const char* kCorruptDataFileName = "corrupt_data_files.txt";
constexpr const char* kDiagnosticsFolderName = "Diagnostics";
constexpr int32_t kCorruptListLineCapacity = 256;
// Written ahead of the format tag in text archives and skipped, when present, on reading.
constexpr uint8_t kUtf8Bom[3] = {0xEF, 0xBB, 0xBF};

// A copy of a data name with '\' turned into '/', the separator of the file system under it.
void NormaliseSeparators(FixedString<261>& out, const char* name)
{
    out = name;
    for (char* c = out.GetBuffer(); *c != '\0'; ++c)
    {
        if (*c == '\\')
            *c = '/';
    }
}

// Versions compare part by part, the major first.
bool IsEarlierVersion(const ExeVersion& a, const ExeVersion& b)
{
    const int32_t left[4] = {a.majorVersion, a.minorVersion, a.releaseVersion, a.buildVersion};
    const int32_t right[4] = {b.majorVersion, b.minorVersion, b.releaseVersion, b.buildVersion};
    return std::lexicographical_compare(left, left + 4, right, right + 4);
}

// The list's path in the user folder's diagnostics folder; false without a user folder (a tool or a
// fuzzing run sets none), where a path would name a file in whatever folder the process runs in.
bool GetCorruptDataFilePath(FilePath& out)
{
    out.Clear();
    if (g_fileSystem == nullptr || g_userFilePathInfo == nullptr)
        return false;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, kDiagnosticsFolderName);
    if (folder.IsEmpty())
        return false;
    g_fileSystem->CombinePath(out, folder, kCorruptDataFileName);
    return true;
}
}

// Judges the text alone, without touching the disk. Null is refused and an empty name is accepted.
// Both separators count, so the test works before or after NormaliseSeparators.
bool IsDataNameInsideFolder(const char* name)
{
    if (name == nullptr)
        return false;
    if (name[0] == '/' || name[0] == '\\')
        return false;
    // A drive ("C:") makes a Windows path absolute; no data name needs a colon.
    if (std::strchr(name, ':') != nullptr)
        return false;
    // The file system matches wildcards, which would let a name stand for files it does not name.
    if (std::strpbrk(name, "*?") != nullptr)
        return false;
    const char* part = name;
    while (true)
    {
        // Cuts the name at either separator and compares whole parts, so "maps\..\x" fails at its
        // second part while "a..b" passes. The last part has no separator after it and is tested
        // before the loop ends.
        const char* partEnd = std::strpbrk(part, "/\\");
        const size_t length = partEnd != nullptr ? static_cast<size_t>(partEnd - part) : std::strlen(part);
        if (length == 2 && part[0] == '.' && part[1] == '.')
            return false;
        if (partEnd == nullptr)
            return true;
        part = partEnd + 1;
    }
}

DataSystem::DataSystem(uint32_t streamBufferSize)
{
    streamBuffer.Setup(streamBufferSize);
}

DataSystem::~DataSystem()
{
    // Packages are deleted here, ahead of the check below that none are left.
    TeardownProvider();
    ASSERT(closeStreamCallback == NULL);
    ASSERT(!streamBuffer.IsLocked());
    streamBuffer.Teardown();
    ASSERT(packages.Count() == 0);
    ASSERT(!readStream.IsOpen());
    ASSERT(!writeStream.IsOpen());
    // An owner that forgot to close leaves no file behind.
    if (readStream.IsOpen())
        readStream.Close();
    if (writeStream.IsOpen())
        writeStream.Close();
}

void DataSystem::SetupFileSystem(const char* _rootPath)
{
    // One provider at a time: TeardownProvider must run before another set-up call, as it returns
    // activeProvider to Invalid.
    ASSERT(activeProvider == DataProvider::Invalid);
    activeProvider = DataProvider::FileSystem;
    rootPath = _rootPath;
    OUTPUT_PRINT("DataSystem is using FileSystem. RootPath=%s", rootPath.GetBuffer());
}

// Builds the package list in search order, since GetPackagesAddress takes the first package that
// holds a file. The running version goes in at index 0, and older versions follow as fallbacks.
void DataSystem::SetupPackages(const ExeVersion& version)
{
    ASSERT(activeProvider == DataProvider::Invalid);
    activeProvider = DataProvider::Packages;
    const FixedString<256> versionText = version.ToString();
    FilePath root;
    if (g_fileSystem != nullptr)
        g_fileSystem->GetFullPath(root, "../..");
    // Holds the parent of the version folders while they are listed; it is narrowed to the running
    // version's own root at the end.
    rootPath = root;
    OUTPUT_PRINT("Enumerating version paths. Root='%s' Version=%s", rootPath.GetBuffer(), versionText.GetBuffer());
    if (!ASSERT(g_fileSystem != NULL))
        return;
    // The running version's own data first: the data root of the platform folder the program runs
    // from, whether or not its folder is named for a version.
    FilePath ownRoot;
    g_fileSystem->GetFullPath(ownRoot, "..");
    packages.PushBack(new Package(ownRoot, version));
    // Then the earlier versions' folders beside it, newest first.
    DynamicVector<FilePath> folders;
    g_fileSystem->ListDirectories(folders, rootPath);
    std::vector<Package*> earlier;
    for (int32_t i = 0; i < folders.Count(); ++i)
    {
        ExeVersion folderVersion;
        // Folders whose names do not parse as a version are passed over, and so are those of the
        // same or a newer version, whose data this program must not pick up.
        if (!folderVersion.FromString(folders[i]) || !IsEarlierVersion(folderVersion, version))
            continue;
        FilePath folderRoot;
        g_fileSystem->CombinePath(folderRoot, rootPath, folders[i]);
        // The running version's folder can itself carry an earlier version's name. It is already
        // at index 0 and must not be listed twice.
        if (AreStringsEqual(folderRoot, ownRoot))
            continue;
        earlier.push_back(new Package(folderRoot, folderVersion));
    }
    // The arguments are swapped to sort downwards: 1.2, 1.4 and 1.3 come out as 1.4, 1.3, 1.2.
    std::sort(earlier.begin(), earlier.end(),
              [](const Package* a, const Package* b) { return IsEarlierVersion(b->GetVersion(), a->GetVersion()); });
    for (Package* package : earlier)
        packages.PushBack(package);
    for (const Package* package : packages)
        OUTPUT_PRINT("Version path: %s", package->GetRoot());
    // What is named relative to the data root (the terrain libraries) is the running version's.
    rootPath = ownRoot;
}

void DataSystem::TeardownPackages()
{
    // The list owns its packages. Package indices in addresses handed out earlier mean nothing
    // after this.
    for (Package* package : packages)
    {
        package->Teardown();
        delete package;
    }
    packages.Clear();
}

void DataSystem::TeardownProvider()
{
    TeardownPackages();
    activeProvider = DataProvider::Invalid;
    rootPath.Clear();
}

// Extensions are given in order of preference, and the result is invalid when nothing matches.
// Calling this before a set-up call is asserted and also gives an invalid address.
DataAddress DataSystem::GetAddress(const char* directory, const char* const* extensions, int32_t extensionCount,
                                   const char* baseName, const char* referencedFrom, bool reportIfMissing)
{
    switch (activeProvider)
    {
    case DataProvider::FileSystem:
        return GetFileSystemAddress(directory, extensions, extensionCount, baseName, referencedFrom, reportIfMissing);
    case DataProvider::Packages:
        return GetPackagesAddress(directory, extensions, extensionCount, baseName, referencedFrom, reportIfMissing);
    default:
        ASSERT(false);
        return DataAddress();
    }
}

DataAddress DataSystem::GetAddress(const char* directory, const char* extension, const char* baseName,
                                   const char* referencedFrom, bool reportIfMissing)
{
    const char* const extensions[1] = {extension};
    return GetAddress(directory, extensions, 1, baseName, referencedFrom, reportIfMissing);
}

DataAddress DataSystem::GetFileSystemAddress(const char* directory, const char* const* extensions,
                                             int32_t extensionCount, const char* baseName, const char* referencedFrom,
                                             bool reportIfMissing)
{
    DataAddress address;
    if (!ASSERT(g_fileSystem != NULL))
        return address;
    // Checked before it is joined to the root, so a refused directory never reaches the disk. A
    // null directory is refused here as well.
    if (!IsDataNameInsideFolder(directory))
    {
        ReportNameOutsideFolder(directory, referencedFrom);
        return address;
    }
    FixedString<261> directoryName;
    FixedString<261> fileName;
    NormaliseSeparators(directoryName, directory);
    NormaliseSeparators(fileName, baseName != nullptr ? baseName : "");
    FilePath directoryPath;
    g_fileSystem->CombinePath(directoryPath, rootPath, directoryName);
    FilePath strippedName;
    g_fileSystem->GetFileNameNoPathNoExtension(strippedName, fileName);
    // The first extension with an existing file wins. For base name "c\d.x", the extension ".y"
    // looks for "d.y" directly in the directory, while an empty extension keeps the name as
    // "c/d.x".
    for (int32_t i = 0; i < extensionCount; ++i)
    {
        const char* extension = extensions[i] != nullptr ? extensions[i] : "";
        FixedString<261> candidateName;
        if (extension[0] == '\0')
            candidateName = fileName;
        else
            candidateName.Format("%s%s", strippedName.GetBuffer(), extension);
        // With an extension the name has lost its path; without one it is taken as it stands.
        if (!IsDataNameInsideFolder(candidateName))
        {
            ReportNameOutsideFolder(candidateName, referencedFrom);
            // A refused name ends the whole search; the remaining extensions are not tried.
            return address;
        }
        FilePath candidatePath;
        g_fileSystem->BuildFullFileName(candidatePath, directoryPath, candidateName, nullptr);
        if (g_fileSystem->FileExists(candidatePath))
        {
            address.provider = DataProvider::FileSystem;
            address.path = candidatePath;
            // Plain files belong to no package, and -1 is the field's default for that.
            address.packageIndex = -1;
            return address;
        }
    }
    if (reportIfMissing)
        ReportMissingFile(directoryPath, extensions, extensionCount, fileName, referencedFrom);
    return address;
}

void DataSystem::ReportNameOutsideFolder(const char* name, const char* referencedFrom)
{
    REPORT_ERROR("Data name leaves the data folder: %s\nReferenced from: %s\n", name != nullptr ? name : "(null)",
                 referencedFrom != nullptr ? referencedFrom : "???");
}

void DataSystem::ReportMissingFile(const char* directoryPath, const char* const* extensions, int32_t extensionCount,
                                   const char* baseName, const char* referencedFrom)
{
    // Puts all the attempted extensions into one message: "tree" with ".a" and ".b" is shown as
    // "tree.a|.b". Callers have already checked g_fileSystem, which is used here without a test.
    FilePath strippedName;
    g_fileSystem->GetFileNameNoPathNoExtension(strippedName, baseName);
    FixedString<261> names(strippedName);
    for (int32_t i = 0; i < extensionCount; ++i)
    {
        if (i > 0)
            StringAppend(names.GetBuffer(), names.Capacity(), "|");
        StringAppend(names.GetBuffer(), names.Capacity(), extensions[i] != nullptr ? extensions[i] : "");
    }
    FilePath missingPath;
    if (directoryPath != nullptr)
        g_fileSystem->CombinePath(missingPath, directoryPath, names);
    else
        missingPath = names;
    const char* from = referencedFrom != nullptr ? referencedFrom : "???";
    // The flag chooses between a log line and an error report; the text is the same either way.
    if (logMissingFiles)
        OUTPUT_PRINT("File not found: %s\nReferenced from: %s\n", missingPath.GetBuffer(), from);
    else
        REPORT_ERROR("File not found: %s\nReferenced from: %s\n", missingPath.GetBuffer(), from);
}

DataAddress DataSystem::GetPackagesAddress(const char* directory, const char* const* extensions, int32_t extensionCount,
                                           const char* baseName, const char* referencedFrom, bool reportIfMissing)
{
    DataAddress address;
    if (!ASSERT(g_fileSystem != NULL))
        return address;
    FilePath strippedName;
    g_fileSystem->GetFileNameNoPathNoExtension(strippedName, baseName != nullptr ? baseName : "");
    // Extensions form the outer loop and packages the inner one. A file with the first extension
    // in the oldest package therefore beats one with the second extension in the newest.
    for (int32_t i = 0; i < extensionCount; ++i)
    {
        const char* extension = extensions[i] != nullptr ? extensions[i] : "";
        FixedString<261> candidateName;
        if (extension[0] == '\0')
            candidateName = baseName != nullptr ? baseName : "";
        else
            candidateName.Format("%s%s", strippedName.GetBuffer(), extension);
        const FixedString<261> packagePath("%s\\%s", directory != nullptr ? directory : "", candidateName.GetBuffer());
        // A name must stay inside the data, whichever version's it is found in.
        if (!IsDataNameInsideFolder(packagePath))
        {
            ReportNameOutsideFolder(packagePath, referencedFrom);
            return address;
        }
        FixedString<261> slashedPath;
        NormaliseSeparators(slashedPath, packagePath);
        for (int32_t packageIndex = 0; packageIndex < packages.Count(); ++packageIndex)
        {
            // The path is filled in by FindFile, but the address counts as valid only once the
            // provider is set below.
            if (packages[packageIndex]->FindFile(slashedPath, address.path))
            {
                address.provider = DataProvider::Packages;
                // Position in the search order, so 0 means the running version's own data.
                address.packageIndex = packageIndex;
                return address;
            }
        }
    }
    if (reportIfMissing)
    {
        const FixedString<261> directoryPath("%s\\%s", rootPath.GetBuffer(), directory != nullptr ? directory : "");
        ReportMissingFile(directoryPath, extensions, extensionCount, baseName != nullptr ? baseName : "",
                          referencedFrom);
    }
    return address;
}

Stream* DataSystem::OpenStreamToReadInternal(const DataAddress& address, StreamBuffer* _streamBuffer)
{
    // An address kept from before a change of provider is refused here.
    if (!ASSERT(address.provider == activeProvider) || !ASSERT(address.IsValid()))
        return nullptr;
    // A version's package is a folder of plain files.
    if (address.provider == DataProvider::Packages && !ASSERT(packages.IsIndexValid(address.packageIndex)))
        return nullptr;
    return OpenFileStreamToRead(address.path, _streamBuffer);
}

Stream* DataSystem::OpenFileStreamToRead(const char* path, StreamBuffer* _streamBuffer)
{
    // Only one data file may be open for reading: a nested open is reported and refused.
    const bool wasOpen = readStream.IsOpen();
    readStream.OpenFile(_streamBuffer != nullptr ? _streamBuffer : &streamBuffer, false, path);
    if (wasOpen || !readStream.IsOpen())
        return nullptr;
    return &readStream;
}

Stream* DataSystem::OpenFileStreamToWrite(const char* path)
{
    // Same rule as for reading, with a stream of its own, so one file can be read while another is
    // written.
    const bool wasOpen = writeStream.IsOpen();
    writeStream.OpenFile(nullptr, true, path);
    if (wasOpen || !writeStream.IsOpen())
        return nullptr;
    return &writeStream;
}

// Consumes the format tag, leaving the stream at the first byte of the archive's content. Too few
// bytes or an unknown tag give Invalid.
ArchiveFormat DataSystem::ReadArchiveFormat(Stream& stream)
{
    char format[3];
    if (!stream.Read(format, 3))
        return ArchiveFormat::Invalid;
    if (std::memcmp(format, "BIN", 3) == 0)
        return ArchiveFormat::Binary;
    if (std::memcmp(format, "TXT", 3) != 0)
        return ArchiveFormat::Invalid;
    // The rest of the header line must be empty: "TXT" ends with "\r\n" at once.
    char rest[2];
    Stream::ReadLine(stream, rest, sizeof(rest));
    if (rest[0] != '\0')
    {
        char name[kStreamNameCapacity];
        REPORT_ERROR("Archive format header is corrupt. Expected '\\r\\n' immediately after TXT: %s",
                     stream.GetName(name));
    }
    return ArchiveFormat::Text;
}

// Takes charge of the stream once the format is being read: an unknown format closes it here, so a
// null result leaves the caller nothing to close in that case. A null stream is passed through
// quietly because the failed open came earlier.
Archive* DataSystem::OpenArchiveToRead(Stream* stream, bool floatBits, int32_t expectedVersion,
                                       bool verifyFloatingPoint)
{
    if (stream == nullptr)
        return nullptr;
    if (!ASSERT(stream->CanRead()))
        return nullptr;
    if (verifyFloatingPoint)
        DeterminilisticFloatingPointControl::Verify();
    uint8_t bom[3];
    // Peeked first, because a file without the mark must keep its first three bytes for the format
    // tag.
    if (stream->Peek(bom, 3) && std::memcmp(bom, kUtf8Bom, 3) == 0)
        stream->Read(bom, 3);
    const ArchiveFormat format = ReadArchiveFormat(*stream);
    StreamArchive* archive = nullptr;
    switch (format)
    {
    case ArchiveFormat::Text:
    {
        auto* text = new TextStreamArchive(stream, floatBits);
        // The format line is read: the archive's first line is the file's second.
        text->SetFirstLineNumber(2);
        archive = text;
        break;
    }
    case ArchiveFormat::Binary:
        archive = new BinaryStreamArchive(stream);
        break;
    default:
    {
        char name[kStreamNameCapacity];
        OUTPUT_PRINT("WARNING : Failed to decode archive format type from: %s", stream->GetName(name));
        CloseStream(stream);
        return nullptr;
    }
    }
    // Named before it is read: the location is then the version's own line.
    char location[kArchiveLocationCapacity];
    archive->GetLocation(location);
    // Stays -1 if the read does not supply a number.
    int32_t version = -1;
    archive->ReadInt("versionNumber", version);
    // The archive carries the version found in the file, not the expected one, so that reading
    // code can adapt to older data. A mismatch is only printed, and an expected version of -1
    // skips the comparison.
    archive->SetVersionNumber(version);
    if (expectedVersion != -1 && version != expectedVersion)
        OUTPUT_PRINT("Different version number found in %s.  Expected: %d - Found: %d.", location, expectedVersion,
                     version);
    return archive;
}

// Writes the header that OpenArchiveToRead takes apart, in the same order: mark and tag, then the
// version as the first field. Unlike the reader, it leaves the stream open when the format is
// unknown.
Archive* DataSystem::OpenArchiveToWrite(Stream* stream, ArchiveFormat format, bool floatBits, int32_t version)
{
    if (stream == nullptr)
        return nullptr;
    if (!ASSERT(stream->CanWrite()))
        return nullptr;
    StreamArchive* archive = nullptr;
    switch (format)
    {
    case ArchiveFormat::Binary:
        // Binary files carry no byte order mark; the tag is their first three bytes.
        stream->Write("BIN", 3);
        archive = new BinaryStreamArchive(stream);
        break;
    case ArchiveFormat::Text:
        stream->Write(kUtf8Bom, 3);
        // The line end belongs to the tag: ReadArchiveFormat expects nothing else on that line.
        stream->Write("TXT\r\n", 5);
        archive = new TextStreamArchive(stream, floatBits);
        break;
    default:
        ASSERT(false);
        return nullptr;
    }
    archive->WriteInt("versionNumber", version);
    archive->SetVersionNumber(version);
    return archive;
}

void DataSystem::CloseArchive(Archive* archive)
{
    CloseArchive(archive, true, true);
}

// Ends both the archive and its stream; the pointer is dead afterwards. Null, or an archive that
// is not stream-based, is asserted and left alone.
void DataSystem::CloseArchive(Archive* archive, bool finishRead, bool verifyFloatingPoint)
{
    StreamArchive* streamArchive = dynamic_cast<StreamArchive*>(archive);
    if (!ASSERT(streamArchive != NULL))
        return;
    Stream* stream = streamArchive->GetStream();
    if (stream != nullptr)
    {
        // Measures how long the file was open, not only the time spent reading it, and adds it to
        // a running total.
        totalOpenMilliseconds += static_cast<int32_t>(GetMillisecondTime() - stream->GetOpenTime());
        ++closedArchiveCount;
        if (stream->CanRead())
        {
            // An archive that stopped at a fault has reported it; what it left unread is no news.
            if (finishRead && !streamArchive->HasFailed())
                streamArchive->FinishRead();
            if (verifyFloatingPoint)
                DeterminilisticFloatingPointControl::Verify();
        }
        CloseStream(stream);
    }
    delete streamArchive;
}

// Closes like CloseArchive, but first records a file whose values were refused. The order matters:
// CloseArchive deletes the archive and closes the stream, after which neither the refusal flag nor
// the name could be read.
void DataSystem::CloseDefinitionArchive(Archive* archive)
{
    StreamArchive* streamArchive = dynamic_cast<StreamArchive*>(archive);
    if (!ASSERT(streamArchive != NULL))
        return;
    Stream* stream = streamArchive->GetStream();
    if (stream != nullptr && stream->CanRead() && streamArchive->HasRefusedData())
    {
        char name[kStreamNameCapacity];
        stream->GetName(name);
        // Only the first name is kept, while the counter covers them all.
        if (damagedDefinitionFileCount == 0)
            firstDamagedDefinitionFile = name;
        ++damagedDefinitionFileCount;
        ReportCorruptDataFile("The file holds values its records refuse (reported above with their lines).", name);
    }
    CloseArchive(archive);
}

void DataSystem::CloseStream(Stream* stream)
{
    if (!ASSERT(stream != NULL))
        return;
    // Told before the stream closes, while its name and opening time can still be asked for.
    if (closeStreamCallback != nullptr)
    {
        char name[kStreamNameCapacity];
        stream->GetName(name);
        closeStreamCallback->OnStreamClosed(name, GetMillisecondTime() - stream->GetOpenTime());
    }
    // Only the two member streams can be closed here; any other pointer is asserted and stays
    // open.
    if (stream == &readStream)
        readStream.Close();
    else if (stream == &writeStream)
        writeStream.Close();
    else
        ASSERT(false);
}

bool DataSystem::GetFileInfo(FileInfo& out, const DataAddress& address)
{
    // A file that cannot be queried is asserted as well as returned as false, so pass addresses of
    // files known to exist.
    if (address.provider == DataProvider::FileSystem || address.provider == DataProvider::Packages)
        return ASSERT(g_fileSystem->GetFileInfo(out, address.path));
    ASSERT(false);
    return false;
}

void DataSystem::ReportCorruptDataFile(const char* error, const char* path)
{
    ++corruptFileCount;
    // The limit quiets the log alone; later files are still counted and added to the list on disk.
    if (corruptFileCount < kLoggedCorruptFileLimit)
    {
        OUTPUT_PRINT("*** CORRUPT DATA FILE DETECTED ***");
        OUTPUT_PRINT("PATH: %s", path);
        OUTPUT_PRINT("ERROR: %s", error);
    }
    FilePath listPath;
    if (!GetCorruptDataFilePath(listPath))
        return;
    // Appending keeps the entries of earlier reports, and closing after each one means the list
    // does not depend on an orderly shutdown.
    File* file = g_fileSystem->OpenFile(listPath, FileAccess::Append, FileTranslation::Text);
    if (file == nullptr)
        return;
    file->Print("%s\n", path);
    g_fileSystem->CloseFile(file);
}

// Prints the list left by earlier reports and then deletes it, so the same entries are not
// announced twice. The result says that a list existed, even if it could not be opened for
// printing.
bool DataSystem::ReportFoundCorruptDataFiles()
{
    FilePath listPath;
    if (!GetCorruptDataFilePath(listPath) || !g_fileSystem->FileExists(listPath))
        return false;
    OUTPUT_PRINT("*** FOUND CORRUPT DATA FILES : %s", listPath.GetBuffer());
    File* file = g_fileSystem->OpenFile(listPath, FileAccess::Read, FileTranslation::Text);
    if (file != nullptr)
    {
        char line[kCorruptListLineCapacity];
        while (file->ReadLine(line, sizeof(line)))
            OUTPUT_PRINT("%s", line);
        g_fileSystem->CloseFile(file);
    }
    g_fileSystem->DeleteFile(listPath, true);
    return true;
}

void DataSystem::SetCloseStreamCallback(DataSystemCloseStreamCallback* callback)
{
    // There is a single slot, so the previous callback must be removed first. The destructor also
    // expects the slot to be empty.
    ASSERT(closeStreamCallback == NULL);
    closeStreamCallback = callback;
}

void DataSystem::RemoveCloseStreamCallback(DataSystemCloseStreamCallback* callback)
{
    // Callers pass the callback they registered, which catches one owner removing another's.
    ASSERT(closeStreamCallback == callback);
    closeStreamCallback = nullptr;
}

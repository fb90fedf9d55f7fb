/*
 * Opens the items of a map package by name, whether the package lies under the data root or in a
 * folder on disk. OpenItemStream makes that choice, and the stream and archive calls are built on
 * it. ReadItemIfPresent closes the archive it opens; the other open calls leave closing to their
 * caller. The path calls serve code that needs a real file, for which a Data item is first copied
 * out. A default-constructed package has the Invalid source, which asserts and yields null or an
 * empty text.
 */
#include "Game/World/WorldPackage.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/File/FileStream.h"
#include "Core/File/Stream.h"
#include "Core/Utility/Output.h"

WorldPackage::WorldPackage(const char* name)
    : source(WorldPackageSource::Data)
{
    // The name "Arena" gives the path "World\Arena", relative to the data root; a null name leaves
    // just the folder part.
    path.Format("World\\%s", name != nullptr ? name : "");
}

WorldPackage::WorldPackage(WorldPackageSource _source, const char* _path)
    : source(_source)
    , path(_path)
{
}

bool WorldPackage::BuildLocalItemPath(FilePath& out, const char* itemName) const
{
    // Emptied first, so a refused name leaves no earlier path behind in out.
    out = "";
    // Checked before the join, because a name with ".." parts could lead the combined path out of
    // the package folder.
    if (!IsDataNameInsideFolder(itemName))
    {
        REPORT_ERROR("World package item leaves its package folder: %s\nPackage: %s",
                     itemName != nullptr ? itemName : "(null)", path.GetBuffer());
        return false;
    }
    g_fileSystem->CombinePath(out, path, itemName);
    return true;
}

Stream* WorldPackage::OpenItemStream(const char* itemName, const char* requester, bool reportIfMissing) const
{
    if (!ASSERT(g_dataSystem != NULL) || !ASSERT(g_fileSystem != NULL))
        return nullptr;
    switch (source)
    {
    case WorldPackageSource::Data:
    {
        // The lookup itself takes reportIfMissing, so an absent optional item ends here as an
        // invalid address and nothing is opened.
        const DataAddress address = g_dataSystem->GetAddress(path, "", itemName, requester, reportIfMissing);
        return address.IsValid() ? g_dataSystem->OpenStreamToReadInternal(address) : nullptr;
    }
    case WorldPackageSource::LocalPath:
    {
        FilePath itemPath;
        if (!BuildLocalItemPath(itemPath, itemName))
            return nullptr;
        // Only an optional item is tested beforehand; a required one goes straight to the open, so
        // that its absence shows up there.
        if (!reportIfMissing && !g_fileSystem->FileExists(itemPath))
            return nullptr;
        return g_dataSystem->OpenFileStreamToRead(itemPath);
    }
    case WorldPackageSource::Invalid:
        break;
    }
    // Reached for Invalid or a value outside the enum, as the other cases return.
    ASSERT(false);
    return nullptr;
}

Stream* WorldPackage::FindDataToRead(const char* itemName) const
{
    return OpenItemStream(itemName, "WorldPackage::FindDataToRead");
}

Stream* WorldPackage::FindDataToReadIfPresent(const char* itemName) const
{
    return OpenItemStream(itemName, "WorldPackage::FindDataToRead", false);
}

// Both public archive calls meet here; they differ in the requester's name and in whether a
// missing item is reported.
Archive* WorldPackage::OpenItemArchive(const char* itemName, int32_t expectedVersion, const char* requester,
                                       bool reportIfMissing) const
{
    Stream* stream = OpenItemStream(itemName, requester, reportIfMissing);
    if (stream == nullptr)
        return nullptr;
    return g_dataSystem->OpenArchiveToRead(stream, false, expectedVersion, true);
}

Archive* WorldPackage::CreateArchiveToRead(const char* itemName, int32_t expectedVersion) const
{
    return OpenItemArchive(itemName, expectedVersion, "WorldPackage::CreateArchiveToRead", true);
}

Archive* WorldPackage::CreateArchiveToReadIfPresent(const char* itemName, int32_t expectedVersion) const
{
    return OpenItemArchive(itemName, expectedVersion, "WorldPackage::CreateArchiveToReadIfPresent", false);
}

void WorldPackage::ReadItemIfPresent(const char* itemName, int32_t expectedVersion, Archivable& record) const
{
    Archive* archive = CreateArchiveToReadIfPresent(itemName, expectedVersion);
    // The record is not touched in this case, so it keeps the values it came with.
    if (archive == nullptr)
        return;
    record.Read(*archive);
    g_dataSystem->CloseDefinitionArchive(archive);
}

const char* WorldPackage::GetItemPath(FilePath& out, const char* itemName) const
{
    out = "";
    if (!ASSERT(source == WorldPackageSource::LocalPath) || !ASSERT(g_fileSystem != NULL))
        return out;
    // The result can be ignored, since out stays empty when the name is refused.
    BuildLocalItemPath(out, itemName);
    return out;
}

const char* WorldPackage::GetItemFilePath(FilePath& out, const char* itemName) const
{
    out = "";
    switch (source)
    {
    case WorldPackageSource::LocalPath:
        return GetItemPath(out, itemName);
    case WorldPackageSource::Data:
        return CopyItemToTemp(out, itemName);
    case WorldPackageSource::Invalid:
        break;
    }
    ASSERT(false);
    return out;
}

// Writes the item's whole read buffer to a file in the user's temporary folder. out stays empty
// until the copy has been closed with success, so a path that is not empty means a finished copy.
const char* WorldPackage::CopyItemToTemp(FilePath& out, const char* itemName) const
{
    out = "";
    Stream* stream = FindDataToRead(itemName);
    if (stream == nullptr)
        return out;
    FilePath tempFolder;
    g_fileSystem->GetUserFilePath(tempFolder, kTempFolderName);
    // Without a user folder the bare file name would land in whatever folder the program runs in.
    if (tempFolder.IsEmpty())
    {
        REPORT_ERROR("Failed to copy world package item %s: there is no temporary folder", itemName);
        g_dataSystem->CloseStream(stream);
        return out;
    }
    FilePath fileName;
    // Folder parts of the item name are dropped, so "scripts\main.txt" is written as "main.txt"
    // directly in the temporary folder.
    g_fileSystem->GetFileNameNoPath(fileName, itemName);
    FilePath target;
    g_fileSystem->BuildFullFileName(target, tempFolder, fileName, nullptr);
    // The stream writes beside the target and moves its file into place only once it is complete.
    FileStream copy;
    copy.OpenFile(nullptr, true, target);
    bool isCopied = false;
    if (copy.IsOpen())
    {
        copy.Write(stream->GetReadBuffer(), stream->GetReadBufferSize());
        // The result of Close decides whether the copy counts, because the file only reaches its
        // final place at that point.
        isCopied = copy.Close();
    }
    else
    {
        REPORT_ERROR("Failed to copy world package item %s to: %s", itemName, target.GetBuffer());
    }
    // The copy reads from the stream's own buffer, so the stream stays open until the write is
    // over; a failed copy closes it here too.
    g_dataSystem->CloseStream(stream);
    if (isCopied)
        out = target;
    return out;
}

const char* WorldPackage::GetDisplayName(FilePath& out) const
{
    switch (source)
    {
    case WorldPackageSource::Data:
        // The path already holds the "World" folder, so a package built from the name "Arena"
        // shows as "data::\World\Arena".
        out.Format("data::\\%s", path.GetBuffer());
        return out;
    case WorldPackageSource::LocalPath:
        out.Format("localpath::\\%s", path.GetBuffer());
        return out;
    case WorldPackageSource::Invalid:
        break;
    }
    ASSERT(false);
    out = "";
    return out;
}

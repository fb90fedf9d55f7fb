#include "Game/Terrain/TerrainLibraryBase.h"

#include "Core/Archive/ArchiveFormat.h"
#include "Core/Data/DataSystem.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/File/FileSystem.h"
#include "Core/File/Stream.h"
#include "Core/Utility/Output.h"
#include "Game/Terrain/TerrainLibraryCallback.h"

TerrainLibraryBase::~TerrainLibraryBase()
{
    ASSERT(callbacks.Count() == 0);
}

void TerrainLibraryBase::AddCallback(TerrainLibraryCallback* callback)
{
    if (!ASSERT_AS(callbacks.Find(callback) == callbacks.End(), "Find(newElement) == End()"))
        return;
    callbacks.PushBack(callback);
}

void TerrainLibraryBase::RemoveCallback(TerrainLibraryCallback* callback)
{
    callbacks.TryRemove(callback);
}

void TerrainLibraryBase::TellCallbacks()
{
    // A callback may re-bind, never register or leave, while it is told.
    for (int32_t i = 0; i < callbacks.Count(); ++i)
        callbacks[i]->OnLibraryChanged(*this);
}

void TerrainLibraryBase::NotifyChanged()
{
    TellCallbacks();
    Save();
}

bool TerrainLibraryBase::Save()
{
    if (!ASSERT(g_dataSystem != NULL) || !ASSERT(g_fileSystem != NULL))
        return false;
    // The folder the data system reads, so that the program finds what its tools saved.
    FilePath folder;
    g_fileSystem->CombinePath(folder, g_dataSystem->GetRootPath(), kFolder);
    FilePath path;
    g_fileSystem->BuildFullFileName(path, folder, GetTypeName(), kExtension);
    // The stream writes beside the file and replaces it only when every byte was written.
    Stream* stream = g_dataSystem->OpenFileStreamToWrite(path);
    if (stream == nullptr)
    {
        REPORT_ERROR("Terrain-%s could not be saved: %s", GetTypeName(), path.GetBuffer());
        return false;
    }
    Archive* archive = g_dataSystem->OpenArchiveToWrite(stream, ArchiveFormat::Text, false, kVersionNumber);
    if (!ASSERT(archive != NULL))
    {
        g_dataSystem->CloseStream(stream);
        return false;
    }
    Write(*archive);
    g_dataSystem->CloseArchive(archive);
    return true;
}

void TerrainLibraryBase::Setup()
{
    OUTPUT_PRINT("Setup:TerrainLibrary-%s", GetTypeName());
    if (!ASSERT(g_dataSystem != NULL))
        return;
    const DataAddress address =
        g_dataSystem->GetAddress(kFolder, kExtension, GetTypeName(), "TerrainLibrary::Setup", true);
    if (!address.IsValid())
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    Archive* archive = stream != nullptr ? g_dataSystem->OpenArchiveToRead(stream, false, -1, true) : nullptr;
    // A file that is no archive at all was reported by the data system as it refused it: the
    // library stays empty, as for a file whose items refused data.
    if (archive != nullptr)
    {
        Read(*archive);
        // Items of a file that refused data would bind maps to what its writer never meant.
        if (archive->HasRefusedData())
            ClearItems();
        g_dataSystem->CloseDefinitionArchive(archive);
    }
    SortItemsByName();
    TellCallbacks();
}

void TerrainLibraryBase::Teardown()
{
    ClearItems();
    ASSERT(callbacks.Count() == 0);
}

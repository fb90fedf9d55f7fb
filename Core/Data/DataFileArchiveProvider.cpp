/*
 * Adapts the auto-versioned archive interface to the data system's file streams. Names go to the
 * streams as paths, without the directory and extension search of GetAddress. An open archive
 * holds the data system's single read or write stream until Close gives it back.
 */
#include "Core/Data/DataFileArchiveProvider.h"

#include "Core/Data/DataSystem.h"
#include "Core/File/FileSystem.h"
#include "Core/Utility/Output.h"

bool DataFileArchiveProvider::Exists(const char* name)
{
    if (!ASSERT(g_fileSystem != NULL))
        return false;
    return g_fileSystem->FileExists(name);
}

Archive* DataFileArchiveProvider::OpenToRead(const char* name, bool floatBits, int32_t expectedVersion)
{
    if (!ASSERT(g_dataSystem != NULL))
        return nullptr;
    Stream* stream = g_dataSystem->OpenFileStreamToRead(name, &g_dataSystem->GetStreamBuffer());
    // A failed open arrives here as a null stream, which OpenArchiveToRead passes on as a null
    // archive.
    return g_dataSystem->OpenArchiveToRead(stream, floatBits, expectedVersion, true);
}

Archive* DataFileArchiveProvider::OpenToWrite(const char* name, bool floatBits, int32_t version, int32_t)
{
    if (!ASSERT(g_dataSystem != NULL))
        return nullptr;
    Stream* stream = g_dataSystem->OpenFileStreamToWrite(name);
    return g_dataSystem->OpenArchiveToWrite(stream, ArchiveFormat::Text, floatBits, version);
}

void DataFileArchiveProvider::Close(Archive* archive)
{
    if (!ASSERT(g_dataSystem != NULL))
        return;
    g_dataSystem->CloseArchive(archive, false, true);
}

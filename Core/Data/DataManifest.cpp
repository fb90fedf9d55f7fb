/*
 * Loads a list of item names from one data file. Load resolves the address, opens stream and
 * archive through the data system, lets ReadItems fill the vector and closes the archive again.
 */
#include "Core/Data/DataManifest.h"

#include "Core/Archive/Archive.h"
#include "Core/Data/DataSystem.h"
#include "Core/File/Stream.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int32_t kManifestVersion = 0;
}

void DataManifest::Load(const char* directory, const char* extension, const char* baseName, const char* referencedFrom)
{
    // Cleared before anything can fail, so a failed reload does not keep the previous names.
    items.Clear();
    if (!ASSERT(g_dataSystem != NULL))
        return;
    address = g_dataSystem->GetAddress(directory, extension, baseName, referencedFrom, true);
    if (!address.IsValid())
        return;
    Stream* stream = g_dataSystem->OpenStreamToReadInternal(address);
    Archive* archive = g_dataSystem->OpenArchiveToRead(stream, false, kManifestVersion, true);
    if (archive == nullptr)
        return;
    ReadItems(*archive);
    char name[kStreamNameCapacity];
    // The stream belongs to the data system and is closed with the archive, so its name is taken
    // first.
    OUTPUT_PRINT("%d manifest items found in: %s", items.Count(), stream->GetName(name));
    g_dataSystem->CloseArchive(archive);
}

void DataManifest::ReadItems(Archive& archive)
{
    ReadDynamicVector(archive, "manifestItemCount", "manifestItem", items);
}

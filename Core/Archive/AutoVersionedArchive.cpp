#include "Core/Archive/AutoVersionedArchive.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/AutoVersionedArchiveProvider.h"
#include "Core/Utility/Output.h"

void AutoVersionedArchive::Load(AutoVersionedArchiveProvider& provider, const char* name, Archivable& object,
                                int32_t version)
{
    if (!provider.Exists(name))
    {
        OUTPUT_PRINT("AutoVersionedArchive : %s not found... New Version being created.", name);
        CreateNewVersion(provider, name, object, version);
    }
    Archive* archive = provider.OpenToRead(name, false, -1);
    if (archive == nullptr)
    {
        OUTPUT_PRINT("AutoVersionedArchive : %s is a corrupt archive file... New Version being created.", name);
        CreateNewVersion(provider, name, object, version);
        archive = provider.OpenToRead(name, false, version);
    }
    if (!ASSERT(archive != NULL))
        return;
    if (archive->GetVersionNumber() != version)
    {
        OUTPUT_PRINT("AutoVersionedArchive : %s is an older version... New version being created.", name);
        provider.Close(archive);
        CreateNewVersion(provider, name, object, version);
        archive = provider.OpenToRead(name, false, version);
        if (!ASSERT(archive != NULL))
            return;
    }
    object.Read(*archive);
    provider.Close(archive);
}

void AutoVersionedArchive::CreateNewVersion(AutoVersionedArchiveProvider& provider, const char* name,
                                            Archivable& object, int32_t version)
{
    Archive* archive = provider.OpenToWrite(name, false, version, 0);
    if (!ASSERT(archive != NULL))
        return;
    object.Write(*archive);
    provider.Close(archive);
}

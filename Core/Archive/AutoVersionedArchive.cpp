#include "Core/Archive/AutoVersionedArchive.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/AutoVersionedArchiveProvider.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr int32_t kFirstReportCapacity = 512;
}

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
    // A damaged file is told once, here, rather than at each of its fields; the fields after the
    // damage keep the object's values, and the file is written anew from them, so the damage does
    // not come back at every load.
    archive->HoldReports();
    object.Read(*archive);
    const int32_t reportCount = archive->GetReportCount();
    const bool isDamaged = reportCount > 0 || archive->HasRefusedData();
    FixedString<kFirstReportCapacity> firstReport(reportCount > 0 ? archive->GetFirstHeldReport()
                                                                  : "it ends before its last field");
    provider.Close(archive);
    if (!isDamaged)
        return;
    REPORT_ERROR("AutoVersionedArchive : %s is damaged (%d faults; the first: %s)... The fields it does not hold "
                 "whole keep their values; new version being created.",
                 name, reportCount > 0 ? reportCount : 1, firstReport.GetBuffer());
    CreateNewVersion(provider, name, object, version);
    // Read back as every new version is, so the object holds what the file now holds (a float is
    // written to six decimals).
    archive = provider.OpenToRead(name, false, version);
    if (!ASSERT(archive != NULL))
        return;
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

// The cloud as the store of an auto-versioned archive, so that a settings group can follow the
// user between machines. Its archives are text archives over a cloud stream; a cloud settings file
// has no header and begins with its "versionNumber" line. It holds no state: make one for each
// load or save. It uses Steam's cloud manager (g_steam).
#pragma once

#include "Core/Archive/AutoVersionedArchiveProvider.h"

class SteamRemoteStorageAutoVersionedArchive : public AutoVersionedArchiveProvider
{
public:
    // False without a cloud.
    bool Exists(const char* name) override;
    // Null without the file; a file that does not begin with its "versionNumber" line opens as
    // version -1, which the auto-versioned load rebuilds. The version is not compared here.
    Archive* OpenToRead(const char* name, bool floatBits, int32_t expectedVersion) override;
    // reserved: the archive's format, which must be text.
    Archive* OpenToWrite(const char* name, bool floatBits, int32_t version, int32_t reserved) override;
    // Closes the archive's stream, which hands a written file to the cloud; null is ignored.
    void Close(Archive* archive) override;
};

// Loads an object from an archive that may be missing, corrupt or of another
// version: in each of those cases the archive is first recreated from the
// object's current values (its defaults on a first load) and then read back.
// Settings groups are stored this way, versioned by their checksum. A file
// that opens but is damaged (cut short, a value refused) is told in one
// report naming it; the fields it does not hold whole keep the object's
// values, and it is rewritten from them.
#pragma once

#include <cstdint>

class Archivable;
class AutoVersionedArchiveProvider;

class AutoVersionedArchive
{
public:
    // Never fails outright; only when even a new archive cannot be opened does the object keep its
    // values, after the assertion "archive != NULL". Any version other than version counts as older.
    static void Load(AutoVersionedArchiveProvider& provider, const char* name, Archivable& object, int32_t version);
    // Writes the object's current values as a text archive of the version.
    static void CreateNewVersion(AutoVersionedArchiveProvider& provider, const char* name, Archivable& object,
                                 int32_t version);
};
